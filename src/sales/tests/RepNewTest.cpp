#include "common/archive/Zip.h"
#include "common/core/Figures.h"
#include "common/testing/Paper.h"
#include "common/core/AppError.h"
#include "common/export/Desktop.h"
#include "common/report/Engine.h"
#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/Screens.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/FrmRepNew.h"
#include "sales/form/FrmReportForosh.h"
#include "sales/layouts/RepNewLayouts.h"
#include "sales/layouts/StaffMealLayouts.h"
#include "sales/tests/SalesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

QString first(const report::Document &d, const char *control)
{
    const QStringList t = d.texts(QString::fromLatin1(control));
    return t.isEmpty() ? QStringLiteral("<none>") : t.first();
}

// A combo box takes the focus itself or through its line edit.
bool hasFocus(QWidget *box)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == box || box->isAncestorOf(f));
}

class RepNewTest : public SalesTest {
protected:
    void SetUp() override
    {
        SalesTest::SetUp();
        session.workingDate = QStringLiteral("1403/02/02");
        // Paid wholly on the welfare terminal, and split over it and two others.
        id6 = order({{lit(u"NumberSefaresh"), 6}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"NumSandogh"), 1},
                     {lit(u"ZamanSefaresh"), txt::kWelfareTerminal}, {lit(u"CurSefaresh"), 250000}, {lit(u"CurTotal"), 250000},
                     {lit(u"CurEtebari"), 250000}, {lit(u"ChkTasvieh"), 1}},
                    {{101, 5, 50000}});
        id7 = order({{lit(u"NumberSefaresh"), 7}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"NumSandogh"), 1},
                     {lit(u"ZamanSefaresh"), QString()}, {lit(u"CurSefaresh"), 150000}, {lit(u"CurTotal"), 150000},
                     {lit(u"CurEtebari"), 150000}, {lit(u"ChkTasvieh"), 1}},
                    {{102, 6, 25000}});
        split(id7, 7, lit(u"اعتباري"), txt::kWelfareTerminal, 100000);
        split(id7, 7, lit(u"اعتباري"), lit(u"پوز ملت"), 40000);
        split(id7, 7, lit(u"اعتباري"), lit(u"پوز سامان"), 10000);
    }
    SalesLayoutInput input(SalesFilterFields f = {})
    {
        if (f.dateFrom.isEmpty()) {
            f.dateFrom = QStringLiteral("1403/02/01");
            f.dateTo = QStringLiteral("1403/02/03");
        }
        f.sort = SortBy::None;
        SalesLayoutInput in;
        in.session = &session;
        in.filter = SalesFilter::build(session, f);
        return in;
    }
    qint64 id6 = 0, id7 = 0;
};

