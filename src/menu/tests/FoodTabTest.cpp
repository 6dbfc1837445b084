#include "common/ui/NumberBoxes.h"
#include "common/report/Output.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/Grid.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"
#include "menu/Screens.h"
#include "menu/core/MenuTexts.h"
#include "menu/tests/Typing.h"
#include "menu/older/FoodTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

using namespace tarvelo;
using namespace tarvelo::menu;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

class FoodTabTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        mainDb().insert(s("Res_tblTypeMenu"), {{s("TypeMenu"), s("غذاي اصلي")}, {s("OlaviyatDaste"), 1}});
        mainDb().insert(s("Res_tblAnbarName"), {{s("AnbarName"), s("انبار مركزي")}});
    }
    qint64 addItem(qint64 code, const QString &name, const QString &cat = s("غذاي اصلي"))
    {
        return mainDb().insert(s("Res_tblGhaza"), {{s("CodeGhaza"), code}, {s("NameGhaza"), name}, {s("DasteGhaza"), cat},
                                                    {s("MablaghGhaza"), 1000 * code}},
                               s("IdGhaza"));
    }
    void addLine(qint64 item, const QString &code, const QString &name, double qty)
    {
        mainDb().insert(s("Res_tblGhazaSub"), {{s("R_Ghaza"), item}, {s("CodeMadeh"), code}, {s("NameMadeh"), name},
                                                {s("MeghdarMadeh"), qty}, {s("VahedMeghdar"), s("كيلو")},
                                                {s("NameAnbar"), s("انبار مركزي")}, {s("R_IdAnbar"), 1}});
    }
    static QStringList enabled(const FoodTab &t, QToolBar *bar)
    {
        QStringList out;
        for (QAction *a : bar->actions())
            if (!a->isSeparator() && a->isEnabled())
                out << a->data().toString();
        return out;
    }
};

TEST_F(FoodTabTest, StartsOnTheFirstFoodOrEmpty)
{
    {
        FoodTab empty(session);
        EXPECT_EQ(enabled(empty, empty.tlbGhaza), QStringList{s("New")});
        EXPECT_FALSE(empty.SSTab1->isTabEnabled(1));
    }
    addItem(7, s("كباب"));
    addItem(3, s("سوپ"));
    FoodTab t(session);
    EXPECT_EQ(t.SSTab1->tabText(0), texts::kMenuTab);
    EXPECT_EQ(t.txtGhazaCode->text(), s("3"));
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaName));
    EXPECT_EQ(enabled(t, t.tlbGhaza), (QStringList{s("Print"), s("Del"), s("Prev"), s("Next"), s("Edit"), s("New")}));
    t.tlbGhaza_ButtonClick(s("Next"));
    t.tlbGhaza_ButtonClick(s("Next")); // past the last keeps the last
    EXPECT_EQ(t.txtGhazaName->text(), s("كباب"));
    t.tlbGhaza_ButtonClick(s("Prev"));
    EXPECT_EQ(t.txtGhazaName->text(), s("سوپ"));
}

TEST_F(FoodTabTest, MoneyUnitsFollowTheTomanSettingAndThePictureShowsItsPath)
{
    auto units = [](const FoodTab &t) {
        QStringList out;
        for (const char *name : {"Label11_0", "Label11_1", "Label11_2", "Label11_4", "Label11_5"}) {
            const auto *label = t.findChild<QLabel *>(QString::fromLatin1(name));
            out << (label ? label->text() : s("missing"));
        }
        return out;
    };
    {
        FoodTab rials(session);
        EXPECT_EQ(units(rials), QStringList(5, texts::kRial));
    }
    session.settings.set(s("chk12"), 1);
    addItem(3, s("سوپ"));
    mainDb().exec(s("UPDATE Res_tblGhaza SET PathPhoto = ? WHERE CodeGhaza = 3"), {s("/tmp/soup.jpg")});
    FoodTab t(session);
    // The third and fourth prices keep rials.
    EXPECT_EQ(units(t), (QStringList{texts::kToman, texts::kToman, texts::kToman, texts::kRial, texts::kRial}));
    EXPECT_EQ(t.imgPhoto->toolTip(), s("/tmp/soup.jpg"));
    t.tlbGhaza_ButtonClick(s("New"));
    EXPECT_EQ(t.imgPhoto->toolTip(), QString());
}

