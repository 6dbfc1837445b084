/*
 * Carries account balances from one fiscal year to the next: a closing voucher empties the
 * permanent accounts, and an opening voucher in the following year holds the same lines with debit
 * and credit swapped. Both can be removed, and an opening can be turned into an ordinary temporary
 * voucher. A write first obtains its grant and checks what it can, then repeats or makes the
 * deciding checks in a transaction that locks AccGhateeMaster; a UserRefusal thrown there becomes
 * the result's message. The fiscal year's flags are set only after that transaction has succeeded.
 * The two vouchers are found by their reserved numbers in AccMaster, whose NumberGhatee leads to
 * their row in AccGhateeMaster. An opening replaces the year's balances, while a closing reads
 * them and leaves them as they are.
 */
#include "accounting/core/YearEnd.h"
#include "accounting/core/Balances.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/EntryChecks.h"
#include "accounting/core/FiscalYears.h"
#include "accounting/core/YearTexts.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/WriteGrant.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
namespace yt = texts::years;
using Focus = YearEndResult::Focus;

// namesOf treats these two codes like blank text. closingLines also writes kNoTafsili into a line
// whose balance has an empty detail code, so the stored line holds six zeros instead of a blank.
const QString kNoMoeen = QStringLiteral("0000");
const QString kNoTafsili = QStringLiteral("000000");
// The number 1 cannot collide with another final voucher, because writeOpening refuses a year that
// has any row in AccGhateeMaster.
constexpr int kOpeningFinalNumber = 1;
// Texts longer than these widths are cut from the right without a message. A line description of
// 120 characters keeps its first 100, so its fixed closing words are the first to go.
constexpr int kDescRadifWidth = 100;
constexpr int kDecCodeingWidth = 255;

// The year end writes final vouchers and balances: the accounting edit
// level, as posting.
const WriteRight kCloseRight{"accounting.YearEnd.close", kAccountingFeature, kAccountingWriteLevel, AccessLevels::defaultRefusal()};
// The rights differ only in their operation name; feature, level and refusal are the same. A
// change of level for the year end as a whole has to be made in each of them.
const WriteRight kOpenCurrentRight{"accounting.YearEnd.openCurrent", kAccountingFeature, kAccountingWriteLevel,
                                   AccessLevels::defaultRefusal()};
const WriteRight kRemoveYearEndRight{"accounting.YearEnd.removeYearEnd", kAccountingFeature, kAccountingWriteLevel,
                                     AccessLevels::defaultRefusal()};
const WriteRight kRemoveOpeningRight{"accounting.YearEnd.removeOpening", kAccountingFeature, kAccountingWriteLevel,
                                     AccessLevels::defaultRefusal()};
const WriteRight kConvertOpeningRight{"accounting.YearEnd.convertOpening", kAccountingFeature, kAccountingWriteLevel,
                                      AccessLevels::defaultRefusal()};

// Leaves `done` untouched, which is how callers tell a refusal from a success. `closeScreen` is
// passed as true only by openAfterClosing, where the state of the next year and not an entry
// stands in the way.
YearEndResult refused(const QString &text, Focus focus = Focus::None, bool closeScreen = false)
{
    YearEndResult r;
    r.messages << YearEndMessage{text, false};
    r.focus = focus;
    r.closeScreen = closeScreen;
    return r;
}

// The counterpart of `refused`: the message is marked as information and the screen may close.
// When close also opens the next year, it returns the opening's result instead, with its own
// message put in front.
YearEndResult doneWith(const QString &text)
{
    YearEndResult r;
    r.done = true;
    r.closeScreen = true;
    r.messages << YearEndMessage{text, true};
    return r;
}

// The names of an account in a year's flattened chart; "0000" and "000000"
// count as no subsidiary and no detail code.
struct AccountNames {
    // Stays false when no chart row matches. `code` is filled in even then, so a refusal can name
    // the account that is missing.
    bool found = false;
    bool hasMoeen = false, hasTafsili = false;
    QString col, moeen, tafsili;
    QString code; // "general[-subsidiary[-detail]]"
};

// Looks an account up only as deep as its code goes. "101" with "0000" takes the first chart row
// of general account 101 and gives the code "101"; with "0002" and "000000" it takes the first row
// of that subsidiary and gives "101-0002"; only a full code needs an exact row. In the shorter
// cases `moeen` or `tafsili` may hold the names of whichever row came first, so test hasMoeen and
// hasTafsili before using them.
AccountNames namesOf(const db::Database &db, int year, const QString &col, const QString &moeen, const QString &tafsili)
{
    AccountNames n;
    n.hasMoeen = !moeen.trimmed().isEmpty() && moeen != kNoMoeen;
    // A detail code counts only below a subsidiary: "0000" with detail "000012" is looked up, and
    // named, as the general account alone.
    n.hasTafsili = n.hasMoeen && !tafsili.trimmed().isEmpty() && tafsili != kNoTafsili;
    n.code = col;
    std::optional<QSqlRecord> row;
    if (!n.hasMoeen) {
        // The order makes the pick repeatable when the account has many rows. Only the general
        // name of that row belongs to the code asked for.
        row = db.row(lit(u"SELECT DescriptionCol, DescriptionMoeen, DescriptionTafsili FROM AccTotalCode WHERE YearWork = ? AND Col = ? "
                          u"ORDER BY Moeen, Tafsili LIMIT 1"),
                     {year, col});
    } else if (!n.hasTafsili) {
        n.code += QLatin1Char('-') + moeen;
        row = db.row(lit(u"SELECT DescriptionCol, DescriptionMoeen, DescriptionTafsili FROM AccTotalCode WHERE YearWork = ? AND Col = ? "
                          u"AND Moeen = ? ORDER BY Tafsili LIMIT 1"),
                     {year, col, moeen});
    } else {
        n.code += QLatin1Char('-') + moeen + QLatin1Char('-') + tafsili;
        row = db.row(lit(u"SELECT DescriptionCol, DescriptionMoeen, DescriptionTafsili FROM AccTotalCode WHERE YearWork = ? AND Col = ? "
                          u"AND Moeen = ? AND Tafsili = ? LIMIT 1"),
                     {year, col, moeen, tafsili});
    }
    if (!row)
        return n;
    n.found = true;
    n.col = row->value(0).toString();
    n.moeen = row->value(1).toString();
    n.tafsili = row->value(2).toString();
    return n;
}

