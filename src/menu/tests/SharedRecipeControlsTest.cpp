#include "common/core/DataFolder.h"
#include "common/report/Engine.h"
#include "common/report/FileDialogs.h"
#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/Grid.h"
#include "common/ui/ScreenRegistry.h"
#include "menu/Screens.h"
#include "menu/common/RecipeWidgets.h"
#include "menu/core/MenuTexts.h"
#include "menu/pricelist/PriceLists.h"
#include "menu/editor/FrmMenuNew.h"
#include "menu/older/FoodTab.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::menu;

namespace {

class SharedRecipeControlsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        // One item, so the older editor's recipe tab is open to clicks.
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"DasteGhaza"), lit(u"غذاي اصلي")}},
                        lit(u"IdGhaza"));
    }

    // Both editors, built the same way, so one test body checks each.
    struct Editor {
        const char *name;
        std::unique_ptr<QWidget> form;
        GoodsPicker *pickGoods;
        std::function<void(int)> *showDefinitions;
        std::function<void()> openSwap;
    };
    std::vector<Editor> editors()
    {
        std::vector<Editor> out;
        auto reg = std::make_unique<FrmMenuNew>(session);
        auto *r = reg.get();
        out.push_back({"register", std::move(reg), &r->pickGoods, &r->showDefinitions, [r] { r->cmdChange_Click(); }});
        auto tab = std::make_unique<FoodTab>(session);
        auto *t = tab.get();
        out.push_back({"older", std::move(tab), &t->pickGoods, &t->showDefinitions, [t] { t->cmdChange_Click(); }});
        return out;
    }
};

// Screens and tests reach these controls by name: each must be there once.
TEST_F(SharedRecipeControlsTest, SharedControlsAreFoundByNameInBothEditors)
{
    const char *names[] = {"txtCodeMadeh", "NameMadeh", "cmdName", "MeghdarMadeh", "VahedMeghdar", "NameAnbar", "R_IdAnbar",
                           "fraChange", "txtCodeB", "DescCodeB", "cmdCodeB", "txtCodeNew", "DescCodeNew", "cmdCodeNew",
                           "txtMeghdarN", "cmdCalc", "cmdKalaNew", "cmdChange"};
    for (auto &e : editors())
        for (const char *n : names) {
            SCOPED_TRACE(std::string(e.name) + " " + n);
            EXPECT_EQ(e.form->findChildren<QWidget *>(QString::fromLatin1(n)).size(), 1);
        }
}

// The pickers are set after the editor is built; the buttons must still reach
// them, with the request code and the editor itself as the asker.
TEST_F(SharedRecipeControlsTest, PickerButtonsAskWithTheirRequestAndTheEditor)
{
    const struct {
        const char *button;
        int request;
    } cases[] = {{"cmdName", 106}, {"cmdCodeB", 108}, {"cmdCodeNew", 109}};
    for (auto &e : editors()) {
        QList<std::pair<int, QWidget *>> asked;
        *e.pickGoods = [&](int request, QWidget *asker) -> std::optional<QStringList> {
            asked.push_back({request, asker});
            return QStringList{lit(u"12"), lit(u"گوشت"), lit(u"كيلو")};
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(e.name) + " " + c.button);
            asked.clear();
            auto *b = e.form->findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_NE(b, nullptr);
            b->setEnabled(true);
            b->click();
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked[0].first, c.request);
            EXPECT_EQ(asked[0].second, e.form.get());
        }
        // The ingredient pick lands in the line fields.
        EXPECT_EQ(e.form->findChild<QLineEdit *>(lit(u"txtCodeMadeh"))->text(), lit(u"12"));
        EXPECT_EQ(e.form->findChild<QComboBox *>(lit(u"NameMadeh"))->currentText(), lit(u"گوشت"));
        EXPECT_EQ(e.form->findChild<QComboBox *>(lit(u"VahedMeghdar"))->currentText(), lit(u"كيلو"));
    }
}

// "Define goods" opens the goods register through the definitions seam set after building.
TEST_F(SharedRecipeControlsTest, DefineGoodsOpensTheGoodsRegister)
{
    for (auto &e : editors()) {
        SCOPED_TRACE(e.name);
        QList<int> modes;
        *e.showDefinitions = [&](int mode) { modes.push_back(mode); };
        auto *b = e.form->findChild<QPushButton *>(lit(u"cmdKalaNew"));
        b->setEnabled(true);
        b->click();
        EXPECT_EQ(modes, QList<int>{-1});
    }
}

// Opening the swap frame again starts from empty boxes; closing hides it.
TEST_F(SharedRecipeControlsTest, SwapFrameOpensEmptyAndToggles)
{
    for (auto &e : editors()) {
        SCOPED_TRACE(e.name);
        auto *frame = e.form->findChild<QFrame *>(lit(u"fraChange"));
        auto *qty = e.form->findChild<QLineEdit *>(lit(u"txtMeghdarN"));
        auto *oldName = e.form->findChild<QComboBox *>(lit(u"DescCodeB"));
        EXPECT_TRUE(frame->isHidden());
        e.openSwap();
        EXPECT_FALSE(frame->isHidden());
        qty->setText(lit(u"0.5"));
        oldName->addItem(lit(u"گوشت"));
        e.openSwap();
        EXPECT_TRUE(frame->isHidden());
        e.openSwap();
        EXPECT_FALSE(frame->isHidden());
        EXPECT_TRUE(qty->text().isEmpty());
        EXPECT_EQ(oldName->count(), 0);
    }
}