// The base-data form gives the editor no less than its least width (it
// scrolls only downwards): there every amount box of the item's second
// column, and the boxes sharing that column, show the largest amount whole.
TEST_F(FoodTabTest, SecondColumnBoxesShowTheLargestAmountWholeAtTheLeastWidth)
{
    addItem(7, s("كباب"));
    FoodTab t(session);
    t.resize(t.minimumSizeHint());
    t.show();
    QApplication::processEvents();
    const QString widest = s("999,999,999,999");
    for (QLineEdit *box : {t.txtGhazaMablagh, t.txtGhazaMablagh2, t.MablaghBaste, t.CodeKalaInAnbar, t.OlaviyatGhaza}) {
        // Inside its frame a line box keeps two pixels clear on each side of the text.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        EXPECT_GE(box->width() - 2 * (frame + 2), box->fontMetrics().horizontalAdvance(widest)) << box->objectName().toStdString();
    }
}

TEST_F(FoodTabTest, NewProposesACodeAndADuplicateIsRefusedByTheDatabase)
{
    addItem(41, s("كباب"));
    FoodTab t(session);
    QSignalSpy editing(&t, &FoodTab::editingChanged);
    t.tlbGhaza_ButtonClick(s("New"));
    EXPECT_TRUE(t.newFlag());
    EXPECT_EQ(editing.count(), 1);
    EXPECT_EQ(t.txtGhazaCode->text(), s("42"));
    EXPECT_FALSE(t.SSTab1->isTabEnabled(1));
    EXPECT_EQ(enabled(t, t.tlbGhaza), (QStringList{s("Undo"), s("Update")}));

    t.txtGhazaCode->setText(s("41"));
    t.txtGhazaName->setText(s("برگ"));
    t.tlbGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(messages.lastText(), texts::kDuplicateCode);
    EXPECT_TRUE(t.newFlag());
    EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);

    t.txtGhazaCode->clear();
    t.tlbGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(messages.lastText(), texts::kMenuCodeMissing);

    t.txtGhazaCode->setText(s("42"));
    QTest::keyClicks(t.txtGhazaMablagh, s("9x9"));
    t.tlbGhaza_ButtonClick(s("Update"));
    EXPECT_FALSE(t.newFlag());
    EXPECT_EQ(editing.count(), 2);
    EXPECT_EQ(mainDb().scalar(s("SELECT MablaghGhaza FROM Res_tblGhaza WHERE CodeGhaza = 42")).toDouble(), 99);
    EXPECT_EQ(t.txtGhazaName->text(), s("برگ")); // the saved food is shown
    EXPECT_TRUE(t.SSTab1->isTabEnabled(1));
}

TEST_F(FoodTabTest, UndoReturnsToTheCurrentFoodAndDeletingTheLastLeavesEmpty)
{
    addItem(1, s("سوپ"));
    const qint64 b = addItem(2, s("كباب"));
    FoodTab t(session);
    t.GridGhaza_Click(1);
    t.tlbGhaza_ButtonClick(s("New"));
    t.txtGhazaName->setText(s("موقت"));
    t.tlbGhaza_ButtonClick(s("Undo"));
    EXPECT_EQ(t.txtGhazaName->text(), s("كباب"));
    EXPECT_EQ(t.currentIdGhaza(), b);
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaName));

    // Empty priority and prices are stored as 0 by this editor.
    t.tlbGhaza_ButtonClick(s("Edit"));
    t.OlaviyatGhaza->clear();
    t.txtGhazaMablagh->clear();
    t.tlbGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(mainDb().scalar(s("SELECT OlaviyatGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {b}).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(s("SELECT MablaghGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {b}).toDouble(), 0);

    t.tlbGhaza_ButtonClick(s("Del"));
    EXPECT_EQ(t.txtGhazaName->text(), s("سوپ")); // the first food by code
    t.tlbGhaza_ButtonClick(s("Del"));
    EXPECT_EQ(enabled(t, t.tlbGhaza), QStringList{s("New")});
    EXPECT_FALSE(t.SSTab1->isTabEnabled(1));
    EXPECT_EQ(t.GridGhaza->rowCount(), 0);
}

