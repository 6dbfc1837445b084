/*
 * Tests the tools built around stored vouchers: merging rows of two vouchers into a new one,
 * searching lines, copying a voucher to another database file, and storing settings and signature
 * blocks. The fixtures plant temporary and final vouchers first, since most tools treat the two
 * kinds differently. Input arrives as typed text, so many cases check that half-numeric or
 * oversized numbers are refused and not read as some other voucher. Writes that depend on access
 * levels are tried just below and at the required level.
 */
#include "accounting/core/LineSearch.h"
#include "accounting/core/ServicesTransfer.h"
#include "accounting/core/Signatures.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/VoucherMerge.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"

#include <QDir>

namespace tarvelo::accounting::core::testing {

// Vouchers 1 and 2 are temporary, with two and three lines, and serve as the sources. Voucher 9 is
// final and gives the checks a later neighbour and a taken number.
class MergeTest : public VoucherFixture {
protected:
    VoucherMerge merger() const { return VoucherMerge(mainDb(), kYear); }
    void SetUp() override
    {
        VoucherFixture::SetUp();
        storedVoucher(1, lit(u"1403/01/02"), lit(u"موقت"), 2);
        storedVoucher(2, lit(u"1403/01/03"), lit(u"موقت"), 3);
        storedVoucher(9, lit(u"1403/01/20"), lit(u"قطعي"), 1);
    }
    // `first` and `second` are row numbers, counted from 1, ticked in vouchers 1 and 2. Number and
    // date stay as typed text because the merge does the parsing and refusing itself.
    MergeRequest request(const char *number, const char *date, QList<int> first, QList<int> second)
    {
        MergeRequest r;
        r.number = QString::fromUtf8(number);
        r.date = QString::fromUtf8(date);
        r.description = lit(u"ادغام");
        r.first = MergeSource{1, first, true};
        r.second = MergeSource{2, second, true};
        return r;
    }
};

TEST_F(MergeTest, ChoosingHoldsTheVoucherAndRefusesWhatCannotBeChosen)
{
    // The second box asks for voucher 2 while the first holds 1. Choosing returns its rows and
    // leaves it locked for the writer until it is dropped.
    const QVector<NumberedLine> rows = merger().choose(lit(u"2"), lit(u"1"), true, writer);
    EXPECT_EQ(rows.size(), 3);
    EXPECT_EQ(VoucherLocks(mainDb(), kYear).holder(2)->user, writer.name);
    // The last case depends on the choice above: voucher 2 is already locked by this same writer,
    // and choosing it again is refused even so.
    const struct {
        const char *typed, *first;
        bool second;
        QString refusal;
    } cases[] = {
        {"", "", false, texts::kChooseFirst},
        {"1", "1", true, texts::kSameNumberBoth},
        {"9", "", false, texts::kNotTemporaryNumber},
        {"77", "", false, texts::kNotTemporaryNumber},
        {"1abc", "", false, texts::kNotTemporaryNumber}, // not read as voucher 1
        {"2", "", false, lit(u"سند شماره 2 توسط كاربر ") + writer.name + lit(u" در حال ويرايش مي باشد")},
    };
    for (const auto &c : cases) {
        try {
            merger().choose(QString::fromUtf8(c.typed), QString::fromUtf8(c.first), c.second, writer);
            ADD_FAILURE() << c.typed;
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), c.refusal) << c.typed;
        }
    }
    merger().drop(2, writer);
    EXPECT_FALSE(VoucherLocks(mainDb(), kYear).holder(2));
}

TEST_F(MergeTest, TickedRowsBecomeANewVoucherFirstVouchersRowsFirst)
{
    // Row 2 of voucher 1 is a credit of 100; rows 1 and 3 of voucher 2 are a debit and a credit of
    // 100. The result has 200 credit against 100 debit and is stored with its balanced flag off.
    const MergeResult r = merger().merge(request("5", "1403/01/10", {2}, {1, 3}), writer);
    ASSERT_TRUE(r.done) << r.message.toStdString();
    EXPECT_EQ(r.message, lit(u"OK for all options"));
    const Voucher v = *store().load(5);
    ASSERT_EQ(v.lines.size(), 3);
    EXPECT_EQ(v.lines[0].credit, 100) << "row 2 of the first voucher";
    EXPECT_EQ(v.lines[1].debit, 100);
    EXPECT_EQ(v.header.type, TypeNormal);
    EXPECT_FALSE(v.header.balanced) << "200 credit against 100 debit";
    EXPECT_EQ(count("SELECT SUM(NumberRadif) FROM AccSubMaster WHERE R_NumberSanad = 5"), 6);
    EXPECT_EQ(store().load(1)->lines.size(), 2) << "the sources are never changed";
    EXPECT_EQ(store().load(2)->lines.size(), 3);
}

