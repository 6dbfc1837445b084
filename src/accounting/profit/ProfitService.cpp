/*
 * Keeps the definition of a profit-and-loss statement in tblSodoZiyan and computes the statement
 * from the voucher lines in AccSubMaster. Writes go through checkWrite(), whose grant the
 * transaction needs; an edit or a delete then also compares the table with the version its caller
 * loaded. A statement takes another path: validate() accepts the range, compute() turns each
 * definition row into one amount, and computeIntoScratch() also stores the result in the scratch
 * database. The session supplies both databases and the working year that the chart and voucher
 * queries are limited to.
 */
#include "accounting/core/EntryChecks.h"
#include "common/db/WholeNumbers.h"
#include "common/core/Figures.h"
#include "common/calendar/Jalali.h"
#include "accounting/profit/ProfitService.h"
#include "accounting/profit/ProfitTexts.h"

#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherStore.h"
#include "common/core/Digits.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::accounting::profit {

namespace {
// The definition decides the statement's result: rewriting it needs the
// accounting edit level, as the other writes of the books.
const WriteRight kProfitAddRight{"accounting.ProfitService.addRow", core::kAccountingFeature, core::kAccountingWriteLevel,
                                 AccessLevels::defaultRefusal()};
// Adding, updating and removing ask for the same feature and level; the operation's name is what
// tells the three rights apart.
const WriteRight kProfitUpdateRight{"accounting.ProfitService.updateRow", core::kAccountingFeature, core::kAccountingWriteLevel,
                                    AccessLevels::defaultRefusal()};
const WriteRight kProfitRemoveRight{"accounting.ProfitService.removeRow", core::kAccountingFeature, core::kAccountingWriteLevel,
                                    AccessLevels::defaultRefusal()};

// Columns are read by name, so the SELECT * in definition() does not depend on the table's column
// order. A NULL text comes out empty and a NULL number as 0.
DefinitionRow toRow(const QSqlRecord &r)
{
    DefinitionRow d;
    d.id = r.value(QStringLiteral("IdSod")).toLongLong();
    d.group = r.value(QStringLiteral("cmbGroup")).toString();
    d.groupCode = r.value(QStringLiteral("txtCodeGroup")).toLongLong();
    d.text = r.value(QStringLiteral("txtDescRadif")).toString();
    d.code = r.value(QStringLiteral("txtCode")).toString();
    d.codeDescription = r.value(QStringLiteral("txtDescCode")).toString();
    d.place = r.value(QStringLiteral("txtNumRadif")).toLongLong();
    d.effect = r.value(QStringLiteral("cmbTasir")).toString();
    return d;
}

// The general-account code as stored: typed Persian digits read as ASCII.
QString storedCode(const QString &typed) { return toAsciiDigits(typed.trimmed()); }

// Both number boxes are read with the same Field validate() used, so after checkWrite() orRefuse()
// meets text already accepted. The code goes through storedCode(), the form checkWrite() looked up
// in the chart; compute() later matches this stored value as it stands.
db::ColumnValues rowValues(const DefinitionEntry &e)
{
    return {{QStringLiteral("cmbGroup"), e.row.group},
            {QStringLiteral("txtCodeGroup"), qint64(reader::amount(e.groupCodeText, ProfitService::groupCodeField()).orRefuse())},
            {QStringLiteral("txtDescRadif"), e.row.text},
            {QStringLiteral("txtCode"), storedCode(e.row.code)},
            {QStringLiteral("txtDescCode"), e.row.codeDescription},
            {QStringLiteral("txtNumRadif"), qint64(reader::amount(e.placeText, ProfitService::placeField()).orRefuse())},
            {QStringLiteral("cmbTasir"), e.row.effect}};
}

} // namespace

// The session is held by reference, so it must outlive the service.
ProfitService::ProfitService(const Session &session) : m_session(session) {}

QStringList ProfitService::groupNames() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT TypeSode FROM tblSodeType ORDER BY TypeSode")))
        out << r.value(0).toString();
    return out;
}

// IdSod breaks ties: two rows with the same group code and place keep a fixed order. compute()
// returns its rows in this order too.
QVector<DefinitionRow> ProfitService::definition() const
{
    QVector<DefinitionRow> out;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT * FROM tblSodoZiyan ORDER BY txtCodeGroup, txtNumRadif, IdSod")))
        out << toRow(r);
    return out;
}

