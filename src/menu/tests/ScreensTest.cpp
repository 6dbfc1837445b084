#include "common/core/Figures.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Screens.h"
#include "menu/core/MenuTexts.h"
#include "menu/tests/Typing.h"
#include "menu/daily/FrmDateGhaza.h"
#include "menu/core/MenuItems.h"
#include "menu/editor/FrmMenuNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include "common/db/DbTexts.h"
#include "common/ui/record/RecordController.h"

using namespace tarvelo;
using namespace tarvelo::menu;
using tarvelo::menu::menutest::typeKeys;

namespace {

class MenuScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        for (auto [name, order] : {std::pair{lit(u"غذاي اصلي"), 2}, std::pair{lit(u"پيش غذا"), 1}})
            mainDb().insert(lit(u"Res_tblTypeMenu"), {{lit(u"TypeMenu"), name}, {lit(u"OlaviyatDaste"), order}});
        mainDb().insert(lit(u"Res_tblVahedServ"), {{lit(u"VahedServ"), lit(u"آشپزخانه")}});
        mainDb().insert(lit(u"Res_tblAnbarName"), {{lit(u"AnbarName"), lit(u"انبار مركزي")}});
    }
    qint64 addItem(qint64 code, const QString &name, const QString &cat, double price = 0, bool hidden = false)
    {
        return mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), name}, {lit(u"DasteGhaza"), cat},
                                                    {lit(u"MablaghGhaza"), price}, {lit(u"OlaviyatGhaza"), code},
                                                    {lit(u"NamayeshMenu"), hidden ? 1 : 0}, {lit(u"ResTalar"), 1}},
                               lit(u"IdGhaza"));
    }
    int rowOf(QTableWidget *grid, const char *field, const QVariant &value)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (ui::gridValue(grid, r, QString::fromLatin1(field)) == value)
                return r;
        return -1;
    }
    QString cell(QTableWidget *grid, int row, int col) { return grid->item(row, col) ? grid->item(row, col)->text() : QString(); }
};

TEST_F(MenuScreensTest, OpeningListsAndShowsAnItem)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"), 0);
    addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"), 250000);
    addItem(3, lit(u"كهنه"), lit(u"غذاي اصلي"), 1, true);
    FrmMenuNew f(session);
    EXPECT_EQ(f.windowTitle(), texts::kMenuFormCaption);
    EXPECT_EQ(f.cmbGhazaDasteh->itemText(0), lit(u"پيش غذا")); // categories by their order
    ASSERT_EQ(f.GridGhaza->rowCount(), 2);
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(ui::RecordController::looksLocked(f.txtGhazaName));

    const int r = rowOf(f.GridGhaza, "IdGhaza", a);
    EXPECT_EQ(cell(f.GridGhaza, r, 4), QString()); // a price of 0 shows blank in the list
    f.GridGhaza_Click(r);
    EXPECT_EQ(f.txtGhazaName->text(), lit(u"سوپ"));
    EXPECT_EQ(f.txtGhazaMablagh->text(), lit(u"0"));
    EXPECT_EQ(f.ResTalar->currentText(), texts::kRestaurant);
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.CmdDel->isEnabled());
    EXPECT_EQ(f.lblName->text(), texts::kChosenItem + lit(u" : ") + lit(u"سوپ"));

    f.chkRepRaked->setChecked(true);
    ASSERT_EQ(f.GridGhaza->rowCount(), 1);
    EXPECT_EQ(ui::gridValue(f.GridGhaza, 0, lit(u"NameGhaza")).toString(), lit(u"كهنه"));
}

TEST_F(MenuScreensTest, NewNeedsACategoryAndSaveStoresWithAFreshCode)
{
    addItem(41, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmMenuNew f(session);
    f.cmdNew_Click();
    EXPECT_EQ(messages.lastText(), texts::kChooseCategoryFirst);
    EXPECT_EQ(f.itemState(), FrmMenuNew::State::Viewing);

    f.cmbGhazaDasteh->setCurrentText(lit(u"غذاي اصلي"));
    f.cmdNew_Click();
    ASSERT_EQ(f.itemState(), FrmMenuNew::State::New);
    EXPECT_EQ(f.txtGhazaCode->text(), lit(u"42"));
    EXPECT_EQ(f.OlaviyatGhaza->text(), lit(u"42"));
    f.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), texts::kNameMissing);
    EXPECT_EQ(f.itemState(), FrmMenuNew::State::New);

    // Another workstation takes 42 meanwhile: the save still stores a free code.
    addItem(42, lit(u"جوجه"), lit(u"غذاي اصلي"));
    f.txtGhazaName->setText(lit(u"برگ"));
    QTest::keyClicks(f.txtGhazaMablagh, lit(u"12a0"));
    EXPECT_EQ(f.txtGhazaMablagh->text(), lit(u"120"));
    f.cmdSabt_Click();
    EXPECT_EQ(f.itemState(), FrmMenuNew::State::Viewing);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CodeGhaza FROM Res_tblGhaza WHERE NameGhaza = ?"), {lit(u"برگ")}).toInt(), 43);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ResTalar FROM Res_tblGhaza WHERE NameGhaza = ?"), {lit(u"برگ")}).toInt(), 3);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE NameGhaza = ?"), {lit(u"برگ")}).toDouble(), 120);
    EXPECT_FALSE(f.cmdSabt->isEnabled());
    EXPECT_EQ(f.GridGhaza->rowCount(), 3);
}

