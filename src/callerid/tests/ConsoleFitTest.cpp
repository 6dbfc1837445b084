// Every window of the caller-ID console, opened as the console opens it, fits
// a 1024x768 desktop: its controls are on the screen without scrolling, and
// it carries its own caption.
#include "callerid/console/FormDemo.h"
#include "callerid/console/FrmCallerID.h"
#include "callerid/console/FrmView.h"
#include "callerid/console/frmPathData.h"
#include "callerid/core/ConsoleTexts.h"
#include "customers/Screens.h"
#include "common/core/DataFolder.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::callerid;
namespace ct = tarvelo::callerid::console_texts;

namespace {

// A 1024x768 screen less a title bar.
constexpr int kWidth = 1024;
// Gives 728. It is compared with height(), which leaves out the window frame, so the title bar's
// share has to come off here.
constexpr int kHeight = 768 - 40;

class ConsoleFitTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::CallerId});
        DataFolder::setPath(dataDir.path());
        customers::installConsoleRegister();
    }

    // The window fits, has a caption, and each named control lies inside it.
    static void expectFits(QWidget *w, const QStringList &controls)
    {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // frameGeometry() counts the side borders too, hence the 8 pixels of slack: up to 1032
        // passes.
        EXPECT_LE(w->frameGeometry().width(), kWidth + 8);
        EXPECT_LE(w->height(), kHeight);
        // A window squeezed to the desktop's height passes the check above even if its layout
        // needs more room; the minimum hint shows that need.
        EXPECT_LE(w->minimumSizeHint().height(), kHeight);
        EXPECT_FALSE(w->windowTitle().trimmed().isEmpty());
        EXPECT_NE(w->windowTitle(), QStringLiteral(";"));
        const QRect inside(QPoint(0, 0), w->size());
        for (const QString &name : controls) {
            auto *c = w->findChild<QWidget *>(name);
            ASSERT_NE(c, nullptr) << name.toStdString();
            EXPECT_TRUE(c->isVisible()) << name.toStdString();
            // A control's own position is relative to its direct parent, so it is mapped to the
            // window first. The whole rectangle must lie inside: in a window 728 high, a control
            // at 700 with height 40 ends at 740 and fails.
            const QRect at(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(inside.contains(at)) << name.toStdString() << " at " << at.y() << "+" << at.height() << " in " << w->height();
        }
    }
};

TEST_F(ConsoleFitTest, EveryConsoleWindowFitsTheSmallDesktop)
{
    FrmCallerID console(session);
    ui::fitToDesktop(&console);
    console.show();
    expectFits(&console, {QStringLiteral("GridId"), QStringLiteral("ListStatus"), QStringLiteral("cmdView"), QStringLiteral("cmdDemo"),
                          QStringLiteral("cmdAshkhas"), QStringLiteral("lblSaveStatus")});
    // Maximised it is the desktop.
    console.showMaximized();
    // Lets the event loop deliver the resize before the height is read.
    QTest::qWait(50);
    EXPECT_LE(console.height(), kHeight + 40);

    // The windows its buttons open.
    console.findChild<QPushButton *>(QStringLiteral("cmdView"))->click();
    console.findChild<QPushButton *>(QStringLiteral("cmdDemo"))->click();
    console.findChild<QPushButton *>(QStringLiteral("cmdAshkhas"))->click();
    QStringList seen;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == &console)
            continue;
        seen << w->objectName();
        expectFits(w, {});
    }
    // topLevelWidgets() promises no order. The sort is case-sensitive, so "FrmView" comes before
    // "frmMoshtari". Comparing the full list also catches a window that should not have opened.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("FormDemo"), QStringLiteral("FrmView"), QStringLiteral("frmMoshtari")}));

    // Made after the list check, so it is not counted there. Declared after its parent, it is
    // destroyed first and the console never deletes this stack object.
    frmPathData path(QString(), &console);
    ui::fitToDesktop(&path);
    path.show();
    expectFits(&path, {});
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != &console && w != &path)
            w->close();
}

} // namespace
