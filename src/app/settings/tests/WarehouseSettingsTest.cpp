/*
 * Checks the yearly warehouse settings in two layers: the WarehouseSettings functions called
 * directly, and the warehouse tab of FrmSetting driven by its toolbar keys. A row is validated and
 * written to the main database, while the fiscal years come from the security database. Updates
 * and deletes carry a stamp of the row as it was last read, and are refused once the stored row no
 * longer matches it. The last two cases play two workstations, each with its own connections, to
 * show that a stale screen or list cannot overwrite a newer change.
 */
#include "app/settings/FrmSetting.h"
#include "common/testing/Typing.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/WarehouseSettings.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "SettingsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class WarehouseSettingsTest : public fixture::DatabaseTest {
protected:
    // The register holds the years each test enters, no other: the tab lists them.
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        database(db::Role::Security).exec(QStringLiteral("DELETE FROM tblYearAccRes"));
        // Cases that store rows for other years, such as 1403, register those years themselves
        // first.
        for (int year : {1394, 1395})
            app::settings::testing::addFiscalYear(database(db::Role::Security), year);
    }

    // Builds an unsaved row with two flags ticked. The id and the other flags keep their defaults,
    // and the tests rely on separateNumbers and autoDate being off.
    WarehouseRow row(int year, const QString &pricing = texts::kPriceLast)
    {
        WarehouseRow r;
        r.year = year;
        r.autoNumber = true;
        r.requireStock = true;
        r.pricing = pricing;
        return r;
    }
};

TEST_F(WarehouseSettingsTest, RowsAreListedByYearAndReadBack)
{
    // 1395 goes in before 1394, so the list can only come out right if it is sorted by year and
    // not by the order of entry.
    const qint64 id95 = WarehouseSettings::insert(mainDb(), row(1395), database(db::Role::Security));
    WarehouseRow r94 = row(1394, texts::kPriceAverage);
    r94.autoDate = true;
    const qint64 id94 = WarehouseSettings::insert(mainDb(), r94, database(db::Role::Security));
    EXPECT_NE(id94, id95);

    const auto rows = WarehouseSettings::list(mainDb());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].year, 1394);
    EXPECT_EQ(rows[0].id, id94);
    EXPECT_TRUE(rows[0].autoDate);
    EXPECT_FALSE(rows[0].separateNumbers);
    EXPECT_EQ(rows[0].pricing, texts::kPriceAverage);
    EXPECT_EQ(WarehouseSettings::forYear(mainDb(), 1395)->id, id95);
    // A year without a row gives an empty optional, so callers must test the result before they
    // use it.
    EXPECT_FALSE(WarehouseSettings::forYear(mainDb(), 1396).has_value());
    // A ticked flag is stored -1, an unticked one 0.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT AutoNumber FROM Res_tblAnbarSet WHERE IdSetAnbar = ?"), {id95}).toInt(), -1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT AutoDate FROM Res_tblAnbarSet WHERE IdSetAnbar = ?"), {id95}).toInt(), 0);
    // A row holding 1 (written before) reads as ticked too.
    mainDb().exec(QStringLiteral("UPDATE Res_tblAnbarSet SET AutoDate = 1 WHERE IdSetAnbar = ?"), {id95});
    EXPECT_TRUE(WarehouseSettings::forYear(mainDb(), 1395)->autoDate);
    EXPECT_TRUE(WarehouseSettings::forYear(mainDb(), 1395)->autoNumber);
}

TEST_F(WarehouseSettingsTest, OnlyAListedPricingRuleOrNoneIsStored)
{
    // A rule the warehouse cannot read would leave every consumption unpriced.
    for (const QString &typed : {QStringLiteral("دستي"), QStringLiteral("آخرين قيمت خريد "), QStringLiteral("x")}) {
        try {
            WarehouseSettings::insert(mainDb(), row(1395, typed), database(db::Role::Security));
            // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the
            // test at once.
            ADD_FAILURE() << typed.toStdString();
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), texts::kMsgPricingNotListed);
        }
    }
    // None of the refused inserts may have left a row behind.
    EXPECT_TRUE(WarehouseSettings::list(mainDb()).isEmpty());
    // No rule at all is allowed and is stored as empty text.
    const qint64 id = WarehouseSettings::insert(mainDb(), row(1395, QString()), database(db::Role::Security));
    WarehouseRow edited = row(1395, QStringLiteral("دستي"));
    edited.id = id;
    // An update runs the same check as an insert, and the stored rule stays empty after the
    // refusal.
    EXPECT_THROW(WarehouseSettings::update(mainDb(), edited, WarehouseSettings::stampOf(mainDb(), edited.id), database(db::Role::Security)), UserRefusal);
    EXPECT_TRUE(WarehouseSettings::find(mainDb(), id)->pricing.isEmpty());
    for (const QString &rule : WarehouseSettings::pricingChoices()) {
        edited.pricing = rule;
        // The stamp is read again for each rule, because the round before has just changed the
        // row. A stamp taken once before the loop would soon be out of date.
        WarehouseSettings::update(mainDb(), edited, WarehouseSettings::stampOf(mainDb(), edited.id), database(db::Role::Security));
        EXPECT_EQ(WarehouseSettings::find(mainDb(), id)->pricing, rule);
    }
}