// The account names joined by blanks, as far as the code goes.
QString spokenNames(const AccountNames &n)
{
    QString out = n.col;
    if (n.hasMoeen)
        out += QLatin1Char(' ') + n.moeen;
    if (n.hasTafsili)
        out += QLatin1Char(' ') + n.tafsili;
    return out;
}

// Follows the same depth as spokenNames but puts a label before each name. The text goes into
// DecCodeing of the closing line, and both openings copy it from there instead of building it
// again.
QString codingText(const AccountNames &n)
{
    QString out = yt::kNamesCol + n.col;
    if (n.hasMoeen)
        out += yt::kNamesMoeen + n.moeen;
    if (n.hasTafsili)
        out += yt::kNamesTafsili + n.tafsili;
    return out;
}

// Builds the AccSubMaster row of a line in a final voucher, for the closing and the opening alike.
// It sets FlagGhatee to 1 and R_NumberGhatee to the final number, so it does not fit a temporary
// voucher; convertOpening sets both back to 0. TypeData follows the debit: a debit of 500 gives 1,
// a credit of 500 with no debit gives 0.
db::ColumnValues lineColumns(const VoucherLine &l, int year, int number, int row, int finalNumber, const QString &date)
{
    return {{lit(u"YearWork"), year},
            {lit(u"R_NumberSanad"), number},
            {lit(u"NumberRadif"), row},
            {lit(u"CodeColSanad"), l.col},
            {lit(u"CodeMoeenSanad"), l.moeen},
            {lit(u"CodeTafsiliSanad"), l.tafsili},
            {lit(u"CodeMarkazSanad"), l.markaz},
            {lit(u"CodeJozeSanad"), l.jozeSanad},
            {lit(u"Etf"), l.etf},
            {lit(u"DecCodeing"), l.decCodeing},
            {lit(u"DescRadif"), l.descRadif},
            {lit(u"DescMarkaz"), l.descMarkaz},
            {lit(u"Bedehkar"), l.debit},
            {lit(u"Bestankar"), l.credit},
            {lit(u"TypeData"), l.debit > 0 ? 1 : 0},
            {lit(u"R_NumberGhatee"), finalNumber},
            {lit(u"FlagGhatee"), 1},
            {lit(u"DateAsnad"), date},
            {lit(u"R_IS_OLD"), 1}};
}

// A real date of the Jalali year `year`, as typed.
bool inYear(const QString &typed, int year)
{
    // The normalised form begins with the four-digit year, so for 1404 the entry "1404/1/1" passes
    // and "1403/12/29" does not.
    return calendar::normalisedJalali(typed).left(4) == QString::number(year);
}

// Borrows Voucher's own test, so the stored flag follows the same rule as other vouchers. The
// answer is only recorded in SanadIsMovazeneh; it does not stop the write.
bool linesBalance(const QVector<VoucherLine> &lines)
{
    Voucher v;
    v.lines = lines;
    return v.linesBalance();
}
} // namespace

YearEnd::YearEnd(const db::Database &main, const db::Database &security, int year, const Writer &writer)
    : m_main(main), m_security(security), m_year(year), m_writer(writer)
{
}

// The year end writes the year's books: the accounting right at the edit
// level, whichever screen asks.
std::optional<Grant> YearEnd::granted(const WriteRight &right, YearEndResult &refusal) const
{
    // `refusal` is written only when there is no grant, and the caller must then return it at
    // once. The grant obtained here serves both the transaction and the later setFlags, so the
    // right is asked for once per operation.
    QString text;
    std::optional<Grant> grant = grantOrRefusal(m_writer.access, right, text);
    if (!grant)
        refusal = refused(text);
    return grant;
}

QString YearEnd::lastFinalDate() const
{
    // With no final voucher MAX yields NULL, which becomes an empty string here; close tests for
    // that before it compares dates.
    return m_main.scalar(lit(u"SELECT MAX(DateSanadGhatee) FROM AccGhateeMaster WHERE YearWork = ?"), {m_year}).toString();
}

QString YearEnd::proposedClosingDate() const
{
    // 12/28 unless a final voucher is dated later: the check refuses a date before it.
    const QString usual = QString::number(m_year) + lit(u"/12/28");
    // Plain text comparison orders the dates because they are zero-padded from year to day:
    // "1403/12/29" beats "1403/12/28", while the empty text of a year without final vouchers loses
    // to the usual date.
    const QString lastFinal = lastFinalDate();
    return lastFinal > usual ? lastFinal : usual;
}