TEST_F(MenuScreensTest, EditSavesTheEditedItemWhateverRowIsClickedMeanwhile)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    const qint64 b = addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmMenuNew f(session);
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    f.cmdEdit_Click();
    f.txtGhazaName->setText(lit(u"سوپ جو"));
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", b)); // ignored while editing
    EXPECT_EQ(f.txtGhazaName->text(), lit(u"سوپ جو"));
    f.cmdSabt_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NameGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toString(), lit(u"سوپ جو"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NameGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {b}).toString(), lit(u"كباب"));

    // Delete asks first; Cancel keeps the item.
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", b));
    messages.answerNext(false);
    f.CmdDel_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 2);
    f.CmdDel_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);
}

// Two workstations show the same item; the one opened first neither writes
// its older price back over the other's save nor deletes it, and then shows
// the stored item.
TEST_F(MenuScreensTest, AnOlderRegisterNeverWritesOverAnotherWorkstationsSave)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"), 150000);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmMenuNew first(session), second(other);
    first.GridGhaza_Click(rowOf(first.GridGhaza, "IdGhaza", a));
    second.GridGhaza_Click(rowOf(second.GridGhaza, "IdGhaza", a));
    const auto price = [&] { return mainDb().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toDouble(); };
    const auto name = [&] { return mainDb().scalar(lit(u"SELECT NameGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toString(); };

    second.cmdEdit_Click();
    second.txtGhazaMablagh->setText(lit(u"999,999,999"));
    second.cmdSabt_Click();
    ASSERT_EQ(price(), 999999999.0) << messages.lastText().toStdString();

    first.cmdEdit_Click();
    first.txtGhazaName->setText(lit(u"سوپ جو"));
    first.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(price(), 999999999.0);
    EXPECT_EQ(name(), lit(u"سوپ"));
    EXPECT_EQ(first.itemState(), FrmMenuNew::State::Viewing);
    EXPECT_EQ(first.txtGhazaMablagh->text().remove(u',').remove(u'٬'), lit(u"999999999"));
    EXPECT_EQ(first.txtGhazaName->text(), lit(u"سوپ"));
    first.cmdEdit_Click();
    first.txtGhazaName->setText(lit(u"سوپ جو"));
    first.cmdSabt_Click();
    EXPECT_EQ(name(), lit(u"سوپ جو"));
    EXPECT_EQ(price(), 999999999.0);

    second.GridGhaza_Click(rowOf(second.GridGhaza, "IdGhaza", a));
    messages.answerNext(true);
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET MablaghGhaza = 160000 WHERE IdGhaza = ?"), {a}); // a third desk
    second.CmdDel_Click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);
    EXPECT_EQ(second.txtGhazaMablagh->text().remove(u',').remove(u'٬'), lit(u"160000"));
}

// A recipe line shown first on one workstation is not written back over the
// quantity another workstation saved, nor deleted behind it.
TEST_F(MenuScreensTest, AnOlderRecipePanelNeverWritesOverAnotherWorkstationsLine)
{
    const qint64 b = addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), 2}, {lit(u"CodeMadeh"), lit(u"12")}, {lit(u"NameMadeh"), lit(u"گوشت")},
                                           {lit(u"MeghdarMadeh"), 0.25}, {lit(u"VahedMeghdar"), lit(u"كيلو")},
                                           {lit(u"NameAnbar"), lit(u"انبار مركزي")}, {lit(u"R_IdAnbar"), 1}});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmMenuNew here(session), there(other);
    for (FrmMenuNew *f : {&here, &there}) {
        f->GridGhaza_Click(rowOf(f->GridGhaza, "IdGhaza", b));
        f->cmdMavad_Click();
        f->GridSubGhaza_Click(0);
    }
    const auto quantity = [&] { return mainDb().scalar(lit(u"SELECT MeghdarMadeh FROM Res_tblGhazaSub")).toDouble(); };

    there.cmdREdit_Click();
    there.MeghdarMadeh->setText(lit(u"0.3"));
    there.cmdRSabt_Click();
    ASSERT_EQ(quantity(), 0.3) << messages.lastText().toStdString();

    here.cmdREdit_Click();
    here.NameMadeh->setCurrentText(lit(u"گوشت گوسفندي"));
    here.cmdRSabt_Click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(quantity(), 0.3);
    EXPECT_EQ(here.lineState(), FrmMenuNew::LineState::Idle);
    EXPECT_EQ(here.MeghdarMadeh->text(), lit(u"0.3"));
    here.cmdREdit_Click();
    here.cmdRSabt_Click();
    EXPECT_EQ(quantity(), 0.3);
    EXPECT_EQ(here.lineState(), FrmMenuNew::LineState::Idle) << messages.lastText().toStdString();

    there.cmdREdit_Click();
    there.MeghdarMadeh->setText(lit(u"0.5"));
    there.cmdRSabt_Click();
    ASSERT_EQ(quantity(), 0.5);
    messages.answerNext(true);
    here.cmdRDel_Click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 1);
    EXPECT_EQ(here.MeghdarMadeh->text(), lit(u"0.5"));
}

