/*
 * Turns what the classic order form shows into stored orders and reads them back. For a save,
 * checkSave first judges the header and lines, then record builds an OrderRecord, and save hands
 * it to the order core as an insert or an update. Equal lines are merged in record and again in
 * save, so a record built another way is stored with the same line rule. The service holds the
 * session by reference, so the session must outlive it, and it builds a new OrderStore for each
 * store call.
 */
#include "orders/classic/ClassicOrderService.h"

#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/core/OrderTexts.h"

#include <algorithm>

namespace tarvelo::orders::classic {

namespace {
// The help topic that explains the working date and the fiscal year.
constexpr int kWrongYearHelpTopic = 4;
} // namespace

ClassicPeriod ClassicPeriod::of(const QString &periodText, const QString &workingDate)
{
    ClassicPeriod p;
    p.period = periodFromText(periodText);
    // This form numbers by day, month or year only.
    p.usable = p.period == NumberPeriod::Daily || p.period == NumberPeriod::Monthly || p.period == NumberPeriod::Yearly;
    // For any other period the scope stays empty. Callers test usable first, because periodOrders
    // adds no period condition when scope.where is empty and would list the cash box's orders of
    // all periods.
    if (p.usable)
        p.scope = InvoiceNumbering::scope(p.period, workingDate);
    return p;
}

PeriodScope ClassicPeriod::yearOf(const QString &workingDate)
{
    return InvoiceNumbering::scope(NumberPeriod::Yearly, workingDate);
}

std::optional<SaveProblem> checkSave(const OrderSettingsRow &settings, const ClassicHeader &h,
                                     const QVector<OrderLine> &lines, const QString &orderDate,
                                     const QString &fiscalYear)
{
    // The control that gets the focus, not a customer's code. The name rule and the code-or-name
    // rule point to this box as well.
    const QString code = lit(u"cmbSabtCode");
    // The form's checks in its order, with its messages; the core checks them.
    static const QVector<SaveRule> rules{
        {SaveCheck::CodeBySetting, texts::kCodeRequired, code},
        {SaveCheck::NameBySetting, texts::kNameRequired, code},
        {SaveCheck::PlaceBySetting, texts::kPlaceRequired, lit(u"cmbSabtCodeMahal")},
        {SaveCheck::PersonsBySetting, texts::kPersonsRequired, lit(u"txtSabtTedad")},
        {SaveCheck::MealTimeBySetting, texts::kMealRequired, lit(u"cmbZamanSefaresh")},
        {SaveCheck::CodeOrName, texts::kCodeOrName, code},
        {SaveCheck::ServingPlace, texts::kServeRequired, lit(u"cmbSabtServ")},
        {SaveCheck::Lines, orders::texts::kEmptyOrder, lit(u"cmbSabtGridCode")},
        {SaveCheck::FiscalYear, orders::texts::kWrongYear, QString(), kWrongYearHelpTopic},
    };
    SaveFacts f;
    f.code = h.code;
    f.name = h.name;
    f.placeCode = h.placeCode;
    f.persons = h.persons;
    f.mealTime = h.mealTime;
    f.servingPlace = h.servingPlace;
    f.date = orderDate;
    // Blank rows do not count: a grid of two empty rows has no lines, one empty row and one with
    // an item has.
    f.hasLines = std::any_of(lines.begin(), lines.end(), [](const OrderLine &l) { return !l.isEmpty(); });
    return saveRefusal(rules, settings, f, fiscalYear);
}

// The first of several equal lines keeps its place and its other fields; later ones only add to
// it. Item 12 at 500 with quantities 1 and 2 and amounts 500 and 1000 becomes one line of 3 and
// 1500. The same item at 600 stays a separate line.
QVector<OrderLine> mergeEqualLines(const QVector<OrderLine> &lines)
{
    QVector<OrderLine> out;
    for (const OrderLine &l : lines) {
        if (l.isEmpty())
            continue;
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const OrderLine &o) { return o.code == l.code && o.unitPrice == l.unitPrice; });
        if (same == out.end()) {
            out << l;
            continue;
        }
        same->quantity += l.quantity;
        same->amount += l.amount;
    }
    return out;
}

