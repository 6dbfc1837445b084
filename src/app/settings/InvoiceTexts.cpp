/*
 * Keeps the sayings and verses that can be printed at the foot of an invoice, and picks one at
 * random for it. A table description chosen by kind supplies the names from which the shared SQL
 * is built, so both kinds go through the same list, insert, update and remove. Changing or
 * deleting a row locks the table, compares the row with the version the caller loaded and only
 * then writes. For printing, footer() reads the switches, draws a row and has it formatted for the
 * layout.
 */
#include "app/settings/InvoiceTexts.h"
#include "app/settings/SoftwareSettings.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"

#include <QRandomGenerator>

namespace tarvelo::app::settings {

namespace {
// An empty box is stored as an empty text, never as Null.
QString storedText(const QVariantMap &texts, const QString &column)
{
    // A column missing from the map yields a null text as well, so an update blanks every text
    // column its caller leaves out.
    const QString v = texts.value(column).toString();
    return v.isNull() ? QStringLiteral("") : v;
}
} // namespace

// Built once and returned by reference, so the result stays valid. The names are placed in the SQL
// text by arg(), not bound, so they must remain fixed identifiers.
const InvoiceTextTable &InvoiceTextTable::of(InvoiceTextKind kind)
{
    static const InvoiceTextTable sayings{
        QStringLiteral("Res_Jomleh"), QStringLiteral("IdJomleh"),
        {QStringLiteral("Jomleh"), QStringLiteral("NameGoyandeh"), QStringLiteral("DateNamyesh")},
        QStringLiteral("NameGoyandeh"),
        {QStringLiteral("Jomleh"), QStringLiteral("NameGoyandeh")}};
    static const InvoiceTextTable verses{
        QStringLiteral("Res_Sher"), QStringLiteral("IdSher"),
        {QStringLiteral("txtMesre1"), QStringLiteral("txtMesre2"), QStringLiteral("txtMesre3"), QStringLiteral("txtMesre4"),
         QStringLiteral("NameShaer"), QStringLiteral("DateForNamyesh")},
        QStringLiteral("NameShaer"),
        {QStringLiteral("txtMesre1"), QStringLiteral("txtMesre2"), QStringLiteral("NameShaer")}};
    return kind == InvoiceTextKind::Sayings ? sayings : verses;
}

QVector<QSqlRecord> InvoiceTexts::list(const db::Database &main, InvoiceTextKind kind)
{
    const auto &t = InvoiceTextTable::of(kind);
    // The id breaks ties, so texts under the same name keep a steady order. All columns are read
    // because listedVersion() derives the version from this record.
    return main.rows(QStringLiteral("SELECT * FROM %1 ORDER BY %2, %3").arg(t.table, main.persianOrder(t.orderBy), t.idColumn));
}

qint64 InvoiceTexts::insert(const db::Database &main, InvoiceTextKind kind, const QVariantMap &texts)
{
    const Grant grant = openWrite(OpenWrite::InvoiceTexts);
    const auto &t = InvoiceTextTable::of(kind);
    db::ColumnValues values;
    for (const QString &c : t.textColumns)
        values.append({c, storedText(texts, c)});
    return db::inTransaction(main, grant, [&] { return main.insert(t.table, values, t.idColumn); });
}

namespace {
// The screen writes every text column of the row.
QString stampedRow(InvoiceTextKind kind)
{
    const auto &t = InvoiceTextTable::of(kind);
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t.table, t.idColumn);
}
} // namespace

db::Loaded InvoiceTexts::stampOf(const db::Database &main, InvoiceTextKind kind, qint64 id)
{
    return db::loadedVersion(main, stampedRow(kind), {id});
}

// The writer checks every column of the row, as list() reads it.
db::Loaded InvoiceTexts::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed); }

