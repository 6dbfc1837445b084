/*
 * Turns a list filter into one SELECT over the invoices, reads the result into rows, and gives
 * each row a version by which a later write can tell whether the invoice has changed since. fill
 * gathers SQL conditions and their parameters side by side, first from the numbering period and
 * then from the filter, and joins them with AND. The list and the single-invoice reads share one
 * column order and one record reader, so their versions can be compared.
 */
#include "orders/core/InvoiceList.h"
#include "common/text/Literal.h"
#include "orders/core/OrderNumbers.h"

#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Numbers.h"
#include "common/db/SteppedRows.h"
#include "orders/core/InvoiceNumbering.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderTexts.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace tarvelo::orders {

namespace {

// Every column a listed row shows or its actions decide by; a row's version
// covers them all (InvoiceListRow::version, from the fields they fill).
const QStringList kListed{lit(u"IdSefaresh"),    lit(u"NumberSefaresh"), lit(u"DateSefaresh"),    lit(u"NameMoshtari"), lit(u"NumberMiz"),
                          lit(u"CurTotal"),      lit(u"CurBaghi"),       lit(u"CurDaryafti"),     lit(u"CurEtebari"),   lit(u"txtNamePayek"),
                          lit(u"txtTimePeyk"),   lit(u"Ghatee"),         lit(u"CodeMoshtari"),    lit(u"TimeSabtSefaresh"),
                          lit(u"AddressMoshtari"), lit(u"txtMobile"),    lit(u"ChkTasvieh")};
// Built from kListed during static initialisation, so it has to stay below it in this file.
const QString kColumns = lit(u"SELECT %1 FROM Res_tblSefaresh").arg(kListed.join(lit(u", ")));
const QString kNewestFirst = lit(u" ORDER BY DateSefaresh DESC, NumberSefaresh DESC");

// Makes a "contains" pattern in which typed wildcards count as plain characters: 5%_a becomes
// %5\%\_a%. It relies on the ESCAPE clause of the condition it is bound to.
QString likePattern(const QString &text)
{
    // The name condition folds the Arabic yeh and kaf of the column in SQL; the typed text is
    // folded too, so that either spelling finds the name.
    QString p = foldPersianLetters(text);
    // The backslash goes first: replaced later, it would double the ones just put before % and _.
    p.replace(QLatin1Char('\\'), lit(u"\\\\")).replace(QLatin1Char('%'), lit(u"\\%")).replace(QLatin1Char('_'), lit(u"\\_"));
    return QLatin1Char('%') + p + QLatin1Char('%');
}

// A code or number typed into the filter box, as the shared reader reads it:
// "13ب" or "0.5" is refused, not searched as 13 or 0.
double typedNumber(const QString &text)
{
    const reader::Reading r = typedAmount(text, texts::kFilterCustomerCode, false, true);
    if (!r.ok())
        throw UserRefusal(texts::kWrongCode);
    return r.value;
}

// Appends one condition with one placeholder and its one parameter, or neither when the text is
// blank. Parameters bind by position, so a case must add both or nothing.
void addTyped(const TypedInvoiceFilter &filter, QStringList &where, QVariantList &params)
{
    const QString typed = filter.text.trimmed();
    if (typed.isEmpty())
        return;
    switch (filter.kind) {
    case InvoiceFilterKind::CustomerName:
        where << QStringLiteral("REPLACE(REPLACE(COALESCE(NameMoshtari, ''), 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\'");
        params << likePattern(typed);
        break;
    case InvoiceFilterKind::CustomerCode:
        where << lit(u"CodeMoshtari = ?");
        params << typedNumber(typed);
        break;
    case InvoiceFilterKind::InvoiceNumber:
        where << lit(u"NumberSefaresh = ?");
        params << qint64(typedNumber(typed));
        break;
    case InvoiceFilterKind::InvoiceDate:
        where << lit(u"DateSefaresh = ?");
        params << toAsciiDigits(typed);
        break;
    case InvoiceFilterKind::Table:
        where << lit(u"NumberMiz = ?");
        // Compared as given, outer spaces included; the trimmed copy only decides whether there is
        // a condition at all.
        params << filter.text;
        break;
    case InvoiceFilterKind::Courier:
        where << lit(u"txtNamePayek = ?");
        params << filter.text;
        break;
    }
}

} // namespace