ClassicOrderService::ClassicOrderService(const Session &session) : m_session(session) {}

// Insert, update, load and remove in this class get their store here, so they work under one
// policy.
OrderStore ClassicOrderService::store() const
{
    OrderStore st(m_session, ScreenPolicy::classic());
    st.typedReceipts = true;
    return st;
}

std::optional<qint64> ClassicOrderService::proposedNumber(const ClassicPeriod &period) const
{
    if (!period.usable)
        return std::nullopt;
    return InvoiceNumbering::proposed(m_session.main(), m_session.userCode, m_session.workingDate, period.period);
}

reader::Field ClassicOrderService::personsField() { return orders::personsField(); }

OrderRecord ClassicOrderService::record(const ClassicHeader &h, const QVector<OrderLine> &lines,
                                        const OrderAmounts &amounts, const QString &date)
{
    OrderRecord r;
    r.header.date = date;
    r.header.subscriptionCode = h.code;
    r.header.customerName = h.name;
    r.header.note = h.note;
    r.header.table = h.table;
    r.header.persons = reader::amount(h.persons, personsField()).orRefuse();
    r.header.servingPlace = h.servingPlace;
    r.header.mealTime = h.mealTime;
    r.header.otherNote = h.otherNote;
    // The other note is also written to the txtDescSayer column, the one the form reads back when
    // it shows a stored order.
    r.header.extraColumns = {{lit(u"CodeMahaleSefaresh"), h.placeCode},
                             {lit(u"DescMahaleSefaresh"), h.placeName},
                             {lit(u"txtDescSayer"), h.otherNote}};
    r.lines = mergeEqualLines(lines);
    r.amounts = amounts;
    return r;
}

SaveResult ClassicOrderService::save(const OrderRecord &record, const ClassicHeader &header, const StoredOrder *loaded) const
{
    // A copy, since the merge and the kept address change the record. Merging lines that are
    // already merged leaves them as they are.
    OrderRecord r = record;
    r.lines = mergeEqualLines(record.lines);
    if (!loaded) {
        // The registration kind is fixed by the first save.
        r.header.extraColumns.insert(lit(u"TypeSabt"), header.registration.isEmpty() ? orders::texts::kTemporary
                                                                                  : header.registration);
        return store().insert(r, false);
    }
    // The form has no address box: the edit keeps the invoice's own.
    r.header.address = loaded->record.header.address;
    return store().update(*loaded, r, false, false);
}

std::optional<StoredOrder> ClassicOrderService::load(qint64 id) const
{
    return store().load(id);
}

void ClassicOrderService::remove(const StoredOrder &loaded) const
{
    store().remove(loaded);
}

QVector<QSqlRecord> ClassicOrderService::periodOrders(qint64 cashBox, const PeriodScope &scope, bool ascending) const
{
    QString sql = lit(u"SELECT * FROM Res_tblSefaresh WHERE NumSandogh = ?");
    QVariantList params{cashBox};
    // The condition's placeholders follow the cash box's, so scope.params has to be appended after
    // it and in the order scope.where uses them.
    if (!scope.where.isEmpty()) {
        sql += lit(u" AND ") + scope.where;
        params += scope.params;
    }
    // The identity settles the order of rows that share a number, so the list does not shuffle
    // between two reads.
    sql += ascending ? lit(u" ORDER BY NumberSefaresh, IdSefaresh") : lit(u" ORDER BY NumberSefaresh DESC, IdSefaresh DESC");
    return m_session.main().rows(sql, params);
}

QVector<QSqlRecord> ClassicOrderService::yearOrders(qint64 cashBox) const
{
    return m_session.main().rows(
        lit(u"SELECT * FROM Res_tblSefaresh WHERE NumSandogh = ? AND SaleMali = ? ORDER BY DateSefaresh, NumberSefaresh"),
        {cashBox, m_session.fiscalYear.toInt()}); // the working year, four digits the program holds
}

} // namespace tarvelo::orders::classic