// The older editor, opened first on one workstation, neither writes its
// older price back over another workstation's save nor deletes it.
TEST_F(FoodTabTest, AnOlderFoodTabNeverWritesOverAnotherWorkstationsSave)
{
    const qint64 a = addItem(1, s("سوپ"));
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    FoodTab first(session), second(other);
    first.GridGhaza_Click(0);
    second.GridGhaza_Click(0);
    const auto price = [&] { return mainDb().scalar(s("SELECT MablaghGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toDouble(); };
    const auto name = [&] { return mainDb().scalar(s("SELECT NameGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {a}).toString(); };

    second.tlbGhaza_ButtonClick(s("Edit"));
    second.txtGhazaMablagh->setText(s("999999999"));
    second.tlbGhaza_ButtonClick(s("Update"));
    ASSERT_EQ(price(), 999999999.0) << messages.lastText().toStdString();

    first.tlbGhaza_ButtonClick(s("Edit"));
    first.txtGhazaName->setText(s("سوپ جو"));
    first.tlbGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(price(), 999999999.0);
    EXPECT_EQ(name(), s("سوپ"));
    EXPECT_TRUE(ui::RecordController::looksLocked(first.txtGhazaName)) << "out of the entry";
    EXPECT_EQ(first.txtGhazaMablagh->text().remove(u',').remove(u'٬'), s("999999999"));
    first.tlbGhaza_ButtonClick(s("Edit"));
    first.txtGhazaName->setText(s("سوپ جو"));
    first.tlbGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(name(), s("سوپ جو"));
    EXPECT_EQ(price(), 999999999.0);

    second.tlbGhaza_ButtonClick(s("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), 1);
    EXPECT_EQ(second.txtGhazaName->text(), s("سوپ جو"));
}

TEST_F(FoodTabTest, SearchHidesTheGridWithoutHitsAndNothingHappensWhileEditing)
{
    addItem(1, s("سوپ جو"));
    addItem(2, s("كباب"));
    FoodTab t(session);
    t.txtSearchMenu->setText(s("پيتزا"));
    EXPECT_TRUE(t.GridGhaza->isHidden());
    EXPECT_EQ(enabled(t, t.tlbGhaza), QStringList{s("New")});
    t.txtSearchMenu->setText(s("كب"));
    EXPECT_FALSE(t.GridGhaza->isHidden());
    EXPECT_EQ(t.GridGhaza->rowCount(), 1);
    EXPECT_EQ(t.txtGhazaName->text(), s("كباب"));

    t.tlbGhaza_ButtonClick(s("Edit"));
    t.txtSearchMenu->setText(s("سوپ"));
    EXPECT_EQ(t.txtGhazaName->text(), s("كباب"));
}

// "-1" typed into a recipe's quantity stayed "1" in the box (the minus
// dropped) and was stored as a kilo a dish; it stays as typed and the save
// refuses it naming the box.
TEST_F(FoodTabTest, ANegativeRecipeQuantityIsKeptAsTypedAndRefused)
{
    addItem(5, s("كباب"));
    addLine(5, s("12"), s("گوشت"), 0.25);
    FoodTab t(session);
    t.pickGoods = [](int, QWidget *) -> std::optional<QStringList> { return QStringList{s("20"), s("روغن"), s("ليتر")}; };
    t.SSTab1_Click(1);
    t.tlbSubGhaza_ButtonClick(s("New"));
    t.cmdName_Click();
    t.NameAnbar->setCurrentText(s("انبار مركزي"));
    t.MeghdarMadeh->clear();
    QTest::keyClicks(t.MeghdarMadeh, s("-1"));
    EXPECT_EQ(t.MeghdarMadeh->text(), s("-1"));
    t.tlbSubGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(messages.lastText(), reader::texts::negative(QStringLiteral("مقدار")));
    EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 5")).toInt(), 1);
}

// The older editor's recipe tab, opened first, does not write its older line
// back over the quantity another workstation saved.
TEST_F(FoodTabTest, AnOlderRecipeTabNeverWritesOverAnotherWorkstationsLine)
{
    addItem(5, s("كباب"));
    addLine(5, s("12"), s("گوشت"), 0.25);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    FoodTab here(session), there(other);
    here.SSTab1_Click(1);
    there.SSTab1_Click(1);
    const auto quantity = [&] { return mainDb().scalar(s("SELECT MeghdarMadeh FROM Res_tblGhazaSub")).toDouble(); };
    there.tlbSubGhaza_ButtonClick(s("Edit"));
    there.MeghdarMadeh->setText(s("0.3"));
    there.tlbSubGhaza_ButtonClick(s("Update"));
    ASSERT_EQ(quantity(), 0.3) << messages.lastText().toStdString();

    here.tlbSubGhaza_ButtonClick(s("Edit"));
    here.tlbSubGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(quantity(), 0.3);
    EXPECT_EQ(here.MeghdarMadeh->text(), s("0.3"));
    EXPECT_TRUE(here.SSTab1->isTabEnabled(0)) << "out of the entry";
}

TEST_F(FoodTabTest, RecipeToolbarKeepsTheMenuTabLockedWhileALineIsEntered)
{
    addItem(5, s("كباب"));
    addLine(5, s("12"), s("گوشت"), 0.25);
    addLine(5, s("13"), s("پياز"), 0.05);
    addLine(5, s("14"), s("نمك"), 0.01);
    FoodTab t(session);
    t.pickGoods = [](int, QWidget *) -> std::optional<QStringList> { return QStringList{s("20"), s("روغن"), s("ليتر")}; };
    t.SSTab1_Click(1);
    EXPECT_EQ(t.lblNameGhaza->text(), s("كباب "));
    EXPECT_EQ(t.NameMadeh->currentText(), s("پياز")); // lines by name
    EXPECT_EQ(t.GridSubGhaza->item(0, 4)->text(), s("0.05"));
    t.tlbSubGhaza_ButtonClick(s("Prev"));
    EXPECT_EQ(t.NameMadeh->currentText(), s("پياز"));

    t.tlbSubGhaza_ButtonClick(s("New"));
    EXPECT_FALSE(t.SSTab1->isTabEnabled(0));
    t.cmdName_Click();
    t.tlbSubGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(messages.lastText(), texts::kQuantityMissing);
    t.MeghdarMadeh->setText(s("0.5"));
    t.NameAnbar->setCurrentText(s("انبار مركزي"));
    // Undo answered with Cancel: the line stays open for entry and Update saves it.
    messages.answerNext(false);
    t.tlbSubGhaza_ButtonClick(s("Undo"));
    EXPECT_TRUE(t.MeghdarMadeh->isEnabled());
    EXPECT_EQ(enabled(t, t.tlbSubGhaza), (QStringList{s("Undo"), s("Update")}));
    t.tlbSubGhaza_ButtonClick(s("Update"));
    EXPECT_TRUE(t.SSTab1->isTabEnabled(0));
    EXPECT_EQ(t.NameMadeh->currentText(), s("روغن"));
    EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhazaSub WHERE R_Ghaza = 5")).toInt(), 4);
    EXPECT_EQ(enabled(t, t.tlbSubGhaza), (QStringList{s("Del"), s("Prev"), s("Next"), s("Edit"), s("New")}));

    t.tlbSubGhaza_ButtonClick(s("Del"));
    EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhazaSub")).toInt(), 3);
    EXPECT_EQ(t.NameMadeh->currentText(), s("پياز")); // the first line left
}

TEST_F(FoodTabTest, ItemBoxesAreLockedOutsideEntryAndTheGoodsCodeOnlyFromItsPicker)
{
    addItem(1, s("سوپ"));
    FoodTab t(session);
    QTest::keyClicks(t.txtGhazaName, s("x"));
    EXPECT_EQ(t.txtGhazaName->text(), s("سوپ")); // browsing: typing changes nothing
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaMablagh3));
    EXPECT_FALSE(t.cmdPhoto->isEnabled());

    t.tlbGhaza_ButtonClick(s("Edit"));
    EXPECT_FALSE(ui::RecordController::looksLocked(t.txtGhazaName));
    EXPECT_TRUE(ui::RecordController::looksLocked(t.CodeKalaInAnbar));
    EXPECT_FALSE(t.cmdCodeAnbar->isEnabled());
    t.ChkInAnbar->setChecked(true);
    EXPECT_TRUE(t.cmdCodeAnbar->isEnabled());
    QTest::keyClicks(t.txtGhazaName, s("!"));
    EXPECT_EQ(t.txtGhazaName->text(), s("سوپ!"));
    EXPECT_EQ(enabled(t, t.tlbGhaza), (QStringList{s("Undo"), s("Update")}));

    messages.answerNext(true);
    t.tlbGhaza_ButtonClick(s("Undo"));
    EXPECT_EQ(t.txtGhazaName->text(), s("سوپ"));
    EXPECT_TRUE(ui::RecordController::looksLocked(t.txtGhazaName));
    EXPECT_FALSE(t.cmdCodeAnbar->isEnabled());
    EXPECT_TRUE(t.SSTab1->isTabEnabled(1));
}

TEST_F(FoodTabTest, KeyFiltersAndWhereSold)
{
    const qint64 id = addItem(1, s("سوپ"));
    mainDb().exec(s("UPDATE Res_tblGhaza SET ResTalar = 0 WHERE IdGhaza = ?"), {id});
    FoodTab t(session);
    EXPECT_EQ(t.ResTalar->currentText(), texts::kBoth);
    t.tlbGhaza_ButtonClick(s("Edit"));
    t.MablaghBaste->setText(s("12"));
    QTest::keyClicks(t.MablaghBaste, s("a3"));
    EXPECT_EQ(t.MablaghBaste->text(), s("123")); // the letter refused with a sign
    EXPECT_FALSE(ui::lastRefusedKey(t.MablaghBaste).isEmpty());
    // A typo is taken back with Backspace, as in every number box.
    QTest::keyClicks(t.MablaghBaste, s("9"));
    QTest::keyClick(t.MablaghBaste, Qt::Key_Backspace);
    EXPECT_EQ(t.MablaghBaste->text(), s("123"));
    t.txtGhazaMablagh->setText(s("5"));
    QTest::keyClick(t.txtGhazaMablagh, Qt::Key_Backspace);
    EXPECT_EQ(t.txtGhazaMablagh->text(), QString());
    t.txtGhazaMablagh->setText(s("5"));
    t.tlbGhaza_ButtonClick(s("Update"));
    EXPECT_EQ(mainDb().scalar(s("SELECT ResTalar FROM Res_tblGhaza WHERE IdGhaza = ?"), {id}).toInt(), 3);
    EXPECT_EQ(mainDb().scalar(s("SELECT MablaghBaste FROM Res_tblGhaza WHERE IdGhaza = ?"), {id}).toDouble(), 123);
}

TEST_F(FoodTabTest, SwapFrameOnTheRecipeTab)
{
    addItem(5, s("كباب"));
    addLine(5, s("12"), s("گوشت"), 0.25);
    FoodTab t(session);
    t.cmdChange_Click();
    EXPECT_FALSE(t.fraChange->isHidden());
    t.txtCodeB->setText(s("12"));
    t.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), texts::kReplaceNoNew);
    t.txtCodeNew->setText(s("30"));
    t.DescCodeNew->addItem(s("گوشت گوساله"));
    t.txtMeghdarN->setText(s("0.3"));
    t.cmdCalc_Click();
    EXPECT_EQ(messages.lastText(), texts::kChangesDone);
    EXPECT_EQ(mainDb().scalar(s("SELECT NameMadeh FROM Res_tblGhazaSub")).toString(), s("گوشت گوساله"));
    t.cmdChange_Click();
    EXPECT_TRUE(t.fraChange->isHidden());
}

TEST_F(FoodTabTest, PrintMenuShowsTheListWithTheTabsFilters)
{
    addItem(1, s("سوپ"));
    addItem(2, s("كباب"));
    FoodTab t(session);
    report::RecordingViewer viewer;
    t.txtSearchMenu->setText(s("سوپ"));
    t.tlbGhaza_ButtonMenuClick(s("MenuRep"));
    t.tlbGhaza_ButtonMenuClick(s("MenuRepA4"));
    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_EQ(viewer.shown[0].texts(s("Field1")), QStringList{s("سوپ")});
    EXPECT_EQ(viewer.shown[1].texts(s("Field8")), QStringList{s("1,000")});
}

// What a hurried user leaves in each number box of the older editor when
// Update is pressed: refused in Persian naming the box, nothing stored; or
// stored as the box shows it. The typed code is read as a code: "12abc" is
// no code 12.
TEST_F(FoodTabTest, NumberBoxesStoreWhatTheyShowOrRefuseNamingTheBox)
{
    FoodTab t(session);
    t.show();
    const struct {
        QLineEdit *box;
        const char *column;
        QString name;
    } boxes[] = {{t.txtGhazaMablagh, "MablaghGhaza", texts::kNormalPrice}, {t.txtGhazaMablagh2, "MablaghGhaza2", texts::kSpecialPriceOld},
                 {t.txtGhazaMablagh3, "txtGhazaMablagh3", texts::kPrice3}, {t.txtGhazaMablagh4, "txtGhazaMablagh4", texts::kPrice4},
                 {t.MablaghBaste, "MablaghBaste", texts::kPackagingUnit},   {t.OlaviyatGhaza, "OlaviyatGhaza", texts::kPriorityShort},
                 {t.txtGhazaCode, "CodeGhaza", texts::kLblCode.trimmed()}};
    int saved = 0;
    for (const auto &b : boxes)
        for (const menutest::BoxInput &c : menutest::kBoxInputs) {
            const QString text = QString::fromUtf16(c.text);
            SCOPED_TRACE(b.column + std::string(" ") + text.toStdString());
            const bool isCode = b.box == t.txtGhazaCode;
            // "1.500.000" is an amount, not a code; an empty code box is refused as missing.
            const double stored = isCode && (text.contains(QLatin1Char('.')) || text.isEmpty()) ? -1 : c.stored;
            if (isCode && stored >= 0 && mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhaza WHERE CodeGhaza = ?"), {stored}).toInt())
                continue;
            messages.clear();
            t.tlbGhaza_ButtonClick(s("New"));
            ASSERT_TRUE(t.newFlag());
            const QString name = s("غذا %1").arg(saved);
            t.txtGhazaName->setText(name);
            const QString shown = menutest::putInto(b.box, c);
            t.tlbGhaza_ButtonClick(s("Update"));
            if (stored < 0) {
                const QString refusal = messages.lastText();
                EXPECT_TRUE(refusal.startsWith(b.name) || (isCode && refusal == texts::kMenuCodeMissing)) << refusal.toStdString();
                EXPECT_TRUE(t.newFlag());
                EXPECT_EQ(b.box->text(), shown);
                EXPECT_EQ(mainDb().scalar(s("SELECT COUNT(*) FROM Res_tblGhaza")).toInt(), saved);
                messages.answerNext(true);
                t.tlbGhaza_ButtonClick(s("Undo"));
                continue;
            }
            ++saved;
            EXPECT_FALSE(t.newFlag()) << messages.lastText().toStdString();
            EXPECT_EQ(mainDb().scalar(s("SELECT %1 FROM Res_tblGhaza WHERE NameGhaza = ?").arg(QString::fromLatin1(b.column)), {name}).toDouble(),
                      stored);
        }
}

TEST_F(FoodTabTest, ScreensAreRegisteredByFormName)
{
    registerScreens();
    for (const char *name : {"FrmMenuNew", "FrmDateGhaza", "frmInterData.FoodTab", "RptMenu", "RptMenuA4"})
        EXPECT_TRUE(ui::ScreenRegistry::instance().has(QString::fromLatin1(name))) << name;
}

} // namespace