// A text that matches none of the three falls back to the invoice number. Table and Courier are
// never returned here; such filters have to be set by kind.
InvoiceFilterKind InvoiceListFilter::kindFromText(const QString &item)
{
    if (item == texts::kFilterCustomerName)
        return InvoiceFilterKind::CustomerName;
    if (item == texts::kFilterCustomerCode)
        return InvoiceFilterKind::CustomerCode;
    if (item == texts::kFilterInvoiceDate)
        return InvoiceFilterKind::InvoiceDate;
    return InvoiceFilterKind::InvoiceNumber;
}

// Nothing when the user has no numbering settings, which a caller can tell apart from an empty
// list.
std::optional<QVector<InvoiceListRow>> InvoiceList::fill(const InvoiceListFilter &filter) const
{
    const db::Database &main = m_session.main();
    const auto settings = InvoiceNumbering::settings(main, m_session.userCode);
    if (!settings)
        return std::nullopt;

    QStringList where;
    QVariantList params;
    QString order = kNewestFirst;
    const QString year = m_session.fiscalYear;
    // The period is that of the working date; month and year ranges lie in
    // the fiscal year, as the invoice numbers do.
    NumberPeriod period = filter.wholeYear ? NumberPeriod::Yearly : settings->period;
    QString day = m_session.workingDate;
    // Keeps what follows the first four characters and puts the fiscal year before it: with fiscal
    // year 1403, a working date of 1404/02/10 gives 1403/02/10.
    if (period == NumberPeriod::Monthly || period == NumberPeriod::Yearly)
        day = year + m_session.workingDate.mid(4);
    if (period == NumberPeriod::Daily)
        order = lit(u" ORDER BY NumberSefaresh DESC");
    // A blank box adds no condition in addTyped, so without the early return a daily list would
    // run over every date. In the other periods the box only narrows the period, and a blank one
    // leaves it whole.
    if (filter.dateBox && period == NumberPeriod::Daily) {
        // The box's own day condition below is the whole period.
        if (filter.dateBox->trimmed().isEmpty())
            return QVector<InvoiceListRow>{};
    } else {
        const PeriodScope scope = InvoiceNumbering::scope(period, day);
        if (!scope.where.isEmpty()) {
            where << scope.where;
            params += scope.params;
        }
    }

    // Judged by the amount remaining, not by ChkTasvieh: 0 or an overpaid -500 is settled. A NULL
    // amount meets neither condition and shows only when no choice is made.
    if (filter.settled == SettledChoice::Unsettled)
        where << lit(u"CurBaghi > 0");
    else if (filter.settled == SettledChoice::Settled)
        where << lit(u"CurBaghi <= 0");
    if (filter.currentUserOnly) {
        where << lit(u"CodeSefareshGir = ?");
        params << m_session.userCode;
    }
    QVector<TypedInvoiceFilter> typed{{filter.kind, filter.text}};
    typed += filter.more;
    if (filter.dateBox)
        typed << TypedInvoiceFilter{InvoiceFilterKind::InvoiceDate, *filter.dateBox};
    for (const TypedInvoiceFilter &f : typed)
        addTyped(f, where, params);
    QString sql = kColumns;
    if (!where.isEmpty())
        sql += lit(u" WHERE ") + where.join(lit(u" AND "));
    // A whole year's list is many thousand rows: stepped at the engine's pace.
    QSqlQuery query = main.exec(sql + order, params);
    db::SteppedRows read(query);
    QVector<InvoiceListRow> out;
    while (read.next())
        out << listedRow(read);
    return out;
}

