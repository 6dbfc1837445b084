#include "sales/core/SalesSummary.h"
#include "common/db/Database.h"
#include "sales/core/SalesTexts.h"

#include <QSqlRecord>

namespace tarvelo::sales {

QVector<CardSlot> cardSummary(const db::Database &main, const SalesFilter &filter, Clauses clauses, int maxCards)
{
    QVector<CardSlot> all;
    auto add = [&all](const QString &name, double amount) {
        for (CardSlot &s : all)
            if (s.name == name) {
                s.amount += amount;
                return;
            }
        all.append({name, amount});
    };
    // Invoices without split rows: their card part under their label.
    SqlQuery q = filter.from(Grain::Order, clauses, false,
                             {QStringLiteral("o.ZamanSefaresh <> ''"),
                              QStringLiteral("NOT EXISTS (SELECT 1 FROM Res_tblPozFact p WHERE p.R_IdFact = o.IdSefaresh)")});
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT o.ZamanSefaresh, SUM(o.CurEtebari) ") + q.sql
                                             + QStringLiteral(" GROUP BY o.ZamanSefaresh ORDER BY o.ZamanSefaresh"),
                                         q.params))
        add(r.value(0).toString(), r.value(1).toDouble());
    // Invoices with split rows: their card rows by terminal. A join on the
    // invoice id (unique) counts each row as IN would, and lets the database
    // start from whichever side is smaller instead of listing a year of ids.
    SqlQuery listed = filter.from(Grain::Order, clauses);
    QVariantList params = listed.params;
    params << txt::kCashKind;
    for (const QSqlRecord &r : main.rows(
             QStringLiteral("SELECT p.NamePoz, SUM(p.Mablagh) FROM Res_tblPozFact p JOIN (SELECT o.IdSefaresh ") + listed.sql
                 + QStringLiteral(") f ON f.IdSefaresh = p.R_IdFact WHERE p.NamePoz <> '' AND p.TypeDaryaft <> ? "
                                  "GROUP BY p.NamePoz ORDER BY p.NamePoz"),
             params))
        add(r.value(0).toString(), r.value(1).toDouble());
    QVector<CardSlot> out;
    for (const CardSlot &s : all)
        if (s.amount != 0 && out.size() < maxCards)
            out << s;
    return out;
}

QString cardSplitColumns(const QString &welfare, const QString &other, QVariantList &params)
{
    const QString cardRows = QStringLiteral("FROM Res_tblPozFact p WHERE p.R_IdFact = o.IdSefaresh AND p.NamePoz <> '' AND p.TypeDaryaft <> ?");
    const QString hasSplit = QStringLiteral("EXISTS (SELECT 1 FROM Res_tblPozFact p WHERE p.R_IdFact = o.IdSefaresh)");
    auto column = [&](bool welfareSide) {
        const QString compare = welfareSide ? QStringLiteral(" = ?") : QStringLiteral(" <> ?");
        params << txt::kCashKind << txt::kWelfareTerminal << txt::kWelfareTerminal;
        return QStringLiteral("CASE WHEN ") + hasSplit + QStringLiteral(" THEN COALESCE((SELECT SUM(p.Mablagh) ") + cardRows
               + QStringLiteral(" AND p.NamePoz") + compare
               + QStringLiteral("), 0) WHEN COALESCE(o.ZamanSefaresh, '') = '' THEN 0 WHEN o.ZamanSefaresh") + compare
               + QStringLiteral(" THEN COALESCE(o.CurEtebari, 0) ELSE 0 END");
    };
    QString sql = column(true) + QStringLiteral(" AS ") + welfare;
    sql += QStringLiteral(", ") + column(false) + QStringLiteral(" AS ") + other;
    return sql;
}

SalesTotals salesTotals(const db::Database &main, const SalesFilter &filter, Clauses clauses, std::optional<double> knownLines)
{
    SalesTotals t;
    if (knownLines) {
        t.lines = *knownLines;
    } else {
        const SqlQuery lines = filter.from(Grain::Line, clauses);
        t.lines = main.scalar(QStringLiteral("SELECT SUM(l.MablaghCol) ") + lines.sql, lines.params).toDouble();
    }
    const SqlQuery orders = filter.from(Grain::Order, clauses);
    if (const auto r = main.row(QStringLiteral("SELECT SUM(o.CurTakhfif), SUM(o.CurDaryafti), SUM(o.CurEtebari) ") + orders.sql,
                                orders.params)) {
        t.discount = r->value(0).toDouble();
        t.cash = r->value(1).toDouble();
        t.card = r->value(2).toDouble();
    }
    if (filter.hasDates())
        t.deposits = main.scalar(QStringLiteral("SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE SaleMali = ? AND DateVariz BETWEEN ? AND ?"),
                                 {filter.fiscalYear(), filter.fields().dateFrom, filter.fields().dateTo})
                         .toDouble();
    return t;
}

} // namespace tarvelo::sales
