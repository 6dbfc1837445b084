/*
 * Checks how the software settings travel between their single table row, the SoftwareValues a
 * screen edits and the settings cache the session reads. Saving goes through insert when the table
 * is empty and through update, with a stamp of the stored row, when it is not. Both refresh the
 * session's cache only once the write has succeeded. Several cases change the table by direct SQL,
 * so that reading and caching are tested apart from saving.
 */
#include "app/settings/SettingsTexts.h"
#include "app/settings/SoftwareSettings.h"
#include "common/db/DbTexts.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class SoftwareSettingsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
    // Nearly every case checks this count, because the settings must stay in exactly one row.
    int rowCount() const { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSetSoft")).toInt(); }
};

TEST_F(SoftwareSettingsTest, NewDatabaseHasTheOneRowWithItsProposals)
{
    ASSERT_EQ(rowCount(), 1);
    const auto v = SoftwareSettings::read(mainDb());
    ASSERT_TRUE(v.has_value());
    // Walking the column list means a switch added to it later is checked here too.
    for (const SwitchColumn &c : switchColumns())
        EXPECT_FALSE(v->flag(c.column)) << c.column.toStdString();
    EXPECT_EQ(v->txt01, 0.0);
    EXPECT_EQ(v->callerIdSeconds, 1.0);
    EXPECT_EQ(v->formMaster, texts::kFormStandard);
    EXPECT_FALSE(SoftwareSettings::graphicalMainWindow(mainDb()));
}

TEST_F(SoftwareSettingsTest, LoadCacheRecreatesAMissingRowAndCopiesCachedColumnsOnly)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    SettingsCache cache;
    // The table is empty at this point, so loading has to add the row with its proposed values
    // first. That is where the 1.0 seconds below comes from.
    SoftwareSettings::loadCache(mainDb(), cache);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(cache.number(keys::CallerIdSeconds), 1.0);

    // Written by SQL, so the cache can learn of these values only by loading again.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSetSoft SET chk10 = 1, opt03 = 1, ChkPass = 1, chk27 = 1, txt01 = 12.5, "
                                 "cmbZamanCaller = 0.6"));
    SoftwareSettings::loadCache(mainDb(), cache);
    EXPECT_TRUE(cache.flag(keys::PrintVerses));
    EXPECT_TRUE(cache.flag(keys::HidePhoneInAddress));
    EXPECT_FALSE(cache.flag(keys::PrintSayings));
    EXPECT_DOUBLE_EQ(cache.number(keys::Txt01), 12.5);
    EXPECT_DOUBLE_EQ(cache.number(keys::CallerIdSeconds), 0.6);
    // Not cached: the credit password switch, the spare switches, the main window kind.
    EXPECT_FALSE(cache.value(QStringLiteral("ChkPass")).isValid());
    EXPECT_FALSE(cache.value(QStringLiteral("chk27")).isValid());
    EXPECT_FALSE(cache.value(QStringLiteral("txt05")).isValid());
    // The second load found a row and must not have added another.
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(SoftwareSettingsTest, NullColumnLeavesItsCacheEntry)
{
    SettingsCache cache;
    // Both values differ from the proposals, a switch off and 1.0 seconds, so an entry that was
    // overwritten would show.
    cache.set(keys::ShowInterests, 1);
    cache.set(keys::CallerIdSeconds, 0.4);
    // A switch the schema upgrade added without a value reads as Null.
    if (fixture::onPostgres()) {
        // The new table forbids NULL in this column, so the rule has to go before a NULL can be
        // stored.
        mainDb().exec(QStringLiteral("ALTER TABLE Res_tblSetSoft ALTER COLUMN chk20 DROP NOT NULL"));
    } else {
        // SQLite cannot drop NOT NULL: copy the table without its constraints.
        mainDb().exec(QStringLiteral("CREATE TABLE probe AS SELECT * FROM Res_tblSetSoft"));
        mainDb().exec(QStringLiteral("DROP TABLE Res_tblSetSoft"));
        // The copy takes over the old name, because loadCache reads the table by that name.
        mainDb().exec(QStringLiteral("ALTER TABLE probe RENAME TO Res_tblSetSoft"));
    }
    mainDb().exec(QStringLiteral("UPDATE Res_tblSetSoft SET chk20 = NULL, cmbZamanCaller = NULL"));
    SoftwareSettings::loadCache(mainDb(), cache);
    EXPECT_TRUE(cache.flag(keys::ShowInterests));
    EXPECT_DOUBLE_EQ(cache.number(keys::CallerIdSeconds), 0.4);
}

