#include "hall/core/SupplyContracts.h"
#include "common/testing/Typing.h"
#include "common/text/Literal.h"
#include "hall/reservations/frmRezerv.h"
#include "hall/supply/FrmGharardadNew.h"
#include "hall/tests/HallTestBase.h"

#include "cash/ui/Pickers.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/ui/Screens.h"
#include "menu/common/FoodPickPanel.h"

#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

// The pick panel, its list, its boxes and its add button lie inside the
// form's window, shown.
void expectInsideWindow(const QWidget &form, const menu::FoodPickPanel &panel)
{
    const std::initializer_list<const QWidget *> parts = {&panel, panel.GridView, panel.txtNumber, panel.txtDesc, panel.cmdAddItem, panel.cmdClose};
    for (const QWidget *w : parts) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
        const QRect at(w->mapTo(&form, QPoint(0, 0)), w->size());
        EXPECT_TRUE(form.rect().contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        EXPECT_GT(at.width(), 0);
    }
}

class SupplyContractsTest : public tests::HallTest {
protected:
    SupplyContract draft() const
    {
        SupplyContract c;
        c.from = lit(u"1403/01/01");
        c.to = lit(u"1403/12/29");
        c.name = lit(u"شركت نمونه");
        c.customerCode = 17;
        c.lines = {{5, lit(u"چلو كباب"), lit(u"10"), lit(u"1,500,000"), lit(u"نهار"), lit(u"شنبه"), {}}, {3, lit(u"جوجه"), lit(u"4"), lit(u"900000"), {}, {}, {}}};
        return c;
    }
    static QString refusalOf(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const UserRefusal &e) {
            return e.text();
        }
        return {};
    }
};

TEST_F(SupplyContractsTest, SaveNumbersInsideTheTransactionAndRewritesLines)
{
    SupplyContractService service(session);
    SupplyContract a = draft();
    const db::Loaded aAt = service.insert(a);
    EXPECT_EQ(a.number, 1);
    const auto lines = service.lines(1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].name, lit(u"جوجه"));
    EXPECT_EQ(lines[1].price, lit(u"1,500,000")); // the grouped text reads whole, and shows grouped
    // Two workstations get two numbers.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    SupplyContract b = draft(), c = draft();
    SupplyContractService(other).insert(b);
    const db::Loaded cAt = service.insert(c);
    EXPECT_NE(b.number, c.number);
    // An edit that closes the contract takes it off the running list; its lines are rewritten.
    a.closed = true;
    a.lines = {{9, lit(u"ماهي"), lit(u"1"), lit(u"50"), {}, {}, {}}};
    service.update(a, aAt);
    EXPECT_EQ(service.lines(1).size(), 1);
    EXPECT_EQ(service.running().size(), 2);
    service.remove(c.number, cAt);
    EXPECT_EQ(count(lit(u"Res_tblGharardadSub")), 3);
}

