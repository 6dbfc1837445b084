#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/managedata/DataDeletion.h"
#include "common/maintenance/managedata/FrmManageData.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/testing/TestDatabase.h"
#include "orders/core/YearOrders.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace Qt::StringLiterals;

class DataDeletionTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // As the order screens install it in the program.
        setYearOrdersDeleter(&orders::deleteOrdersOfYear);
        setOrdersEmptier(&orders::emptyOrders);
        registerMigrations();
        open({db::Role::Main, db::Role::Security});
        for (int y : {1393, 1394})
            fixture::registerYearIn(database(db::Role::Security), y);
        // Two orders of 1394 and one of 1393, each with lines, a card payment and a courier trip.
        for (const auto &[number, year] : {std::pair{1, 1394}, std::pair{2, 1394}, std::pair{3, 1393}}) {
            const qint64 id = mainDb().insert(u"Res_tblSefaresh"_s, {{u"NumberSefaresh"_s, number}, {u"SaleMali"_s, year}}, u"IdSefaresh"_s);
            mainDb().insert(u"Res_tblSefareshSub"_s, {{u"R_Sefaresh"_s, id}, {u"RadifSefaresh"_s, 1}});
            mainDb().insert(u"Res_tblSefareshSub"_s, {{u"R_Sefaresh"_s, id}, {u"RadifSefaresh"_s, 2}});
            mainDb().insert(u"Res_tblPozFact"_s, {{u"R_IdFact"_s, id}, {u"R_NumFact"_s, number}});
            mainDb().insert(u"Res_tblPeyk"_s, {{u"R_IdSefaresh"_s, id}, {u"NumSefaresh"_s, number}});
        }
        mainDb().insert(u"Res_tblGhaza"_s, {{u"CodeGhaza"_s, 1}});
        mainDb().insert(u"Res_tblAnbarSanad"_s, {{u"txtNumberSanad"_s, 1}});
        mainDb().insert(u"Tal_Qarardad"_s, {{u"NumQar"_s, 1}});
        mainDb().insert(u"Res_Printer"_s, {{u"txtNameRep"_s, u"a"_s}});
        mainDb().insert(u"Res_tblMiz"_s, {});
    }
    void TearDown() override
    {
        setYearOrdersDeleter({});
        setOrdersEmptier({});
    }
    int count(const QString &table) const { return mainDb().scalar(u"SELECT COUNT(*) FROM "_s + table).toInt(); }
    int countWhere(const QString &table, const QString &where) const
    {
        return mainDb().scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + where).toInt();
    }
};

TEST_F(DataDeletionTest, YearDeletionTakesTheOrdersWithTheirLinesPaymentsAndTrips)
{
    EXPECT_EQ(DataDeletion(session).run({DeletionOption::DelYear}, 1394), 2 + 4 + 2 + 2);
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 1);
    EXPECT_EQ(countWhere(u"Res_tblSefaresh"_s, u"SaleMali = 1393"_s), 1);
    EXPECT_EQ(count(u"Res_tblSefareshSub"_s), 2);
    EXPECT_EQ(count(u"Res_tblPozFact"_s), 1);
    EXPECT_EQ(count(u"Res_tblPeyk"_s), 1);
    EXPECT_EQ(DataDeletion(session).run({DeletionOption::DelYear}, 0), 0);
}

// Without the order core (a program that never registered the order
// screens) a year's orders are refused, never deleted by hand.
TEST_F(DataDeletionTest, AYearIsNotDeletedWithoutTheOrderCore)
{
    setYearOrdersDeleter({});
    try {
        DataDeletion(session).run({DeletionOption::DelYear}, 1394);
        ADD_FAILURE() << "the year was deleted";
    } catch (const AppError &e) {
        EXPECT_EQ(e.description(), texts::NoYearOrdersDeleter);
    }
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 3);
    EXPECT_EQ(count(u"Res_tblSefareshSub"_s), 6);
}