TEST_F(MenuScreensTest, RecipeLinesAreStoredUnderTheItemTheGridShows)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    const qint64 b = addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmMenuNew f(session);
    f.pickGoods = [](int request, QWidget *) -> std::optional<QStringList> {
        EXPECT_EQ(request, 106);
        return QStringList{lit(u"12"), lit(u"گوشت"), lit(u"كيلو")};
    };
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", b));
    f.cmdMavad_Click();
    ASSERT_TRUE(f.recipeShown());
    EXPECT_EQ(f.GridSubGhaza->rowCount(), 1); // empty recipe: one blank row
    f.GridSubGhaza_Click(0);
    EXPECT_FALSE(f.cmdREdit->isEnabled());

    f.cmdRNew_Click();
    f.cmdName_Click();
    EXPECT_EQ(f.txtCodeMadeh->text(), lit(u"12"));
    EXPECT_EQ(f.VahedMeghdar->currentText(), lit(u"كيلو"));
    f.MeghdarMadeh->setText(lit(u"0.123456"));
    f.NameAnbar->setCurrentText(lit(u"انبار مركزي"));
    // Another item chosen in the list meanwhile is a way out of the line:
    // it asks, and Cancel keeps the line, كباب shown and chosen.
    messages.clear();
    messages.answerNext(false);
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    EXPECT_EQ(messages.questions(), 1);
    EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::New);
    EXPECT_EQ(f.GridGhaza->currentRow(), rowOf(f.GridGhaza, "IdGhaza", b));
    EXPECT_EQ(f.MeghdarMadeh->text(), lit(u"0.123456"));
    f.cmdRSabt_Click();
    EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::Idle);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT R_Ghaza FROM Res_tblGhazaSub")).toInt(), 2);
    ASSERT_EQ(f.GridSubGhaza->rowCount(), 1);
    EXPECT_EQ(cell(f.GridSubGhaza, 0, 4), lit(u"0.123456"));
    EXPECT_EQ(f.MeghdarMadeh->text(), lit(u"0.123456"));
    EXPECT_FALSE(f.MeghdarMadeh->isEnabled());

    // An unknown warehouse keeps the editor in its state.
    f.GridSubGhaza_Click(0);
    f.cmdREdit_Click();
    f.NameAnbar->setCurrentText(lit(u"انبار فرعي"));
    f.cmdRSabt_Click();
    EXPECT_EQ(messages.lastText(), texts::kWarehouseWrong);
    EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::Edit);

    // Yes lets the line go whole: the other item is shown with its own recipe.
    messages.answerNext(true);
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::Idle);
    EXPECT_TRUE(f.MeghdarMadeh->text().isEmpty());
    f.cmdRSabt_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 1")).toInt(), 0);
}

TEST_F(MenuScreensTest, TheRecipePanelLetsGoOfAnItemThatIsDeletedSavedOrUndone)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    const qint64 b = addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmMenuNew f(session);
    auto panelIsShut = [&](const char *after) {
        EXPECT_EQ(f.recipeItemCode(), 0) << after;
        EXPECT_FALSE(f.cmdRNew->isEnabled()) << after;
        f.cmdRNew_Click();
        EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::Idle) << after;
    };
    // Delete: the open panel must not take lines for the deleted code, which
    // the next new item would inherit.
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", b));
    f.cmdMavad_Click();
    ASSERT_TRUE(f.cmdRNew->isEnabled());
    f.CmdDel_Click();
    ASSERT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);
    panelIsShut("delete");

    // Choosing an item again gives the panel back for that item.
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    EXPECT_EQ(f.recipeItemCode(), 1);
    EXPECT_TRUE(f.cmdRNew->isEnabled());

    f.cmdEdit_Click();
    f.cmdSabt_Click();
    panelIsShut("save");

    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    f.cmdEdit_Click();
    f.cmdUndo_Click();
    panelIsShut("undo");
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 0);
}

