#include "common/maintenance/Texts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Figures.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/maintenance/changelog/FrmViewLog.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/report/Output.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/Grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace Qt::StringLiterals;

class FrmViewLogTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        registerMigrations();
        open({db::Role::Main, db::Role::Security, db::Role::Log});
        session.workingDate = u"1403/01/05"_s;
        session.restaurantName = u"رستوران نمونه"_s;
        for (const QString &u : {u"زهرا"_s, u"O'Neil"_s, u"احمد"_s})
            database(db::Role::Security).insert(u"UserMaster"_s, {{u"UserNameSecu"_s, u}});
        // Invoice 12 edited twice, invoice 7 deleted, one copy of another day.
        const qint64 a = copy(12, u"1403/01/05"_s, u"احمد"_s, 250000);
        line(a, 1, u"كباب"_s, 2, 12500, u" كالا اضافه شده"_s);
        line(a, 2, u"دوغ"_s, 1, 5000, u" كالا حذف شده"_s);
        const qint64 b = copy(12, u"1403/01/05"_s, u"احمد"_s, 260000);
        line(b, 1, u"كباب"_s, 3, 12500, u" تعداد اضافه شده"_s);
        const qint64 c = copy(7, u"1403/01/05"_s, u"O'Neil"_s, 90000);
        line(c, 1, u"چاي"_s, 1, 90000, u" فاكتور كلاً حذف شده"_s);
        copy(3, u"1403/01/04"_s, u"احمد"_s, 1);
        ids = {a, b, c};
    }
    qint64 copy(int number, const QString &date, const QString &user, double amount)
    {
        return database(db::Role::Log).insert(u"Res_tblSefaresh"_s, {{u"NumberSefaresh"_s, number}, {u"DateSefaresh"_s, date},
                                                                       {u"SefareshGirandeh"_s, user}, {u"CurTotal"_s, amount},
                                                                       {u"NameMoshtari"_s, u"مشتري"_s}, {u"CodeMoshtari"_s, 44}},
                                              u"IdSefaresh"_s);
    }
    void line(qint64 copy, int row, const QString &name, double count, double price, const QString &note)
    {
        database(db::Role::Log).insert(u"Res_tblSefareshSub"_s, {{u"R_Sefaresh"_s, copy}, {u"RadifSefaresh"_s, row},
                                                                  {u"NameGhaza"_s, name}, {u"TedadSefaresh"_s, count},
                                                                  {u"MablaghVahesd"_s, price}, {u"MablaghCol"_s, count * price},
                                                                  {u"DescSefareshSub"_s, note}});
    }
    QList<int> numbers(QTableWidget *grid)
    {
        QList<int> out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << ui::gridValue(grid, r, u"NumberSefaresh"_s).toInt();
        return out;
    }
    // What the print button shows for `user`'s copies of the working date.
    report::Document printedFor(const QString &user)
    {
        report::RecordingViewer viewer;
        FrmViewLog form(session);
        form.txtUserName->setEditText(user);
        form.cmdPrint->click();
        EXPECT_EQ(viewer.shown.size(), 1);
        return viewer.shown.value(0);
    }
    QVector<qint64> ids;
};

TEST_F(FrmViewLogTest, OpensOnTheWorkingDateWithEveryUserAndNothingListed)
{
    FrmViewLog form(session);
    EXPECT_EQ(form.txtDateLog->text(), u"1403/01/05"_s);
    EXPECT_EQ(form.txtUserName->count(), session.security().scalar(u"SELECT COUNT(*) FROM UserMaster"_s).toInt());
    EXPECT_LT(form.txtUserName->findText(u"احمد"_s), form.txtUserName->findText(u"زهرا"_s));
    EXPECT_EQ(form.txtUserName->currentText(), QString());
    EXPECT_EQ(form.GridMaster->rowCount(), 0);
}

TEST_F(FrmViewLogTest, ListsTheCopiesOfTheOrdersDateForOneOrEveryUser)
{
    FrmViewLog form(session);
    form.cmdRefresh->click();
    EXPECT_EQ(numbers(form.GridMaster), (QList<int>{7, 12, 12}));

    form.txtUserName->setCurrentIndex(form.txtUserName->findText(u"O'Neil"_s));
    emit form.txtUserName->activated(form.txtUserName->currentIndex());
    EXPECT_EQ(numbers(form.GridMaster), QList<int>{7});

    // A day without copies: the message, and the grid keeps what it showed.
    form.txtDateLog->setText(u"1403/01/06"_s);
    form.cmdRefresh->click();
    EXPECT_EQ(messages.lastText(), texts::NoRecordsForDate);
    EXPECT_EQ(numbers(form.GridMaster), QList<int>{7});
}