QStringList InvoiceList::listedColumns() { return kListed; }

// The row's listed columns lead the record, in their order: its version is
// the one a listed row of this list carries.
db::Loaded InvoiceList::listedVersion(const QSqlRecord &r) { return *listedRow(r).version(); }

QString InvoiceList::stampedRead() { return db::stampedRowRead(lit(u"Res_tblSefaresh"), kListed, lit(u"IdSefaresh")); }

// Reads without the row lock, so the answer may be outdated by the time a write starts;
// changedSinceListed is the check for that.
std::optional<db::Loaded> InvoiceList::listedVersionOf(const db::Database &main, qint64 invoiceId)
{
    const auto row = main.row(stampedRead(), {invoiceId});
    if (!row)
        return std::nullopt;
    return listedRow(*row).version();
}

bool InvoiceList::changedSinceListed(const db::Database &main, qint64 invoiceId, const db::Loaded &listed)
{
    // The invoice as the list would read it now, under its row lock; one
    // gone since is changed too.
    const QVector<QSqlRecord> rows = main.rows(forInvoiceWrite(main, stampedRead()), {invoiceId});
    return rows.isEmpty() || *listedRow(rows.first()).version() != listed;
}

// To be called before the caller changes the invoice: afterwards its own change to a listed column
// would be refused as well.
void InvoiceList::refuseIfChangedSinceListed(const db::Database &main, qint64 invoiceId, const db::Loaded &listed)
{
    if (changedSinceListed(main, invoiceId, listed))
        throw UserRefusal(db::texts::kChangedElsewhere);
}

// A version set by setVersion wins; otherwise it is computed from the fields as they stand now, so
// altering a field of a listed row alters its version. A row neither listed nor given one has
// none.
std::optional<db::Loaded> InvoiceListRow::version() const
{
    if (m_written)
        return m_written;
    if (!m_listed)
        return std::nullopt;
    // A column added to kListed needs its field here and in listedRow, or a change to it goes
    // unnoticed. A NULL amount is read as 0, so going from NULL to 0 is no change.
    return db::valuesVersion({id, number, date, customer, table, payable, remaining, cash, card, courier, dispatchTime, final,
                              customerCode, time, address, mobile, settled});
}

// Passing nothing returns the row to the version computed from its fields.
void InvoiceListRow::setVersion(std::optional<db::Loaded> written) { m_written = std::move(written); }

// The explicit template argument matters: a plain listedRow(r) would pick this overload again and
// recurse without end.
InvoiceListRow InvoiceList::listedRow(const QSqlRecord &r) { return listedRow<QSqlRecord>(r); }

// Serves both the stepped query and a single record; Read only needs value(index).
template <typename Read>
InvoiceListRow InvoiceList::listedRow(const Read &r)
{
    // Fields are read by position in kListed, for example 6 is CurBaghi and 12 is CodeMoshtari;
    // reordering that list without these indexes would fill the wrong fields.
    InvoiceListRow row;
    row.id = r.value(0).toLongLong();
    row.number = r.value(1).toLongLong();
    row.date = r.value(2).toString();
    row.customer = r.value(3).toString();
    row.table = r.value(4).toString();
    row.payable = r.value(5).toDouble();
    row.remaining = r.value(6).toDouble();
    row.cash = r.value(7).toDouble();
    row.card = r.value(8).toDouble();
    row.courier = r.value(9).toString();
    row.dispatchTime = r.value(10).toString();
    row.final = r.value(11).toInt() != 0;
    row.customerCode = r.value(12).toLongLong();
    row.time = r.value(13).toString();
    row.address = r.value(14).toString();
    row.mobile = r.value(15).toString();
    row.settled = r.value(16).toInt() != 0;
    // Lets version() compute a value; listedVersion and changedSinceListed dereference it
    // unchecked and depend on this.
    row.m_listed = true;
    return row;
}

} // namespace tarvelo::orders