reader::Field ProfitService::groupCodeField() { return figures::field(figures::Kind::Long, texts::kLblGroupCode); }

reader::Field ProfitService::placeField() { return figures::field(figures::Kind::Long, texts::kLblPlace); }

// Stops at the first failure, so an empty number box gets its own text before the reader is asked
// to read it. Whether the account exists needs the database and is left to checkWrite().
QString ProfitService::validate(const DefinitionEntry &e)
{
    if (e.row.group.isEmpty())
        return texts::kNoGroup;
    if (e.groupCodeText.isEmpty())
        return texts::kNoGroupCode;
    if (const reader::Reading c = reader::amount(e.groupCodeText, groupCodeField()); !c.ok())
        return c.refusal;
    if (e.row.text.isEmpty())
        return texts::kNoRowText;
    if (e.row.code.isEmpty())
        return texts::kNoCode;
    if (e.placeText.isEmpty())
        return texts::kNoPlace;
    if (const reader::Reading c = reader::amount(e.placeText, placeField()); !c.ok())
        return c.refusal;
    if (e.row.effect.isEmpty())
        return texts::kNoEffect;
    return {};
}

// The right is asked for before the entry is looked at, so a user without it is told that and not
// which box is wrong. With a null entry nothing more is checked.
Grant ProfitService::checkWrite(const WriteRight &right, const DefinitionEntry *e) const
{
    const Grant grant = m_session.access.grant(right);
    if (!e)
        return grant;
    if (const QString refusal = validate(*e); !refusal.isEmpty())
        throw UserRefusal(refusal);
    // Looks the code up in its stored form: "۱۲" typed in Persian digits is searched as "12". A
    // code that exists only in another year's chart is refused.
    if (!m_session.main()
             .row(QStringLiteral("SELECT Col FROM AccCodeCol WHERE YearWork = ? AND Col = ?"),
                  {m_session.fiscalYear.toInt(), storedCode(e->row.code)})
             .has_value())
        throw UserRefusal(texts::kCodeNotInChart);
    return grant;
}

qint64 ProfitService::addRow(const DefinitionEntry &e) const
{
    const Grant grant = checkWrite(kProfitAddRight, &e);
    db::ColumnValues v = rowValues(e);
    // These two columns are filled on insert alone; rowValues() leaves them out, so an update
    // keeps what they hold.
    v << qMakePair(QStringLiteral("AlphaGroup"), QVariant(QString())) << qMakePair(QStringLiteral("AlphaRadif"), QVariant(QString()));
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] { return main.insert(QStringLiteral("tblSodoZiyan"), v, QStringLiteral("IdSod")); });
}

namespace {
// Serves both the stamp taken at loading and the comparison before a write; the two must run the
// same query, or an unchanged table could look changed.
const QString kStampedDefinition = QStringLiteral("SELECT * FROM tblSodoZiyan ORDER BY IdSod");
} // namespace

db::Loaded ProfitService::definitionVersion() const { return db::loadedVersion(m_session.main(), kStampedDefinition); }

// The order inside the transaction matters: lock, compare, write. Comparing before the lock would
// let another workstation change the table between the comparison and the update. The stamp covers
// the whole table, so a change to any other row refuses this edit as well.
void ProfitService::updateRow(qint64 id, const DefinitionEntry &e, const db::Loaded &loaded) const
{
    const Grant grant = checkWrite(kProfitUpdateRight, &e);
    const db::Database &main = m_session.main();
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("tblSodoZiyan"));
        db::refuseIfChanged(main, loaded, kStampedDefinition);
        main.update(QStringLiteral("tblSodoZiyan"), rowValues(e), QStringLiteral("IdSod = ?"), {id});
    });
}

// Has no entry to check, so checkWrite() gets null and tests the right alone. A row already
// deleted elsewhere changes the stamp, so the refusal comes before the DELETE runs.
void ProfitService::removeRow(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = checkWrite(kProfitRemoveRight, nullptr);
    const db::Database &main = m_session.main();
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("tblSodoZiyan"));
        db::refuseIfChanged(main, loaded, kStampedDefinition);
        main.exec(QStringLiteral("DELETE FROM tblSodoZiyan WHERE IdSod = ?"), {id});
    });
}