TEST_F(MenuScreensTest, CategoryPickAndKeys)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    addItem(9, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmMenuNew f(session);
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    f.cmdEdit_Click();
    f.cmbGhazaDasteh->setCurrentText(lit(u"غذاي اصلي"));
    f.cmbGhazaDasteh_Click();
    EXPECT_EQ(f.OlaviyatGhaza->text(), lit(u"10")); // moves to the end of the new category
    QTest::keyClicks(f.OlaviyatGhaza, lit(u"x"));
    EXPECT_EQ(f.OlaviyatGhaza->text(), lit(u"10"));
    f.cmdSabt_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT OlaviyatGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toInt(), 10);

    // Typing a name filter alone does not refill the list; Enter does.
    f.txtFilterName->setText(lit(u"سوپ"));
    EXPECT_EQ(f.GridGhaza->rowCount(), 2);
    QTest::keyClick(f.txtFilterName, Qt::Key_Return);
    EXPECT_EQ(f.GridGhaza->rowCount(), 1);

    // Opening and closing the recipe panel drops an unsaved line.
    f.GridGhaza_Click(0);
    f.cmdMavad_Click();
    f.cmdRNew_Click();
    f.cmdMavad_Click();
    f.cmdMavad_Click();
    EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::Idle);
    EXPECT_TRUE(f.cmdRNew->isEnabled());
    EXPECT_FALSE(f.cmdRSabt->isEnabled());
}

TEST_F(MenuScreensTest, EveryDetailBoxIsLockedWhileBrowsingAndPricesTakeCorrections)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"), 5000);
    FrmMenuNew f(session);
    f.show();
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    for (QWidget *w : std::initializer_list<QWidget *>{f.txtGhazaName, f.txtGhazaMablagh, f.txtGhazaMablagh2, f.txtGhazaMablagh3,
                                                       f.txtGhazaMablagh4, f.PathPhoto, f.cmdPhoto, f.CurTamam, f.chkNoMaliyat})
        EXPECT_TRUE(ui::RecordController::looksLocked(w)) << w->objectName().toStdString();
    // Typing into a locked special price changes nothing.
    const QString special = f.txtGhazaMablagh2->text();
    QTest::keyClicks(f.txtGhazaMablagh2, lit(u"99"));
    EXPECT_EQ(f.txtGhazaMablagh2->text(), special);

    f.cmdEdit_Click();
    EXPECT_FALSE(ui::RecordController::looksLocked(f.txtGhazaMablagh2));
    QApplication::setActiveWindow(&f);
    f.txtGhazaMablagh->setFocus();
    QTest::keyClick(f.txtGhazaMablagh, Qt::Key_End);
    QTest::keyClicks(f.txtGhazaMablagh, lit(u"7"));
    QTest::keyClick(f.txtGhazaMablagh, Qt::Key_Backspace); // the typo is taken back
    QTest::keyClick(f.txtGhazaMablagh, Qt::Key_Home);
    QTest::keyClick(f.txtGhazaMablagh, Qt::Key_Delete);
    typeKeys(f.txtGhazaMablagh, lit(u"۶"));
    EXPECT_EQ(f.txtGhazaMablagh->text(), lit(u"6000"));
    QTest::keyClick(f.txtGhazaMablagh, Qt::Key_Tab);
    EXPECT_EQ(f.txtGhazaMablagh->text(), lit(u"6000"));
    f.cmdSabt_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toDouble(), 6000);
}

// What a hurried user leaves in each number box of the register when Save
// is pressed: refused in Persian naming the box, nothing stored and the item
// still being entered; or stored as the box shows it.
TEST_F(MenuScreensTest, NumberBoxesStoreWhatTheyShowOrRefuseNamingTheBox)
{
    addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    FrmMenuNew f(session);
    f.show();
    const struct {
        QLineEdit *box;
        const char *column;
        QString name;
    } boxes[] = {{f.txtGhazaMablagh, "MablaghGhaza", texts::kSalePrice},   {f.txtGhazaMablagh2, "MablaghGhaza2", texts::kSpecialPrice},
                 {f.txtGhazaMablagh3, "txtGhazaMablagh3", texts::kPrice3}, {f.txtGhazaMablagh4, "txtGhazaMablagh4", texts::kPrice4},
                 {f.CurTamam, "CurTamam", texts::kCostPrice},              {f.MablaghBaste, "MablaghBaste", texts::kPackagingUnit},
                 {f.OlaviyatGhaza, "OlaviyatGhaza", texts::kPriority}};
    int saved = 0;
    for (const auto &b : boxes)
        for (const menutest::BoxInput &c : menutest::kBoxInputs) {
            const QString text = QString::fromUtf16(c.text);
            SCOPED_TRACE(b.column + std::string(" ") + text.toStdString());
            // An empty priority takes the next free one: covered elsewhere.
            if (text.isEmpty() && b.box == f.OlaviyatGhaza)
                continue;
            messages.clear();
            f.cmbGhazaDasteh->setCurrentText(lit(u"پيش غذا"));
            f.cmdNew_Click();
            ASSERT_EQ(f.itemState(), FrmMenuNew::State::New);
            f.chkBasteBandi->setChecked(true);
            const QString name = lit(u"غذا %1").arg(saved);
            f.txtGhazaName->setText(name);
            const QString shown = menutest::putInto(b.box, c);
            f.cmdSabt_Click();
            if (c.stored < 0) {
                EXPECT_TRUE(messages.lastText().startsWith(b.name)) << messages.lastText().toStdString();
                EXPECT_EQ(f.itemState(), FrmMenuNew::State::New);
                EXPECT_EQ(b.box->text(), shown);
                EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1 + saved);
                messages.answerNext(true);
                f.cmdUndo_Click();
                continue;
            }
            ++saved;
            EXPECT_EQ(f.itemState(), FrmMenuNew::State::Viewing) << messages.lastText().toStdString();
            EXPECT_EQ(mainDb().scalar(lit(u"SELECT %1 FROM Res_tblGhaza WHERE NameGhaza = ?").arg(QString::fromLatin1(b.column)), {name}).toDouble(),
                      c.stored);
        }
}