// Asks about the year passed in, not m_year, so that openCurrent can ask about the year before its
// own.
bool YearEnd::hasClosing(int year) const { return VoucherStore(m_main, year).yearClosed(); }

// Counts the opening only while it is marked final, so a voucher that convertOpening has made
// temporary no longer answers here.
bool YearEnd::hasOpening(int year) const
{
    return m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NumberSanad = ? AND NoeSabt = ?"),
                         {year, kOpeningNumber, texts::kFinal})
               .toInt() > 0;
}

// Turns the year's balances into the lines that empty its permanent accounts, and throws
// UserRefusal when the year cannot be closed. It must therefore run inside a try, and under the
// lock on AccGhateeMaster if the balances are to stay as read; close does both.
QVector<YearEnd::ClosingLine> YearEnd::closingLines() const
{
    // The nature of each account as the chart has it now: a balance row
    // keeps the nature its account had at its first posting.
    QHash<QString, QString> natureOf;
    for (const QSqlRecord &c : m_main.rows(lit(u"SELECT Col, Mahiyat FROM AccCodeCol WHERE YearWork = ?"), {m_year}))
        natureOf.insert(c.value(0).toString(), c.value(1).toString().trimmed());

    // Accounts of temporary nature must stand at zero: their profit or loss
    // is carried by its own voucher before the year is closed.
    const QVector<BalanceRow> balances = Balances(m_main, m_year).rows();
    QStringList temporaryAccounts;
    QVector<BalanceRow> permanent;
    for (const BalanceRow &b : balances) {
        // An account that the chart no longer lists falls back to the nature kept in its balance
        // row.
        const QString nature = natureOf.value(b.key.col, b.nature.trimmed());
        // The same constant marks a temporary account here and a temporary voucher in NoeSabt, so
        // its text cannot be changed for one of the two alone.
        if (nature == texts::kTemporary) {
            // The accounts are collected before anything is thrown, so one message names them all.
            // An account with balances under several subsidiaries is named once.
            if (wholeRials(b.amount) != 0 && !temporaryAccounts.contains(b.key.col))
                temporaryAccounts << b.key.col;
        } else if (nature == yt::kPermanent) {
            permanent << b;
        }
    }
    if (!temporaryAccounts.isEmpty())
        throw UserRefusal(yt::kTemporaryBalanceStart + temporaryAccounts.join(QStringLiteral("، ")) + yt::kTemporaryBalanceEnd);
    if (permanent.isEmpty())
        throw UserRefusal(yt::kNoPermanent);

    // The lines, with every code checked against the year's chart before anything is written.
    QVector<ClosingLine> lines;
    // Counts permanent balances, not lines. With three balances of which the second is zero, the
    // lines get the row numbers 1 and 3.
    int position = 0;
    for (const BalanceRow &b : permanent) {
        ++position;
        const QString tafsili = b.key.tafsili.isEmpty() ? kNoTafsili : b.key.tafsili;
        // Looked up before the test for zero, so a code missing from the chart refuses the closing
        // even when its balance is zero.
        const AccountNames names = namesOf(m_main, m_year, b.key.col, b.key.moeen, tafsili);
        if (!names.found)
            throw UserRefusal(yt::kCodeWord + names.code + yt::kNotInChartEnd);
        if (wholeRials(b.amount) == 0)
            continue; // no line, and a gap in the line numbers
        // The amount goes to the side that empties the account: a balance of 700 with side 1
        // becomes a credit of 700, and one with another side a debit of 700.
        VoucherLine l;
        l.col = b.key.col;
        l.moeen = b.key.moeen;
        l.tafsili = tafsili;
        l.markaz = b.key.markaz;
        l.etf = b.key.joze;
        l.decCodeing = codingText(names).left(kDecCodeingWidth);
        l.descRadif = (yt::kCarryStart + spokenNames(names) + yt::kCarryNextEnd).left(kDescRadifWidth);
        (b.side == 1 ? l.credit : l.debit) = b.amount;
        lines << ClosingLine{l, position};
    }
    return lines;
}