TEST_F(SoftwareSettingsTest, SaveWritesEveryColumnThenRefreshesTheCache)
{
    // Starting from the proposals fills every field, so only the values set below differ from a
    // new row.
    SoftwareValues v = SoftwareValues::proposals();
    v.flags[QStringLiteral("chk11")] = true;
    v.flags[QStringLiteral("opt01")] = true; // the box chk06
    v.flags[QStringLiteral("ChkPass")] = true;
    v.txt01 = 12;
    v.callerIdSeconds = 0.6;
    v.formMaster = texts::kFormGraphic;
    // The stamp is read right before the save, so it matches the stored row and the update is let
    // through.
    SoftwareSettings::update(session, v, SoftwareSettings::stampOf(mainDb()));

    EXPECT_EQ(rowCount(), 1);
    const auto row = mainDb().row(QStringLiteral("SELECT * FROM Res_tblSetSoft"));
    // A ticked switch is stored -1, an unticked one 0.
    EXPECT_EQ(row->value(QStringLiteral("chk11")).toInt(), -1);
    EXPECT_EQ(row->value(QStringLiteral("opt01")).toInt(), -1);
    EXPECT_EQ(row->value(QStringLiteral("ChkPass")).toInt(), -1);
    EXPECT_EQ(row->value(QStringLiteral("chk10")).toInt(), 0);
    EXPECT_DOUBLE_EQ(row->value(QStringLiteral("cmbZamanCaller")).toDouble(), 0.6);
    EXPECT_EQ(row->value(QStringLiteral("txt05")).toString(), texts::kFormGraphic);
    EXPECT_TRUE(SoftwareSettings::graphicalMainWindow(mainDb()));

    // No loadCache call comes in between: update itself has to bring the session's cache up to
    // date.
    EXPECT_TRUE(session.settings.flag(keys::PrintSayings));
    EXPECT_TRUE(session.settings.flag(keys::AutoExpenseVoucher));
    EXPECT_DOUBLE_EQ(session.settings.number(keys::CallerIdSeconds), 0.6);
    EXPECT_DOUBLE_EQ(session.settings.number(keys::Txt01), 12);

    // What was stored reads back ticked, and so does a row written with 1 before.
    EXPECT_TRUE(SoftwareSettings::read(mainDb())->flag(QStringLiteral("chk11")));
    // Ticked means any nonzero value here: both -1 and 1 read as true, from the table and from the
    // cache alike.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSetSoft SET chk10 = 1"));
    EXPECT_TRUE(SoftwareSettings::read(mainDb())->flag(QStringLiteral("chk10")));
    SettingsCache cache;
    SoftwareSettings::loadCache(mainDb(), cache);
    EXPECT_TRUE(cache.flag(QStringLiteral("chk10")));
    EXPECT_TRUE(cache.flag(QStringLiteral("chk11")));
}

TEST_F(SoftwareSettingsTest, SaveAddsTheRowOnlyWhenTheTableIsEmpty)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    SoftwareValues v = SoftwareValues::proposals();
    v.flags[QStringLiteral("chk25")] = true;
    // There is no row to take a stamp of, so the first save goes through insert.
    SoftwareSettings::insert(session, v);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(session.settings.flag(keys::WorkingDayByManager));
    // A screen that saw no row while another workstation added it: refused, one row stays.
    v.flags[QStringLiteral("chk25")] = false;
    try {
        SoftwareSettings::insert(session, v);
        ADD_FAILURE() << "a second row";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), db::texts::kChangedElsewhere);
    }
    EXPECT_EQ(rowCount(), 1);
    // The refused insert asked for chk25 off. The -1 is still the value of the first insert, so
    // nothing was written over.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT chk25 FROM Res_tblSetSoft")).toInt(), -1);
}

TEST_F(SoftwareSettingsTest, FailedWriteLeavesTheCacheUntouched)
{
    // The entry starts at 0, so a cache filled before the write was known to succeed would read as
    // true below.
    session.settings.set(keys::RoundPayable, 0);
    // With its table gone the insert must fail in the database, after the values have been
    // accepted.
    mainDb().exec(QStringLiteral("DROP TABLE Res_tblSetSoft"));
    SoftwareValues v = SoftwareValues::proposals();
    v.flags[QStringLiteral("chk05")] = true;
    EXPECT_THROW(SoftwareSettings::insert(session, v), AppError);
    EXPECT_FALSE(session.settings.flag(keys::RoundPayable));
}

TEST_F(SoftwareSettingsTest, SaveNeedsTheEditLevel)
{
    session.access.setLevel(kSettingsFeature, 3);
    SoftwareValues v = SoftwareValues::proposals();
    v.flags[QStringLiteral("chk05")] = true;
    EXPECT_THROW(SoftwareSettings::update(session, v, SoftwareSettings::stampOf(mainDb())), UserRefusal);
    // The level has to be checked before the write: the column still holds 0 after the refusal.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT chk05 FROM Res_tblSetSoft")).toInt(), 0);
    // The same values pass at level 5, so it was the level that stopped the first try and not the
    // data.
    session.access.setLevel(kSettingsFeature, 5);
    EXPECT_NO_THROW(SoftwareSettings::update(session, v, SoftwareSettings::stampOf(mainDb())));
}


} // namespace