TEST_F(MergeTest, TheMergesChecksInTheirOrder)
{
    // Leaves the first source unset, which differs from a chosen voucher with no row ticked; the
    // two get different messages.
    MergeRequest noFirst = request("5", "1403/01/10", {1}, {});
    noFirst.first.reset();
    MergeRequest emptyDescription = request("5", "1403/01/10", {1}, {});
    emptyDescription.description.clear();
    // Number 5 would lie between temporary voucher 2 of 01/03 and final voucher 9 of 01/20. Both
    // therefore limit its date: 01/01 is too low and 01/25 too high. Number 9 is refused as taken
    // although that voucher is final.
    const struct {
        MergeRequest r;
        QString message;
    } cases[] = {
        {request("", "1403/01/10", {1}, {}), texts::kNewNumberMissing},
        {request("0", "1403/01/10", {1}, {}), texts::kNumberInvalid},
        {request("4294967305", "1403/01/10", {1}, {}), texts::kNumberInvalid}, // would wrap to 9
        {request("-5", "1403/01/10", {1}, {}), texts::kNumberInvalid},
        {request("999999", "1403/01/10", {1}, {}), texts::kClosingNumberReserved},
        {request("5", "", {1}, {}), texts::kNewDateMissing},
        {request("5", "1403/13/01", {1}, {}), texts::kBadVoucherDate},
        {request("5", "1402/01/10", {1}, {}), texts::kNewDateYear},
        {emptyDescription, texts::kNewDescMissing},
        {request("9", "1403/01/20", {1}, {}), lit(u"سند شماره 9 از قبل موجود مي باشد")},
        {request("5", "1403/01/01", {1}, {}), texts::kNewDateLowStart + lit(u"1403/01/03") + texts::kNewDateEnd},
        {request("5", "1403/01/25", {1}, {}), texts::kNewDateHighStart + lit(u"1403/01/20") + texts::kNewDateEnd},
        {noFirst, texts::kChooseFirstToMerge},
        {request("5", "1403/01/10", {}, {}), texts::kNoRowTicked},
    };
    for (const auto &c : cases) {
        const MergeResult r = merger().merge(c.r, writer);
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.message, c.message);
    }
    // The fourteen refused merges stored nothing. Final voucher 9 is absent from this list of
    // temporary numbers, yet the next free number is 10, so it counts there.
    EXPECT_EQ(numbers(), (QList<int>{1, 2}));
    EXPECT_EQ(merger().nextFreeNumber(), 10);
}

// Voucher 1 is posted as final number 1 and voucher 2 stays temporary, with two lines each, so a
// search can be checked for either kind and for both.
class LineSearchTest : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        Voucher a = voucher({line("101", 100, 0), line("201", 0, 100)});
        a.lines[0].descRadif = lit(u"خريد كالا");
        a.lines[1].descRadif = lit(u"پرداخت_نقدي");
        save(newRequest(a));
        save(newRequest(voucher({line("101", 40, 0), line("301", 0, 40)})));
        // Must follow the saves, since posting loads the stored voucher. The final date equals the
        // voucher's own automatic date.
        post(1, 1, lit(u"1403/01/01"));
    }
    // The range spans the year, so the kind and the filter alone decide what is found.
    LineSearchResult run(LineSearchRequest::Kind kind, int order = 1, std::optional<LineFilter> filter = {})
    {
        LineSearchRequest r;
        r.kind = kind;
        r.from = lit(u"1403/01/01");
        r.to = lit(u"1403/12/29");
        r.order = order;
        r.filter = filter;
        return LineSearch(mainDb(), kYear).run(r);
    }
};