// Writes the closing voucher and, if asked, goes on to open the next year. The checks before the
// transaction can point to the field at fault; a refusal thrown inside it comes back as text
// alone. Errors other than UserRefusal are not caught here and reach the caller.
YearEndResult YearEnd::close(const ClosingRequest &r) const
{
    YearEndResult refusal;
    const std::optional<Grant> grant = granted(kCloseRight, refusal);
    if (!grant)
        return refusal;
    if (r.date.trimmed().isEmpty())
        return refused(yt::kNoClosingDate, Focus::Date);
    // The entries for the next year are checked before the closing is written. The closing has its
    // own transaction and stands once that ends, so a blank opening date found later could no
    // longer hold it back.
    if (r.openNext && r.nextDate.trimmed().isEmpty())
        return refused(yt::kNoOpeningDate, Focus::NextDate);
    if (r.description.trimmed().isEmpty())
        return refused(yt::kNoClosingDesc, Focus::Description);
    if (r.openNext && r.nextDescription.trimmed().isEmpty())
        return refused(yt::kNoOpeningDesc, Focus::NextDescription);
    // Compared as stored: "1403/2/5" typed is the day 1403/02/05, not text after "1403/03/01".
    const QString date = calendar::normalisedJalali(r.date);
    if (!inYear(r.date, m_year))
        return refused(yt::kClosingDateYear, Focus::Date);
    if (r.openNext && !inYear(r.nextDate, m_year + 1))
        return refused(yt::kOpeningDateYear, Focus::NextDate);
    if (hasClosing(m_year))
        return refused(yt::kAlreadyClosed);
    const QString lastFinal = lastFinalDate();
    // The day of the last final voucher itself is allowed: after "1403/12/20" the closing may be
    // dated "1403/12/20" but not "1403/12/19".
    if (!lastFinal.isEmpty() && date < lastFinal)
        return refused(yt::kClosingDateLowStart + lastFinal + yt::kClosingDateLowEnd, Focus::Date);
    // closingLines sorts the balances by nature, so an account without one could be placed on
    // neither side.
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = ? AND (Mahiyat IS NULL OR Mahiyat = '')"), {m_year}).toInt() > 0)
        return refused(yt::kNatureMissing);
    // Temporary vouchers are not yet in the balances that the closing reads, so their amounts
    // would be missing from the lines carried over.
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NoeSabt = ?"), {m_year, texts::kTemporary}).toInt() > 0)
        return refused(yt::kTemporaryLeft);

    // Taken once, so that the final header and the voucher row carry the same time.
    const QString stamp = VoucherStore::stamp(m_writer.workingDate);
    try {
        db::inTransaction(m_main, *grant, [&] {
            // Everything below is read under the lock that numbers final
            // vouchers: a posting of another workstation is either in the
            // balances read here or waits for this closing. The year's own
            // lock before it, as every write of the year takes them.
            db::requireRegisteredYear(m_main, m_security, m_year);
            db::lockTable(m_main, lit(u"AccGhateeMaster"));
            // Asked again because the checks above ran without the lock, and another workstation
            // may have closed the year or saved a temporary voucher since.
            if (hasClosing(m_year))
                throw UserRefusal(yt::kAlreadyClosed);
            if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NoeSabt = ?"), {m_year, texts::kTemporary}).toInt() > 0)
                throw UserRefusal(yt::kTemporaryLeft);
            const QVector<ClosingLine> lines = closingLines();
            QVector<VoucherLine> voucherLines;
            for (const ClosingLine &l : lines)
                voucherLines << l.line;
            // An account's balance carried is held to the books' largest as a typed line is.
            if (const auto above = aboveLargestEntry(voucherLines))
                throw UserRefusal(*above);
            // Drawn while the table is locked, so two workstations cannot get the same final
            // number.
            const int finalNumber = int(db::nextNumber(m_main, {lit(u"AccGhateeMaster"), lit(u"NumberSanadGhatee"), texts::kFinalNumbers}, lit(u"YearWork = ?"), {m_year}));
            VoucherStore(m_main, m_year).insertFinalHeader(finalNumber, date, r.description, m_writer, stamp);
            // The row ties the reserved closing number to the final number just drawn.
            // removeYearEnd relies on this NumberGhatee to find which final row to delete.
            m_main.insert(lit(u"AccMaster"), {{lit(u"YearWork"), m_year},
                                           {lit(u"NumberSanad"), kClosingNumber},
                                           {lit(u"DateSanad"), date},
                                           {lit(u"DescriptionSanad"), r.description},
                                           {lit(u"NoeSabt"), texts::kFinal},
                                           {lit(u"SanadIsMovazeneh"), linesBalance(voucherLines) ? 1 : 0},
                                           {lit(u"UserNewSanad"), m_writer.name},
                                           {lit(u"UserModifySanad"), m_writer.name},
                                           {lit(u"UserEndSanad"), m_writer.name},
                                           {lit(u"CodeUser"), m_writer.code},
                                           {lit(u"CodeUserModify"), m_writer.code},
                                           {lit(u"CodeUserEnd"), m_writer.code},
                                           {lit(u"DateAndTimeNew"), stamp},
                                           {lit(u"R_IS_OLD"), 1},
                                           {lit(u"NumberGhatee"), finalNumber},
                                           {lit(u"TypeSanad"), int(TypeClosing)}});
            // Uses the position from closingLines and not a fresh count, so the gaps left by zero
            // balances stay in the stored rows.
            for (const ClosingLine &l : lines)
                m_main.insert(lit(u"AccSubMaster"), lineColumns(l.line, m_year, kClosingNumber, l.row, finalNumber, date));
        });
    } catch (const UserRefusal &e) {
        return refused(e.text());
    }
    // The second argument is the opening flag and the third the closing flag; nullopt is passed
    // for the one that the operation does not concern.
    FiscalYears(m_main, m_security).setFlags(m_year, std::nullopt, true, *grant);

    if (!r.openNext)
        return doneWith(yt::kClosed);
    // Runs after the closing's transaction has ended and opens one of its own, so a refusal here
    // leaves the year closed and the next year unopened.
    YearEndResult out = openAfterClosing(r.nextDate, r.nextDescription, *grant);
    // Put first so the messages read in the order of events. closeScreen keeps the value that the
    // opening gave it.
    out.messages.prepend(YearEndMessage{yt::kClosedGoingOn, true});
    out.done = true; // the closing stands whatever the opening did
    return out;
}

