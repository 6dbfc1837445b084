// Screens that change their layout or fill their lists while open, on the
// real display: what they show lies whole inside the window, the window
// inside the 1024x768 screen, and a list's figures read whole.
#include "accounting/cheques/FrmDaryaftany.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

using namespace tarvelo;

namespace {

class SettingsOnScreen : public tests::ProgramScreensTest {
protected:
    // Painted as on the user's screen: what a window shows is looked at here.
    SettingsOnScreen() : ProgramScreensTest(Painting::AsOnScreen) {}
    // The part of `w` its window shows.
    static QRect seen(QWidget *w, QWidget *window)
    {
        QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        return r & window->rect();
    }
};

// The printer routes in New mode open their frame of hide flags and fonts:
// each of its boxes and buttons is in view, the window within the screen.
TEST_F(SettingsOnScreen, PrinterRoutesInNewModeShowTheirHideFlagsAndFontsWhole)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    std::unique_ptr<QWidget> f(ui::ScreenRegistry::instance().create(QStringLiteral("FrmPrinter"), session, nullptr, QVariant()));
    ASSERT_TRUE(f);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    ui::fitToDesktop(f.get());
    f->show();
    QApplication::processEvents();
    f->findChild<QPushButton *>(QStringLiteral("cmdNew"))->click();
    QApplication::processEvents();
    QApplication::processEvents();
    auto *frame = f->findChild<QGroupBox *>(QStringLiteral("fraNew"));
    ASSERT_TRUE(frame && frame->isVisible());
    if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
        f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/printer_new.png"));
    const QRect desk = f->screen()->availableGeometry();
    EXPECT_TRUE(desk.contains(f->geometry())) << f->x() << "," << f->y() << " " << f->width() << "x" << f->height();
    int shown = 0;
    for (QWidget *w : frame->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(f.get()) || !(qobject_cast<QCheckBox *>(w) || qobject_cast<QPushButton *>(w) || !w->objectName().isEmpty()))
            continue;
        ++shown;
        EXPECT_EQ(seen(w, f.get()).size(), w->size()) << w->objectName().toStdString() << " at " << w->mapTo(f.get(), QPoint(0, 0)).y();
    }
    EXPECT_GT(shown, 5);
}

// The issued cheques' list shows a nine-digit amount whole, not elided.
TEST_F(SettingsOnScreen, IssuedChequesShowTheirLargestAmountWhole)
{
    mainDb().insert(QStringLiteral("Res_Pardakhti"), {{QStringLiteral("txtDatePardakht"), QStringLiteral("1403/01/01")},
                                                      {QStringLiteral("txtMablaghPar"), 999999999},
                                                      {QStringLiteral("txtCodedaryaft"), 7},
                                                      {QStringLiteral("chkVosolShod"), 0}},
                    QStringLiteral("IdPardakhti"));
    session.access = AccessLevels::all(5);
    accounting::cheques::FrmDaryaftany screen(session);
    ui::fitToDesktop(&screen);
    screen.show();
    screen.SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    QTableWidget *grid = screen.GridPardakhtani;
    ASSERT_EQ(grid->rowCount(), 1);
    const QString amount = grid->item(0, 2)->text();
    EXPECT_EQ(amount, QStringLiteral("999,999,999"));
    // The cell's text with the margins a view keeps round it.
    const int room = grid->columnWidth(2) - 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    EXPECT_GE(room, grid->fontMetrics().horizontalAdvance(amount)) << grid->columnWidth(2);
    if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
        screen.grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/cheques_issued.png"));
}

} // namespace