TEST_F(LineSearchTest, KindsMarkersAndOrder)
{
    EXPECT_EQ(run(LineSearchRequest::Kind::Temporary).lines.size(), 2);
    const LineSearchResult both = run(LineSearchRequest::Kind::Both);
    ASSERT_EQ(both.lines.size(), 4);
    EXPECT_EQ(both.lines[0].marker, lit(u"ق")) << "final lines first";
    EXPECT_EQ(both.lines[0].finalNumber, lit(u"1"));
    EXPECT_EQ(both.lines[3].marker, lit(u"م"));
    EXPECT_TRUE(both.lines[3].finalNumber.isEmpty());
    EXPECT_NE(both.lines[1].band, both.lines[2].band) << "bands change with the voucher";
}

TEST_F(LineSearchTest, RangeChecksAndFilters)
{
    LineSearchRequest r;
    // One end in another year is enough for a refusal, even though the range is in the right
    // order.
    r.from = lit(u"1402/01/01");
    r.to = lit(u"1403/01/01");
    EXPECT_EQ(LineSearch(mainDb(), kYear).run(r).refusal, texts::kDateRangeYear);
    // Both ends are now in 1403, but the start of 02/01 lies after the end of 01/01.
    r.from = lit(u"1403/02/01");
    EXPECT_EQ(LineSearch(mainDb(), kYear).run(r).refusal, texts::kBadDateRange);
    // The same two fields now hold voucher numbers, and 5 to 2 runs backwards.
    r.byNumber = true;
    r.from = lit(u"5");
    r.to = lit(u"2");
    EXPECT_EQ(LineSearch(mainDb(), kYear).run(r).refusal, texts::kBadNumberRange);
    r.from = lit(u"1abc"); // not read as 1
    EXPECT_EQ(LineSearch(mainDb(), kYear).run(r).refusal, texts::kBadNumberRange);

    using Subject = LineFilter::Subject;
    // Account 101 has one line in each voucher. The code must match in full: 10 is the beginning
    // of 101 and still finds nothing.
    EXPECT_EQ(run(LineSearchRequest::Kind::Both, 1, LineFilter{Subject::GeneralCode, lit(u"101")}).lines.size(), 2);
    EXPECT_EQ(run(LineSearchRequest::Kind::Both, 1, LineFilter{Subject::GeneralCode, lit(u"10")}).refusal, texts::kNothingFound);
    // Arabic and Persian letters alike; "_" is a letter, not a wildcard.
    EXPECT_EQ(run(LineSearchRequest::Kind::Both, 1, LineFilter{Subject::RowDescription, QStringLiteral(u"کالا")}).lines.size(), 1);
    // One description contains an underscore. As a LIKE wildcard it would match any character and
    // bring back every line with a description.
    EXPECT_EQ(run(LineSearchRequest::Kind::Both, 1, LineFilter{Subject::RowDescription, lit(u"_")}).lines.size(), 1);
    EXPECT_EQ(LineFilter::subjectOf(lit(u"كد كل")), Subject::GeneralCode);
    // A caption that names no subject gives an empty result and not some default subject.
    EXPECT_FALSE(LineFilter::subjectOf(lit(u"چيز ديگر")));
}

class TransferTest : public VoucherFixture {};