// Builds the next year's opening from the closing lines as stored. The lines are all built and
// checked before writeOpening is called, so a code missing from the next year's chart refuses the
// opening with nothing written.
YearEndResult YearEnd::openAfterClosing(const QString &typedDate, const QString &description, const Grant &grant) const
{
    const int next = m_year + 1;
    const QString nextText = QString::number(next);
    if (!inYear(typedDate, next))
        return refused(yt::kOpeningDateYear, Focus::NextDate);
    const QString date = calendar::normalisedJalali(typedDate);
    if (!FiscalYears(m_main, m_security).registered(next))
        return refused(yt::kYearWord + nextText + yt::kNextMissingEnd, Focus::None, true);
    // Must come before the count of final vouchers: an opened year has at least its opening there
    // and would get the wrong text. The message is marked as information, since the opening asked
    // for already exists.
    if (hasOpening(next)) {
        YearEndResult r = refused(yt::kYearWord + nextText + yt::kNextOpenedEnd, Focus::None, true);
        r.messages.last().info = true;
        return r;
    }
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = ?"), {next}).toInt() > 0)
        return refused(yt::kOpeningFinalStart + nextText + yt::kOpeningFinalEnd, Focus::None, true);
    // Without this test an empty chart would be reported as one missing code, the first one met in
    // the loop.
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccTotalCode WHERE YearWork = ?"), {next}).toInt() == 0)
        return refused(yt::kYearWord + nextText + yt::kNextNoChartEnd, Focus::None, true);

    QVector<VoucherLine> lines;
    for (const QSqlRecord &c : m_main.rows(lit(u"SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? ORDER BY NumberRadif, IdSanad"),
                                           {m_year, kClosingNumber})) {
        VoucherLine l;
        l.col = c.value(lit(u"CodeColSanad")).toString();
        l.moeen = c.value(lit(u"CodeMoeenSanad")).toString();
        l.tafsili = c.value(lit(u"CodeTafsiliSanad")).toString();
        const AccountNames names = namesOf(m_main, next, l.col, l.moeen, l.tafsili);
        if (!names.found)
            return refused(yt::kCodeWord + names.code + yt::kCodeNotInYearMiddle + nextText + yt::kCodeNotInYearEnd);
        l.markaz = c.value(lit(u"CodeMarkazSanad")).toString();
        l.etf = c.value(lit(u"Etf")).toString();
        l.decCodeing = c.value(lit(u"DecCodeing")).toString();
        l.descMarkaz = c.value(lit(u"DescMarkaz")).toString();
        // The names come from the next year's chart, so an account renamed there shows its new
        // name here, while decCodeing keeps the wording of the closing line.
        l.descRadif = (yt::kCarryStart + spokenNames(names) + yt::kFromLastYearEnd).left(kDescRadifWidth);
        // The sides are swapped: a closing line that credited 700 to empty an account opens it
        // again with a debit of 700.
        l.debit = c.value(lit(u"Bestankar")).toDouble();
        l.credit = c.value(lit(u"Bedehkar")).toDouble();
        lines << l;
    }
    return writeOpening(next, date, description, lines, grant);
}

// Opens m_year itself from the closing of the year before, for a year that was not opened together
// with that closing. Unlike openAfterClosing it takes the account names from the text of the
// closing lines and does not look them up in the chart, and it also carries CodeJozeSanad over.
YearEndResult YearEnd::openCurrent(const QString &date, const QString &description) const
{
    YearEndResult refusal;
    const std::optional<Grant> grant = granted(kOpenCurrentRight, refusal);
    if (!grant)
        return refusal;
    const int previous = m_year - 1;
    const QString yearText = QString::number(m_year);
    // The opening takes final number 1 and replaces the year's balances, so it can only be the
    // first final voucher of the year.
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = ?"), {m_year}).toInt() > 0)
        return refused(yt::kOpeningFinalStart + yearText + yt::kOpeningFinalEnd);
    if (!hasClosing(previous))
        return refused(yt::kYearWord + QString::number(previous) + yt::kNoPreviousClosingEnd);
    if (!inYear(date, m_year))
        return refused(yt::kOpeningDateYear, Focus::Date);

    QVector<VoucherLine> lines;
    for (const QSqlRecord &c : m_main.rows(lit(u"SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? ORDER BY NumberRadif, IdSanad"),
                                           {previous, kClosingNumber})) {
        VoucherLine l;
        l.col = c.value(lit(u"CodeColSanad")).toString();
        l.moeen = c.value(lit(u"CodeMoeenSanad")).toString();
        l.tafsili = c.value(lit(u"CodeTafsiliSanad")).toString();
        l.markaz = c.value(lit(u"CodeMarkazSanad")).toString();
        l.jozeSanad = c.value(lit(u"CodeJozeSanad")).toString();
        l.etf = c.value(lit(u"Etf")).toString();
        l.decCodeing = c.value(lit(u"DecCodeing")).toString();
        l.descMarkaz = c.value(lit(u"DescMarkaz")).toString();
        // The account names sit between the closing line's fixed words.
        QString names = c.value(lit(u"DescRadif")).toString();
        // Start and end are tested separately because a description cut to its width may have lost
        // its ending; whatever is found is removed and the rest is kept as the names.
        if (names.startsWith(yt::kCarryStart))
            names = names.mid(yt::kCarryStart.size());
        if (names.endsWith(yt::kCarryNextEnd))
            names.chop(yt::kCarryNextEnd.size());
        l.descRadif = (yt::kOpenAccountStart + names.trimmed() + yt::kFromLastYearEnd).left(kDescRadifWidth);
        l.debit = c.value(lit(u"Bestankar")).toDouble();
        l.credit = c.value(lit(u"Bedehkar")).toDouble();
        lines << l;
    }
    return writeOpening(m_year, calendar::normalisedJalali(date), description, lines, *grant);
}

