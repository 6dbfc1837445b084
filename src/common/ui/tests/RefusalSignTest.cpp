// A refusal never moves what is typed next: its sign stands on its box's
// own window (beside the box, else where the window has room, else on the
// window's own status line), never over another control and never on
// another window, and lets every click through; a click on another box
// gives it the focus at once; the sign goes once the box holds what it
// takes, or the focus leaves it.
#include "common/core/DataFolder.h"
#include "common/testing/SignSeen.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/Screens.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::ui;
using fixture::TimedKeys;

namespace {

const QString kScan = QStringLiteral("6260100012345");

// How much room the order form's charges leave a sign.
enum class Room {
    Beside,    // a free column beside the boxes
    Elsewhere, // none beside them; a free band under the rows
    None,      // none on the window: it keeps a status strip of its own
};

// The order form's charges: "ساير مبالغ" with "حمل" right under it, each
// with its caption, on a window of their own in front of the program's main
// window, whose status line the window covers.
class RefusalSign : public ::testing::Test {
protected:
    void build(Room room)
    {
        form = std::make_unique<QWidget>();
        auto *grid = new QGridLayout(form.get());
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        const QString captions[] = {QStringLiteral("سرويس"), QStringLiteral("ساير مبالغ"), QStringLiteral("حمل"), QStringLiteral("بسته بندي")};
        for (int i = 0; i < 4; ++i) {
            auto *box = new QLineEdit;
            amountBox(box, reader::Field{captions[i]});
            grid->addWidget(new QLabel(captions[i] + QLatin1Char(':')), i, 0);
            grid->addWidget(box, i, 1);
            boxes[i] = box;
        }
        if (room == Room::Beside)
            grid->setColumnStretch(2, 1);
        if (room == Room::Elsewhere)
            grid->setRowStretch(4, 1);
        if (room == Room::None)
            addStatusStrip(form.get());
        form->resize(room == Room::Beside ? 900 : 200, room == Room::Elsewhere ? 260 : 120);
        main.statusBar();
        main.resize(600, 400);
        main.show();
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    void SetUp() override
    {
        DataFolder::setPath(folder.path());
        input = std::make_unique<ProgramInput>();
    }
    void TearDown() override { input.reset(); }

    void burst(QLineEdit *box)
    {
        keys.run(box, kScan, TimedKeys::kReader);
        keys.enter(box, TimedKeys::kReader);
    }
    QStatusBar *strip() const { return form->findChild<QStatusBar *>(); }

    QTemporaryDir folder;
    std::unique_ptr<ProgramInput> input;
    TimedKeys keys;
    QMainWindow main;
    std::unique_ptr<QWidget> form;
    QLineEdit *boxes[4] = {};
};

// Whatever room the window leaves: a reader's code into "ساير مبالغ" is
// refused and read on its window (beside it, in the free band, or on the
// window's strip), not on the main window's status line; no sign stands over
// "حمل", a click on "حمل" puts the focus in it, and 35,000 typed next is the
// delivery fee.
TEST_F(RefusalSign, TheRefusalIsReadOnItsOwnWindowAndAClickAfterItReachesTheBoxUnderIt)
{
    for (Room room : {Room::Beside, Room::Elsewhere, Room::None}) {
        SCOPED_TRACE(room == Room::Beside ? "room beside the box" : room == Room::Elsewhere ? "room under the rows" : "no room on the window");
        build(room);
        QLineEdit *other = boxes[1], *delivery = boxes[2];
        other->setFocus();
        burst(other);
        const QString said = texts::readerBurst(QStringLiteral("ساير مبالغ"));
        EXPECT_EQ(other->text(), QString());
        EXPECT_EQ(fixture::signUnread(other, said), QString());
        EXPECT_EQ(refusalSign(other) != nullptr, room != Room::None);
        EXPECT_EQ(strip() ? strip()->currentMessage() : said, said);
        EXPECT_EQ(main.statusBar()->currentMessage(), QString());
        if (room == Room::Elsewhere) // under the rows, not beside the box
            EXPECT_GE(refusalSign(other)->y(), boxes[3]->geometry().bottom());
        for (QLineEdit *b : boxes)
            if (b != other)
                EXPECT_TRUE(b == QApplication::widgetAt(b->mapToGlobal(b->rect().center())) || b->isAncestorOf(QApplication::widgetAt(b->mapToGlobal(b->rect().center()))));
        EXPECT_EQ(fixture::clickWhereShown(delivery), delivery);
        EXPECT_EQ(QApplication::focusWidget(), delivery);
        keys.type(delivery, QStringLiteral("35000"), TimedKeys::kPerson);
        EXPECT_EQ(delivery->text(), QStringLiteral("35000"));
        EXPECT_EQ(other->text(), QString());
        // The focus left the refused box: its sign went, and its strip's line.
        EXPECT_EQ(refusalSign(other), nullptr);
        EXPECT_EQ(strip() ? strip()->currentMessage() : QString(), QString());
        form.reset();
        main.hide();
    }
}

// A key no figure is written with is refused with the sign; it goes once
// the box holds what it takes, not at the next key it refuses.
TEST_F(RefusalSign, TheSignGoesOnceTheBoxHoldsWhatItTakes)
{
    build(Room::Beside);
    QLineEdit *other = boxes[1];
    other->setFocus();
    QTest::keyClicks(other, QStringLiteral("12"));
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(other->text(), QStringLiteral("12"));
    ASSERT_NE(refusalSign(other), nullptr);
    EXPECT_EQ(fixture::signUnread(other, texts::refusedKey(QStringLiteral("ساير مبالغ"), QStringLiteral("a"))), QString());
    // "12." reads as no whole figure yet: the sign stays.
    QTest::keyClick(other, Qt::Key_Period);
    EXPECT_NE(refusalSign(other), nullptr);
    QTest::keyClick(other, Qt::Key_Backspace);
    QTest::keyClick(other, Qt::Key_3);
    EXPECT_EQ(other->text(), QStringLiteral("123"));
    EXPECT_EQ(refusalSign(other), nullptr);
}

// A sign too long for the free band in one line takes two, still over none
// of the window's controls.
TEST_F(RefusalSign, ASignTooLongForOneLineTakesTwo)
{
    build(Room::Elsewhere);
    form->resize(200, 240);
    QApplication::processEvents();
    QLineEdit *other = boxes[1];
    other->setFocus();
    const QString said = QStringLiteral("ساير مبالغ: كد باركدخوان در خانه عدد خوانده شد و پذيرفته نشد");
    signRefusal(other, said);
    QWidget *sign = refusalSign(other);
    ASSERT_NE(sign, nullptr);
    EXPECT_LE(sign->width(), form->width());
    EXPECT_GT(sign->height(), other->height());
    EXPECT_EQ(fixture::signUnread(other, said), QString());
}

} // namespace