TEST_F(SupplyContractsTest, RefusalsInOrderWriteNothing)
{
    SupplyContractService service(session);
    const std::pair<std::function<void(SupplyContract &)>, const char *> cases[] = {
        {[](SupplyContract &c) { c.from.clear(); }, "تاريخ شروع قرارداد مورد نظر را تعيين نماييد"},
        {[](SupplyContract &c) { c.to.clear(); }, "تاريخ پايان قرارداد مورد نظر را تعيين نماييد"},
        // A wrong date is refused naming its box.
        {[](SupplyContract &c) { c.from = lit(u"abcd"); }, "از تاريخ وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد"},
        {[](SupplyContract &c) { c.from = lit(u"1405/13/40"); }, "از تاريخ وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد"},
        {[](SupplyContract &c) { c.to = lit(u"9999/99/99"); }, "تا تاريخ وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد"},
        {[](SupplyContract &c) { c.to = lit(u"1404/12/30"); }, "تا تاريخ وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد"}, // 1404 is no leap year
        {[](SupplyContract &c) { c.from = lit(u"1403/06/01"), c.to = lit(u"1403/05/31"); }, "تاريخ پايان قرارداد نمي تواند قبل از تاريخ شروع آن باشد"},
        {[](SupplyContract &c) { c.closed = true; }, "قرارداد جديد نبايد تيک مربوط به گزينه قرارداد خاتمه يافته را داشته باشد"},
        {[](SupplyContract &c) { c.name.clear(); }, "شرکت و يا نوع مشتري مورد نظر را تعيين نماييد"},
        {[](SupplyContract &c) { c.hour = lit(u"12:60"); }, "فرمت ساعت تحويل صحيح نمي باشد. لطفاً مانند نمونه ارايه شده وارد نماييد"},
        {[](SupplyContract &c) { c.lines[0].price = lit(u"abc"); }, "تعداد و قيمت هر رديف بايد عدد باشد"},
        // Digits before a typo are no number either, nor is a sign.
        {[](SupplyContract &c) { c.lines[0].count = lit(u"12ab"); }, "تعداد و قيمت هر رديف بايد عدد باشد"},
        {[](SupplyContract &c) { c.lines[1].price = lit(u"250000abc"); }, "تعداد و قيمت هر رديف بايد عدد باشد"},
        {[](SupplyContract &c) { c.lines[1].price = lit(u"-250000"); }, "تعداد و قيمت هر رديف بايد عدد باشد"},
        {[](SupplyContract &c) { c.lines[1].count = lit(u"9e+05"); }, "تعداد و قيمت هر رديف بايد عدد باشد"},
        {[](SupplyContract &c) { c.lines.clear(); }, "هيچ غذايي براي قرارداد انتخاب نشده است"},
    };
    for (const auto &[change, text] : cases) {
        SupplyContract c = draft();
        change(c);
        EXPECT_EQ(refusalOf([&] { service.insert(c); }), QString::fromUtf8(text));
    }
    EXPECT_EQ(count(lit(u"Res_tblGharardad")), 0);
    // A type alone will do, and 24:59 is an hour.
    SupplyContract typed = draft();
    typed.name.clear();
    typed.customerCode = 0;
    typed.customerType = lit(u"اداري");
    typed.hour = lit(u"24:59");
    typed.from = lit(u"1403/9/5"); // stored whole, so the lists sort and compare it
    std::optional<db::Loaded> typedAt;
    EXPECT_NO_THROW(typedAt = service.insert(typed));
    EXPECT_EQ(service.load(typed.number)->from, lit(u"1403/09/05"));
    // An edited contract emptied of its dishes is refused like a new one, and keeps its lines.
    typed.lines = {{0, {}, {}, {}, {}, {}, {}}};
    EXPECT_EQ(refusalOf([&] { service.update(typed, *typedAt); }), lit(u"هيچ غذايي براي قرارداد انتخاب نشده است"));
    EXPECT_EQ(service.lines(typed.number).size(), 2);
}