TEST_F(TransferTest, AVoucherIsCopiedOnceUnderItsOwnNumber)
{
    save(newRequest(voucher({line("101", 70, 0), line("201", 0, 30), line("201", 0, 40)})));
    const QString target = QDir(dataDir.path()).filePath(lit(u"Radirada.db"));
    EXPECT_THROW(ServicesTransfer(mainDb(), kYear, writer.access).send(lit(u"1"), target), AppError) << "a missing file is not made";
    {
        // The scope closes this handle before the sends begin. The file holds just an unrelated
        // table, so the transfer has to create the voucher tables itself.
        db::Database made = db::Database::open(db::Role::Sibling, db::Location::sqliteFile(target));
        made.exec(lit(u"CREATE TABLE Other (Id INTEGER)"));
    }
    EXPECT_EQ(ServicesTransfer(mainDb(), kYear, writer.access).send(lit(u""), target).message, texts::kChooseFirst);
    // A number of no voucher, or a text that is no number ("1abc" is not voucher 1).
    for (const char *typed : {"8", "1abc", "1.0", "+1", "4294967297"})
        EXPECT_EQ(ServicesTransfer(mainDb(), kYear, writer.access).send(QString::fromUtf8(typed), target).message, texts::kNumberInvalid) << typed;
    // Surrounding blanks and a Persian digit are accepted and read as voucher 1, in contrast to
    // the texts refused above.
    TransferResult r = ServicesTransfer(mainDb(), kYear, writer.access).send(lit(u" ۱ "), target);
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.message, texts::kSendDone);
    // Sending the voucher again is refused, and the counts below confirm one header and three
    // lines, with credits of 30 and 40 adding up to 70.
    r = ServicesTransfer(mainDb(), kYear, writer.access).send(lit(u"1"), target);
    EXPECT_EQ(r.message, texts::kSendExists);
    const db::Database check = db::Database::open(db::Role::Sibling, db::Location::sqliteFile(target));
    EXPECT_EQ(check.scalar(lit(u"SELECT COUNT(*) FROM AccMaster")).toInt(), 1);
    EXPECT_EQ(check.scalar(lit(u"SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1403 AND R_NumberSanad = 1")).toInt(), 3);
    EXPECT_EQ(check.scalar(lit(u"SELECT SUM(Bestankar) FROM AccSubMaster")).toDouble(), 70);
}

// The send writes another program's file, which the walk over the shared
// databases cannot see: one level below the editor's edit level nothing
// reaches the file, at the level the voucher does.
TEST_F(TransferTest, BelowTheEditLevelNothingIsSentAndAtItTheVoucherIs)
{
    save(newRequest(voucher({line("101", 999999999, 0), line("201", 0, 999999999)})));
    const QString target = QDir(dataDir.path()).filePath(lit(u"Radirada.db"));
    db::Database::open(db::Role::Sibling, db::Location::sqliteFile(target)).exec(lit(u"CREATE TABLE Other (Id INTEGER)"));
    // Other features stay at level 5, so the accounting level alone decides the outcome.
    AccessLevels levels = AccessLevels::all(5);
    levels.setLevel(kAccountingFeature, kAccountingWriteLevel - 1);
    const TransferResult refused = ServicesTransfer(mainDb(), kYear, levels).send(lit(u"1"), target);
    // The refusal comes back as a result with a message, where the settings and signature stores
    // throw.
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.message, AccessLevels::defaultRefusal());
    const db::Database check = db::Database::open(db::Role::Sibling, db::Location::sqliteFile(target));
    EXPECT_FALSE(check.tableExists(lit(u"AccMaster"))) << "nothing reached the file";

    // Exactly the required level is enough; nothing else changes between the two sends.
    levels.setLevel(kAccountingFeature, kAccountingWriteLevel);
    EXPECT_TRUE(ServicesTransfer(mainDb(), kYear, levels).send(lit(u"1"), target).done);
    EXPECT_EQ(check.scalar(lit(u"SELECT SUM(Bedehkar) FROM AccSubMaster WHERE R_NumberSanad = 1")).toDouble(), 999999999);
}

class SettingsAndSignaturesTest : public VoucherFixture {};