// The first section is the orders of every year with their lines, card
// payments and courier trips, emptied by the order core in one transaction:
// a failure on the orders themselves leaves their lines, payments and trips.
TEST_F(DataDeletionTest, TheOrderSectionIsEmptiedWholeOrNotAtAll)
{
    const QStringList orderTables{u"Res_tblSefaresh"_s, u"Res_tblSefareshSub"_s, u"Res_tblPozFact"_s, u"Res_tblPeyk"_s};
    if (mainDb().engine() == db::Engine::Postgres) {
        mainDb().exec(u"CREATE FUNCTION refuse_order_delete() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'order is held'; END $$ LANGUAGE plpgsql"_s);
        mainDb().exec(u"CREATE TRIGGER held BEFORE DELETE ON Res_tblSefaresh FOR EACH ROW EXECUTE FUNCTION refuse_order_delete()"_s);
    } else {
        mainDb().exec(u"CREATE TRIGGER held BEFORE DELETE ON Res_tblSefaresh BEGIN SELECT RAISE(ABORT, 'order is held'); END"_s);
    }
    EXPECT_ANY_THROW(DataDeletion(session).run({DeletionOption::Res01}, 0));
    const int before[] = {3, 6, 3, 3};
    for (int i = 0; i < orderTables.size(); ++i)
        EXPECT_EQ(count(orderTables[i]), before[i]) << orderTables[i].toStdString();

    mainDb().exec(u"DROP TRIGGER held"_s + (mainDb().engine() == db::Engine::Postgres ? u" ON Res_tblSefaresh"_s : QString()));
    EXPECT_EQ(DataDeletion(session).run({DeletionOption::Res01}, 0), 3 + 6 + 3 + 3);
    for (const QString &t : orderTables)
        EXPECT_EQ(count(t), 0) << t.toStdString();
    EXPECT_EQ(count(u"Res_tblGhaza"_s), 1);
    EXPECT_EQ(count(u"Res_tblMiz"_s), 1);
}

// Without the order core the order section is refused in Persian, on the
// screen as in the service, before any chosen section is deleted.
TEST_F(DataDeletionTest, TheOrdersAreNotEmptiedWithoutTheOrderCore)
{
    setOrdersEmptier({});
    try {
        DataDeletion(session).run({DeletionOption::Res01, DeletionOption::Res05}, 0);
        ADD_FAILURE() << "the orders were emptied";
    } catch (const AppError &e) {
        EXPECT_EQ(e.description(), texts::NoOrdersEmptier);
    }
    FrmManageData form(session, FrmManageData::Deletion);
    form.optRes01->setChecked(true);
    form.optRes05->setChecked(true);
    messages.clear();
    messages.answerNext(true);
    form.cmdAmaliyat->click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown()[1].kind, ui::Messages::Kind::Error);
    EXPECT_TRUE(messages.lastText().contains(texts::NoOrdersEmptier)) << messages.lastText().toStdString();
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 3);
    EXPECT_EQ(count(u"Res_tblSefareshSub"_s), 6);
    EXPECT_EQ(count(u"Res_tblPeyk"_s), 3);
    EXPECT_EQ(count(u"Res_tblAnbarSanad"_s), 1) << "the section after it is not deleted either";
}

TEST_F(DataDeletionTest, OptionsOfSeveralFramesRunTogether)
{
    EXPECT_GT(DataDeletion(session).run({DeletionOption::Res01, DeletionOption::Res05, DeletionOption::Res10}, 0), 0);
    for (const QString &t : {u"Res_tblSefaresh"_s, u"Res_tblSefareshSub"_s, u"Res_tblPeyk"_s, u"Res_tblPozFact"_s,
                             u"Res_tblAnbarSanad"_s, u"Tal_Qarardad"_s})
        EXPECT_EQ(count(t), 0) << t.toStdString();
    EXPECT_EQ(count(u"Res_tblGhaza"_s), 1);
}