// A price one rial above the largest, or a barcode in a recipe's quantity
// (6.26 billion grams a portion), typed key by key: the save refuses it
// naming the box, the box keeps what was typed and nothing is stored.
TEST_F(MenuScreensTest, AFigureAboveItsLargestIsRefusedNamingTheBox)
{
    addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmMenuNew f(session);
    f.show();
    f.cmbGhazaDasteh->setCurrentText(lit(u"پيش غذا"));
    f.cmdNew_Click();
    f.txtGhazaName->setText(lit(u"سوپ"));
    f.txtGhazaMablagh->clear();
    QTest::keyClicks(f.txtGhazaMablagh, lit(u"1000000000"));
    f.cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kSalePrice, figures::largest(figures::Kind::Price)));
    EXPECT_EQ(f.txtGhazaMablagh->text(), lit(u"1000000000"));
    EXPECT_EQ(f.itemState(), FrmMenuNew::State::New);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);
    messages.answerNext(true);
    f.cmdUndo_Click();

    f.pickGoods = [](int, QWidget *) -> std::optional<QStringList> { return QStringList{lit(u"12"), lit(u"برنج"), lit(u"گرم")}; };
    f.GridGhaza_Click(rowOf(f.GridGhaza, "CodeGhaza", 2));
    f.cmdMavad_Click();
    f.cmdRNew_Click();
    f.cmdName_Click();
    f.NameAnbar->setCurrentText(lit(u"انبار مركزي"));
    QTest::keyClicks(f.MeghdarMadeh, lit(u"6260100012345"));
    f.cmdRSabt_Click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kQuantityLabel, figures::largest(figures::Kind::RecipeQuantity)));
    EXPECT_EQ(f.MeghdarMadeh->text(), lit(u"6260100012345"));
    EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::New);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 0);
    // The largest itself is a portion's quantity.
    f.MeghdarMadeh->clear();
    QTest::keyClicks(f.MeghdarMadeh, lit(u"99999"));
    f.cmdRSabt_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT MeghdarMadeh FROM Res_tblGhazaSub")).toDouble(), 99999);
}

// A portion's quantity is kept to the nine places its kind takes, typed key
// by key or pasted: stored exactly, its list shows every place it holds and
// its box, the line opened again, holds it whole, never in exponent form; a
// tenth place is refused naming the box, never stored rounded.
TEST_F(MenuScreensTest, ARecipeQuantityIsKeptAndShownToNinePlaces)
{
    addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmMenuNew f(session);
    f.show();
    f.pickGoods = [](int, QWidget *) -> std::optional<QStringList> { return QStringList{lit(u"12"), lit(u"زعفران"), lit(u"كيلو")}; };
    f.GridGhaza_Click(rowOf(f.GridGhaza, "CodeGhaza", 2));
    f.cmdMavad_Click();
    const auto stored = [&] { return mainDb().scalar(lit(u"SELECT MeghdarMadeh FROM Res_tblGhazaSub")); };

    f.cmdRNew_Click();
    f.cmdName_Click();
    f.NameAnbar->setCurrentText(lit(u"انبار مركزي"));
    QTest::keyClicks(f.MeghdarMadeh, lit(u"12.1234567891"));
    f.cmdRSabt_Click();
    EXPECT_EQ(messages.lastText(), reader::texts::tooManyDecimals(texts::kQuantityLabel, 9));
    EXPECT_EQ(f.lineState(), FrmMenuNew::LineState::New);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 0);
    f.MeghdarMadeh->selectAll();
    QTest::keyClick(f.MeghdarMadeh, Qt::Key_Backspace);
    QTest::keyClicks(f.MeghdarMadeh, lit(u"12.123456789"));
    f.cmdRSabt_Click();
    ASSERT_EQ(f.lineState(), FrmMenuNew::LineState::Idle) << messages.lastText().toStdString();
    EXPECT_EQ(stored().toDouble(), 12.123456789);
    EXPECT_EQ(cell(f.GridSubGhaza, 0, 4), lit(u"12.123456789"));
    f.GridSubGhaza_Click(0);
    EXPECT_EQ(f.MeghdarMadeh->text(), lit(u"12.123456789"));

    // Grams in a kilogram's unit, pasted: whole in its box and its list,
    // never "1e-05" nor "0".
    f.cmdREdit_Click();
    f.MeghdarMadeh->setFocus();
    f.MeghdarMadeh->selectAll();
    fixture::paste(f.MeghdarMadeh, lit(u"0.00004"));
    f.cmdRSabt_Click();
    ASSERT_EQ(f.lineState(), FrmMenuNew::LineState::Idle) << messages.lastText().toStdString();
    EXPECT_EQ(stored().toDouble(), 0.00004);
    f.GridSubGhaza_Click(0);
    EXPECT_EQ(f.MeghdarMadeh->text(), lit(u"0.00004"));
    EXPECT_EQ(cell(f.GridSubGhaza, 0, 4), lit(u"0.00004"));
}