TEST_F(FrmViewLogTest, ClickingACopyListsExactlyItsLines)
{
    FrmViewLog form(session);
    form.cmdRefresh->click();
    // Rows: 7, then the two copies of 12 in the order they were logged.
    form.GridMaster->setCurrentCell(1, 1);
    form.GridMaster_Click();
    ASSERT_EQ(form.GrisMasterSub->rowCount(), 2);
    EXPECT_EQ(ui::gridValue(form.GrisMasterSub, 0, u"DescSefareshSub"_s).toString(), u" كالا اضافه شده"_s);
    EXPECT_EQ(ui::gridValue(form.GrisMasterSub, 1, u"RadifSefaresh"_s).toInt(), 2);
    form.GridMaster->setCurrentCell(2, 1);
    form.GridMaster_Click();
    ASSERT_EQ(form.GrisMasterSub->rowCount(), 1);
    EXPECT_EQ(ui::gridValue(form.GrisMasterSub, 0, u"TedadSefaresh"_s).toInt(), 3);
}

TEST_F(FrmViewLogTest, PrintoutUsesTheBoxesAsTheyStandWithOneGroupPerCopy)
{
    const report::Document doc = printedFor(u"احمد"_s);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.text(u"lblName"_s), u"رستوران نمونه"_s);
    EXPECT_EQ(doc.bandsOf(u"GroupHeader1"_s).size(), 2);
    EXPECT_EQ(doc.texts(u"lblNumFact"_s), (QStringList{u"12"_s, u"12"_s}));
    EXPECT_EQ(doc.texts(u"txtCurVahed"_s), (QStringList{u"12,500"_s, u"5,000"_s, u"12,500"_s}));
    EXPECT_EQ(doc.texts(u"txtCurCol"_s).first(), u"25,000"_s);
}

// A date that is no day is refused naming the box, not answered "no
// records"; a date typed unpadded finds its day's copies.
TEST_F(FrmViewLogTest, ADateThatIsNoDayIsRefusedNamingTheBox)
{
    FrmViewLog form(session);
    form.txtDateLog->clear();
    QTest::keyClicks(form.txtDateLog, u"1405/13/40"_s);
    messages.clear();
    form.cmdRefresh->click();
    EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(texts::Date));
    EXPECT_EQ(form.GridMaster->rowCount(), 0);
    form.txtDateLog->clear();
    QTest::keyClicks(form.txtDateLog, u"1403/1/5"_s);
    form.cmdRefresh->click();
    EXPECT_EQ(numbers(form.GridMaster), (QList<int>{7, 12, 12}));
}

// A copy of an order numbered as high as an order number runs, for a
// customer numbered as high, with lines at the longest quantity, unit price
// and amount: each figure of the printout whole and apart.
TEST_F(FrmViewLogTest, PrintoutHoldsItsLongestFigures)
{
    using figures::Kind;
    // The order numbered as high as a Long runs, its customer's code as the
    // register's box takes it; the user's, the customer's, the dishes' and
    // the restaurant's names as long as their columns take.
    const qint64 most = qint64(figures::longestValue(Kind::Long)), customer = fields::longestNumber(fields::Kind::CustomerCode);
    const QString user = fixture::longestWords(u"Res_tblSefaresh"_s, u"SefareshGirandeh"_s, 0, db::Role::Log);
    session.restaurantName = fields::longestWords(255);
    const qint64 copied = copy(1, u"1403/01/05"_s, user, figures::longestValue(Kind::Total));
    database(db::Role::Log).exec(u"UPDATE Res_tblSefaresh SET NumberSefaresh = ?, CodeMoshtari = ?, NameMoshtari = ? WHERE IdSefaresh = ?"_s,
                                 {most, customer, fixture::longestWords(u"Res_tblSefaresh"_s, u"NameMoshtari"_s, 11, db::Role::Log), copied});
    for (int row = 1; row <= 3; ++row)
        line(copied, row, fixture::longestWords(u"Res_tblSefareshSub"_s, u"NameGhaza"_s, 5 * row, db::Role::Log), figures::longestValue(Kind::LineQuantity),
             figures::longestValue(Kind::Price), u" تعداد اضافه شده"_s);
    // A line's amount at most the longest amount, whatever its quantity times its price.
    database(db::Role::Log).exec(u"UPDATE Res_tblSefareshSub SET MablaghCol = ? WHERE R_Sefaresh = ?"_s, {figures::longestValue(Kind::Total), copied});
    const report::Document doc = printedFor(user);
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    EXPECT_EQ(doc.texts(u"lblNumFact"_s), QStringList{QString::number(most)});
    EXPECT_EQ(doc.texts(u"lblCodeMoshtari"_s), QStringList{QString::number(customer)});
    for (const Kind kind : {Kind::LineQuantity, Kind::Price, Kind::Total})
        EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(kind))) << figures::longestText(kind).toStdString();
}