// The customers go with every account kept under their numbers (deposits,
// withdrawals, debts and credits), all in one; while orders or cash-box
// receipts still name one of them nothing goes and the screen says what
// names them. A new customer 2 then starts with nothing of the old one's.
TEST_F(DataDeletionTest, TheCustomersGoWithTheirAccountsOrNotAtAll)
{
    const auto addCustomerWithAccounts = [&] {
        mainDb().insert(u"Res_tblMoshtari"_s, {{u"NumberEshterak"_s, 2}, {u"LastName"_s, u"رضايي"_s}});
        mainDb().insert(u"Res_tblEtebar"_s, {{u"R_CodeMoshtari"_s, 2}, {u"CurVariz"_s, 500000}, {u"SaleMali"_s, 1394}});
        mainDb().insert(u"Res_tblEtebarKasr"_s, {{u"R_CodeMoshtari"_s, 2}, {u"CurKasr"_s, 2000000}, {u"SaleMali"_s, 1394}});
        mainDb().insert(u"Res_tblBedBes"_s, {{u"txtR_CodeMoshtari"_s, 2}, {u"txtCurFactor"_s, 1000}, {u"OptNoe"_s, 1}, {u"chkPardakhtShod"_s, 0}});
    };
    const QStringList accounts{u"Res_tblMoshtari"_s, u"Res_tblEtebar"_s, u"Res_tblEtebarKasr"_s, u"Res_tblBedBes"_s};
    addCustomerWithAccounts();
    mainDb().exec(u"UPDATE Res_tblSefaresh SET CodeMoshtari = 2 WHERE NumberSefaresh = 1"_s);
    mainDb().insert(u"Res_tblVariz"_s, {{u"txtCodeTaraf"_s, 2}, {u"txtCurVariz"_s, 50000}, {u"DelItem"_s, 0}});

    // Through the screen: the refusal names what holds them, and nothing goes.
    FrmManageData form(session, FrmManageData::Deletion);
    form.optRes03->setChecked(true);
    form.cmdAmaliyat->click();
    const QString said = messages.lastText();
    EXPECT_TRUE(said.startsWith(texts::CustomersStillNamed)) << said.toStdString();
    EXPECT_TRUE(said.contains(texts::CustomersNamedByOrders.arg(1))) << said.toStdString();
    EXPECT_TRUE(said.contains(texts::CustomersNamedByReceipts.arg(1))) << said.toStdString();
    for (const QString &t : accounts)
        EXPECT_EQ(count(t), 1) << t.toStdString();

    // A deleted receipt and orders of other numbers hold nothing; the sales
    // deleted, the customers go with all of their accounts.
    mainDb().exec(u"UPDATE Res_tblVariz SET DelItem = 1"_s);
    DataDeletion(session).run({DeletionOption::Res01}, 0);
    mainDb().insert(u"Res_tblSefaresh"_s, {{u"NumberSefaresh"_s, 9}, {u"CodeMoshtari"_s, 1}, {u"SaleMali"_s, 1394}});
    messages.clear();
    form.cmdAmaliyat->click();
    EXPECT_EQ(messages.lastText(), texts::DeleteDone);
    for (const QString &t : accounts)
        EXPECT_EQ(count(t), 0) << t.toStdString();
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 1);
}

TEST_F(DataDeletionTest, FailingOptionIsUndoneWholeAndStopsTheRun)
{
    if (mainDb().engine() == db::Engine::Postgres) {
        mainDb().exec(u"CREATE FUNCTION refuse_delete() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'row is held'; END $$ LANGUAGE plpgsql"_s);
        mainDb().exec(u"CREATE TRIGGER held BEFORE DELETE ON Res_tblMiz FOR EACH ROW EXECUTE FUNCTION refuse_delete()"_s);
    } else {
        mainDb().exec(u"CREATE TRIGGER held BEFORE DELETE ON Res_tblMiz BEGIN SELECT RAISE(ABORT, 'row is held'); END"_s);
    }
    EXPECT_ANY_THROW(DataDeletion(session).run({DeletionOption::Res01, DeletionOption::Res04, DeletionOption::Res10}, 0));
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 0); // ran before the failure
    EXPECT_EQ(count(u"Res_Printer"_s), 1);     // same option as the failure: undone
    EXPECT_EQ(count(u"Tal_Qarardad"_s), 1);    // after the failure: not run
}

TEST_F(DataDeletionTest, NeedsFullAccessToTheManageDataFeature)
{
    // The screen opens at view level (3); deleting needs full access.
    for (int level : {2, 3, 4}) {
        session.access.setLevel(23, level);
        EXPECT_THROW(DataDeletion(session).run({DeletionOption::Res01}, 0), UserRefusal) << level;
        EXPECT_EQ(count(u"Res_tblSefaresh"_s), 3) << level;
    }
    session.access.setLevel(23, 5);
    EXPECT_NO_THROW(DataDeletion(session).run({DeletionOption::Res01}, 0));
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 0);
}

