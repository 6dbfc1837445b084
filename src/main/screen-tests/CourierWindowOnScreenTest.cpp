// The couriers' window on a cashier's desktop as the dispatcher uses it: a
// courier's card read, then invoice labels, each typed as the reader types
// it, with names at their longest.
#include "cash/core/Texts.h"
#include "main/screen-tests/DesktopWithPanel.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;

namespace {

class CourierWindowOnScreen : public tests::ProgramScreensTest {
protected:
    CourierWindowOnScreen() : ProgramScreensTest(Painting::AsOnScreen) {}
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        tests::fillAtTheLongest(mainDb(), db::Role::Main, 1);
        tests::fillAtTheLongest(mainDb(), db::Role::Main, 2);
        // Both people are couriers with a card of their own; the invoices are today's.
        mainDb().exec(QStringLiteral("UPDATE Res_tblPersonel SET Semat = ?, IsRakesd = 0, TelPer = CASE WHEN CodePer = 1 THEN '555' ELSE '777' END"),
                      {cash::txt::kSematCourier});
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET DateSefaresh = ?"), {session.workingDate});
    }
};

// Opened from its menu entry, the window stays on the desktop at the size it
// opened at while a card brings a courier's name, invoices fill its list and
// a second courier's scan of a taken invoice names the first.
TEST_F(CourierWindowOnScreen, TheScanWindowKeepsItsSizeAsCardsAndInvoicesAreRead)
{
    tests::DesktopWithPanel desktop;
    ASSERT_TRUE(desktop.start(24)) << desktop.error().toStdString();
    const QRect desk = desktop.availableArea();
    QWidget mainWindow;
    mainWindow.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
    int opened = 0;
    for (const auto &[form, mode] : tests::everyOpening()) {
        // The scan window: the menu's opening of mode 5.
        const QVariant kind = mode.typeId() == QMetaType::QVariantMap ? mode.toMap().value(QStringLiteral("PeykFormMode")) : mode;
        if (form != QLatin1String("frmPeyk") || kind.toInt() != 5)
            continue;
        ++opened;
        std::unique_ptr<QWidget> w = tests::openShown(form, mode, session, &mainWindow);
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), tests::kWindowManagerWait));
        const QSize first = w->size();
        auto *scanBox = w->findChild<QLineEdit *>(QStringLiteral("txtPeykBar"));
        ASSERT_TRUE(scanBox);
        const struct {
            const char *scan;
            const char *label; // the label that shows what the scan brought
        } scans[] = {{"555", "lblNamePayek"}, {"1", "lblMsg"}, {"777", "lblNamePayek"}, {"1", "lblMsg"}, {"2", "lblMsg"}};
        for (const auto &s : scans) {
            SCOPED_TRACE(s.scan);
            scanBox->setFocus();
            QTest::keyClicks(scanBox, QString::fromLatin1(s.scan));
            QTest::keyClick(scanBox, Qt::Key_Return);
            for (int i = 0; i < 5; ++i)
                QTest::qWait(20);
            EXPECT_FALSE(w->findChild<QLabel *>(QString::fromLatin1(s.label))->text().isEmpty());
            const auto text = [](const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()).toStdString(); };
            EXPECT_EQ(text(w->size()), text(first));
            EXPECT_TRUE(desk.contains(tests::frameOnDesktop(w.get())));
        }
        EXPECT_EQ(w->findChild<QTableWidget *>(QStringLiteral("GridPeykBar"))->rowCount(), 2);
        // The message names the courier who holds the invoice, whole.
        EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("lblMsg"))->text().contains(w->findChild<QLabel *>(QStringLiteral("lblNamePayek"))->text().left(45)));
    }
    EXPECT_GE(opened, 1);
}

} // namespace
