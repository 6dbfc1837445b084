/*
 * Turns the sales reports' filter fields into SQL text with positional parameters. build resolves
 * the cash-box name to its number, from writes the tables and the conditions whose clause bits the
 * caller passes, and select adds columns and sorting around that. inDateParts and fromInParts cut
 * a long date range into filters that go through the same from. The table aliases are fixed: o is
 * the order header, l its line, g the menu dish; columns and extra conditions passed in must use
 * them, and l exists only on the line grain.
 */
#include "sales/core/SalesFilter.h"
#include "orders/core/OrderNumbers.h"
#include "common/core/Reader.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/session/Session.h"
#include "sales/core/SalesTexts.h"

#include <QRegularExpression>

namespace tarvelo::sales {

// Starts from the order form's own field, so the filter reads a number of persons by the same
// rules; only the caption and whether it must be filled in differ.
reader::Field personsFilterField(bool required)
{
    reader::Field f = orders::personsField();
    f.name = txt::kCaptionPersons;
    f.required = required;
    return f;
}

namespace {

// One test with the values for its own placeholders, kept together so that text and values cannot
// get out of step.
struct Condition {
    QString text;
    QVariantList params;
};

} // namespace

SalesFilter SalesFilter::build(const Session &session, const SalesFilterFields &fields)
{
    // Stays empty both when no cash box was chosen and when the name was not found. from adds no
    // cash-box condition in either case, so m_cashBoxMissing is what tells them apart.
    std::optional<int> number;
    bool missing = false;
    if (!fields.cashBoxName.isEmpty()) {
        // Inactive cash boxes count too: an old report may name one.
        const QVariant n = session.security().scalar(
            QStringLiteral("SELECT NumSandogh FROM Res_tblSandogh WHERE NameSandogh = ? ORDER BY IDSandogh"),
            {fields.cashBoxName});
        // A NULL number counts as not found, since toInt() would turn it into 0 and select the
        // orders of cash box 0.
        if (n.isValid() && !n.isNull())
            number = n.toInt();
        else
            missing = true;
    }
    SalesFilter f = fromResolved(fields, session.fiscalYear.toInt(), number);
    f.m_cashBoxMissing = missing;
    return f;
}

// Needs no database: year and cash-box number come ready from the caller.
SalesFilter SalesFilter::fromResolved(const SalesFilterFields &fields, int fiscalYear, std::optional<int> cashBoxNumber)
{
    SalesFilter f;
    f.m_fields = fields;
    f.m_year = fiscalYear;
    f.m_cashBox = cashBoxNumber;
    return f;
}

QVector<SalesFilter> SalesFilter::inDateParts(int parts) const
{
    // Fixed width and leading zeros make text order the same as date order, which the comparisons
    // below rely on.
    static const QRegularExpression date(QStringLiteral("^(\\d{4})/(\\d{2})/\\d{2}$"));
    const QRegularExpressionMatch a = date.match(m_fields.dateFrom), b = date.match(m_fields.dateTo);
    // Empty or differently written dates cannot be cut by month, so the filter comes back whole as
    // the only part.
    if (parts < 2 || !a.hasMatch() || !b.hasMatch())
        return {*this};
    const auto monthText = [](int y, int m) {
        return QStringLiteral("%1/%2/").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    };
    // The months after the first: where a part can start.
    QVector<std::pair<int, int>> starts;
    for (int y = a.captured(1).toInt(); y <= b.captured(1).toInt(); ++y)
        for (int m = 1; m <= 12; ++m) {
            const QString start = monthText(y, m) + QStringLiteral("01");
            // The first day of the range is no candidate, as it would leave the part before it
            // empty. The last day is one, and gives a final part of a single day.
            if (start > m_fields.dateFrom && start <= m_fields.dateTo)
                starts.append({y, m});
        }
    // Each cut needs a month of its own. Two candidates cannot make four parts, which need three
    // cuts, so the range stays whole.
    if (starts.size() < parts - 1)
        return {*this};
    QVector<SalesFilter> out;
    QString from = m_fields.dateFrom;
    for (int i = 1; i < parts; ++i) {
        // Spreads the cuts evenly over the candidates. For 1402/01/15 to 1402/06/20 in 3 parts the
        // candidates are months 2 to 6; indexes 1*5/3 = 1 and 2*5/3 = 3 pick months 3 and 5. The
        // parts are 01/15 to 02/31, 03/01 to 04/31 and 05/01 to 06/20.
        const auto [y, m] = starts[i * starts.size() / parts];
        SalesFilter part = *this;
        part.m_fields.dateFrom = from;
        // The part ends with the month before; 31 is the last day any month can have.
        part.m_fields.dateTo = m == 1 ? monthText(y - 1, 12) + QStringLiteral("31") : monthText(y, m - 1) + QStringLiteral("31");
        out << part;
        from = monthText(y, m) + QStringLiteral("01");
    }
    // Keeps the original dateTo, so the parts together cover exactly the range asked for, without
    // overlap.
    SalesFilter last = *this;
    last.m_fields.dateFrom = from;
    out << last;
    return out;
}

QVector<db::GroupedPart> SalesFilter::fromInParts(int parts, Grain grain, Clauses clauses) const
{
    QVector<db::GroupedPart> out;
    // Without the Dates clause from writes no date condition; each part would then select the same
    // rows and they would be counted once per part.
    for (const SalesFilter &part : (clauses & clause::Dates) ? inDateParts(parts) : QVector<SalesFilter>{*this}) {
        SqlQuery q = part.from(grain, clauses);
        out.append({std::move(q.sql), std::move(q.params)});
    }
    return out;
}

SqlQuery SalesFilter::from(Grain grain, Clauses clauses, bool joinMenu, const QStringList &extra) const
{
    const SalesFilterFields &v = m_fields;
    const bool goods = (clauses & clause::Goods) && !v.goodsCode.isEmpty();
    const bool category = (clauses & clause::Category) && !v.category.isEmpty();

    QVector<Condition> c;
    if (clauses & clause::FiscalYear)
        c.append({QStringLiteral("o.SaleMali = ?"), {m_year}});
    if ((clauses & clause::Dates) && hasDates())
        c.append({QStringLiteral("o.DateSefaresh BETWEEN ? AND ?"), {v.dateFrom, v.dateTo}});
    if ((clauses & clause::CashBox) && m_cashBox)
        c.append({QStringLiteral("o.NumSandogh = ?"), {*m_cashBox}});
    if ((clauses & clause::OrderTaker) && !v.orderTaker.isEmpty())
        c.append({QStringLiteral("o.SefareshGirandeh = ?"), {v.orderTaker}});
    if ((clauses & clause::MealTime) && !v.mealTime.isEmpty())
        c.append({QStringLiteral("o.ZamanSefaresh = ?"), {v.mealTime}});
    if ((clauses & clause::WorkGroup) && !v.workGroup.isEmpty())
        c.append({QStringLiteral("o.MahalServ = ?"), {v.workGroup}});
    // EXISTS rather than a join, so the customer table can never multiply an order's rows and
    // inflate sums.
    if ((clauses & clause::CustomerType) && !v.customerType.isEmpty())
        c.append({QStringLiteral("EXISTS (SELECT 1 FROM Res_tblMoshtari m WHERE m.NumberEshterak = o.CodeMoshtari "
                                 "AND m.TypeMoshtari = ?)"),
                  {v.customerType}});
    if ((clauses & clause::Place) && !v.placeCode.isEmpty())
        c.append({QStringLiteral("o.CodeMahaleSefaresh = ?"), {v.placeCode}});
    // A code that cannot be read is refused here, while the SQL is being built, so callers of from
    // and select must expect a refusal.
    if ((clauses & clause::Customer) && !v.customerCode.isEmpty())
        c.append({QStringLiteral("o.CodeMoshtari = ?"), {reader::code(v.customerCode, txt::kHeadCustomerCode).orRefuse()}});

    // Goods and category test one line together: the order has a line of
    // that dish in that category. On the order grain that is one EXISTS, so
    // an order with several matching lines is still listed once.
    if (goods || category) {
        QStringList tests;
        QVariantList params;
        if (goods) {
            tests << QStringLiteral("l.R_CodeGhaza = ?");
            params << reader::code(v.goodsCode, txt::kXDishCode).orRefuse();
        }
        if (category) {
            tests << QStringLiteral("g.DasteGhaza = ?");
            params << v.category;
        }
        if (grain == Grain::Order) {
            QString sub = QStringLiteral("EXISTS (SELECT 1 FROM Res_tblSefareshSub l ");
            if (category)
                sub += QStringLiteral("JOIN Res_tblGhaza g ON g.CodeGhaza = l.R_CodeGhaza ");
            sub += QStringLiteral("WHERE l.R_Sefaresh = o.IdSefaresh AND ") + tests.join(QStringLiteral(" AND ")) + u')';
            c.append({sub, params});
        } else {
            // On the line grain the tests apply to the joined line itself, so only the matching
            // lines of an order are selected, not its other dishes.
            c.append({tests.join(QStringLiteral(" AND ")), params});
        }
    }
    if ((clauses & clause::Persons) && !v.personsComparison.isEmpty() && !v.personsNumber.isEmpty()) {
        QString op;
        if (v.personsComparison == txt::kEqual)
            op = QStringLiteral("=");
        else if (v.personsComparison == txt::kLess)
            op = QStringLiteral("<");
        else if (v.personsComparison == txt::kMore)
            op = QStringLiteral(">");
        // The number is read only once the comparison is known; an unknown comparison adds no
        // condition.
        if (!op.isEmpty())
            c.append({QStringLiteral("o.TedadNafarServise ") + op + QStringLiteral(" ?"), {reader::amount(v.personsNumber, personsFilterField()).orRefuse()}});
    }
    if ((clauses & clause::TemporaryOnly) && !v.includeTemporary)
        c.append({QStringLiteral("o.Ghatee = 0"), {}});
    // Each kind tests one column above zero, so an order with both CurDaryafti and CurEtebari
    // above zero is found under Cash and under Card.
    if (clauses & clause::Payment) {
        if (v.payment == PaymentKind::Debtors)
            c.append({QStringLiteral("o.CurBaghi > 0"), {}});
        else if (v.payment == PaymentKind::Cash)
            c.append({QStringLiteral("o.CurDaryafti > 0"), {}});
        else if (v.payment == PaymentKind::Card)
            c.append({QStringLiteral("o.CurEtebari > 0"), {}});
    }

    SqlQuery q;
    q.sql = QStringLiteral("FROM Res_tblSefaresh o");
    if (grain == Grain::Line) {
        q.sql += QStringLiteral(" JOIN Res_tblSefareshSub l ON l.R_Sefaresh = o.IdSefaresh");
        // A line whose dish left the menu is still a sale: the menu is joined
        // so that its columns can be read, not to drop such lines.
        if (category)
            q.sql += QStringLiteral(" JOIN Res_tblGhaza g ON g.CodeGhaza = l.R_CodeGhaza");
        else if (joinMenu)
            q.sql += QStringLiteral(" LEFT JOIN Res_tblGhaza g ON g.CodeGhaza = l.R_CodeGhaza");
    }
    QStringList texts;
    // Placeholders bind by position: texts and values must be gathered in the same order.
    for (const Condition &one : c) {
        texts << one.text;
        q.params << one.params;
    }
    // Extra conditions bring no values. They stand last, so a caller using a placeholder in one
    // appends its value after q.params.
    texts << extra;
    if (!texts.isEmpty())
        q.sql += QStringLiteral(" WHERE ") + texts.join(QStringLiteral(" AND "));
    return q;
}

// Gives the sort list without the words ORDER BY, or an empty text for no sorting. The closing
// IdSefaresh puts orders with equal sort values in a fixed order.
QString SalesFilter::orderBy(const db::Database &db, Grain grain) const
{
    switch (m_fields.sort) {
    case SortBy::Date:
        return QStringLiteral("o.DateSefaresh, o.NumberSefaresh, o.IdSefaresh");
    case SortBy::CashBox:
        return QStringLiteral("o.NumSandogh, o.DateSefaresh, o.NumberSefaresh, o.IdSefaresh");
    case SortBy::ServePlace:
        return db.persianOrder(QStringLiteral("o.MahalServ")) + QStringLiteral(", o.DateSefaresh, o.NumberSefaresh, o.IdSefaresh");
    case SortBy::Customer:
        return db.persianOrder(QStringLiteral("o.NameMoshtari")) + QStringLiteral(", o.DateSefaresh, o.IdSefaresh");
    case SortBy::Goods:
        // The dish code is on the line, so the order grain has no such column to sort by.
        if (grain == Grain::Line)
            return QStringLiteral("l.R_CodeGhaza, o.NumberSefaresh, o.DateSefaresh, o.IdSefaresh");
        return {};
    case SortBy::None:
        break;
    }
    return {};
}

SqlQuery SalesFilter::select(const db::Database &db, const QString &columns, Grain grain, Clauses clauses, bool sorted,
                             bool joinMenu) const
{
    SqlQuery q = from(grain, clauses, joinMenu);
    q.sql = QStringLiteral("SELECT ") + columns + u' ' + q.sql;
    if (sorted) {
        QString order = orderBy(db, grain);
        if (!order.isEmpty()) {
            // The lines of one order tie on the order's columns; their own key keeps them in a
            // fixed sequence.
            if (grain == Grain::Line)
                order += QStringLiteral(", l.IdSefareshSub");
            q.sql += QStringLiteral(" ORDER BY ") + order;
        }
    }
    return q;
}

// Appends its two values to params, so call it at the point where its text enters the statement.
// Without dates it returns an empty text and leaves params alone. The query using it must name the
// card parts p.
QString SalesFilter::cardPartRange(QVariantList &params) const
{
    if (!hasDates())
        return {};
    params << m_fields.dateFrom << m_fields.dateTo;
    return QStringLiteral("p.DateFact BETWEEN ? AND ?");
}

} // namespace tarvelo::sales
