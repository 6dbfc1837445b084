/*
 * Runs ChartService against test databases: saving, listing, renaming, deleting and copying chart
 * codes, and setting the nature of general accounts. Most tests start from smallChart, which
 * stores its accounts through the service, so that the flattened rows in AccTotalCode come from
 * the service too; plain SQL counts then show what reached the tables. The session is shared
 * state: tests change its fiscal year and access levels midway, and the next service built from it
 * works under the new values. Saves report a problem in two ways, a returned SaveStop for a row of
 * the panel and a thrown UserRefusal for a missing parent or access level.
 */
#include "common/testing/TestDatabase.h"
#include "common/db/Transaction.h"
#include "common/db/References.h"
#include "accounting/chart/ChartService.h"
#include "accounting/chart/ChartTexts.h"
#include "accounting/chart/NatureTexts.h"
#include "accounting/schema/ChartYears.h"
#include "accounting/tests/ChartFixture.h"
#include "common/core/AppError.h"
#include "common/db/Schema.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace tarvelo;
using namespace tarvelo::accounting::chart;

namespace {

using State = PanelRow::State;

// A new row leaves the second field, the code it is stored under, empty.
PanelRow fresh(const QString &code, const QString &description) { return {State::New, {}, code, description}; }
// A stored row carries its code twice: as stored, and as the panel's cell now has it. When the two
// differ, the code was retyped, which RefusedSavesWriteNothing tries with 101 and 109.
PanelRow stored(const QString &code, const QString &description) { return {State::Stored, code, code, description}; }

class ChartServiceTest : public accounting::fixtures::ChartFixture {
protected:
    // Built anew on each call, so a change to the session counts from the next call on.
    ChartService chart() const { return ChartService(session); }
    // Gives back nothing when the save went through, otherwise the row that stopped it. `answer`
    // is the reply to every question of this save, and each question is kept in `questions`.
    std::optional<SaveStop> save(Level level, const Scope &scope, const QVector<PanelRow> &rows, bool answer = true)
    {
        // The panel's version is read within the same statement, so it reflects what the test has
        // stored so far. A test that needs an outdated version calls savePanel itself.
        return chart().savePanel(level, scope, rows, [&](const QString &q) {
            questions << q;
            return answer;
        }, chart().panelVersion(level, scope));
    }
    // 101 "cash" with 0001 "box" and its detail 000001; 102 "bank" with 0001.
    // The next year is registered too: the tests write its chart.
    void smallChart()
    {
        // Parents are saved before their children, because a new code needs its parent stored. A
        // failing ASSERT in this helper ends only the helper, not the test that called it.
        registerYear(1404);
        ASSERT_FALSE(save(Level::Col, {}, {fresh("101", "صندوق"), fresh("102", "بانك")}));
        ASSERT_FALSE(save(Level::Moeen, {"101", "صندوق"}, {fresh("0001", "صندوق مركزي")}));
        ASSERT_FALSE(save(Level::Moeen, {"102", "بانك"}, {fresh("0001", "بانك ملي")}));
        // A scope holds the general code, its description, the subsidiary code and its
        // description. The descriptions are left empty here, so the names in the detail's
        // flattened row can only come from the stored parents.
        ASSERT_FALSE(save(Level::Tafsili, {"101", "", "0001", ""}, {fresh("000001", "صندوق يك")}));
    }
    // Grows through the whole test; clear it before checking that a later save asks nothing.
    QStringList questions;
};

TEST_F(ChartServiceTest, SavesEachLevelWithItsFlattenedRowInTheWorkingYear)
{
    smallChart();
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1403 AND R_IS_OLD = 1"), 2);
    // Two rows, one under 101 and one under 102: a subsidiary code is unique only within its
    // general account.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeMoeen WHERE Moeen = '0001' AND YearWork = 1403"), 2);
    // One flattened kind per printout filter.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Moeen IS NULL AND Tafsili IS NULL AND YearWork = 1403"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Moeen IS NOT NULL AND Tafsili IS NULL"), 2);
    // The three kinds add up to 2 + 2 + 1 = 5 flattened rows, told apart by which of Moeen and
    // Tafsili are null. Later tests count on that 5.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Tafsili IS NOT NULL"), 1);
    // The detail row copies its parents' stored descriptions, not what the panel passed.
    const auto detail = mainDb().row("SELECT DescriptionCol, DescriptionMoeen, DescriptionTafsili FROM AccTotalCode WHERE Tafsili IS NOT NULL");
    EXPECT_EQ(detail->value(0).toString(), QStringLiteral("صندوق"));
    EXPECT_EQ(detail->value(1).toString(), QStringLiteral("صندوق مركزي"));
    // New general accounts have no nature yet; cost centres and floating codes have no year.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE Type IS NULL AND Mahiyat IS NULL AND Mandeh IS NULL"), 2);
    ASSERT_FALSE(save(Level::Markaz, {}, {fresh("000001", "آشپزخانه")}));
    // The single quotes in the description must come back unchanged, which they would not if the
    // text were pasted into an SQL literal as it is.
    ASSERT_FALSE(save(Level::Joze, {}, {fresh("000007", "شخص 'الف'")}));
    EXPECT_EQ(chart().description(Level::Joze, "000007"), QStringLiteral("شخص 'الف'"));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ChartServiceTest, ListsAndSavesOnlyTheWorkingYear)
{
    smallChart();
    // The session keeps the year as text, while the YearWork column is compared as a number.
    session.fiscalYear = QStringLiteral("1404");
    EXPECT_TRUE(chart().list(Level::Col).isEmpty());
    ASSERT_FALSE(save(Level::Col, {}, {fresh("101", "صندوق")})); // the same code in another year
    EXPECT_EQ(chart().list(Level::Col).size(), 1);
    session.fiscalYear = QStringLiteral("1403");
    // Both generals have a subsidiary 0001, so one row with the bank's description shows that the
    // list is held to its parent as well as to the year.
    const auto moeen = chart().list(Level::Moeen, {"102"});
    ASSERT_EQ(moeen.size(), 1);
    EXPECT_EQ(moeen[0].description, QStringLiteral("بانك ملي"));
}

TEST_F(ChartServiceTest, StoredRowsRewriteDescriptionsIntoTheFlattenedChart)
{
    smallChart();
    ASSERT_FALSE(save(Level::Col, {}, {stored("101", "نقد و بانك"), stored("102", "بانك")}));
    // Three flattened rows carry the general's description: 101 itself, 101/0001 and
    // 101/0001/000001.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Col = '101' AND DescriptionCol = ?", {QStringLiteral("نقد و بانك")}), 3);
    ASSERT_FALSE(save(Level::Moeen, {"101"}, {stored("0001", "صندوق اصلي")}));
    // Two rows this time, the subsidiary and its detail; the row of the general account has no
    // subsidiary description.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Col = '101' AND DescriptionMoeen = ?", {QStringLiteral("صندوق اصلي")}), 2);
    // 0001 under 102 is another account.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Col = '102' AND DescriptionMoeen = ?", {QStringLiteral("بانك ملي")}), 1);
    // Rows stored in another year keep theirs.
    ChartService(session).copyYear(1403, 1404);
    ASSERT_FALSE(save(Level::Col, {}, {stored("101", "نقد")}));
    // The copy gave 1404 the description of that moment. Renaming 101 in 1403 afterwards must
    // leave that one row as it was.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1404 AND DescriptionCol = ?", {QStringLiteral("نقد و بانك")}), 1);
}

TEST_F(ChartServiceTest, RefusedSavesWriteNothing)
{
    smallChart();
    const int before = count("SELECT COUNT(*) FROM AccTotalCode");
    struct Case {
        const char *name;
        Level level;
        Scope scope;
        QVector<PanelRow> rows;
        // Index from 0 of the row that stops the save. Where it is 1, row 0 is acceptable by
        // itself, so the unchanged count also shows that no part of a stopped save is kept.
        int row;
        // A duplicate is named with the description of the row that already has the code: the
        // stored one for 101, and that of the first row of the same save for 104.
        QString message;
    } cases[] = {
        {"code already stored", Level::Col, {}, {fresh("103", "الف"), fresh("101", "ب")}, 1,
         txt::kDupCode + "101" + txt::kDupWith + QStringLiteral("صندوق") + txt::kDupEnd},
        {"same code twice in one save", Level::Col, {}, {fresh("104", "الف"), fresh("104", "ب")}, 1,
         txt::kDupCode + "104" + txt::kDupWith + QStringLiteral("الف") + txt::kDupEnd},
        {"pasted letters", Level::Col, {}, {fresh("105", "الف"), fresh("12a", "ب")}, 1, txt::kDupCode + "12a" + txt::kBadCodeEnd},
        {"short code", Level::Moeen, {"101"}, {fresh("12", "ب")}, 0, txt::kDupCode + "12" + txt::kBadCodeEnd},
        {"stored code retyped", Level::Col, {}, {fresh("106", "الف"), {State::Stored, "101", "109", "ب"}}, 1, txt::kStoredCodeFixed},
    };
    for (const Case &c : cases) {
        // Questions are answered yes here, so a stop cannot come from a declined question.
        const auto stop = save(c.level, c.scope, c.rows);
        ASSERT_TRUE(stop) << c.name;
        EXPECT_EQ(stop->row, c.row) << c.name;
        EXPECT_EQ(stop->message, c.message) << c.name;
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode"), before) << c.name;
    }
    // Renaming 101 to 109 would leave the number of rows as it was, so the retyped code is looked
    // for by itself.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE Col = '109'"), 0);
}

TEST_F(ChartServiceTest, RepeatedDescriptionAsksOnlyInItsScope)
{
    smallChart();
    // Same description under another general code: no question.
    ASSERT_FALSE(save(Level::Moeen, {"102"}, {fresh("0002", "صندوق مركزي")}));
    EXPECT_TRUE(questions.isEmpty());
    // No keeps every row of the save out.
    const auto stop = save(Level::Col, {}, {fresh("103", "ديگر"), fresh("104", "بانك")}, false);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->row, 1);
    // An empty message marks a declined question; the refusals in the test above all carry a text.
    EXPECT_TRUE(stop->message.isEmpty());
    // Only 104 repeats a description, so 103 raises no question, yet it stays out together with
    // 104.
    ASSERT_EQ(questions.size(), 1);
    // The question names 102, the stored account that has the description, and not the new code
    // 104.
    EXPECT_EQ(questions[0], txt::kSameDesc + txt::kSameDescCode + "102" + txt::kSameDescDesc + QStringLiteral("بانك") + txt::kSameDescEnd);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE Col = '103'"), 0);
    // Yes stores it; cost centres never ask.
    EXPECT_FALSE(save(Level::Col, {}, {fresh("104", "بانك")}, true));
    questions.clear();
    ASSERT_FALSE(save(Level::Markaz, {}, {fresh("000001", "سالن")}));
    // The answer would be no, so had a question been asked, this save would have stopped.
    ASSERT_FALSE(save(Level::Markaz, {}, {fresh("000002", "سالن")}, false));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ChartServiceTest, NewCodesNeedTheirParentAndTheEditLevel)
{
    EXPECT_THROW(save(Level::Moeen, {}, {fresh("0001", "الف")}), UserRefusal);
    // The scope names a general account but no subsidiary, and a detail needs both.
    EXPECT_THROW(save(Level::Tafsili, {"101"}, {fresh("000001", "الف")}), UserRefusal);
    // Level 3 lets the user view the chart but not add to it.
    session.access.setLevel(kAccountingFeature, 3);
    try {
        save(Level::Col, {}, {fresh("101", "الف")});
        FAIL() << "saved at view level";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kNewRefuseCol);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol"), 0);
}