void InvoiceTexts::update(const db::Database &main, InvoiceTextKind kind, qint64 id, const QVariantMap &texts,
                          const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::InvoiceTexts);
    const auto &t = InvoiceTextTable::of(kind);
    db::ColumnValues values;
    for (const QString &c : t.textColumns)
        values.append({c, storedText(texts, c)});
    db::inTransaction(main, grant, [&] {
        // The lock comes before the comparison; otherwise another writer could change the row
        // between the check and the update.
        db::lockTable(main, t.table);
        // An older screen puts back no poet or saying another workstation changed.
        db::refuseIfChanged(main, loaded, stampedRow(kind), {id});
        if (main.update(t.table, values, t.idColumn + QStringLiteral(" = ?"), {id}) == 0)
            throw UserRefusal(db::texts::kChangedElsewhere); // gone already when the screen read it
    });
}

void InvoiceTexts::remove(const db::Database &main, InvoiceTextKind kind, qint64 id, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::InvoiceTexts);
    const auto &t = InvoiceTextTable::of(kind);
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, t.table);
        db::refuseIfChanged(main, loaded, stampedRow(kind), {id});
        // No row count is checked, unlike in update(): if the row is already gone, nothing is left
        // to delete.
        main.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.table, t.idColumn), {id});
    });
}

InvoiceTexts::Draw InvoiceTexts::systemDraw()
{
    // Gives 0 to bound - 1. drawRow() returns early on an empty table, so bound is at least 1.
    return [](quint32 bound) { return QRandomGenerator::global()->bounded(bound); };
}

std::optional<QSqlRecord> InvoiceTexts::drawRow(const db::Database &main, InvoiceTextKind kind, const Draw &draw)
{
    const auto &t = InvoiceTextTable::of(kind);
    // Draw among the identities that exist, so deleted rows and gaps never
    // shift the chances and no identity is assumed to exist.
    const auto ids = main.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(t.idColumn, t.table));
    if (ids.isEmpty())
        return std::nullopt;
    const quint32 pick = draw(quint32(ids.size()));
    // The remainder keeps any supplied draw inside the list: with ids 4, 9 and 12, a draw of 7
    // gives index 1 and so id 9.
    const qint64 id = ids.at(int(pick % quint32(ids.size()))).value(0).toLongLong();
    return main.row(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t.table, t.idColumn), {id});
}

QString InvoiceTexts::sayingOneLine(const QSqlRecord &row)
{
    return row.value(QStringLiteral("Jomleh")).toString() + QStringLiteral("  ") + row.value(QStringLiteral("NameGoyandeh")).toString();
}

// The name comes first here, while the one-line form puts it last.
QString InvoiceTexts::sayingTwoLines(const QSqlRecord &row)
{
    return row.value(QStringLiteral("NameGoyandeh")).toString() + QLatin1Char('\r') + row.value(QStringLiteral("Jomleh")).toString();
}

QString InvoiceTexts::verseText(const QSqlRecord &row)
{
    QString text = row.value(QStringLiteral("NameShaer")).toString() + QLatin1Char('\r') + row.value(QStringLiteral("txtMesre1")).toString();
    // The first line is always added, but empty later ones are skipped so that no blank line is
    // printed: with lines "a", "", "c" and "", the result is the poet, "a" and "c".
    for (const char *c : {"txtMesre2", "txtMesre3", "txtMesre4"}) {
        const QString line = row.value(QString::fromLatin1(c)).toString();
        if (!line.isEmpty())
            text += QLatin1Char('\r') + line;
    }
    return text;
}

QString InvoiceTexts::footer(const db::Database &main, const SettingsCache &settings, bool adjustableLayout,
                             const QString &message2, const Draw &draw)
{
    auto drawn = [&](InvoiceTextKind kind) {
        auto row = drawRow(main, kind, draw);
        // A switch that is on with an empty table raises an error; it does not fall back to
        // message2.
        if (!row)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
        return *row;
    };
    // Sayings are asked first and win in both layouts. Verses need the adjustable layout, so with
    // only their switch on, the other layout prints message2.
    if (settings.flag(keys::PrintSayings)) {
        const QSqlRecord row = drawn(InvoiceTextKind::Sayings);
        return adjustableLayout ? sayingTwoLines(row) : sayingOneLine(row);
    }
    if (adjustableLayout && settings.flag(keys::PrintVerses))
        return verseText(drawn(InvoiceTextKind::Verses));
    return message2;
}

} // namespace tarvelo::app::settings