// The dish picture of both editors as the program builds them: a database
// of the data folder typed into the dialog is refused before anything reads
// it (reading drops this workstation's SQLite locks); a picture is taken.
TEST_F(SharedRecipeControlsTest, ThePictureDialogRefusesADatabaseOfTheDataFolder)
{
    registerScreens();
    const QString picture = DataFolder::file(lit(u"kabab.jpg"));
    for (const char *name : {"FrmMenuNew", "frmInterData.FoodTab"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> form(ui::ScreenRegistry::instance().create(QString::fromLatin1(name), session));
        ASSERT_NE(form, nullptr);
        const auto choose = [&] {
            if (auto *editor = qobject_cast<FrmMenuNew *>(form.get()))
                return editor->choosePictureFile();
            return static_cast<FoodTab *>(form.get())->choosePictureFile();
        };
        report::ScriptedFileDialogs dialogs;
        dialogs.answerNext(DataFolder::file(lit(u"Restaurant.db")));
        dialogs.answerNext(DataFolder::file(lit(u"SetPath.db-wal")));
        dialogs.answerNext(picture);
        messages.clear();
        EXPECT_EQ(choose(), QString());
        EXPECT_EQ(choose(), QString());
        EXPECT_EQ(messages.texts(), (QStringList{ui::kDatabaseFileRefused, ui::kDatabaseFileRefused}));
        EXPECT_EQ(choose(), picture);
    }
}

// The swap as a user runs it: both editors as the program builds them, the
// goods picker itself choosing each goods, the names landing in the frame's
// drop-downs nobody types into, the recipes rewritten with the replacement's
// name, and the menu-with-ingredients list printing it.
TEST_F(SharedRecipeControlsTest, TheSwapStoresThePickedNameFromTheRealPicker)
{
    registerScreens();
    mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), 12}, {lit(u"txtNameKala"), lit(u"گوشت گوسفندي")}, {lit(u"cmbVahedAsli"), lit(u"كيلو")}});
    mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), 30}, {lit(u"txtNameKala"), lit(u"گوشت گوساله")}, {lit(u"cmbVahedAsli"), lit(u"كيلو")}});
    // Chooses the goods of `code` in the picker the button opened, as a double-click does.
    const auto chooseInPicker = [](qint64 code) {
        QTimer::singleShot(0, [code] {
            auto *picker = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            auto *grid = picker->findChild<QTableWidget *>(lit(u"Grid"));
            for (int row = 0; row < grid->rowCount(); ++row)
                if (ui::gridValue(grid, row, lit(u"txtCodeKala")).toLongLong() == code) {
                    grid->setCurrentCell(row, 1);
                    emit grid->cellDoubleClicked(row, 1);
                    return;
                }
            picker->reject();
        });
    };
    for (const char *name : {"FrmMenuNew", "frmInterData.FoodTab"}) {
        SCOPED_TRACE(name);
        mainDb().exec(lit(u"DELETE FROM Res_tblGhazaSub"));
        mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), 5}, {lit(u"CodeMadeh"), lit(u"12")}, {lit(u"NameMadeh"), lit(u"گوشت گوسفندي")},
                                               {lit(u"MeghdarMadeh"), 0.25}, {lit(u"VahedMeghdar"), lit(u"كيلو")}});
        std::unique_ptr<QWidget> form(ui::ScreenRegistry::instance().create(QString::fromLatin1(name), session));
        ASSERT_NE(form, nullptr);
        form->show();
        form->findChild<QPushButton *>(lit(u"cmdChange"))->click();
        auto *oldName = form->findChild<QComboBox *>(lit(u"DescCodeB"));
        auto *newName = form->findChild<QComboBox *>(lit(u"DescCodeNew"));
        ASSERT_FALSE(newName->isEditable()) << "the name boxes are not typed into";
        chooseInPicker(12);
        form->findChild<QPushButton *>(lit(u"cmdCodeB"))->click();
        chooseInPicker(30);
        form->findChild<QPushButton *>(lit(u"cmdCodeNew"))->click();
        EXPECT_EQ(form->findChild<QLineEdit *>(lit(u"txtCodeB"))->text(), lit(u"12"));
        EXPECT_EQ(oldName->currentText(), lit(u"گوشت گوسفندي"));
        EXPECT_EQ(form->findChild<QLineEdit *>(lit(u"txtCodeNew"))->text(), lit(u"30"));
        EXPECT_EQ(newName->currentText(), lit(u"گوشت گوساله"));
        EXPECT_EQ(newName->count(), 1);
        // A picker closed without a choice leaves the boxes as they were.
        chooseInPicker(-1);
        form->findChild<QPushButton *>(lit(u"cmdCodeNew"))->click();
        EXPECT_EQ(newName->currentText(), lit(u"گوشت گوساله"));

        form->findChild<QLineEdit *>(lit(u"txtMeghdarN"))->setText(lit(u"0.3"));
        form->findChild<QPushButton *>(lit(u"cmdCalc"))->click();
        EXPECT_EQ(messages.lastText(), texts::kChangesDone);
        const auto line = mainDb().row(lit(u"SELECT CodeMadeh, NameMadeh, MeghdarMadeh FROM Res_tblGhazaSub"));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->value(0).toString(), lit(u"30"));
        EXPECT_EQ(line->value(1).toString(), lit(u"گوشت گوساله"));
        EXPECT_EQ(line->value(2).toDouble(), 0.3);
        RptMenu list(session, MenuPrintMode::ItemsWithRecipes, {});
        EXPECT_EQ(report::run(list).texts(lit(u"Field4")), QStringList{lit(u"گوشت گوساله")});
    }
}

} // namespace