// Opened on a 1024x768 desktop the register shows its list, every box of
// the item and its record buttons without scrolling.
TEST_F(MenuScreensTest, OpensWithTheListAndEveryItemBoxInView)
{
    addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    FrmMenuNew f(session);
    ui::fitToDesktop(&f);
    f.show();
    QApplication::processEvents();
    EXPECT_LE(f.width(), 1024);
    EXPECT_LE(f.height(), 768 - 40);
    const QRect window = f.rect();
    for (QWidget *w : std::initializer_list<QWidget *>{f.cmbGhazaDasteh, f.txtGhazaName, f.txtGhazaMablagh, f.txtGhazaMablagh4,
                                                       f.cmbGhazaVahed, f.CurTamam, f.PathPhoto, f.cmbShort, f.chkNoMaliyat,
                                                       f.cmdNew, f.CmdDel})
        EXPECT_TRUE(window.contains(QRect(w->mapTo(&f, QPoint()), w->size()))) << w->objectName().toStdString();
    EXPECT_GE(f.GridGhaza->height(), 8 * f.GridGhaza->verticalHeader()->defaultSectionSize());
}

TEST_F(MenuScreensTest, RecipePanelStaysInsideTheFormAt1024x768)
{
    const qint64 a = addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    FrmMenuNew f(session);
    f.show();
    const QSize before = f.size();
    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", a));
    f.cmdMavad_Click();
    ASSERT_TRUE(f.recipeShown());
    EXPECT_LE(f.height(), std::max(before.height(), 768 - 40));
    EXPECT_LE(f.minimumSizeHint().width(), 1024);
    EXPECT_LE(f.minimumSizeHint().height(), 768 - 40);
    EXPECT_TRUE(f.isAncestorOf(f.SSFrame2));
    EXPECT_GE(f.GridGhaza->height(), 5 * f.GridGhaza->verticalHeader()->defaultSectionSize());
}

TEST_F(MenuScreensTest, DailyMenuTakesAFoodWithOneClickAndPersianDigits)
{
    addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    FrmDateGhaza f(session);
    f.show();
    QApplication::setActiveWindow(&f);
    f.cmdNew_Click();
    const int row = rowOf(f.GridGhaza, "CodeGhaza", 2);
    const QRect cell = f.GridGhaza->visualRect(f.GridGhaza->model()->index(row, 1));
    QTest::mouseClick(f.GridGhaza->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(f.lblCode->text(), lit(u"2"));
    f.txtDateGhaza->setFocus();
    typeKeys(f.txtDateGhaza, lit(u"۱۴۰۳/۰۲/۰۵"));
    // The count is not stored: its box takes no typing, in New as anywhere.
    typeKeys(f.txtTedad, lit(u"۲۰"));
    EXPECT_EQ(f.txtDateGhaza->text(), lit(u"1403/02/05"));
    EXPECT_EQ(f.txtTedad->text(), QString());
    EXPECT_TRUE(ui::RecordController::looksLocked(f.txtTedad));
    f.cmdSave_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDateGhaza FROM Res_tblGhazaDate")).toString(), lit(u"1403/02/05"));
}

TEST_F(MenuScreensTest, ReplacementFrameRefusesThenReports)
{
    FrmMenuNew f(session);
    f.cmdChange_Click();
    f.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), texts::kReplaceNoOld);
    f.txtCodeB->setText(lit(u"12"));
    f.txtCodeNew->setText(lit(u"20"));
    f.txtMeghdarN->setText(lit(u"2"));
    f.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), texts::kChangesDone);
}