// A wrong day in either date box is refused naming the box when it is left
// and again at the save; nothing is stored.
TEST_F(SupplyContractsTest, AWrongDateIsRefusedNamingItsBoxInTheBoxAndAtTheSave)
{
    FrmGharardadNew form(session);
    form.cmdNew->click();
    form.cmdDateTolid->click();
    form.cmdTaDateGharardad->click();
    const std::pair<QLineEdit *, const char *> boxes[] = {{form.AzDateGharardad, "از تاريخ"}, {form.TaDateGharardad, "تا تاريخ"}};
    for (const auto &[box, name] : boxes) {
        SCOPED_TRACE(name);
        const QString good = box->text(), refusal = QString::fromUtf8(name) + lit(u" وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد");
        box->clear();
        box->insert(lit(u"1405/13/40"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
        EXPECT_EQ(messages.lastText(), refusal);
        box->setText(lit(u"1405/13/40"));
        form.cmdSave->click();
        EXPECT_EQ(messages.lastText(), refusal);
        box->setText(good);
    }
    EXPECT_EQ(count(lit(u"Res_tblGharardad")), 0);
}

TEST_F(SupplyContractsTest, FormRecordsAContractAsAUserDoes)
{
    // A price whose shortest text is an exponent ("9e+05").
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"جوجه كباب")}, {lit(u"MablaghGhaza"), 900000}});
    cash::setCustomerPicker([](QWidget *) { return cash::PickedCustomer{17, lit(u"شركت نمونه")}; });
    FrmGharardadNew form(session);
    EXPECT_EQ(form.FraList->lblNumber->text(), QStringLiteral("تعداد"));
    EXPECT_TRUE(form.cmdNew->isEnabled());
    EXPECT_FALSE(form.cmdEdit->isEnabled());
    form.cmdNew->click();
    form.cmdDateTolid->click();
    form.cmdTaDateGharardad->click();
    form.cmdNameMoshtar->click();
    EXPECT_EQ(form.CodeMoshtari->text(), lit(u"17"));
    form.cmdAddGhaza->click();
    ASSERT_GE(form.FraList->GridView->rowCount(), 1);
    fixture::clickRow(form.FraList->GridView, 0, 1);
    EXPECT_EQ(form.FraList->GridView->item(0, 2)->text(), lit(u"900,000"));
    EXPECT_EQ(form.txtCur->text(), lit(u"900,000"));
    form.txtCur->clear();
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(messages.lastText(), lit(u"قيمت تعيين نشده است"));
    // A typo in the price is said, not added as the digits before it.
    form.txtCur->setText(lit(u"12abc"));
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(messages.lastText(), reader::texts::notANumber(lit(u"قيمت")));
    EXPECT_EQ(form.GridSub->rowCount(), 0);
    form.txtCur->setText(lit(u"200000"));
    form.FraList->cmdAddItem->click();
    ASSERT_EQ(form.GridSub->rowCount(), 1);
    // The offered price taken as it stands.
    fixture::clickRow(form.FraList->GridView, 0, 1);
    form.FraList->cmdAddItem->click();
    ASSERT_EQ(form.GridSub->rowCount(), 2);
    form.cmdSave->click();
    EXPECT_FALSE(form.editing());
    EXPECT_EQ(form.shownNumber(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT SUM(GheymatGhaza) FROM Res_tblGharardadSub")).toDouble(), 200000 + 900000);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CodeMoshtari FROM Res_tblGharardad")).toInt(), 17);
    cash::setCustomerPicker({});
}

// A supply line's count is portions and its price a menu price: a barcode
// read into either is refused by the save naming it, the largest is taken.
TEST_F(SupplyContractsTest, ALinesCountAndPriceTakeAtMostTheirLargest)
{
    SupplyContractService service(session);
    const double portions = figures::largest(figures::Kind::HallQuantity), price = figures::largest(figures::Kind::Price);
    const struct {
        const char *count, *price;
        QString refusal;
    } cases[] = {{"6260100012345", "1000", reader::texts::above(lit(u"تعداد"), portions)},
                 {"100000", "1000", reader::texts::above(lit(u"تعداد"), portions)},
                 {"10", "6260100012345", reader::texts::above(lit(u"قيمت"), price)},
                 {"10", "1,000,000,000", reader::texts::above(lit(u"قيمت"), price)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.count) + " " + c.price);
        SupplyContract s = draft();
        s.lines[1].count = QString::fromLatin1(c.count);
        s.lines[1].price = QString::fromLatin1(c.price);
        EXPECT_EQ(SupplyContractService::validate(s).text, c.refusal);
        EXPECT_EQ(refusalOf([&] { service.insert(s); }), c.refusal);
    }
    EXPECT_EQ(count(lit(u"Res_tblGharardad")), 0);
    SupplyContract most = draft();
    most.lines[1].count = lit(u"99999");
    most.lines[1].price = lit(u"999,999,999");
    service.insert(most);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT GheymatGhaza FROM Res_tblGharardadSub WHERE TedadGhaza = 99999")).toDouble(), price);
}