// Final vouchers have their own table and number column. Any other kind, Both included, lists the
// AccMaster numbers whose NoeSabt is the temporary text.
QStringList ProfitService::voucherNumbers(VoucherKind kind) const
{
    QStringList out;
    const int year = m_session.fiscalYear.toInt();
    const auto rows = kind == VoucherKind::Final
        ? m_session.main().rows(QStringLiteral("SELECT NumberSanadGhatee FROM AccGhateeMaster WHERE YearWork = ? ORDER BY NumberSanadGhatee"), {year})
        : m_session.main().rows(QStringLiteral("SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? ORDER BY NumberSanad"),
                                {year, texts::kTemporary});
    for (const QSqlRecord &r : rows)
        out << r.value(0).toString();
    return out;
}

// Works on its own copy and fills only what is empty: in year "1403" an empty start becomes
// "1403/01/01", while a typed date stays as typed, unchecked until validate().
VoucherRange ProfitService::withYearDates(VoucherRange range) const
{
    if (range.fromDate.isEmpty())
        range.fromDate = m_session.fiscalYear + QStringLiteral("/01/01");
    if (range.toDate.isEmpty())
        range.toDate = calendar::jalaliYearEnd(m_session.fiscalYear.toInt());
    return range;
}

// Checks only the pair of boxes that byNumber selects; the other pair may hold anything. Equal
// ends are accepted and cover a single number or day.
QString ProfitService::validate(const VoucherRange &r)
{
    if (r.byNumber) {
        if (r.fromNumber.isEmpty() || r.toNumber.isEmpty())
            return texts::kBadNumbers;
        // Both ends are read by the rules of AccMaster.NumberSanad, whatever the kind of voucher.
        const reader::CodeReading from = db::columnCode(QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"), r.fromNumber, texts::kLblFromNumber, true);
        if (!from.ok())
            return from.refusal;
        const reader::CodeReading to = db::columnCode(QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"), r.toNumber, texts::kLblToNumber, true);
        if (!to.ok())
            return to.refusal;
        // Compares the values read, not the typed texts.
        if (from.value > to.value)
            return texts::kNumbersOrder;
        return {};
    }
    if (r.fromDate.isEmpty() || r.toDate.isEmpty())
        return texts::kBadDates;
    // Compared in their stored form: as typed, "1403/2/1" sorts after "1403/10/01".
    QString from = r.fromDate, to = r.toDate;
    // Rewrites both copies into stored form as well as checking them, so it must run before the
    // text comparison below. "1403/2/1" becomes "1403/02/01", which sorts before "1403/10/01" as
    // it should.
    if (const QString bad = core::rangeDatesRefusal(from, to); !bad.isEmpty())
        return bad;
    if (to < from)
        return texts::kDatesOrder;
    return {};
}

// Validates first, then builds one condition for the whole range and runs it once per definition
// row, with that row's account code. Any refusal is thrown before the voucher lines are read.
QVector<StatementRow> ProfitService::compute(const VoucherRange &typed) const
{
    if (const QString refusal = validate(typed); !refusal.isEmpty())
        throw UserRefusal(refusal);
    // validate() converted copies of its own, so these dates are still as typed and must be
    // converted again before they are bound to the query.
    VoucherRange range = typed;
    if (!range.byNumber)
        core::rangeDatesRefusal(range.fromDate, range.toDate); // accepted above: only puts them in their stored form
    const QVector<DefinitionRow> definition = this->definition();
    if (definition.isEmpty())
        throw UserRefusal(texts::kNoDefinition);
    const int year = m_session.fiscalYear.toInt();
    // The year and the code are the first two placeholders and the range's two ends follow. Values
    // are bound by position, so a new condition with a placeholder needs its value added at the
    // same place.
    QString where = QStringLiteral("l.YearWork = ? AND l.CodeColSanad = ?");
    QVariantList params;
    // Final vouchers are matched on R_NumberGhatee; Temporary and Both on R_NumberSanad. Both ends
    // are included.
    if (range.byNumber) {
        where += range.kind == VoucherKind::Final ? QStringLiteral(" AND l.R_NumberGhatee BETWEEN ? AND ?")
                                                  : QStringLiteral(" AND l.R_NumberSanad BETWEEN ? AND ?");
        // validate() has refused numbers that do not read.
        params << reader::code(range.fromNumber, QString()).value << reader::code(range.toNumber, QString()).value;
    } else {
        where += QStringLiteral(" AND l.DateAsnad >= ? AND l.DateAsnad <= ?");
        params << range.fromDate << range.toDate;
    }
    // Both adds no condition and so takes lines with either flag. These conditions carry no
    // placeholder and leave the binding order alone.
    if (range.kind == VoucherKind::Temporary)
        where += QStringLiteral(" AND l.FlagGhatee = 0");
    else if (range.kind == VoucherKind::Final)
        where += QStringLiteral(" AND l.FlagGhatee = 1");
    // SUM over no lines is NULL; COALESCE turns it into 0, so an account without movement still
    // gets its row, with amount 0.
    const QString sql = QStringLiteral("SELECT COALESCE(SUM(l.Bedehkar), 0), COALESCE(SUM(l.Bestankar), 0) FROM AccSubMaster l WHERE ") + where;

    QVector<StatementRow> out;
    for (const DefinitionRow &d : definition) {
        // Year and code go before the range's values, matching the order of the placeholders.
        QVariantList p{year, d.code};
        p << params;
        const auto sums = m_session.main().row(sql, p);
        const double debit = sums ? sums->value(0).toDouble() : 0;
        const double credit = sums ? sums->value(1).toDouble() : 0;
        // The account's own side comes from the chart of the working year. An account not found
        // there gives an empty text and falls to the neutral case below.
        const QString side =
            m_session.main().scalar(QStringLiteral("SELECT Mandeh FROM AccCodeCol WHERE YearWork = ? AND Col = ?"), {year, d.code}).toString();
        StatementRow row;
        row.group = d.group;
        row.groupCode = d.groupCode;
        row.text = d.text;
        row.code = d.code;
        row.place = d.place;
        // Only the exact text of kAdded counts as added; every other text, an empty one included,
        // makes the row deducted.
        row.effect = d.effect == texts::kAdded ? 1 : 2;
        // With debit 300 and credit 500, a debit account gives -200, a credit account 200 and a
        // neutral one 200. The sign is kept so that a balance on the unusual side lowers the total
        // it belongs to.
        if (side == core::texts::kMandehDebit)
            row.amount = debit - credit;
        else if (side == core::texts::kMandehCredit)
            row.amount = credit - debit;
        else
            row.amount = qAbs(debit - credit);
        out << row;
    }
    return out;
}

QVector<StatementRow> ProfitService::computeIntoScratch(const VoucherRange &range) const
{
    // Computed before the scratch table is touched, so a refused range leaves the previous rows in
    // place.
    const QVector<StatementRow> rows = compute(range);
    const db::Database &scratch = m_session.scratch();
    db::Transaction tx(scratch, openWrite(OpenWrite::Scratch));
    // Emptying and refilling share one transaction. The signed amount goes into CurCodeBed even
    // when negative, and CurCodeBes is always 0, so a reader must not take these two columns for
    // debit and credit sums.
    scratch.exec(QStringLiteral("DELETE FROM SodoZiyan"));
    for (const StatementRow &r : rows)
        scratch.insert(QStringLiteral("SodoZiyan"), {{QStringLiteral("cmbGroup"), r.group},
                                                     {QStringLiteral("txtCodeGroup"), r.groupCode},
                                                     {QStringLiteral("txtDescRadif"), r.text},
                                                     {QStringLiteral("txtCodeCol"), r.code},
                                                     {QStringLiteral("txtDescCodeCol"), QString()},
                                                     {QStringLiteral("txtCodeMoeen"), QString()},
                                                     {QStringLiteral("txtDescCodeMoeen"), QString()},
                                                     {QStringLiteral("CurCodeBed"), r.amount},
                                                     {QStringLiteral("CurCodeBes"), 0},
                                                     {QStringLiteral("txtNumRadif"), r.place},
                                                     {QStringLiteral("cmbTasir"), r.effect}});
    tx.commit();
    return rows;
}

// Effect 1 adds and any other value subtracts. Added 500, deducted 200 and deducted -50 give 500 -
// 200 + 50 = 350; no rows give 0.
double netResult(const QVector<StatementRow> &rows)
{
    double net = 0;
    for (const StatementRow &r : rows)
        net += r.effect == 1 ? r.amount : -r.amount;
    return net;
}

} // namespace tarvelo::accounting::profit
