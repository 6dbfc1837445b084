#include "sales/core/SalesSummary.h"
#include "common/db/Database.h"
#include "common/db/GroupedRead.h"
#include "common/db/ReadBeside.h"
#include "sales/core/SalesTexts.h"

#include <QSqlRecord>

namespace tarvelo::sales {

namespace {

// Card money by name, in the order the names were first met.
class CardSlots {
public:
    void add(const QString &name, double amount)
    {
        for (CardSlot &s : m_all)
            if (s.name == name) {
                s.amount += amount;
                return;
            }
        m_all.append({name, amount});
    }
    QVector<CardSlot> first(int maxCards) const
    {
        QVector<CardSlot> out;
        for (const CardSlot &s : m_all)
            if (s.amount != 0 && out.size() < maxCards)
                out << s;
        return out;
    }

private:
    QVector<CardSlot> m_all;
};

struct HeaderSums {
    double discount = 0, cash = 0, card = 0, remaining = 0, charges = 0;
};

// One read of the listed invoices, grouped by meal label: the groups add up
// to the headers' sums, and a conditional sum gives each label's card money
// of the invoices without split rows; it is NULL when every invoice of the
// label has split rows, and such a label takes no place among the names. The
// uncorrelated IN is probed from one hash or index of the split rows' invoice
// ids, where an EXISTS per invoice could walk the split rows once per
// invoice. An id the split rows do not hold is never in the set, so a NULL
// among them leaves the invoice without split rows, as EXISTS would.
// `withCharges` adds what the invoices charge besides their lines to the same read.
HeaderSums readHeaders(const db::Database &main, const SalesFilter &filter, Clauses clauses, CardSlots &cards,
                       bool withCharges = false)
{
    HeaderSums sums;
    const SqlQuery q = filter.from(Grain::Order, clauses);
    using Sum = db::Aggregate;
    const auto sum = [](const char *expression, const char *name) {
        return Sum{Sum::Kind::Sum, QString::fromLatin1(expression), QString::fromLatin1(name)};
    };
    QVector<Sum> figures = {
        sum("o.CurTakhfif", "discount"), sum("o.CurDaryafti", "cash"), sum("o.CurEtebari", "card"),
        sum("CASE WHEN o.IdSefaresh IN (SELECT p.R_IdFact FROM Res_tblPozFact p) THEN NULL ELSE COALESCE(o.CurEtebari, 0) END",
            "unsplitCard"),
        sum("o.CurBaghi", "remaining")};
    if (withCharges)
        figures << sum("COALESCE(o.CurTotal, 0) - COALESCE(o.CurSefaresh, 0) + COALESCE(o.CurTakhfif, 0)", "charges");
    // A long range's invoices are read in two parts at once.
    for (const QSqlRecord &r : db::groupedRowsInParts(main, QStringLiteral("o.ZamanSefaresh"), QStringLiteral("ZamanSefaresh"), figures,
                                                      filter.fromInParts(2, Grain::Order, clauses), {q.sql, q.params})) {
        sums.discount += r.value(1).toDouble();
        sums.cash += r.value(2).toDouble();
        sums.card += r.value(3).toDouble();
        sums.remaining += r.value(5).toDouble();
        if (withCharges)
            sums.charges += r.value(6).toDouble();
        const QString label = r.value(0).toString();
        if (!label.isEmpty() && !r.value(4).isNull())
            cards.add(label, r.value(4).toDouble());
    }
    return sums;
}

// Invoices with split rows: their card rows by terminal. A join on the
// invoice id (unique) counts each row as IN would, and lets the database
// start from whichever side is smaller instead of listing a year of ids.
QVector<CardSlot> splitCards(const db::Database &main, const SalesFilter &filter, Clauses clauses)
{
    SqlQuery listed = filter.from(Grain::Order, clauses);
    QVariantList params = listed.params;
    params << txt::kCashKind;
    QVector<CardSlot> split;
    for (const QSqlRecord &r : main.rows(
             QStringLiteral("SELECT p.NamePoz, SUM(p.Mablagh) FROM Res_tblPozFact p JOIN (SELECT o.IdSefaresh ") + listed.sql
                 + QStringLiteral(") f ON f.IdSefaresh = p.R_IdFact WHERE p.NamePoz <> '' AND p.TypeDaryaft <> ? "
                                  "GROUP BY p.NamePoz ORDER BY p.NamePoz"),
             params))
        split.append({r.value(0).toString(), r.value(1).toDouble()});
    return split;
}

// The split rows' card money, read beside the headers' sums on a connection
// of its own; added after the headers' labels, so the slots keep their order.
db::ReadBeside<QVector<CardSlot>> splitCardsBeside(const db::Database &main, const SalesFilter &filter, Clauses clauses)
{
    return db::ReadBeside<QVector<CardSlot>>(
        main, [filter, clauses](const db::Database &d) { return splitCards(d, filter, clauses); });
}

void addSplitCards(CardSlots &cards, const QVector<CardSlot> &split)
{
    for (const CardSlot &s : split)
        cards.add(s.name, s.amount);
}


double lineSum(const db::Database &main, const SalesFilter &filter, Clauses clauses)
{
    const SqlQuery lines = filter.from(Grain::Line, clauses);
    return main.scalar(QStringLiteral("SELECT SUM(l.MablaghCol) ") + lines.sql, lines.params).toDouble();
}

} // namespace

CardSummaryRead cardSummaryBeside(const db::Database &main, const SalesFilter &filter, Clauses clauses, int maxCards)
{
    return std::make_shared<db::ReadBeside<QVector<CardSlot>>>(
        main, [filter, clauses, maxCards](const db::Database &d) { return cardSummary(d, filter, clauses, maxCards); });
}

double depositsOf(const db::Database &main, const SalesFilter &filter)
{
    if (!filter.hasDates())
        return 0;
    return main.scalar(QStringLiteral("SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE SaleMali = ? AND DateVariz BETWEEN ? AND ?"),
                       {filter.fiscalYear(), filter.fields().dateFrom, filter.fields().dateTo})
        .toDouble();
}

QVector<CardSlot> cardSummary(const db::Database &main, const SalesFilter &filter, Clauses clauses, int maxCards)
{
    db::ReadBeside<QVector<CardSlot>> split = splitCardsBeside(main, filter, clauses);
    CardSlots cards;
    readHeaders(main, filter, clauses, cards);
    addSplitCards(cards, split.get());
    return cards.first(maxCards);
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
    t.lines = knownLines ? *knownLines : lineSum(main, filter, clauses);
    const SqlQuery orders = filter.from(Grain::Order, clauses);
    if (const auto r = main.row(QStringLiteral("SELECT SUM(o.CurTakhfif), SUM(o.CurDaryafti), SUM(o.CurEtebari), "
                                               "SUM(o.CurBaghi) ") + orders.sql,
                                orders.params)) {
        t.discount = r->value(0).toDouble();
        t.cash = r->value(1).toDouble();
        t.card = r->value(2).toDouble();
        t.remaining = r->value(3).toDouble();
    }
    t.deposits = depositsOf(main, filter);
    return t;
}

SalesFooter salesFooter(const db::Database &main, const SalesFilter &filter, Clauses clauses, std::optional<double> knownLines,
                        int maxCards)
{
    SalesFooter f;
    // The year's lines and split rows are read beside its invoices.
    db::ReadBeside<QVector<CardSlot>> split = splitCardsBeside(main, filter, clauses);
    std::optional<db::ReadBeside<double>> lines;
    if (!knownLines)
        lines.emplace(main, [filter, clauses](const db::Database &d) { return lineSum(d, filter, clauses); });
    CardSlots cards;
    const HeaderSums sums = readHeaders(main, filter, clauses, cards, true);
    addSplitCards(cards, split.get());
    f.cards = cards.first(maxCards);
    f.totals.lines = knownLines ? *knownLines : lines->get();
    f.totals.discount = sums.discount;
    f.totals.cash = sums.cash;
    f.totals.card = sums.card;
    f.totals.remaining = sums.remaining;
    f.charges = sums.charges;
    f.totals.deposits = depositsOf(main, filter);
    return f;
}

} // namespace tarvelo::sales