// The pick frame's count and price typed key by key beyond their largest:
// refused naming the box, which keeps what was typed; no line is added.
TEST_F(SupplyContractsTest, ACountOrPriceAboveItsLargestTypedIntoThePickFrameAddsNoLine)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"جوجه كباب")}, {lit(u"MablaghGhaza"), 900000}});
    FrmGharardadNew form(session);
    form.QWidget::show();
    form.cmdNew->click();
    form.cmdAddGhaza->click();
    ASSERT_GE(form.FraList->GridView->rowCount(), 1);
    fixture::clickRow(form.FraList->GridView, 0, 1);
    form.txtCur->clear();
    QTest::keyClicks(form.txtCur, lit(u"1000000000"));
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(lit(u"قيمت"), figures::largest(figures::Kind::Price)));
    EXPECT_EQ(form.txtCur->text(), lit(u"1000000000"));
    EXPECT_EQ(form.GridSub->rowCount(), 0);
    form.txtCur->setText(lit(u"900000"));
    form.FraList->txtNumber->clear();
    QTest::keyClicks(form.FraList->txtNumber, lit(u"6260100012345"));
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(lit(u"تعداد"), figures::largest(figures::Kind::HallQuantity)));
    EXPECT_EQ(form.FraList->txtNumber->text(), lit(u"6260100012345"));
    EXPECT_EQ(form.GridSub->rowCount(), 0);
    // The contract keeps whole portions: a fraction is refused where it is
    // typed, not taken into a line its save then refuses.
    form.FraList->txtNumber->clear();
    QTest::keyClicks(form.FraList->txtNumber, lit(u"1.5"));
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(messages.lastText(), reader::texts::fraction(lit(u"تعداد")));
    EXPECT_EQ(form.GridSub->rowCount(), 0);
    form.FraList->txtNumber->clear();
    QTest::keyClicks(form.FraList->txtNumber, lit(u"12"));
    form.FraList->cmdAddItem->click();
    ASSERT_EQ(form.GridSub->rowCount(), 1);
    EXPECT_EQ(form.GridSub->item(0, 2)->text(), lit(u"12"));
}

// The contracts and the lines keep every column in view, also beside the
// food list, on a 1024x768 screen.
TEST_F(SupplyContractsTest, ListsShowEveryColumnBesideTheFoodListOnASmallScreen)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"جوجه كباب")}, {lit(u"MablaghGhaza"), 900000}});
    FrmGharardadNew form(session);
    ui::fitToDesktop(&form);
    form.QWidget::show(); // the form's own show() shows a contract
    QApplication::processEvents();
    for (const bool foodList : {false, true}) {
        SCOPED_TRACE(foodList);
        if (foodList) {
            form.cmdNew->click();
            form.cmdAddGhaza->click();
            QApplication::processEvents();
            ASSERT_TRUE(form.FraList->isVisible());
        }
        EXPECT_LE(form.minimumSizeHint().width(), 1024 - 8);
        EXPECT_LE(form.width(), 1024 - 8);
        for (QTableWidget *grid : {form.GridTolid, form.GridSub})
            if (grid->isVisible())
                EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << grid->objectName().toStdString();
        if (foodList)
            expectInsideWindow(form, *form.FraList);
    }
}