// The menu opens at view level (3): a cashier who may only look types a new
// item, deletes one and swaps an ingredient; each is refused with the no-right
// text and nothing of the menu or its recipes changes.
// Whoever may open the menu changes its items; its recipes need the edit
// level, refused with the no-right text.
TEST_F(MenuScreensTest, AtViewLevelItemsChangeAndRecipesAreRefusedWithTheNoRightText)
{
    const qint64 kebab = addItem(41, lit(u"كباب"), lit(u"غذاي اصلي"), 999999999);
    mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), 41}, {lit(u"CodeMadeh"), lit(u"12")}, {lit(u"NameMadeh"), lit(u"گوشت")},
                                              {lit(u"MeghdarMadeh"), 0.2}, {lit(u"NameAnbar"), lit(u"انبار مركزي")}});
    session.access.setLevel(kMenuFeature, 3);
    auto recipes = [&] {
        QStringList rows;
        for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT IdGhazaSub, R_Ghaza, CodeMadeh, MeghdarMadeh FROM Res_tblGhazaSub ORDER BY IdGhazaSub")))
            rows << r.value(0).toString() + r.value(1).toString() + r.value(2).toString() + r.value(3).toString();
        return rows;
    };
    const QString name = lit(u"02 پيتزا مخلوط Margherita Special با پنير ويژ");
    auto items = [&](const QString &n) { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhaza WHERE NameGhaza = ?"), {n}).toInt(); };
    const QStringList before = recipes();
    FrmMenuNew f(session);
    f.show();

    f.cmdChange_Click();
    f.txtCodeB->setText(lit(u"12"));
    f.txtCodeNew->setText(lit(u"20"));
    f.txtMeghdarN->setText(lit(u"2"));
    f.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), texts::kNoAccess);
    EXPECT_EQ(recipes(), before);

    messages.clear();
    f.cmbGhazaDasteh->setCurrentText(lit(u"غذاي اصلي"));
    f.cmdNew_Click();
    typeKeys(f.txtGhazaName, name);
    typeKeys(f.txtGhazaMablagh, lit(u"999,999,999"));
    f.cmdSabt_Click();
    EXPECT_FALSE(messages.texts().contains(texts::kNoAccess));
    EXPECT_EQ(items(name), 1);

    f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", kebab));
    messages.answerNext(true);
    f.CmdDel_Click();
    EXPECT_FALSE(messages.texts().contains(texts::kNoAccess));
    EXPECT_EQ(items(lit(u"كباب")), 0);
}

TEST_F(MenuScreensTest, DailyMenuEditThenSaveRewritesTheShownRow)
{
    addItem(1, lit(u"سوپ"), lit(u"پيش غذا"));
    addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    addItem(3, lit(u"كهنه"), lit(u"غذاي اصلي"), 0, true);
    mainDb().insert(lit(u"Res_tblGhazaDate"), {{lit(u"lblCode"), lit(u"1")}, {lit(u"lblName"), lit(u"سوپ")}, {lit(u"txtDateGhaza"), lit(u"1403/02/01")}});
    FrmDateGhaza f(session);
    EXPECT_EQ(f.GridGhaza->rowCount(), 2); // hidden items are not offered
    EXPECT_EQ(f.txtDateGhaza->text(), lit(u"1403/02/01"));
    EXPECT_TRUE(ui::RecordController::looksLocked(f.txtDateGhaza));
    EXPECT_TRUE(ui::RecordController::looksLocked(f.txtTedad));
    f.GridGhaza_Click(1); // ignored before New or Edit
    EXPECT_EQ(f.lblCode->text(), lit(u"1"));

    f.cmdEdit_Click();
    f.GridGhaza_Click(rowOf(f.GridGhaza, "CodeGhaza", 2));
    f.txtDateGhaza->setText(lit(u"1403/02/03"));
    f.cmdSave_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaDate")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT lblName FROM Res_tblGhazaDate")).toString(), lit(u"كباب"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDateGhaza FROM Res_tblGhazaDate")).toString(), lit(u"1403/02/03"));
    EXPECT_TRUE(f.isNew());
    EXPECT_TRUE(f.lblCode->text().isEmpty());

    f.cmdSave_Click();
    EXPECT_EQ(messages.lastText(), texts::kChooseFoodFirst);
    f.GridGhaza_Click(0);
    f.cmdSave_Click();
    EXPECT_EQ(messages.lastText(), texts::kDateMissing);
    f.txtDateGhaza->setText(lit(u"1403/02/04"));
    f.cmdSave_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGhazaDate")).toInt(), 2);
    EXPECT_EQ(f.GridData->rowCount(), 2);
}

} // namespace