// The shared last step of both ways to open a year. It expects a normalised date and lines whose
// sides are already swapped, and writes them as given. Header, voucher, lines and balances go
// through one transaction, so the balances belong to the lines stored with them.
YearEndResult YearEnd::writeOpening(int year, const QString &date, const QString &description, const QVector<VoucherLine> &lines,
                                    const Grant &grant) const
{
    const QString yearText = QString::number(year);
    try {
        db::inTransaction(m_main, grant, [&] {
            // The year opened may have been deleted since it was checked.
            db::requireRegisteredYear(m_main, m_security, year);
            db::lockTable(m_main, lit(u"AccGhateeMaster"));
            if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = ?"), {year}).toInt() > 0)
                throw UserRefusal(yt::kOpeningFinalStart + yearText + yt::kOpeningFinalEnd);
            // The number alone decides, whatever NoeSabt says: the insert below needs it free, and
            // a voucher that is not final would hold it too.
            if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {year, kOpeningNumber}).toInt() > 0)
                throw UserRefusal(yt::kYearWord + yearText + yt::kNextOpenedEnd);
            if (const auto above = aboveLargestEntry(lines))
                throw UserRefusal(*above);
            const QString stamp = VoucherStore::stamp(m_writer.workingDate);
            VoucherStore(m_main, year).insertFinalHeader(kOpeningFinalNumber, date, description, m_writer, stamp);
            m_main.insert(lit(u"AccMaster"), {{lit(u"YearWork"), year},
                                           {lit(u"NumberSanad"), kOpeningNumber},
                                           {lit(u"DateSanad"), date},
                                           {lit(u"DescriptionSanad"), description},
                                           {lit(u"NoeSabt"), texts::kFinal},
                                           {lit(u"SanadIsMovazeneh"), linesBalance(lines) ? 1 : 0},
                                           {lit(u"R_IS_OLD"), 1},
                                           {lit(u"NumberGhatee"), kOpeningFinalNumber},
                                           {lit(u"TypeSanad"), int(TypeOpening)}});
            // Rows are numbered afresh from 1, so closing rows 1 and 3 become opening rows 1 and
            // 2.
            for (int i = 0; i < lines.size(); ++i)
                m_main.insert(lit(u"AccSubMaster"), lineColumns(lines[i], year, kOpeningNumber, i + 1, kOpeningFinalNumber, date));
            // A year without final vouchers has no balances of its own: they
            // start from the opening lines.
            m_main.exec(lit(u"DELETE FROM AccBedAndBesMaster WHERE YearWork = ?"), {year});
            // Has to follow the delete, which would otherwise wipe out the balances just brought
            // in.
            Balances(m_main, year).apply(lines, kOpeningNumber);
        });
    } catch (const UserRefusal &e) {
        return refused(e.text());
    }
    // `year` may be the one after m_year, when the opening follows a closing. Its closing flag is
    // not concerned.
    FiscalYears(m_main, m_security).setFlags(year, true, std::nullopt, grant);
    return doneWith(yt::kOpened);
}

// Returns an empty text when the opening may be removed or converted, otherwise the refusal, with
// the year set between the caller's `start` and `end`. If the opening has final number 1 and the
// year also has a final voucher 2, the count is 1 and it refuses. The answer holds only while
// AccGhateeMaster is locked, so callers ask inside their transaction.
QString YearEnd::finalCountRefusal(int year, const QString &start, const QString &end) const
{
    const auto opening = m_main.row(lit(u"SELECT NumberGhatee FROM AccMaster WHERE YearWork = ? AND NumberSanad = ? AND NoeSabt = ?"),
                                    {year, kOpeningNumber, texts::kFinal});
    if (!opening)
        return yt::kNoOpeningStart + QString::number(year) + yt::kNotFoundEnd;
    // Only the year's own opening voucher may be final: any other final row refuses.
    if (m_main.scalar(lit(u"SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee <> ?"),
                      {year, opening->value(0).toInt()})
            .toInt() > 0)
        return start + QString::number(year) + end;
    return {};
}