TEST_F(WarehouseSettingsTest, OneRowPerYear)
{
    const qint64 id94 = WarehouseSettings::insert(mainDb(), row(1394), database(db::Role::Security));
    try {
        WarehouseSettings::insert(mainDb(), row(1394), database(db::Role::Security));
        FAIL() << "second row of a year was accepted";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kMsgYearTaken);
    }
    // Moving another year's row onto a taken year is refused the same way.
    const qint64 id95 = WarehouseSettings::insert(mainDb(), row(1395), database(db::Role::Security));
    // The row is read back first, so only its year differs from what is stored.
    WarehouseRow moved = *WarehouseSettings::find(mainDb(), id95);
    moved.year = 1394;
    EXPECT_THROW(WarehouseSettings::update(mainDb(), moved, WarehouseSettings::stampOf(mainDb(), moved.id), database(db::Role::Security)), UserRefusal);
    // Rewriting a row under its own year is fine.
    WarehouseRow same = *WarehouseSettings::find(mainDb(), id94);
    // The check for a taken year has to leave out the row being saved, otherwise no row could be
    // changed without also changing its year.
    same.requireStock = false;
    WarehouseSettings::update(mainDb(), same, WarehouseSettings::stampOf(mainDb(), same.id), database(db::Role::Security));
    EXPECT_FALSE(WarehouseSettings::find(mainDb(), id94)->requireStock);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblAnbarSet WHERE SaleMali = 1394")).toInt(), 1);
}

// The direct insert does not pass through WarehouseSettings, so the refusal must come from the
// table itself. This closes the gap between one workstation's check and another's write.
TEST_F(WarehouseSettingsTest, TheDatabaseItselfRefusesASecondRowOfAYear)
{
    WarehouseSettings::insert(mainDb(), row(1394), database(db::Role::Security));
    // A second workstation that skipped the check still cannot add it.
    EXPECT_THROW(mainDb().insert(QStringLiteral("Res_tblAnbarSet"), {{QStringLiteral("SaleMali"), 1394}}), AppError);
}

TEST_F(WarehouseSettingsTest, YearTextIsCheckedBeforeAnythingIsWritten)
{
    try {
        // Empty text has its own message, apart from text that is not a year.
        WarehouseSettings::parseYear(QString());
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kMsgYearMissing);
    }
    EXPECT_THROW(WarehouseSettings::parseYear(QStringLiteral("سال")), UserRefusal);
    // A fraction is refused, not cut down to 1394.
    EXPECT_THROW(WarehouseSettings::parseYear(QStringLiteral("1394.5")), UserRefusal);
    // Persian digits are accepted and give the same number as Latin ones.
    EXPECT_EQ(WarehouseSettings::parseYear(QStringLiteral("۱۳۹۵")), 1395);
}

TEST_F(WarehouseSettingsTest, DeleteAndFiscalYears)
{
    const qint64 id = WarehouseSettings::insert(mainDb(), row(1394), database(db::Role::Security));
    // Deleting needs the stamp as well, so a row changed since it was read is not removed unseen.
    WarehouseSettings::remove(mainDb(), id, WarehouseSettings::stampOf(mainDb(), id));
    EXPECT_TRUE(WarehouseSettings::list(mainDb()).isEmpty());

    app::settings::testing::addFiscalYear(database(db::Role::Security), 1396);
    // SetUp has already registered 1395. The list below must still name it once, in ascending
    // order.
    app::settings::testing::addFiscalYear(database(db::Role::Security), 1395);
    const QStringList years = WarehouseSettings::fiscalYears(database(db::Role::Security));
    EXPECT_EQ(years, (QStringList{QStringLiteral("1394"), QStringLiteral("1395"), QStringLiteral("1396")}));
    EXPECT_EQ(WarehouseSettings::pricingChoices().size(), 3);
}