// The reservation screen's pick list, too, is reached without scrolling.
TEST_F(SupplyContractsTest, TheReservationPickListStaysInsideTheWindowOnASmallScreen)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"جوجه كباب")}, {lit(u"MablaghGhaza"), 900000}});
    frmRezerv form(session);
    ui::fitToDesktop(&form);
    form.QWidget::show();
    form.cmdNew->click();
    form.cmdAddGhaza->click();
    QApplication::processEvents();
    ASSERT_TRUE(form.FraList->isVisible());
    EXPECT_LE(form.minimumSizeHint().width(), 1024 - 8);
    EXPECT_LE(form.width(), 1024 - 8);
    expectInsideWindow(form, *form.FraList);
    // A dish is picked and added from there, and the list gives the records their place back.
    fixture::clickRow(form.FraList->GridView, 0, 1);
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(form.GridSub->rowCount(), 1);
    form.FraList->cmdClose->click();
    QApplication::processEvents();
    EXPECT_FALSE(form.FraList->isVisible());
    EXPECT_TRUE(form.GridTolid->isVisible());
    // The picked customer's number is kept, not shown.
    EXPECT_FALSE(form.CodeMoshtari->isVisible());
}

// Prices whose shortest text is an exponent show and carry as whole rials.
TEST_F(SupplyContractsTest, PickListPricesShowAndCarryAsWholeRials)
{
    const std::pair<double, const char *> prices[] = {{200000, "200,000"}, {900000, "900,000"}, {2000000, "2,000,000"}, {1250000, "1,250,000"}};
    int code = 1;
    for (const auto &[price, shown] : prices)
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code++}, {lit(u"NameGhaza"), QString::fromUtf8(shown)}, {lit(u"MablaghGhaza"), price}});
    FrmGharardadNew form(session);
    form.cmdNew->click();
    form.cmdAddGhaza->click();
    ASSERT_EQ(form.FraList->GridView->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(prices[row].second);
        EXPECT_EQ(form.FraList->GridView->item(row, 2)->text(), QString::fromUtf8(prices[row].second));
        fixture::clickRow(form.FraList->GridView, row, 1);
        EXPECT_EQ(form.txtCur->text(), QString::fromUtf8(prices[row].second));
        form.FraList->cmdAddItem->click();
    }
    form.cmdDateTolid->click();
    form.cmdTaDateGharardad->click();
    form.NameMoshtar->setText(lit(u"شركت نمونه"));
    form.cmdSave->click();
    ASSERT_FALSE(form.editing()) << messages.lastText().toStdString();
    QVector<double> stored;
    for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT GheymatGhaza FROM Res_tblGharardadSub ORDER BY CodeGhaza")))
        stored << r.value(0).toDouble();
    EXPECT_EQ(stored, (QVector<double>{200000, 900000, 2000000, 1250000}));
}

TEST_F(SupplyContractsTest, PickListSearchFoldsLettersAndTakesWildcardsLiterally)
{
    const std::pair<int, const char *> dishes[] = {{5, "چلو كباب"}, {6, "كباب برگ"}, {7, "سالاد_فصل"}, {8, "سوپ"}};
    for (const auto &[code, name] : dishes)
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), QString::fromUtf8(name)}, {lit(u"MablaghGhaza"), code * 1000}});
    FrmGharardadNew form(session);
    form.cmdNew->click();
    form.cmdAddGhaza->click();
    const std::pair<const char *, QStringList> cases[] = {
        {"کباب", {lit(u"5"), lit(u"6")}}, // Persian ک finds the stored Arabic ك
        {"كباب", {lit(u"5"), lit(u"6")}},
        {"_", {lit(u"7")}},             // a wildcard character is matched as typed
        {"%", {}},
        {"", {lit(u"5"), lit(u"6"), lit(u"7"), lit(u"8")}},
    };
    for (const auto &[typed, codes] : cases) {
        messages.clear();
        form.FraList->txtSearch->setText(QString::fromUtf8(typed));
        QStringList shown;
        if (!form.FraList->GridView->isHidden())
            for (int r = 0; r < form.FraList->GridView->rowCount(); ++r)
                shown << form.FraList->GridView->item(r, 0)->text();
        EXPECT_EQ(shown, codes) << typed;
        EXPECT_EQ(messages.count(), codes.isEmpty() ? 1 : 0) << typed;
    }
    // One panel carries the contract line's own boxes.
    EXPECT_EQ(form.txtCur, form.FraList->txtCur);
    EXPECT_EQ(form.FraList->cmbRoz->count(), 7);
}

} // namespace