namespace {
// Deletes the opening voucher of `year` (its lines, header, final row) and
// the balances it brought in; the caller made sure it is the year's only final voucher.
void deleteOpening(const db::Database &db, int year)
{
    // Read first, because the voucher row deleted below is what links the opening to its final
    // row.
    const int finalNumber = db.scalar(lit(u"SELECT NumberGhatee FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {year, kOpeningNumber}).toInt();
    db.exec(lit(u"DELETE FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ?"), {year, kOpeningNumber});
    db.exec(lit(u"DELETE FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {year, kOpeningNumber});
    db.exec(lit(u"DELETE FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {year, finalNumber});
    db.exec(lit(u"DELETE FROM AccBedAndBesMaster WHERE YearWork = ?"), {year});
}
} // namespace

// Removes the closing of m_year, the opening of the next year, or both. Both go through one
// transaction, so a refusal for either leaves the two in place: a later final voucher in the next
// year also keeps the closing when both are asked for. With neither chosen it returns an empty
// result without a message.
YearEndResult YearEnd::removeYearEnd(bool closing, bool nextOpening) const
{
    YearEndResult refusal;
    const std::optional<Grant> grant = granted(kRemoveYearEndRight, refusal);
    if (!grant)
        return refusal;
    const int next = m_year + 1;
    const QString yearText = QString::number(m_year), nextText = QString::number(next);
    if (!closing && !nextOpening)
        return {};
    try {
        db::inTransaction(m_main, *grant, [&] {
            db::lockTable(m_main, lit(u"AccGhateeMaster"));
            if (nextOpening) {
                const QString refusal = finalCountRefusal(next, yt::kDelNextRefusedStart, yt::kDelNextRefusedEnd);
                if (!refusal.isEmpty())
                    throw UserRefusal(refusal);
                deleteOpening(m_main, next);
            }
            if (closing) {
                // Fetched before the deletes, since it holds the final number needed by the last
                // of them. The balances need no change here, because close did not apply its lines
                // to them.
                const auto header = m_main.row(lit(u"SELECT NumberGhatee FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"),
                                               {m_year, kClosingNumber});
                if (!header)
                    throw UserRefusal(yt::kNoClosingVoucher);
                // Only the closing voucher's own final row; a voucher posted after it stays.
                m_main.exec(lit(u"DELETE FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ?"), {m_year, kClosingNumber});
                m_main.exec(lit(u"DELETE FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {m_year, kClosingNumber});
                m_main.exec(lit(u"DELETE FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {m_year, header->value(0).toInt()});
            }
        });
    } catch (const UserRefusal &e) {
        return refused(e.text());
    }
    const FiscalYears years(m_main, m_security);
    // Each flag is cleared only for the part that was removed, and on its own year: the opening
    // flag on the next one, the closing flag on m_year.
    if (nextOpening)
        years.setFlags(next, false, std::nullopt, *grant);
    if (closing)
        years.setFlags(m_year, std::nullopt, false, *grant);
    if (closing && nextOpening)
        return doneWith(yt::kDelBothDoneStart + yearText + yt::kDelBothDoneMiddle + nextText + yt::kDoneEnd);
    if (closing)
        return doneWith(yt::kDelClosingDoneStart + yearText + yt::kDoneEnd);
    return doneWith(yt::kDelNextDoneStart + nextText + yt::kDoneEnd);
}

// Does for m_year what removeYearEnd does for the next year's opening, with the same condition
// that no other final voucher exists. The balances go with the voucher, so the year is left
// without any.
YearEndResult YearEnd::removeOpening() const
{
    YearEndResult refusal;
    const std::optional<Grant> grant = granted(kRemoveOpeningRight, refusal);
    if (!grant)
        return refusal;
    try {
        db::inTransaction(m_main, *grant, [&] {
            db::lockTable(m_main, lit(u"AccGhateeMaster"));
            const QString refusal = finalCountRefusal(m_year, yt::kDelOpeningRefusedStart, yt::kInThatYearEnd);
            if (!refusal.isEmpty())
                throw UserRefusal(refusal);
            deleteOpening(m_main, m_year);
        });
    } catch (const UserRefusal &e) {
        return refused(e.text());
    }
    FiscalYears(m_main, m_security).setFlags(m_year, false, std::nullopt, *grant);
    return doneWith(yt::kDelOpeningDone);
}

namespace {
// Besides whatever typedNumber rejects, this turns down the number reserved for the closing
// voucher, which hasClosing and the removal depend on.
std::optional<int> wholeNumber(const QString &text)
{
    const std::optional<int> n = numbering::typedNumber(text);
    if (!n || *n == kClosingNumber)
        return std::nullopt;
    return n;
}
} // namespace

// Judges only the typed entries. Whether the number is already taken is left to convertOpening,
// which can ask under its lock. Success is a bare `done`, with no message and no wish to close the
// screen.
YearEndResult YearEnd::checkConversion(const QString &numberText, const QString &date) const
{
    if (numberText.trimmed().isEmpty())
        return refused(yt::kConvertNoNumber, Focus::Number);
    if (date.trimmed().isEmpty())
        return refused(yt::kConvertNoDate, Focus::Date);
    if (!wholeNumber(numberText))
        return refused(yt::kConvertNumberInvalid, Focus::Number);
    // The voucher takes a real date of its year, stored in its ten-letter form.
    QString stored;
    // An empty answer means the date is good, and `stored` then holds it padded: "1403/1/5"
    // becomes "1403/01/05", whose first four characters are compared with the year below.
    if (const QString bad = dateRefusal(date, &stored, yt::kConvertNoDate, yt::kLabelDateShort); !bad.isEmpty())
        return refused(bad, Focus::Date);
    if (stored.left(4) != QString::number(m_year))
        return refused(texts::kYearMismatch, Focus::Date);
    YearEndResult ok;
    ok.done = true;
    return ok;
}

// Turns the final opening into a temporary voucher under the typed number and date. Its rows are
// updated in place, so accounts and amounts stay as they are; only the final row and the balances
// are deleted.
YearEndResult YearEnd::convertOpening(const QString &numberText, const QString &dateText) const
{
    YearEndResult refusal;
    const std::optional<Grant> grant = granted(kConvertOpeningRight, refusal);
    if (!grant)
        return refusal;
    const YearEndResult entries = checkConversion(numberText, dateText);
    if (!entries.done)
        return entries;
    // May be dereferenced without a test, because checkConversion succeeds only when wholeNumber
    // gives a value for this same text.
    const int number = *wholeNumber(numberText);
    QString date;
    // Called again only for the normalised date; the same text has just passed this check, so the
    // returned refusal is ignored.
    dateRefusal(dateText, &date, yt::kConvertNoDate, yt::kLabelDateShort);
    try {
        db::inTransaction(m_main, *grant, [&] {
            db::lockTable(m_main, lit(u"AccGhateeMaster"));
            // Locked as well, so that the number found free below cannot be taken by another
            // voucher before the update uses it.
            db::lockTable(m_main, lit(u"AccMaster"));
            const QString refusal = finalCountRefusal(m_year, yt::kConvertRefusedStart, yt::kInThatYearEnd);
            if (!refusal.isEmpty())
                throw UserRefusal(refusal);
            if (VoucherStore(m_main, m_year).exists(number))
                throw UserRefusal(yt::kConvertNumberTaken);
            // Must be read before the update below sets NumberGhatee to 0, or the final row could
            // no longer be found for deletion.
            const int finalNumber =
                m_main.scalar(lit(u"SELECT NumberGhatee FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {m_year, kOpeningNumber}).toInt();
            const QString stamp = VoucherStore::stamp(m_writer.workingDate);
            // Moves the lines to the new voucher number and undoes the final marks that
            // lineColumns gave them. The condition still uses the reserved opening number, which
            // the lines carry until this statement.
            m_main.exec(lit(u"UPDATE AccSubMaster SET R_NumberGhatee = 0, FlagGhatee = 0, R_NumberSanad = ?, DateAsnad = ? "
                             u"WHERE YearWork = ? AND R_NumberSanad = ?"),
                        {number, date, m_year, kOpeningNumber});
            // Gives up the reserved number along with the final state and the opening type, so
            // hasOpening and finalCountRefusal no longer find an opening in this year.
            m_main.update(lit(u"AccMaster"),
                          {{lit(u"NumberSanad"), number},
                           {lit(u"DateSanad"), date},
                           {lit(u"UserNewSanad"), m_writer.name},
                           {lit(u"UserModifySanad"), m_writer.name},
                           {lit(u"NoeSabt"), texts::kTemporary},
                           {lit(u"CodeUser"), m_writer.code},
                           {lit(u"CodeUserModify"), m_writer.code},
                           {lit(u"DateAndTimeNew"), stamp},
                           {lit(u"DateAndTimeLastModify"), stamp},
                           {lit(u"R_IS_OLD"), 1},
                           {lit(u"TypeSanad"), int(TypeNormal)},
                           {lit(u"NumberGhatee"), 0}},
                          lit(u"YearWork = ? AND NumberSanad = ?"), {m_year, kOpeningNumber});
            m_main.exec(lit(u"DELETE FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {m_year, finalNumber});
            // With no final voucher left the year has no balances; posting brings them back.
            m_main.exec(lit(u"DELETE FROM AccBedAndBesMaster WHERE YearWork = ?"), {m_year});
        });
    } catch (const UserRefusal &e) {
        // The exception is judged by its text, and only a taken number sends the focus back to the
        // number field; the other refusals concern the state of the year and not an entry.
        YearEndResult r = refused(e.text());
        if (e.text() == yt::kConvertNumberTaken)
            r.focus = Focus::Number;
        return r;
    }
    // The voucher still exists, but as an ordinary one, so the year counts as not opened.
    FiscalYears(m_main, m_security).setFlags(m_year, false, std::nullopt, *grant);
    return doneWith(yt::kConverted);
}

// Leaves out the reserved closing number, which would otherwise be taken as the highest in a
// closed year. Nothing is reserved by asking: convertOpening still tests the number under its
// lock.
int YearEnd::nextFreeNumber() const
{
    const QVariant highest = m_main.scalar(lit(u"SELECT MAX(NumberSanad) FROM AccMaster WHERE YearWork = ? AND NumberSanad <> ?"),
                                           {m_year, kClosingNumber});
    // Covers a year without vouchers, where MAX is NULL, and one whose highest number lies below
    // 1; both start at 1.
    if (highest.isNull() || highest.toLongLong() < 1)
        return 1;
    return int(numbering::numberAfter(highest.toLongLong()));
}

// Looks up the code of each balance row of this year in the next year's chart and only reports. It
// does not filter by amount or nature, so it can list codes that have no closing line and would
// not stop openAfterClosing.
QStringList YearEnd::codesMissingInNextYear() const
{
    QStringList missing;
    for (const QSqlRecord &r : m_main.rows(lit(u"SELECT DISTINCT CodeColForBedAndBes, CodeMoeenForBedAndBes, CodeTafsiliForBedAndBes "
                                                u"FROM AccBedAndBesMaster WHERE YearWork = ? ORDER BY 1, 2, 3"),
                                           {m_year})) {
        const AccountNames n = namesOf(m_main, m_year + 1, r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
        // DISTINCT compares the raw columns, but different rows can shorten to one code: "101"
        // with "0000" and "101" with a blank subsidiary both give "101", which is listed once.
        if (!n.found && !missing.contains(n.code))
            missing << n.code;
    }
    return missing;
}

} // namespace tarvelo::accounting::core