namespace {

// A category no longer in the list is shown as stored for its own item; the
// next item finds the box a plain list again, taking no typing.
// A category or shortcut the lists no longer hold (removed since the item
// was saved) leaves its box empty, never on the last item's entry or the
// list's first, and an edit of the item's other fields keeps what it holds.
TEST_F(MenuScreensTest, AChoiceTheListsNoLongerHoldStandsEmptyAndTheItemKeepsIt)
{
    const qint64 gone = addItem(1, lit(u"سوپ"), lit(u"دسته حذف شده"));
    const qint64 plain = addItem(2, lit(u"كباب"), lit(u"غذاي اصلي"));
    const qint64 odd = addItem(3, lit(u"آش"), lit(u"غذاي اصلي"));
    const auto setShortcut = [this](qint64 id, const QString &letter) {
        mainDb().exec(lit(u"UPDATE Res_tblGhaza SET NameMenu = ? WHERE IdGhaza = ?"), {letter, id});
    };
    setShortcut(plain, lit(u"K"));
    setShortcut(odd, lit(u"ب")); // a letter the shortcut list does not hold
    FrmMenuNew f(session);
    const auto show = [&](qint64 id) { f.GridGhaza_Click(rowOf(f.GridGhaza, "IdGhaza", id)); };
    show(plain);
    ASSERT_EQ(f.cmbGhazaDasteh->currentText(), lit(u"غذاي اصلي"));
    ASSERT_EQ(f.cmbShort->currentText(), lit(u"K"));
    for (const auto &[id, box] : {std::pair{gone, f.cmbGhazaDasteh}, std::pair{odd, f.cmbShort}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        show(plain);
        show(id);
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->currentText(), QString());
        EXPECT_FALSE(box->isEditable());
    }
    // An edit of the name keeps the letter the list could not show.
    f.cmdEdit_Click();
    f.txtGhazaName->setText(lit(u"آش رشته"));
    f.cmdSabt_Click();
    QSqlQuery q = mainDb().exec(lit(u"SELECT NameGhaza, NameMenu FROM Res_tblGhaza WHERE IdGhaza = ?"), {odd});
    ASSERT_TRUE(q.next()) << messages.texts().join(lit(u" / ")).toStdString();
    EXPECT_EQ(q.value(0).toString(), lit(u"آش رشته"));
    EXPECT_EQ(q.value(1).toString(), lit(u"ب"));
}

// The daily menu at two workstations, the older screen opened first: A
// moves the day's row to 13 "سالاد"; B's edit of the row it still shows as
// 12 "جوجه كباب" is refused, A's dish stays, B shows it, and B's next save
// goes through.
TEST_F(MenuScreensTest, AnOlderDailyMenuNeverPutsBackTheDishAnotherWorkstationChose)
{
    addItem(12, lit(u"جوجه كباب"), lit(u"غذاي اصلي"));
    addItem(13, lit(u"سالاد"), lit(u"پيش غذا"));
    const qint64 row = mainDb().insert(lit(u"Res_tblGhazaDate"),
                                       {{lit(u"txtDateGhaza"), lit(u"1403/01/05")}, {lit(u"lblCode"), lit(u"12")}, {lit(u"lblName"), lit(u"جوجه كباب")}},
                                       lit(u"idDateGhaza"));
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmDateGhaza atB(other); // opened first
    FrmDateGhaza atA(session);
    const auto stored = [&] { return mainDb().scalar(lit(u"SELECT lblCode FROM Res_tblGhazaDate WHERE idDateGhaza = ?"), {row}).toString(); };
    auto choose = [this](FrmDateGhaza &f, const char *code) {
        f.GridGhaza_Click(rowOf(f.GridGhaza, "CodeGhaza", QString::fromLatin1(code).toLongLong()));
    };

    // Each shows the day's row on opening.
    atA.cmdEdit_Click();
    choose(atA, "13");
    atA.cmdSave_Click();
    ASSERT_EQ(stored(), lit(u"13")) << messages.texts().join(lit(u" / ")).toStdString();

    atB.cmdEdit_Click();
    ASSERT_TRUE(atB.isEdit());
    choose(atB, "12");
    atB.txtDateGhaza->setText(lit(u"1403/01/06"));
    atB.cmdSave_Click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored(), lit(u"13"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDateGhaza FROM Res_tblGhazaDate WHERE idDateGhaza = ?"), {row}).toString(), lit(u"1403/01/05"));
    EXPECT_FALSE(atB.isEdit());
    EXPECT_EQ(atB.lblCode->text(), lit(u"13"));
    EXPECT_EQ(atB.lblName->text(), lit(u"سالاد"));

    // What B shows now is what is stored: its next edit goes through.
    atB.cmdEdit_Click();
    atB.txtDateGhaza->setText(lit(u"1403/01/06"));
    atB.cmdSave_Click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDateGhaza FROM Res_tblGhazaDate WHERE idDateGhaza = ?"), {row}).toString(), lit(u"1403/01/06"));
    EXPECT_EQ(stored(), lit(u"13"));
}

} // namespace