// A user below full access is refused before the warning question is shown
// to him, whatever he chose or typed.
TEST_F(DataDeletionTest, TheScreenRefusesAViewLevelUserBeforeItsWarning)
{
    session.access.setLevel(23, 3);
    const struct {
        const char *name;
        bool year;
        QString typed;
    } cases[] = {{"a section", false, {}}, {"a year", true, u"1394"_s}, {"a year that does not read", true, u"13x4"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FrmManageData form(session, FrmManageData::Deletion);
        (c.year ? form.optDelYear : form.optRes01)->setChecked(true);
        form.cmbYear->setEditText(c.typed);
        messages.clear();
        form.cmdAmaliyat->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_NE(messages.shown()[0].kind, ui::Messages::Kind::Question);
        EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
        EXPECT_EQ(count(u"Res_tblSefaresh"_s), 3);
    }
}

// The year box as a hurried user fills it: a year that does not read is
// refused by the box's name before any question, and nothing is deleted; one
// that reads deletes that year's orders.
TEST_F(DataDeletionTest, TheYearBoxIsReadBeforeTheQuestion)
{
    const QString box = u"سال مالي"_s;
    const struct {
        QString typed;
        QString refusal; // empty: asked, then deleted
        int left;        // orders left afterwards
    } cases[] = {
        {u" 1394abc"_s, reader::texts::notANumber(box), 3},
        {u"1.394"_s, {}, 1}, // a point between groups of three, as an amount reads it
        {u"0.5"_s, reader::texts::fraction(box), 3},
        {u"-10000"_s, reader::texts::negative(box), 3},
        {u"abc"_s, reader::texts::notANumber(box), 3},
        {u"10000"_s, reader::texts::above(box, 9999), 3},
        {u""_s, {}, 3}, // no year: nothing of a year 0 to delete
        {u"۱۳۹۳"_s, {}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        FrmManageData form(session, FrmManageData::Deletion);
        form.optDelYear->setChecked(true);
        form.cmbYear->setEditText(c.typed);
        messages.clear();
        messages.answerNext(true);
        form.cmdAmaliyat->click();
        if (c.refusal.isEmpty()) {
            ASSERT_EQ(messages.count(), 2);
            EXPECT_EQ(messages.shown()[0].kind, ui::Messages::Kind::Question);
        } else {
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.lastText(), c.refusal);
        }
        EXPECT_EQ(count(u"Res_tblSefaresh"_s), c.left);
        // The orders again for the next case.
        mainDb().exec(u"DELETE FROM Res_tblSefaresh"_s);
        for (const auto &[number, year] : {std::pair{1, 1394}, std::pair{2, 1394}, std::pair{3, 1393}})
            mainDb().insert(u"Res_tblSefaresh"_s, {{u"NumberSefaresh"_s, number}, {u"SaleMali"_s, year}});
    }
}

TEST_F(DataDeletionTest, ScreenAsksFirstAndReportsOnlyARealDeletion)
{
    FrmManageData form(session, FrmManageData::Deletion);
    EXPECT_EQ(form.windowTitle(), texts::CaptionDeletion);
    EXPECT_EQ(form.SSTab1->count(), 1);
    EXPECT_EQ(form.SSTab1->tabText(0), texts::TabCleanup);
    // The register's years, the session's own among them.
    ASSERT_EQ(form.cmbYear->count(), 3);
    EXPECT_EQ(form.cmbYear->itemText(0), u"1393"_s);
    EXPECT_EQ(form.cmbYear->itemText(1), u"1394"_s);
    EXPECT_EQ(form.cmbYear->itemText(2), u"1403"_s);
    EXPECT_EQ(form.cmbYear->currentText(), QString());
    EXPECT_FALSE(form.optRes08->isEnabled());

    // Nothing chosen: no question, nothing deleted.
    form.cmdAmaliyat->click();
    EXPECT_EQ(messages.count(), 0);

    // No: nothing deleted, nothing more shown.
    form.optRes01->setChecked(true);
    messages.answerNext(false);
    form.cmdAmaliyat->click();
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.shown()[0].kind, ui::Messages::Kind::Question);
    EXPECT_EQ(messages.shown()[0].text, texts::DeleteQuestion1 + u"\r"_s + texts::DeleteQuestion2);
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 3);

    // Yes with the year 1394 typed in: that year's orders go, with the success message.
    // (a chosen option stays chosen within its frame, so a new form)
    FrmManageData again(session, FrmManageData::Deletion);
    again.optDelYear->setChecked(true);
    again.cmbYear->setEditText(u"1394"_s);
    messages.clear();
    again.cmdAmaliyat->click();
    EXPECT_EQ(messages.lastText(), texts::DeleteDone);
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 1);

    // The same again deletes nothing: it claims no success and says it found nothing.
    messages.clear();
    again.cmdAmaliyat->click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.lastText(), texts::DeleteNothing);
    EXPECT_EQ(count(u"Res_tblSefaresh"_s), 1);
}
