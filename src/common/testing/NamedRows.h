#pragma once
// The rows a test's writes name: a write refuses a category, a goods or a
// group its list does not hold, so a fixture puts them there first.
#include "common/db/Database.h"

#include <QStringList>
#include <QVariantList>

#include <functional>

namespace tarvelo::fixture {

// Adds a row of `table` for each of `values` that no row holds in `column`
// (the other columns at their defaults), straight through the test's handle.
// An empty text names no row and adds none.
inline void ensureRows(const db::Database &db, const QString &table, const QString &column, const QVariantList &values)
{
    for (const QVariant &v : values)
        if (!(v.typeId() == QMetaType::QString && v.toString().isEmpty())
            && !db.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(db::quoteIdent(table), db::quoteIdent(column)), {v}))
            db.insert(table, {{column, v}});
}

// The row of `table` whose `values` hold the key `keyColumn` first: changed
// to `values` when a fixture already put one there, else added.
inline void putRow(const db::Database &db, const QString &table, const db::ColumnValues &values)
{
    const auto &[keyColumn, key] = values.first();
    const QString where = db::quoteIdent(keyColumn) + QStringLiteral(" = ?");
    if (db.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(db::quoteIdent(table), where), {key}))
        db.update(table, values, where, {key});
    else
        db.insert(table, values);
}

// A warehouse document's line as a test stores it straight: its document
// (the year, the kind and the number the line carries, 0 where `values`
// leave one out) is added first where no document holds that key.
inline void documentLine(const db::Database &db, const db::ColumnValues &values)
{
    static const char *const kKey[][2] = {{"SaleMali", "SaleMali"}, {"Kharid", "Kharid"}, {"Masraf", "Masraf"}, {"BKharid", "BKharid"},
                                          {"BMasraf", "BMasraf"},   {"Perti", "Perti"},   {"R_NumberSanad", "txtNumberSanad"}};
    db::ColumnValues header;
    QStringList where;
    QVariantList params;
    for (const auto &[lineColumn, headerColumn] : kKey) {
        QVariant v = 0;
        for (const auto &[name, value] : values)
            if (name.compare(QLatin1String(lineColumn), Qt::CaseInsensitive) == 0)
                v = value;
        header.append({QLatin1String(headerColumn), v});
        where << QStringLiteral("%1 = ?").arg(QLatin1String(headerColumn));
        params << v;
    }
    if (!db.row(QStringLiteral("SELECT 1 FROM Res_tblAnbarSanad WHERE ") + where.join(QStringLiteral(" AND ")), params))
        db.insert(QStringLiteral("Res_tblAnbarSanad"), header);
    db.insert(QStringLiteral("Res_tblAnbarSanadSub"), values);
}

// Writes rows as an older database kept them, before the engines held its
// references: a row naming one that is not there. Outside a transaction.
inline void asOlderDataLeftIt(const db::Database &db, const std::function<void()> &write)
{
    const bool server = db.engine() == db::Engine::Postgres;
    db.exec(server ? QStringLiteral("SET session_replication_role = replica") : QStringLiteral("PRAGMA foreign_keys=OFF"));
    try {
        write();
    } catch (...) {
        db.exec(server ? QStringLiteral("SET session_replication_role = DEFAULT") : QStringLiteral("PRAGMA foreign_keys=ON"));
        throw;
    }
    db.exec(server ? QStringLiteral("SET session_replication_role = DEFAULT") : QStringLiteral("PRAGMA foreign_keys=ON"));
}

// The accounts of `year`'s chart a test's voucher lines post to: the general
// code `col`, its subsidiary `moeen` and its detail `tafsili` (none at a
// level left empty, "0000" or "000000"), each added where the chart lacks it.
inline void ensureAccount(const db::Database &db, int year, const QString &col, const QString &moeen = {}, const QString &tafsili = {})
{
    const auto has = [&](const QString &table, const QString &where, const QVariantList &params) {
        return db.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table, where), params).has_value();
    };
    // A code wider than the chart's columns is left for the write to refuse.
    if (col.isEmpty() || col.size() > 3 || moeen.size() > 4 || tafsili.size() > 6)
        return;
    if (!has(QStringLiteral("AccCodeCol"), QStringLiteral("YearWork = ? AND Col = ?"), {year, col}))
        db.insert(QStringLiteral("AccCodeCol"), {{QStringLiteral("Col"), col}, {QStringLiteral("DescriptionCol"), QStringLiteral("حساب ") + col},
                                                {QStringLiteral("YearWork"), year}, {QStringLiteral("R_IS_OLD"), 1}});
    if (moeen.isEmpty() || moeen == QLatin1String("0000"))
        return;
    if (!has(QStringLiteral("AccCodeMoeen"), QStringLiteral("YearWork = ? AND R_Col = ? AND Moeen = ?"), {year, col, moeen}))
        db.insert(QStringLiteral("AccCodeMoeen"), {{QStringLiteral("Moeen"), moeen}, {QStringLiteral("R_Col"), col},
                                                  {QStringLiteral("DescriptionMoeen"), QStringLiteral("معين ") + moeen},
                                                  {QStringLiteral("YearWork"), year}, {QStringLiteral("R_IS_OLD"), 1}});
    if (tafsili.isEmpty() || tafsili == QLatin1String("000000"))
        return;
    if (!has(QStringLiteral("AccCodeTafsili"), QStringLiteral("YearWork = ? AND R_Col = ? AND R_Moeen = ? AND Tafsili = ?"),
             {year, col, moeen, tafsili}))
        db.insert(QStringLiteral("AccCodeTafsili"), {{QStringLiteral("Tafsili"), tafsili}, {QStringLiteral("R_Moeen"), moeen},
                                                    {QStringLiteral("R_Col"), col},
                                                    {QStringLiteral("DescriptionTafsili"), QStringLiteral("تفصيلي ") + tafsili},
                                                    {QStringLiteral("YearWork"), year}, {QStringLiteral("R_IS_OLD"), 1}});
}

// The same for an account kept as one text, as the hall's account slots
// keep it: the general code (3 digits), the subsidiary (4), the detail (6).
inline void ensureAccountCode(const db::Database &db, int year, const QString &code)
{
    const QString text = code.trimmed();
    ensureAccount(db, year, text.left(3), text.mid(3, 4), text.mid(7, 6));
}

} // namespace tarvelo::fixture