namespace {

// A's screen shows the contract; B adds a dish from another workstation.
// A's save (a remark) would drop B's line, and that dish would then be
// charged at the menu price: refused, and A's screen shows both lines.
TEST_F(SupplyContractsTest, AnOlderScreensSaveIsRefusedAndShowsTheLineAnotherDeskAdded)
{
    SupplyContract c = draft();
    SupplyContractService(session).insert(c);
    FrmGharardadNew a(session);
    ASSERT_EQ(a.GridSub->rowCount(), 2);

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmGharardadNew b(other);
    b.cmdEdit->click();
    b.txtCur->setText(lit(u"150,000"));
    b.addDish(7, lit(u"ماست"), lit(u"10"), {});
    b.cmdSave->click();
    ASSERT_FALSE(b.editing()) << messages.lastText().toStdString();
    ASSERT_EQ(SupplyContractService(session).lines(c.number).size(), 3);

    a.cmdEdit->click();
    a.DescGharardad->setText(lit(u"تحويل درب شركت"));
    a.cmdSave->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_FALSE(a.editing());
    EXPECT_EQ(a.GridSub->rowCount(), 3);
    EXPECT_TRUE(a.DescGharardad->text().isEmpty());
    EXPECT_EQ(SupplyContractService(session).lines(c.number).size(), 3);

    // As shown now, A's save keeps B's line.
    a.cmdEdit->click();
    a.DescGharardad->setText(lit(u"تحويل درب شركت"));
    a.cmdSave->click();
    EXPECT_FALSE(a.editing());
    EXPECT_EQ(SupplyContractService(session).lines(c.number).size(), 3);
    EXPECT_EQ(SupplyContractService(session).load(c.number)->description, lit(u"تحويل درب شركت"));
    // B's screen is the older one now: its delete is refused.
    messages.answerNext(true);
    b.cmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(SupplyContractService(session).load(c.number));
    EXPECT_EQ(b.DescGharardad->text(), lit(u"تحويل درب شركت"));
}

// Workstation B's screen lists the running contracts; another desk then
// renames the second contract's party. B picks it only now, from the list
// filled before: its edit and its delete are refused as changed elsewhere
// and the other desk's name kept.
TEST_F(SupplyContractsTest, AContractPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString renamed = lit(u"شركت پخش مواد غذايي سالم و بهداشتي پارسيان شعبه دو");
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(lit(u"DELETE FROM Res_tblGharardadSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblGharardad"));
        SupplyContract first = draft(), second = draft();
        SupplyContractService(session).insert(first);
        SupplyContractService(session).insert(second);
        FrmGharardadNew b(other);
        ASSERT_EQ(b.GridTolid->rowCount(), 2);
        auto atA = *SupplyContractService(session).load(second.number);
        atA.name = renamed;
        SupplyContractService(session).update(atA, atA.loaded);
        int row = -1;
        for (int r = 0; r < b.GridTolid->rowCount(); ++r)
            if (b.GridTolid->item(r, 0)->text().toLongLong() == second.number)
                row = r;
        ASSERT_GE(row, 0);
        fixture::clickRow(b.GridTolid, row, 1);
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.cmdDel->click();
        } else {
            b.cmdEdit->click();
            b.DescGharardad->selectAll();
            QTest::keyClicks(b.DescGharardad, QStringLiteral("Door 2"));
            b.cmdSave->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(SupplyContractService(session).load(second.number));
        EXPECT_EQ(SupplyContractService(session).load(second.number)->name, renamed);
        EXPECT_TRUE(SupplyContractService(session).load(second.number)->description.isEmpty());
    }
}

} // namespace
