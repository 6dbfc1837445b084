// The percent boxes of the order forms and the work groups on the real
// display, opened as the program opens them: a box's length cuts nothing
// silently, however the text reaches it (keys typed one by one, a paste by
// its keys, by the box's own menu or by the middle button). What would not
// fit whole is refused saying how long the box may be.
#include "common/core/Reader.h"
#include "common/ui/NumberBoxes.h"
#include "main/res/ProgramScreens.h"
#include "main/screen-tests/OpenedScreens.h"
#include "main/screen-tests/OrderScreensOnDisplay.h"
#include "orders/tests/FormInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

const QString kTwentyDigits = QStringLiteral("12345678901234567890");

class BoxLengthOnScreen : public tests::OrderScreensOnDisplay {
protected:
    void SetUp() override
    {
        openForTheOrderScreens();
        addDish(1, text("چلوکباب"), 850000);
        registerProgramScreens(session);
    }

    // A key no number is written with: the box's last sign is another one.
    static void otherSign(QLineEdit *box)
    {
        QTest::keyClick(box, Qt::Key_X);
        ASSERT_FALSE(ui::lastRefusedKey(box).isEmpty());
        ASSERT_NE(ui::lastRefusedKey(box), reader::texts::tooLong(ui::boxName(box), box->maxLength()));
    }

    // Pastes the clipboard through the box's own menu, as a right click and
    // its paste item do.
    static void pasteByMenu(QLineEdit *box)
    {
        box->setFocus();
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        QMenu *menu = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
        const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction *paste = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().endsWith(QLatin1Char('\t') + shortcut))
                paste = a;
        ASSERT_TRUE(paste) << "no paste in the box's menu";
        ASSERT_TRUE(paste->isEnabled());
        paste->trigger();
        menu->close();
        QApplication::processEvents();
    }
};

struct LengthCase {
    const char *form;
    int kind;
    const char *start; // the button that opens the record for typing; empty: F2
    const char *box;
    int most;
};

// Every way text reaches a percent box: what fits is taken, what the length
// would cut is refused whole with the box's name and its length.
TEST_F(BoxLengthOnScreen, APercentBoxRefusesWhatItsLengthWouldCutHoweverItArrives)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const LengthCase cases[] = {
        {"FrmSefareshEsayBig", 2, "", "txtTakhfif", 5},       {"FrmSefareshEsayBig", 4, "", "txtSayerAdd", 5},
        {"FrmSefareshEsayBigBiron", 4, "", "txtTakhfif", 5},  {"FrmSefareshEsayBigSalon", 1, "", "txtTakhfif", 5},
        {"FrmGroupWork", 0, "cmdNew", "txtDarsad", 3},
    };
    for (const LengthCase &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.kind) + " " + c.box);
        std::unique_ptr<QWidget> f = openShown(c.form, c.kind);
        ASSERT_TRUE(f);
        f->activateWindow();
        if (*c.start) {
            auto *start = f->findChild<QPushButton *>(QString::fromLatin1(c.start));
            ASSERT_TRUE(start);
            start->click();
        } else {
            formtest::key(f.get(), Qt::Key_F2);
        }
        QApplication::processEvents();
        auto *box = f->findChild<QLineEdit *>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box && box->isVisible() && box->isEnabled() && !box->isReadOnly());
        ASSERT_EQ(box->maxLength(), c.most);
        const QString tooLong = reader::texts::tooLong(ui::boxName(box), c.most);
        EXPECT_FALSE(ui::boxName(box).isEmpty());
        const QString fits = kTwentyDigits.left(c.most);

        // Typed key by key: the key past the length is refused saying so.
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, fits + QStringLiteral("9"));
        EXPECT_EQ(box->text(), fits);
        EXPECT_EQ(ui::lastRefusedKey(box), tooLong);

        // Pasted by its keys.
        box->clear();
        otherSign(box);
        QApplication::clipboard()->setText(kTwentyDigits);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString()) << "Ctrl+V";
        EXPECT_EQ(ui::lastRefusedKey(box), tooLong);

        // Pasted through the box's own menu.
        otherSign(box);
        pasteByMenu(box);
        EXPECT_EQ(box->text(), QString()) << "the menu's paste kept a part";
        EXPECT_EQ(ui::lastRefusedKey(box), tooLong);

        // Over a selection: what takes the selected text's place counts.
        box->setText(QStringLiteral("12"));
        box->selectAll();
        QApplication::clipboard()->setText(fits);
        pasteByMenu(box);
        EXPECT_EQ(box->text(), fits) << "a paste that fits is taken";

        // Pasted with the middle button (the selection of another program).
        if (QApplication::clipboard()->supportsSelection()) {
            box->clear();
            otherSign(box);
            QApplication::clipboard()->setText(kTwentyDigits, QClipboard::Selection);
            QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
            QApplication::processEvents();
            EXPECT_EQ(box->text(), QString()) << "the middle button kept a part";
            EXPECT_EQ(ui::lastRefusedKey(box), tooLong);
        }
        box->clear();
    }
}

} // namespace