TEST_F(RepNewTest, ActivityReportSplitsEachInvoicesCardMoneyByTerminal)
{
    RepNew01 layout(input());
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    // Invoices 1, 2, 3, 6, 7 of the year; 4 is of 1402, 5 outside the range.
    EXPECT_EQ(d.texts(QStringLiteral("txtNumberSefaresh")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("7")}));
    // Free card: lunch label 40,000; two terminals 50,000 (the cash part not);
    // none; none; two other terminals 50,000. Welfare: 250,000 and 100,000.
    EXPECT_EQ(d.texts(QStringLiteral("txtField9")), (QStringList{QStringLiteral("40,000"), QStringLiteral("0"), QStringLiteral("50,000"),
                                                                 QStringLiteral("0"), QStringLiteral("50,000")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtField28")), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                                                  QStringLiteral("250,000"), QStringLiteral("100,000")}));
    EXPECT_EQ(first(d, "Field18"), QStringLiteral("140,000"));
    EXPECT_EQ(first(d, "Field29"), QStringLiteral("350,000"));
    EXPECT_EQ(first(d, "sumCurTotal"), QStringLiteral("615,000"));
    EXPECT_EQ(first(d, "txtCode"), QStringLiteral("1"));
    EXPECT_EQ(first(d, "Label44"), txt::kRepNew1);
    // The card summary counts each listed invoice once.
    EXPECT_EQ(d.texts(QStringLiteral("lblPoz1")), QStringList{lit(u"رفاهي")});
    EXPECT_EQ(first(d, "lblCurPoz1"), QStringLiteral("350,000"));
}

TEST_F(RepNewTest, ActivityReportWithACustomerTypeAndItsExport)
{
    SalesFilterFields f;
    f.customerType = QStringLiteral("VIP");
    RepNew01 typed(input(f));
    const report::Document d = report::run(typed);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("txtNumberSefaresh")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(first(d, "Label44"), lit(u" گزارش فروش  - VIP"));

    // The export lays the preview's rows out one line each, seventeen columns.
    RepNew01 exported(input(f), true);
    const report::Document x = report::run(exported);
    tarvelo::fixture::expectReadsOnPaper(x);
    EXPECT_EQ(x.texts(QStringLiteral("txtNumberSefaresh")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(first(x, "Label44"), txt::kRepNew1);
    EXPECT_EQ(x.texts(QStringLiteral("Field18")), QStringList{});
    int headings = 0;
    for (const auto &item : x.pages[0].items)
        if (item.control.startsWith(u'h'))
            ++headings;
    EXPECT_EQ(headings, 17);
}

TEST_F(RepNewTest, ProfitReportPerItemByCostPrice)
{
    mainDb().exec(QStringLiteral("UPDATE Res_tblGhaza SET CurTamam = 30000 WHERE CodeGhaza = 101"));
    // A line of an item since taken off the menu is left out.
    order({{lit(u"NumberSefaresh"), 8}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}}, {{999, 3, 1000}});
    struct Item {
        QString quantity, price, result;
        bool operator==(const Item &) const = default;
    };
    struct Case {
        const char *from, *to;
        Item kebab, drink;
        QString total, resultTotal;
    };
    // Kebab (101, cost 30,000) sells 2x40,000 1x40,000 1x45,000 5x50,000 in the range, the
    // latest line at 50,000; the drink (cost 0) 9.5 (shown as stored) for 225,000, the latest at 25,000.
    const QVector<Case> cases = {
        {"1403/02/01", "1403/02/03", {QStringLiteral("9"), QStringLiteral("50,000"), QStringLiteral("145,000")},
         {QStringLiteral("9.5"), QStringLiteral("25,000"), QStringLiteral("225,000")}, QStringLiteral("640,000"),
         QStringLiteral("370,000")},
        // One date missing: every line of every year (invoice 5 adds 1x9,000 of kebab).
        {"1403/02/01", "", {QStringLiteral("10"), QStringLiteral("50,000"), QStringLiteral("124,000")},
         {QStringLiteral("9.5"), QStringLiteral("25,000"), QStringLiteral("225,000")}, QStringLiteral("649,000"),
         QStringLiteral("349,000")},
    };
    for (const Case &c : cases) {
        RepNew07 layout(session, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        const report::Document d = report::run(layout);
        tarvelo::fixture::expectReadsOnPaper(d);
        const QStringList names = d.texts(QStringLiteral("Field21"));
        ASSERT_EQ(names.size(), 2) << c.to;
        // Items come by name; the order of two Persian names is the database's collation.
        QMap<QString, Item> items;
        for (int i = 0; i < names.size(); ++i)
            items[names[i]] = {d.texts(QStringLiteral("Field22"))[i], d.texts(QStringLiteral("Field34"))[i],
                               d.texts(QStringLiteral("txtSobsid"))[i]};
        EXPECT_TRUE(items.value(lit(u"کباب")) == c.kebab) << c.to;
        const Item drink = items.value(lit(u"نوشابه"));
        EXPECT_TRUE(drink == c.drink) << c.to << " " << drink.quantity.toStdString() << " " << drink.price.toStdString() << " "
                                      << drink.result.toStdString();
        EXPECT_EQ(first(d, "Field38"), c.total) << c.to;
        EXPECT_EQ(first(d, "txtSobsidSum"), c.resultTotal) << c.to;
    }
    RepNew07 noDates(session, QString(), QString());
    EXPECT_EQ(first(report::run(noDates), "Field31"), QString());
}

TEST_F(RepNewTest, StaffMealReportSidesAndTotals)
{
    // Dish 103 is a hall dish: its guest quantity has no column but is counted,
    // as its amount (48,000) holds the guest lines.
    order({{lit(u"NumberSefaresh"), 9}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 10}},
          {{103, 2, 10000, 1}, {103, 4, 5000, 2}, {103, 1, 8000, 3}});
    session.access.setLevel(kSalesFeature, 3);
    const auto rows = StaffMealTable(session).fill(QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    RptForoshKarmandi layout(session, rows, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("Field4")), (QStringList{lit(u"کباب"), lit(u"پنهان"), lit(u"نوشابه")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtTK")), (QStringList{QString(), QStringLiteral("2"), QString()}));
    EXPECT_EQ(d.texts(QStringLiteral("txtTT")), (QStringList{QString(), QStringLiteral("7"), QString()}));
    EXPECT_EQ(d.texts(QStringLiteral("txtCurT")), (QStringList{QString(), QStringLiteral("48,000"), QString()}));
    // The running amount is per side: kebab 415,000, then the hall dish, then the drink.
    EXPECT_EQ(d.texts(QStringLiteral("txtCurTT")),
              (QStringList{QStringLiteral("415,000"), QStringLiteral("48,000"), QStringLiteral("640,000")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtRK")).at(0), QStringLiteral("8"));
    EXPECT_EQ(d.texts(QStringLiteral("txtRMR")).at(0), QStringLiteral("40,000"));
    EXPECT_EQ(first(d, "txtTKSum"), QStringLiteral("2"));
    EXPECT_EQ(first(d, "Field39"), QStringLiteral("20,000"));
    EXPECT_EQ(first(d, "txtTTSum"), QStringLiteral("7"));
    EXPECT_EQ(first(d, "txtCurRSum"), QStringLiteral("640,000"));
    EXPECT_EQ(first(d, "txtCurTTSum"), QStringLiteral("688,000"));
    EXPECT_EQ(first(d, "Field31"), QStringLiteral("1403/02/01"));

    RptForoshKarmandi empty(session, {}, QStringLiteral("1400/01/01"), QStringLiteral("1400/01/01"));
    const report::Document e = report::run(empty);
    tarvelo::fixture::expectReadsOnPaper(e);
    EXPECT_EQ(first(e, "txtRKSum"), QString());
    EXPECT_EQ(first(e, "txtTTTSum"), QStringLiteral("0"));
    EXPECT_EQ(first(e, "txtCurTTSum"), QStringLiteral("0"));
}

TEST_F(RepNewTest, StaffMealTotalsByCustomerGroup)
{
    // Customer 1's lines count at every price: free in its own cell, staff and
    // guest in the two cells beside it, so the totals count every line.
    order({{lit(u"NumberSefaresh"), 10}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 1}},
          {{101, 3, 1000, 3}, {101, 7, 1000, 1}});
    order({{lit(u"NumberSefaresh"), 11}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), 10}},
          {{102, 2, 1000, 1}, {102, 4, 1000, 4}});
    // A dish kept out of the reports counts nowhere.
    mainDb().exec(QStringLiteral("UPDATE Res_tblGhaza SET chkNoRep = 1 WHERE CodeGhaza = 103"));
    order({{lit(u"NumberSefaresh"), 12}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}}, {{103, 50, 1000, 1}});
    RepKarmandiTotal layout(session, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    // Restaurant (customers other than 1 and 10, none included): staff price 8 kebabs and 9.5 drinks.
    EXPECT_EQ(first(d, "Label6"), QStringLiteral("17.5"));
    EXPECT_EQ(first(d, "Label7"), QStringLiteral("1"));
    EXPECT_EQ(first(d, "Label8"), QString());
    EXPECT_EQ(first(d, "Label11"), QStringLiteral("2"));
    EXPECT_EQ(first(d, "Label12"), QString());
    EXPECT_EQ(first(d, "Label9"), QStringLiteral("3"));
    EXPECT_EQ(first(d, "Label14"), QStringLiteral("7"));
    EXPECT_EQ(first(d, "Label15"), QString());
    EXPECT_EQ(first(d, "Label18"), QStringLiteral("26.5"));
    EXPECT_EQ(first(d, "Label19"), QStringLiteral("1"));
    EXPECT_EQ(first(d, "Label17"), QStringLiteral("3"));
}

// Each group's order at a thousand lines of the longest quantity a line
// takes in every price column: each cell and total whole, as stored.
TEST_F(RepNewTest, StaffMealTotalsHoldTheirLongestFigures)
{
    const double most = figures::longestValue(figures::Kind::LineQuantity);
    int number = 20;
    for (const int customer : {700, 1, 10}) {
        const qint64 id = order({{lit(u"NumberSefaresh"), ++number}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"CodeMoshtari"), customer}}, {});
        mainDb().exec(lit(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                          "INSERT INTO Res_tblSefareshSub (R_Sefaresh, RadifSefaresh, R_CodeGhaza, NameGhaza, TedadSefaresh, MablaghVahesd, "
                          "MablaghCol, ValNoeCur) SELECT CAST(? AS INTEGER), i, 101, 'x', CAST(? AS DOUBLE PRECISION), 0, 0, 1 + i % 3 FROM n"),
                      {id, most});
    }
    RepKarmandiTotal layout(session, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectFiguresWholeOnPaper(d);
    // A thousand lines a column: the restaurant's free column holds the thousand alone, added up as
    // the quantities are, not as the last binary place of their sum has it (999998.999999981).
    EXPECT_EQ(first(d, "Label8"), QStringLiteral("999999"));
}

class FrmRepNewTest : public RepNewTest {};

TEST_F(FrmRepNewTest, ChooserShowsEachReportsBoxesAndOpensItsLayout)
{
    session.access.setLevel(kSalesFeature, 3);
    report::RecordingViewer viewer;
    frmRepNew form(session);
    form.show();
    int rowsHeight = 0;
    for (int r = 0; r < form.GridRep->rowCount(); ++r)
        rowsHeight += form.GridRep->rowHeight(r);
    EXPECT_GE(form.GridRep->viewport()->height(), rowsHeight) << "every report of the list in view";
    EXPECT_TRUE(form.txtRepDateAz->isHidden());
    EXPECT_TRUE(form.cmdView->isHidden());
    // Rows 2 to 5 have no layout; the reservation row waits for its own.
    for (int r : {1, 2, 3, 4, 5})
        EXPECT_FALSE(form.GridRep->item(r, 2)->flags() & Qt::ItemIsEnabled) << r;
    form.chooseReport(3);
    EXPECT_TRUE(form.cmdView->isHidden());

    form.chooseReport(6); // row "7"
    EXPECT_EQ(form.chosenReport(), QStringLiteral("7"));
    EXPECT_EQ(form.txtRepDateAz->text(), QStringLiteral("1403/02/02"));
    EXPECT_TRUE(form.cmbRepCodeMoshtari->isHidden());
    EXPECT_TRUE(form.cmdRepReport->isHidden());
    form.cmdView->click();
    EXPECT_FALSE(form.cmdRepReport->isHidden());
    form.txtRepDateAz->setText(QStringLiteral("1403/02/01")); // a changed box hides the show button
    EXPECT_TRUE(form.cmdRepReport->isHidden());
    form.cmdView->click();
    form.cmdRepReport->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("Field21")).size(), 2);

    // Row "1": the dates already typed stay; a customer number in Persian digits.
    form.txtRepDateTa->setText(QStringLiteral("1403/02/03"));
    form.chooseReport(0);
    EXPECT_EQ(form.txtRepDateAz->text(), QStringLiteral("1403/02/01"));
    EXPECT_FALSE(form.cmbRepCodeMoshtari->isHidden());
    form.cmbRepCodeMoshtari->setText(QStringLiteral("۵۰۰"));
    form.cmdView->click();
    form.cmdRepReport->click();
    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_EQ(viewer.shown[1].texts(QStringLiteral("txtNumberSefaresh")), QStringList{QStringLiteral("1")});
    ASSERT_EQ(viewer.buttons[1].size(), 1);
    EXPECT_EQ(viewer.buttons[1][0].caption, txt::kPreviewExcel);
}

TEST_F(FrmRepNewTest, BelowViewLevelTheFormIsRefused)
{
    session.access.setLevel(kSalesFeature, 2);
    EXPECT_THROW(frmRepNew form(session), UserRefusal);
    registerScreens();
    EXPECT_TRUE(ui::ScreenRegistry::instance().has(QStringLiteral("frmRepNew")));
}

TEST_F(FrmRepNewTest, EnterMovesToTheNextReachableBoxOnly)
{
    FrmReportForosh form(session, 2);
    form.show();
    QApplication::setActiveWindow(&form);
    form.cmbRepCodeMahal->setFocus();
    QTest::keyClick(form.cmbRepCodeMahal, Qt::Key_Return); // the combo box holds the focus
    EXPECT_TRUE(hasFocus(form.cmbRepCodeMoshtari));
    // In item mode the name box is disabled: the focus stays.
    form.chkRepKalaSale->click();
    form.cmbRepCodeMoshtari->setFocus();
    QTest::keyClick(form.cmbRepCodeMoshtari, Qt::Key_Return);
    EXPECT_TRUE(hasFocus(form.cmbRepCodeMoshtari));
    // An empty goods code empties the name; Enter never presses a button.
    form.cmbRepNameKala->setEditText(lit(u"کباب"));
    form.cmbRepCodeKala->setFocus();
    const int shown = messages.count();
    QTest::keyClick(form.cmbRepCodeKala, Qt::Key_Return);
    EXPECT_EQ(form.cmbRepNameKala->currentText(), QString());
    form.chkRepKalaSale->click();
    form.txtRepTedad->setFocus();
    QTest::keyClick(form.txtRepTedad, Qt::Key_Return);
    EXPECT_TRUE(hasFocus(form.txtRepTedad));
    EXPECT_EQ(messages.count(), shown);
}

} // namespace

namespace {

// The sales report closed with the program while it shows a list and a
// customer code stands typed in its box: the box's focus-out, sent while Qt's
// dialog destructor hides it, finds the lookup and the list's reset of a
// screen whose members are gone, and runs neither.
TEST_F(FrmRepNewTest, TheReportDeletedWhileShownWithACustomerTypedRunsNothingOfIt)
{
    registerScreens();
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmReportForosh"), session, nullptr, 2));
    auto *form = dynamic_cast<FrmReportForosh *>(w.get());
    ASSERT_TRUE(form);
    form->show();
    QApplication::setActiveWindow(form);
    form->txtRepDateAz->setText(lit(u"1403/01/01"));
    form->txtRepDateTa->setText(lit(u"1403/12/29"));
    form->runFilter();
    ASSERT_TRUE(form->GridRepReport->isVisible());
    form->cmbRepCodeMoshtari->setFocus();
    QTest::keyClicks(form->cmbRepCodeMoshtari, lit(u"500"));
    ASSERT_TRUE(hasFocus(form->cmbRepCodeMoshtari));
    int looked = 0;
    QObject::connect(form->cmbRepNameMoshtari, &QComboBox::editTextChanged, [&looked] { ++looked; });
    w.reset();
    EXPECT_EQ(looked, 0);
}

TEST_F(FrmRepNewTest, ReservationRowOpensItsLayoutByNameWithTheBoxesValues)
{
    session.access.setLevel(kSalesFeature, 3);
    QVariantMap handed;
    ui::ScreenRegistry::instance().add(QStringLiteral("RepNewRezerv01"), [&handed](QWidget *parent, const QVariant &mode, Session &) {
        handed = mode.toMap();
        return new QWidget(parent);
    });
    frmRepNew form(session);
    form.show();
    EXPECT_TRUE(form.GridRep->item(5, 2)->flags() & Qt::ItemIsEnabled); // registered: usable
    form.chooseReport(5);
    EXPECT_EQ(form.chosenReport(), QStringLiteral("6"));
    form.cmbRepCodeMoshtari->setText(QStringLiteral("12ab"));
    form.cmbSelect->setCurrentIndex(1);
    form.cmdView->click();
    form.cmdRepReport->click();
    EXPECT_EQ(handed.value(QStringLiteral("DateFrom")).toString(), form.txtRepDateAz->text());
    EXPECT_EQ(handed.value(QStringLiteral("CustomerCode")).toString(), QStringLiteral("12ab"));
    EXPECT_EQ(handed.value(QStringLiteral("Grouping")).toString(), txt::kGroupByCustomer);
    EXPECT_EQ(handed.value(QStringLiteral("Sort")).toString(), txt::kSortDateName);
}

} // namespace
