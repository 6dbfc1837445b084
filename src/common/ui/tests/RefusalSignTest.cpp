// A refusal never moves what is typed next: its sign stands beside its box
// or on the status line alone, never over another control, and lets every
// click through; a click on another box gives it the focus at once; the
// sign goes once the box holds what it takes, or the focus leaves it.
#include "common/core/DataFolder.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"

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

// The order form's charges: "ساير مبالغ" with "حمل" right under it, each
// with its caption, and a status line; `room` leaves space beside them.
class RefusalSign : public ::testing::Test {
protected:
    void build(bool room)
    {
        auto *form = new QWidget;
        auto *grid = new QGridLayout(form);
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
        if (room)
            grid->setColumnStretch(2, 1);
        window.setCentralWidget(form);
        window.statusBar();
        window.resize(room ? 900 : 200, 160);
        window.show();
        QApplication::setActiveWindow(&window);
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
    // The sign of `box` covers none of the window's other widgets.
    void coversNothing(QLineEdit *box)
    {
        QWidget *sign = refusalSign(box);
        if (!sign)
            return;
        const QRect at(sign->mapTo(&window, QPoint(0, 0)), sign->size());
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (w == sign || !w->isVisible() || w->isAncestorOf(box) || w->findChildren<QWidget *>().size() > 0)
                continue;
            EXPECT_FALSE(at.intersects(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())))
                << w->metaObject()->className() << " " << boxName(w).toStdString();
        }
    }

    QTemporaryDir folder;
    std::unique_ptr<ProgramInput> input;
    TimedKeys keys;
    QMainWindow window;
    QLineEdit *boxes[4] = {};
};

// With room beside the box and without it: a reader's code into "ساير مبالغ"
// is refused, the status line says so, no sign stands over "حمل", a click on
// "حمل" puts the focus in it, and 35,000 typed next is the delivery fee.
TEST_F(RefusalSign, AClickAfterARefusalReachesTheBoxUnderIt)
{
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "room beside the box" : "no room beside the box");
        build(room);
        QLineEdit *other = boxes[1], *delivery = boxes[2];
        for (QLineEdit *b : boxes)
            b->clear();
        other->setFocus();
        burst(other);
        EXPECT_EQ(other->text(), QString());
        EXPECT_EQ(window.statusBar()->currentMessage(), texts::readerBurst(QStringLiteral("ساير مبالغ")));
        EXPECT_EQ(refusalSign(other) != nullptr, room);
        coversNothing(other);
        for (QLineEdit *b : boxes)
            if (b != other)
                EXPECT_TRUE(b == QApplication::widgetAt(b->mapToGlobal(b->rect().center())) || b->isAncestorOf(QApplication::widgetAt(b->mapToGlobal(b->rect().center()))));
        EXPECT_EQ(fixture::clickWhereShown(delivery), delivery);
        EXPECT_EQ(QApplication::focusWidget(), delivery);
        keys.type(delivery, QStringLiteral("35000"), TimedKeys::kPerson);
        EXPECT_EQ(delivery->text(), QStringLiteral("35000"));
        EXPECT_EQ(other->text(), QString());
        // The focus left the refused box: its sign went, and its status line.
        EXPECT_EQ(refusalSign(other), nullptr);
        EXPECT_EQ(window.statusBar()->currentMessage(), QString());
        window.hide();
    }
}

// A key no figure is written with is refused with the sign; it goes once
// the box holds what it takes, not at the next key it refuses.
TEST_F(RefusalSign, TheSignGoesOnceTheBoxHoldsWhatItTakes)
{
    build(true);
    QLineEdit *other = boxes[1];
    other->setFocus();
    QTest::keyClicks(other, QStringLiteral("12"));
    QTest::keyClick(other, Qt::Key_A);
    EXPECT_EQ(other->text(), QStringLiteral("12"));
    ASSERT_NE(refusalSign(other), nullptr);
    EXPECT_TRUE(refusalSign(other)->isVisible());
    coversNothing(other);
    EXPECT_FALSE(window.statusBar()->currentMessage().isEmpty());
    // "12." reads as no whole figure yet: the sign stays.
    QTest::keyClick(other, Qt::Key_Period);
    EXPECT_NE(refusalSign(other), nullptr);
    QTest::keyClick(other, Qt::Key_Backspace);
    QTest::keyClick(other, Qt::Key_3);
    EXPECT_EQ(other->text(), QStringLiteral("123"));
    EXPECT_EQ(refusalSign(other), nullptr);
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());
}

} // namespace