// The warehouse tab at two workstations, the older one opened first: A
// ticks "automatic dates" on for 1403; B's save of the row it still shows
// with the tick off, and B's delete, are refused; A's tick stays, B shows
// it, and B's next save goes through.
TEST_F(WarehouseSettingsTest, AnOlderWarehouseTabNeverPutsBackATickAnotherWorkstationSet)
{
    app::settings::testing::addFiscalYear(database(db::Role::Security), 1403);
    WarehouseRow r = row(1403);
    r.autoDate = false;
    const qint64 id = WarehouseSettings::insert(mainDb(), r, database(db::Role::Security));
    // B starts as a copy of the session and then gets its own connections for both roles, as a
    // second workstation would have. Its messages still reach the same recorder.
    Session atB = session;
    atB.connections.set(db::Role::Main, openAnother(db::Role::Main));
    atB.connections.set(db::Role::Security, openAnother(db::Role::Security));
    // B needs two tabs, one for the save and one for the delete, because a refused save reloads
    // its tab and that tab is then no longer out of date.
    FrmSetting older(atB, FrmSetting::WarehouseMode), olderDelete(atB, FrmSetting::WarehouseMode); // opened first
    FrmSetting first(session, FrmSetting::WarehouseMode);
    // Reads the table directly, so the checks do not depend on what any of the forms shows.
    const auto autoDate = [&] { return mainDb().scalar(QStringLiteral("SELECT AutoDate FROM Res_tblAnbarSet WHERE IdSetAnbar = ?"), {id}).toInt(); };

    first.press(QStringLiteral("Edit"));
    first.AutoDate->setChecked(true);
    first.press(QStringLiteral("Update"));
    ASSERT_EQ(autoDate(), -1) << messages.lastText().toStdString();

    older.press(QStringLiteral("Edit"));
    ASSERT_FALSE(older.AutoDate->isChecked());
    // B changes another box than A did. The save is refused all the same, because it would write
    // the whole row, including the old tick.
    older.MojodiTrue->setChecked(false);
    messages.clear();
    older.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(autoDate(), -1);
    // After the refusal the tab leaves editing and reloads the row: A's tick appears and B's own
    // unsaved change is dropped.
    EXPECT_FALSE(older.isEdit());
    EXPECT_TRUE(older.AutoDate->isChecked());
    EXPECT_TRUE(older.MojodiTrue->isChecked());

    messages.clear();
    // The answer has to be waiting before the key is pressed, since the question comes up while
    // press is running.
    messages.answerNext(true);
    olderDelete.press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    // The row is still there although the question was answered with yes.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblAnbarSet")).toInt(), 1);

    // What B shows now is what is stored: its next save goes through.
    older.press(QStringLiteral("Edit"));
    older.MojodiTrue->setChecked(false);
    older.press(QStringLiteral("Update"));
    // B's second save writes the whole row again, and A's tick survives because the reload had
    // brought it into B's boxes.
    EXPECT_EQ(autoDate(), -1);
    EXPECT_FALSE(WarehouseSettings::forYear(mainDb(), 1403)->requireStock);
}

// Workstation B's tab lists the rows of two years; another desk then ticks
// the automatic date on 1404's. B picks that row only now, from its list
// filled before: its save and its delete are refused as changed elsewhere
// and the other desk's tick kept.
TEST_F(WarehouseSettingsTest, ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    for (int year : {1403, 1404})
        app::settings::testing::addFiscalYear(database(db::Role::Security), year);
    Session atB = session;
    atB.connections.set(db::Role::Main, openAnother(db::Role::Main));
    atB.connections.set(db::Role::Security, openAnother(db::Role::Security));
    // Saving and deleting are tried in turn, each on fresh rows and with newly opened tabs.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblAnbarSet"));
        for (int year : {1403, 1404}) {
            WarehouseRow r = row(year);
            r.autoDate = false;
            WarehouseSettings::insert(mainDb(), r, database(db::Role::Security));
        }
        // The rows are made anew in each round, so the id has to be looked up again.
        const qint64 id = WarehouseSettings::forYear(mainDb(), 1404)->id;
        const auto autoDate = [&] { return mainDb().scalar(QStringLiteral("SELECT AutoDate FROM Res_tblAnbarSet WHERE IdSetAnbar = ?"), {id}).toInt(); };
        // B's list is filled here, before A's change, and is not filled again before B picks its
        // row.
        FrmSetting b(atB, FrmSetting::WarehouseMode);
        ASSERT_EQ(b.GridSetAnbar->rowCount(), 2);
        {
            FrmSetting a(session, FrmSetting::WarehouseMode);
            // The list runs by year, so with 1403 at index 0 the row at index 1 is 1404.
            fixture::clickRow(a.GridSetAnbar, 1, 0);
            a.press(QStringLiteral("Edit"));
            a.AutoDate->setChecked(true);
            a.press(QStringLiteral("Update"));
            ASSERT_EQ(autoDate(), -1) << messages.lastText().toStdString();
        }
        fixture::clickRow(b.GridSetAnbar, 1, 0);
        // Makes sure the right year was picked; otherwise the refusal below would prove nothing.
        ASSERT_EQ(b.SaleMali->currentText(), QStringLiteral("1404"));
        EXPECT_FALSE(b.AutoDate->isChecked()); // as the list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.press(QStringLiteral("Del"));
        } else {
            b.press(QStringLiteral("Edit"));
            // Turning the box over gives B a real change to save, whatever the row holds.
            b.MojodiTrue->setChecked(!b.MojodiTrue->isChecked());
            b.press(QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(autoDate(), -1);
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblAnbarSet")).toInt(), 2);
        // The value is still the one row() gives, so B's change of this box was not stored either.
        EXPECT_EQ(WarehouseSettings::forYear(mainDb(), 1404)->requireStock, row(1404).requireStock);
    }
}

} // namespace
