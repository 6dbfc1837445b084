// The boxes whose value is only chosen (from a list, or by a picker) and
// that each screen keeps from typing itself: a letter or a digit typed into
// one leaves it as it stood and is refused with the sign naming the box,
// never dropped without a word.
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

#include "common/testing/Signs.h"
#include "common/testing/Typing.h"
#include "common/ui/InputFilters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tarvelo;

namespace {

class ChoiceOnlyBoxesTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        session.access = AccessLevels::all(5);
    }
};

QString shownValue(const QWidget *w)
{
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return QString::number(c->currentIndex()) + QLatin1Char('|') + c->currentText();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    return {};
}

TEST_F(ChoiceOnlyBoxesTest, AKeyTypedIntoABoxOnlyChosenIsRefusedWithASign)
{
    for (int i = 0; i < 50; ++i)
        messages.answerNext(false);
    tests::ModalCloser closer;
    struct Case {
        const char *form;
        QVariant mode;
        bool startNew;
        QStringList boxes;
    } cases[] = {
        {"frmSandoq", {}, true, {"cmbNoe"}},
        {"frmInterData", 3, true, {"cmbPerSemat"}},
        {"FrmHazineha", 1, true, {"NoeHazineh"}},
        {"FrmHazineha", 2, false, {"cmbDasteBandiRep", "cmbRepGroup", "cmbRepBazeh", "cmbRepType", "cmbRepSort"}},
        {"FrmHazineha", 4, false, {"cmbNameSanad", "cmbNoe"}},
        {"frmDaryaftany", {}, true, {"cmbSearch", "txtCodedaryaft"}},
        {"FrmMenuNew", {}, true, {"cmbFilterDasteh", "cmbGhazaDasteh", "cmbGhazaVahed", "ResTalar", "cmbShort"}},
        {"frmInterData.FoodTab", {}, true, {"ResTalar", "cmdSearchDaste", "NameAnbar"}},
        {"FrmSetting", {}, false, {"cmbZamanCaller", "cmbFormMaster"}},
        {"FrmSefareshEsayBig", {}, true, {"cmbPayekName", "cmbEtebari", "cmbSetPrinterPaper", "cmbFilter"}},
        {"FrmInterItem", 2, false, {"cmbType", "cmbPoz"}},
    };
    for (const Case &c : cases) {
        const QString form = QString::fromLatin1(c.form);
        std::unique_ptr<QWidget> screen = tests::openShown(form, c.mode, session);
        if (!screen) {
            ADD_FAILURE() << c.form << " did not open";
            continue;
        }
        if (c.startNew)
            tests::press(screen.get(), tests::kNew);
        for (const QString &name : c.boxes) {
            auto *box = screen->findChild<QWidget *>(name);
            if (!box) {
                ADD_FAILURE() << c.form << " has no " << name.toStdString();
                continue;
            }
            // Each takes keys in a state of its own (a record entered, a
            // tab shown): what a key does there is what is asked here.
            for (QWidget *w = box; w && w != screen.get(); w = w->parentWidget())
                if (!w->isEnabled())
                    w->setEnabled(true);
            box->setFocus();
            const QString before = shownValue(box);
            fixture::Signs signs;
            const int said = messages.count();
            fixture::typeKeys(box, QStringLiteral("ژ"));
            EXPECT_EQ(shownValue(box), before) << c.form << " " << name.toStdString();
            // The sign naming the box, or a message of the screen's own (a
            // terminal is chosen only for a saved order).
            if (messages.count() == said)
                EXPECT_EQ(signs.last, ui::texts::chosenOnly(ui::boxName(box), QStringLiteral("ژ"))) << c.form << " " << name.toStdString();
            signs.last.clear();
            QTest::keyClicks(box, QStringLiteral("7"));
            EXPECT_EQ(shownValue(box), before) << c.form << " " << name.toStdString();
            if (messages.count() == said)
                EXPECT_EQ(signs.last, ui::texts::chosenOnly(ui::boxName(box), QStringLiteral("7"))) << c.form << " " << name.toStdString();
        }
        screen->hide();
        QApplication::processEvents();
    }
    closer.stop();
}

} // namespace