// The panel listed the parent; another workstation deleted it before "ثبت":
// the new subsidiary or detail account is refused naming the parent, nothing
// stored, at either level; the engine refuses one written around the service.
TEST_F(ChartServiceTest, ANewCodeWhoseParentAnotherWorkstationDeletedIsRefusedNamingIt)
{
    smallChart();
    const db::Database other = openAnother(db::Role::Main);
    const struct {
        const char *what;
        Level level;
        Scope scope;
        // Two statements parted by a semicolon; the loop splits them and runs each in its own
        // transaction.
        const char *deleted; // on the other workstation, lower levels first
        QString refusal;
    } cases[] = {
        {"a subsidiary under a general account gone", Level::Moeen, {"102", "بانك"},
         "DELETE FROM AccCodeMoeen WHERE R_Col = '102'; DELETE FROM AccCodeCol WHERE Col = '102'", db::goneText(lit(u"كد كل"), lit(u"102"))},
        {"a detail under a subsidiary gone", Level::Tafsili, {"101", "", "0001", ""},
         "DELETE FROM AccCodeTafsili WHERE R_Col = '101'; DELETE FROM AccCodeMoeen WHERE R_Col = '101' AND Moeen = '0001'",
         db::goneText(lit(u"كد معين"), lit(u"0001 101"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the other connection deletes the parent, so the save below comes with the
        // version of a panel that still showed it. The save() helper would read the version too
        // late for this.
        const db::Loaded listed = chart().panelVersion(c.level, c.scope);
        for (const QString &statement : QString::fromUtf8(c.deleted).split(QLatin1Char(';')))
            db::inTransaction(other, fixture::testGrant(), [&] { other.exec(statement.trimmed() + QString()); });
        // Counted after the other workstation's deletes, so that a difference can only come from
        // the refused save.
        const int before = count("SELECT COUNT(*) FROM AccTotalCode");
        try {
            // The code has the width of its level, four digits for a subsidiary and six for a
            // detail; otherwise the save could be stopped for a bad code before the parent
            // matters.
            chart().savePanel(c.level, c.scope, {fresh(c.level == Level::Moeen ? "0009" : "000009", "حساب تازه")}, [](const QString &) { return true; },
                              listed);
            ADD_FAILURE() << "stored under a parent another workstation deleted";
        } catch (const db::NamedRowGone &gone) {
            // The text names the parent that is gone, for a subsidiary with its own code first and
            // then its general account, as in "0001 101".
            EXPECT_EQ(gone.text(), c.refusal);
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeMoeen WHERE Moeen = '0009'") + count("SELECT COUNT(*) FROM AccCodeTafsili WHERE Tafsili = '000009'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode"), before);
    }
    // Written straight, past the service: the engine holds the subsidiary to its general account.
    EXPECT_ANY_THROW(mainDb().insert(lit(u"AccCodeMoeen"), {{lit(u"R_Col"), lit(u"102")}, {lit(u"Moeen"), lit(u"0008")}, {lit(u"YearWork"), 1403}}));
}

TEST_F(ChartServiceTest, SecondWorkstationCannotStoreTheSameCodeTwice)
{
    ASSERT_FALSE(save(Level::Col, {}, {fresh("101", "الف")}));
    db::Database other = openAnother(db::Role::Main);
    // The insert goes past the service, so it is the database itself that refuses a second 101 in
    // the same year.
    EXPECT_ANY_THROW(other.insert(QStringLiteral("AccCodeCol"), {{QStringLiteral("Col"), QStringLiteral("101")},
                                                                  {QStringLiteral("YearWork"), 1403}}));
}

TEST_F(ChartServiceTest, DeleteChecksAccessPerLevel)
{
    smallChart();
    struct Case {
        const char *name;
        Level level;
        // Access levels set for the accounting and the cash-box feature before the delete is
        // tried.
        int accounting, cashBoxes;
        bool allowed;
    } cases[] = {
        {"general at view", Level::Col, 3, 5, false},
        {"cost centre at view", Level::Markaz, 3, 5, false},
        {"detail: cash boxes at 4", Level::Tafsili, 5, 4, false},
        // Only the cash-box feature counts for a detail code.
        {"detail: cash boxes at 5, accounting at view", Level::Tafsili, 3, 5, true},
    };
    // The order of the cases matters: the last one really deletes detail 000001, which the case
    // before it must still find in place.
    for (const Case &c : cases) {
        session.access.setLevel(kAccountingFeature, c.accounting);
        session.access.setLevel(kCashBoxFeature, c.cashBoxes);
        const Scope scope{"101", "", "0001", ""};
        const QString code = c.level == Level::Col ? "102" : c.level == Level::Markaz ? "000009" : "000001";
        if (c.allowed) {
            EXPECT_NO_THROW(chart().remove(c.level, code, scope, chart().panelVersion(c.level, scope))) << c.name;
        } else {
            EXPECT_THROW(chart().remove(c.level, code, scope, chart().panelVersion(c.level, scope)), UserRefusal) << c.name;
        }
    }
    // The allowed delete took the flattened row of the detail along with the code.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Tafsili IS NOT NULL"), 0);
}

// Another workstation's voucher save holds the detail code and has stored
// its line, not yet committed, when this delete of the code starts: the
// delete waits for it and is refused by that line; the code stays.
TEST_F(ChartServiceTest, ADeleteRacingAVoucherSaveNamingTheCodeIsRefusedByItsLine)
{
    smallChart();
    // The two flags order the threads: `holding` is raised once the voucher line is written but
    // not committed, `deleting` just before the delete begins. Without them the delete could run
    // before the line exists and succeed.
    std::atomic<bool> holding{false};
    std::atomic<bool> deleting{false};
    std::thread saving([&] {
        // The thread opens its own connection, because Qt lets a database connection be used only
        // in the thread that created it.
        const db::Database other = db::Database::open(
            db::Role::Main, db::Location::parse(fixture::testLocation(db::Role::Main, dataDir.path(), schemaPrefix), db::Role::Main));
        db::Transaction tx(other, fixture::testGrant(), QStringLiteral("AccSubMaster"));
        // On Postgres, FOR SHARE locks the detail's row, so a delete of it has to wait until this
        // transaction ends. Other engines get the plain SELECT.
        other.rows(QStringLiteral("SELECT 1 FROM AccCodeTafsili WHERE YearWork = 1403 AND R_Col = '101' AND R_Moeen = '0001' AND Tafsili = '000001'")
                       + (other.engine() == db::Engine::Postgres ? QStringLiteral(" FOR SHARE") : QString()));
        // No R_NumberGhatee is given, so it stays null and the refusal speaks of temporary voucher
        // 12.
        other.insert(QStringLiteral("AccSubMaster"), {{QStringLiteral("CodeColSanad"), QStringLiteral("101")},
                                                      {QStringLiteral("CodeMoeenSanad"), QStringLiteral("0001")},
                                                      {QStringLiteral("CodeTafsiliSanad"), QStringLiteral("000001")},
                                                      {QStringLiteral("R_NumberSanad"), 12}});
        holding = true;
        while (!deleting)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The flag goes up before remove() is entered; the pause gives the delete time to reach
        // the database while the line is still uncommitted.
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the delete is under way
        tx.commit();
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Scope scope{"101", "", "0001", ""};
    // Read before the flag is raised, so that only remove() itself runs against the commit.
    const db::Loaded listed = chart().panelVersion(Level::Tafsili, scope);
    deleting = true;
    QString refusal;
    try {
        chart().remove(Level::Tafsili, "000001", scope, listed);
    } catch (const UserRefusal &r) {
        refusal = r.text();
    }
    // The thread uses this function's flags by reference, so it is joined before the checks go on.
    saving.join();
    EXPECT_EQ(refusal, txt::kWordsTafsili + "000001 0001 101" + txt::kUsedTemporary + "12" + txt::kUsedEnd);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeTafsili WHERE Tafsili = '000001'"), 1);
}

TEST_F(ChartServiceTest, DeleteRefusesCodesInUseAndParents)
{
    smallChart();
    ASSERT_FALSE(save(Level::Markaz, {}, {fresh("000005", "سالن")}));
    ASSERT_FALSE(save(Level::Joze, {}, {fresh("000007", "شخص"), fresh("000008", "ديگر")}));
    voucherLine("101", "0001", "000001", 12, QVariant(), "000005");
    voucherLine("102", "0001", "000000", 13, 35);
    voucherLine("103", "0000", "000000", 14, 0, {}, {}, "000007");
    // Returns the text of the refusal, or an empty string when the delete went through, in which
    // case the code is really gone for the checks that follow.
    const auto refusal = [&](Level level, const QString &code, const Scope &scope) {
        try {
            chart().remove(level, code, scope, chart().panelVersion(level, scope));
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return QString();
    };
    EXPECT_EQ(refusal(Level::Tafsili, "000001", {"101", "", "0001", ""}),
              txt::kWordsTafsili + "000001 0001 101" + txt::kUsedTemporary + "12" + txt::kUsedEnd);
    // A line with a final number is named by that number, 35, and not by its temporary number 13.
    EXPECT_EQ(refusal(Level::Moeen, "0001", {"102"}), txt::kWordsMoeen + "0001 102" + txt::kUsedFinal + "35" + txt::kUsedEnd);
    EXPECT_EQ(refusal(Level::Markaz, "000005", {}), txt::kWordsMarkaz + "000005" + txt::kUsedTemporary + "12" + txt::kUsedEnd);
    // The floating code of a voucher line is read from Etf; a reversed final number 0 counts as temporary.
    EXPECT_EQ(refusal(Level::Joze, "000007", {}), txt::kWordsJoze + "000007" + txt::kUsedTemporary + "14" + txt::kUsedEnd);
    EXPECT_EQ(refusal(Level::Col, "101", {}), txt::kWordsCol + "101" + txt::kUsedTemporary + "12" + txt::kUsedEnd);
    // A parent keeps its children.
    mainDb().exec("DELETE FROM AccSubMaster WHERE R_NumberSanad = 12");
    EXPECT_EQ(refusal(Level::Col, "101", {}), txt::kChildrenCol);
    EXPECT_EQ(refusal(Level::Moeen, "0001", {"101"}), txt::kChildrenMoeen);
    // None of the refused deletes touched the five flattened rows of smallChart.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode"), 5);
    // 0001 under 101 goes alone once its detail has gone; the voucher line of 102 does not hold it.
    EXPECT_EQ(refusal(Level::Tafsili, "000001", {"101", "", "0001", ""}), QString());
    EXPECT_EQ(refusal(Level::Moeen, "0001", {"101"}), QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeMoeen WHERE Moeen = '0001'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE Moeen = '0001'"), 1);
    // No line names 000008, so it goes, while 000007 stays as the one floating code left.
    EXPECT_EQ(refusal(Level::Joze, "000008", {}), QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeJoze"), 1);
}

TEST_F(ChartServiceTest, DeleteQuestionsNameTheCodes)
{
    EXPECT_EQ(ChartService::deleteQuestion(Level::Col, "101", {}), txt::kDelAskOpen + "101" + txt::kDelAskColEnd);
    // The codes run from the lowest level up, and the empty descriptions of the scope add nothing
    // to the text.
    EXPECT_EQ(ChartService::deleteQuestion(Level::Tafsili, "000001", {"101", "", "0001", ""}),
              txt::kDelAskOpen + "000001 0001 101" + txt::kDelAskTafsiliEnd);
    EXPECT_EQ(ChartService::deleteQuestion(Level::Markaz, "000002", {}), txt::kDelAskMarkazOpen + "000002" + txt::kDelAskMarkazEnd);
}

TEST_F(ChartServiceTest, CopyYearCopiesOnceAndOlderRowsSpreadOverTheYears)
{
    smallChart();
    // The result counts the copied rows of all four tables: 2 generals, 2 subsidiaries, 1 detail
    // and 5 flattened rows, 10 in all.
    EXPECT_EQ(chart().copyYear(1403, 1404), 2 + 2 + 1 + 5);
    EXPECT_EQ(chart().copyYear(1403, 1404), 0); // nothing twice
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE YearWork = 1404 AND Moeen IS NULL"), 2);

    // An older database: rows without a year, two registered years.
    mainDb().exec("DELETE FROM AccCodeTafsili");
    // Lower levels are emptied first, since the engine holds a subsidiary to its general account.
    mainDb().exec("DELETE FROM AccCodeMoeen");
    mainDb().exec("DELETE FROM AccCodeCol");
    mainDb().exec("DELETE FROM AccTotalCode");
    // No YearWork is given, so the row has none, as in a database from before the chart was kept
    // by year.
    mainDb().insert("AccCodeCol", {{"Col", "201"}, {"DescriptionCol", "الف"}, {"R_IS_OLD", 1}});
    mainDb().insert("AccTotalCode", {{"Col", "201"}, {"DescriptionCol", "الف"}});
    // With the record of step 1 removed, upgrade() takes that step as not yet done and runs it
    // again over the rows just inserted.
    mainDb().exec("DELETE FROM SchemaVersion WHERE Area = 'accounting' AND Number = 1");
    // The years have to be supplied before upgrade(), which spreads each row without a year over
    // them: one row of 201 and two years give 2 rows.
    schema::setChartYearSource([] { return QList<int>{1402, 1403}; });
    db::SchemaRegistry::instance().upgrade(mainDb());
    // The source is set outside the fixture's own members, so it is put back for the tests that
    // follow.
    schema::setChartYearSource({});
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE Col = '201'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE YearWork = 1402"), 1);
}

TEST_F(ChartServiceTest, NatureSaveNeedsBalanceSideAndNatureAndNoFinalLine)
{
    smallChart();
    Nature n = chart().natures().first();
    EXPECT_EQ(n.col, QStringLiteral("101"));
    n.type = txt::kTypeItems[1];
    // Reads the current version on each call, so a refusal comes from the nature, the access level
    // or the vouchers and not from an outdated list. An empty result means it was saved.
    const auto refusal = [&](const Nature &nature) {
        try {
            chart().saveNature(nature, chart().naturesVersion());
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return QString();
    };
    EXPECT_EQ(refusal(n), txt::kNoMandeh); // both empty: the balance side first
    n.mandeh = txt::kMandehItems[0];
    EXPECT_EQ(refusal(n), txt::kNoMahiyat);
    n.mahiyat = txt::kMahiyatItems[1];
    // The nature form edits from level 3 of its feature.
    session.access.setLevel(kSalesFeature, 2);
    // The nature is complete by now, so only the access level of 2 can refuse it.
    EXPECT_FALSE(refusal(n).isEmpty());
    session.access.setLevel(kSalesFeature, 3);
    // Final numbers of 0 and null both leave the nature open to change, so this save passes with
    // two voucher lines on the account.
    voucherLine("101", "0001", "000001", 1, 0);
    voucherLine("101", "0001", "000001", 2, QVariant());
    EXPECT_EQ(refusal(n), QString());
    EXPECT_EQ(chart().natures().first().mandeh, txt::kMandehItems[0]);
    EXPECT_EQ(chart().natures().first().group, QString()); // empty, not null
    // Qt compares a null QString as equal to an empty one, so the check above cannot tell them
    // apart; this count on the column does.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE Col = '101' AND MGroup IS NULL"), 0);
    // Here -1 counts as a final number, so a test for numbers above zero would miss this line.
    voucherLine("101", "0001", "000001", 3, -1);
    EXPECT_TRUE(chart().usedInFinalVouchers("101"));
    // The same nature was accepted a moment ago; the line just added is the only thing that
    // changed.
    EXPECT_EQ(refusal(n), txt::kNatureInFinal);
}

} // namespace