TEST_F(SettingsAndSignaturesTest, SettingsDefaultWithoutARowAndDailyNumbersOnlyInAnEmptyYear)
{
    // Reading does not need a stored row: without one the defaults are returned.
    const AccountingSettingsStore settingsStore(mainDb(), kYear);
    EXPECT_FALSE(settingsStore.exists());
    EXPECT_EQ(settingsStore.read(), AccountingSettings::defaults());
    EXPECT_TRUE(settingsStore.read().automaticNumber && settingsStore.read().costCentreRequired);

    AccountingSettings wanted;
    // A contradictory wish: daily numbers on, automatic numbers off. Saving settles it by turning
    // automatic numbers on. The year has no voucher yet, so the daily setting itself is accepted.
    wanted.dailyNumbers = true;
    wanted.automaticNumber = false;
    wanted.unbalancedAllowed = true;
    SettingsSaveResult r = settingsStore.save(wanted, session.access, session.security(), settingsStore.stampOf());
    EXPECT_FALSE(r.dailyRefused);
    EXPECT_TRUE(settingsStore.read().dailyNumbers && settingsStore.read().automaticNumber) << "daily numbers are automatic";

    registerYear(kYear + 1);
    AccountingSettingsStore next(mainDb(), kYear + 1);
    // A single row is enough to make the next year count as in use, even with number -1.
    mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear + 1}, {lit(u"NumberSanad"), -1}, {lit(u"NoeSabt"), lit(u"قطعي")}});
    r = next.save(wanted, session.access, session.security(), next.stampOf());
    EXPECT_TRUE(r.dailyRefused);
    EXPECT_FALSE(next.read().dailyNumbers);
    EXPECT_TRUE(next.read().unbalancedAllowed) << "the rest is stored";

    // Editing is offered above level 2 of feature 7.
    AccessLevels levels = AccessLevels::all(5);
    // One level too low. The save throws on its own account, so a caller that forgets to ask
    // mayEdit() first still cannot change the settings.
    levels.setLevel(7, 2);
    EXPECT_FALSE(AccountingSettingsStore::mayEdit(levels));
    EXPECT_THROW(settingsStore.save(AccountingSettings::defaults(), levels, session.security(), settingsStore.stampOf()), UserRefusal);
    EXPECT_TRUE(settingsStore.read().dailyNumbers);
    levels.setLevel(7, 3);
    EXPECT_TRUE(AccountingSettingsStore::mayEdit(levels));
    settingsStore.save(AccountingSettings::defaults(), levels, session.security(), settingsStore.stampOf());
    EXPECT_FALSE(settingsStore.read().dailyNumbers);
}

TEST_F(SettingsAndSignaturesTest, SignaturesServeEveryYearAndStoreBlanksForEmptyBoxes)
{
    const Signatures signatures(mainDb(), kYear);
    // Takes away the row of kind 4 so that reading and first saving can be tested without one;
    // four rows of the application remain.
    mainDb().exec(lit(u"DELETE FROM ComEmza WHERE Type = 4"));
    EXPECT_EQ(signatures.read(4).titles[0], lit(u"تنظيم كننده")) << "a missing kind reads as its default row";
    EXPECT_EQ(count("SELECT COUNT(*) FROM ComEmza WHERE Application = 'Account'"), 4) << "a read stores nothing";
    SignatureBlock four = signatures.read(4);
    // The block came from the defaults in memory, and the change stays there until save() writes
    // it.
    four.names[3] = lit(u"مدير عامل رستوران");
    AccessLevels level2 = AccessLevels::all(5);
    level2.setLevel(21, 2);
    EXPECT_THROW(signatures.save(4, four, level2, session.security(), signatures.stampOf(4)), UserRefusal);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ComEmza WHERE Application = 'Account'"), 4) << "refused below level 3, nothing stored";
    signatures.save(4, four, session.access, session.security(), signatures.stampOf(4));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ComEmza WHERE Application = 'Account' AND Type = 4 AND YearWork = 1403"), 1)
        << "the first save makes the kind's row";
    EXPECT_EQ(signatures.read(4).names[3], lit(u"مدير عامل رستوران"));
    // An empty name is stored as one blank, not as an empty text, so code that reads it back must
    // expect a blank.
    EXPECT_EQ(signatures.read(4).names[1], lit(u" "));
    SignatureBlock b = signatures.read(1);
    b.titles[1] = lit(u"حسابدار");
    b.names[1].clear();
    signatures.save(1, b, session.access, session.security(), signatures.stampOf(1));
    // Saved through year 1403 and read through the next year: the signature blocks are shared
    // between years, though their rows carry a YearWork.
    EXPECT_EQ(Signatures(mainDb(), kYear + 1).read(1).titles[1], lit(u"حسابدار"));
    EXPECT_EQ(Signatures(mainDb(), kYear + 1).read(1).names[1], lit(u" "));
    // Level 3 of feature 21 edits the signatures.
    AccessLevels level3 = AccessLevels::all(5);
    level3.setLevel(21, 3);
    EXPECT_TRUE(Signatures::mayEdit(level3));
    EXPECT_FALSE(Signatures::mayEdit(level2));
    b.titles[2] = lit(u"مدير مالي");
    signatures.save(1, b, level3, session.security(), signatures.stampOf(1));
    EXPECT_EQ(signatures.read(1).titles[2], lit(u"مدير مالي"));
}

} // namespace tarvelo::accounting::core::testing
