// Windows on the desktops a cashier or a bookkeeper really has: a window
// manager that frames them and a panel of 24, 40 or 56 pixels at the foot of
// a 1024x768 screen. Each window, filled as it is used, lies with its frame
// on the desktop, and its form does not scroll as a whole: its lists give up
// rows first.
#include "callerid/core/CallerIdSettings.h"
#include "main/screen-tests/DesktopWithPanel.h"
#include "main/screen-tests/OrderScreensOnDisplay.h"
#include "common/testing/Typing.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QScreen>
#include <QSet>

using namespace tarvelo;

namespace {

constexpr int kPanels[] = {24, 40, 56};

// What a user of `w` on `desk` cannot reach without moving or scrolling
// it: its frame (title bar and borders, as the window manager drew them)
// past the desktop, or its form scrolling as a whole, either way.
QStringList unreachable(QWidget *w, const QRect &desk)
{
    QStringList out;
    const auto framed = [w] { return tests::frameOnDesktop(w) != w->geometry(); };
    if (!QTest::qWaitFor([&] { return framed() && desk.contains(tests::frameOnDesktop(w)); }, tests::kWindowManagerWait)) {
        const QRect f = tests::frameOnDesktop(w);
        out << QStringLiteral("its frame %1x%2 at %3,%4 reaches y %5 on a desktop to y %6")
                   .arg(f.width()).arg(f.height()).arg(f.x()).arg(f.y()).arg(f.bottom() + 1).arg(desk.bottom() + 1);
    }
    for (QScrollArea *area : w->findChildren<QScrollArea *>()) {
        if (area->objectName() != QLatin1String("scrollFit") || !area->isVisibleTo(w))
            continue;
        for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
            if (bar->isVisibleTo(w) && bar->maximum() > 0)
                out << QStringLiteral("the whole form scrolls %1 by %2 px")
                           .arg(bar->orientation() == Qt::Vertical ? QStringLiteral("down") : QStringLiteral("sideways"))
                           .arg(bar->maximum());
    }
    return out;
}
std::string told(const QStringList &faults) { return faults.join(QStringLiteral("; ")).toStdString(); }
void settle()
{
    for (int i = 0; i < 5; ++i)
        QTest::qWait(20);
}
std::string sizeText(const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()).toStdString(); }
void shot(QWidget *w, const QString &name)
{
    if (const QString folder = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !folder.isEmpty())
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class TallPanelsOnScreen : public tests::ProgramScreensTest {
protected:
    TallPanelsOnScreen() : ProgramScreensTest(Painting::AsOnScreen) {}
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
    }

    // Runs `look` on every panel's desktop, with the main window maximised
    // under the windows it opens.
    void onEveryPanel(const std::function<void(int panel, const QRect &desk, QWidget *mainWindow)> &look)
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        for (const int panel : kPanels) {
            SCOPED_TRACE(panel);
            tests::DesktopWithPanel desktop;
            ASSERT_TRUE(desktop.start(panel)) << desktop.error().toStdString();
            QWidget mainWindow;
            mainWindow.setWindowTitle(QStringLiteral("نرم افزار تارولو"));
            mainWindow.showMaximized();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
            look(panel, desktop.availableArea(), &mainWindow);
        }
    }
};

// A quarter of two hundred invoices, each customer's name at 45 letters and
// each amount at the largest an invoice holds: the tax form shows them, and
// its printout's preview, opened by "چاپ اطلاعات", lies on the desktop with
// its keys in view, its page scrolling inside it.
TEST_F(TallPanelsOnScreen, TheTaxFormOfAFullQuarterAndItsPreviewLieOnTheDesktop)
{
    const QString name = QStringLiteral("شركت بازرگاني توليدي مواد غذايي گلستان پارس");
    for (int i = 1; i <= 200; ++i)
        mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), i},
                                                            {QStringLiteral("DateSefaresh"), QStringLiteral("1403/%1/%2").arg(1 + i % 3, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
                                                            {QStringLiteral("NameMoshtari"), name.left(44) + QString::number(i % 10)},
                                                            {QStringLiteral("CurTotal"), 99999999999.0},
                                                            {QStringLiteral("3Maliyat"), 9999999999.0},
                                                            {QStringLiteral("SaleMali"), 1403}});
    onEveryPanel([&](int panel, const QRect &desk, QWidget *mainWindow) {
        const std::unique_ptr<QWidget> w = tests::openShown(QStringLiteral("FrmRepMaliyat"), QVariant(), session, mainWindow);
        ASSERT_TRUE(w);
        EXPECT_EQ(told(unreachable(w.get(), desk)), "") << "opened";
        auto *period = w->findChild<QComboBox *>(QStringLiteral("cmbDoreh"));
        period->setCurrentIndex(0);
        emit period->activated(0);
        w->findChild<QPushButton *>(QStringLiteral("cmdView"))->click();
        settle();
        ASSERT_EQ(w->findChild<QTableView *>(QStringLiteral("GridRep"))->model()->rowCount(), 200) << messages.lastText().toStdString();
        EXPECT_EQ(told(unreachable(w.get(), desk)), "") << "its quarter shown";
        shot(w.get(), QStringLiteral("tax_form_%1").arg(panel));
        // The preview is modal: it is looked at while it is open, then closed.
        QStringList previewFaults;
        bool looked = false;
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> preview = QApplication::activeModalWidget();
            const bool shown = QTest::qWaitFor([&] { return (preview = QApplication::activeModalWidget()) && preview->isVisible(); }, tests::kWindowManagerWait);
            if (shown) {
                looked = true;
                previewFaults = unreachable(preview, desk);
                for (const char *key : {"cmdPrint", "cmdClose"})
                    if (auto *b = preview->findChild<QPushButton *>(QLatin1String(key)); !b || !preview->rect().contains(QRect(b->mapTo(preview, QPoint(0, 0)), b->size())))
                        previewFaults << QStringLiteral("%1 out of view").arg(QLatin1String(key));
                shot(preview, QStringLiteral("tax_preview_%1").arg(panel));
                preview->close();
            }
        });
        w->findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
        EXPECT_TRUE(looked) << "no preview opened";
        EXPECT_EQ(told(previewFaults), "") << "the preview";
    });
}

// The voucher editor as its menu opens it: its eight lines give up rows
// where the desktop lacks the height, the editor neither scrolls as a whole
// nor leaves the desktop, and its tools panel opened and closed leaves it at
// its size.
TEST_F(TallPanelsOnScreen, TheVoucherEditorsLinesGiveUpRowsBeforeItScrolls)
{
    app::shell::RecordingPresenter presenter;
    const auto all = tests::everyOpening();
    const auto opening = std::find_if(all.begin(), all.end(), [](const auto &o) { return o.first == QLatin1String("frmSanad"); });
    ASSERT_NE(opening, all.end());
    onEveryPanel([&](int panel, const QRect &desk, QWidget *mainWindow) {
        const std::unique_ptr<QWidget> w = tests::openShown(opening->first, opening->second, session, mainWindow);
        ASSERT_TRUE(w && w->isVisible());
        settle();
        shot(w.get(), QStringLiteral("voucher_%1").arg(panel));
        EXPECT_EQ(told(unreachable(w.get(), desk)), "") << "opened";
        auto *lines = w->findChild<QTableView *>(QStringLiteral("GridSanad"));
        ASSERT_TRUE(lines);
        EXPECT_GE(lines->viewport()->height() / lines->verticalHeader()->defaultSectionSize(), 3) << "the lines in view";
        const QSize opened = w->size();
        auto *tools = w->findChild<QWidget *>(QStringLiteral("fraTools"));
        ASSERT_TRUE(tools);
        // The tools panel, opened by its tick and closed by its own key,
        // leaves the editor at its size and on the desktop, unscrolled.
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(shown ? "tools shown" : "tools closed");
            if (shown)
                w->findChild<QCheckBox *>(QStringLiteral("chkTools"))->click();
            else
                tools->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
            settle();
            ASSERT_EQ(tools->isVisible(), shown);
            if (shown)
                shot(w.get(), QStringLiteral("voucher_tools_%1").arg(panel));
            EXPECT_EQ(sizeText(w->size()), sizeText(opened));
            EXPECT_EQ(told(unreachable(w.get(), desk)), "");
        }
        for (int i = 0; i < 10; ++i)
            messages.answerNext(true);
        w->close();
    });
}

} // namespace

namespace {

// The customer register as its menu opens it and as a call opens it (a
// known caller's record in its edit state, an unknown one's new record), a
// customer of every field at its longest among them: it lies on the desktop
// without scrolling as a whole, and the name typed key by key, which brings
// the look-alike customers beside the boxes, leaves it so and at its size.
TEST_F(TallPanelsOnScreen, TheRegisterInItsEditStateStaysWholeAsItsLookAlikesShow)
{
    app::shell::RecordingPresenter presenter;
    tests::fillAtTheLongest(mainDb(), db::Role::Main, 1);
    tests::fillAtTheLongest(mainDb(), db::Role::Main, 2);
    const auto caller = mainDb().row(QStringLiteral("SELECT TelMahal, NumberEshterak FROM Res_tblMoshtari ORDER BY IdMoshtari"));
    ASSERT_TRUE(caller);
    const auto call = [&](qint64 known) {
        return QVariantMap{{QStringLiteral("CustomerPickMode"), 0}, {QStringLiteral("CustomerFormCaller"), 10},
                           {QStringLiteral("IncomingTelNumber"), caller->value(0)}, {QStringLiteral("CallerCustomerCode"), known}};
    };
    const QVector<QPair<QString, QVariant>> openings{{QStringLiteral("from the menu"), QVariantMap{{QStringLiteral("CustomerPickMode"), 0}}},
                                                     {QStringLiteral("a known caller"), call(caller->value(1).toLongLong())},
                                                     {QStringLiteral("an unknown caller"), call(0)},
                                                     {QStringLiteral("an unknown caller, the telephone as the number"), [&] {
                                                          QVariantMap m = call(0);
                                                          m.insert(QStringLiteral("SetSoftPhoneAsSubscriptionCode"), true);
                                                          return m;
                                                      }()}};
    onEveryPanel([&](int panel, const QRect &desk, QWidget *mainWindow) {
        for (const auto &[how, mode] : openings) {
            SCOPED_TRACE(how.toStdString());
            const std::unique_ptr<QWidget> w = tests::openShown(QStringLiteral("frmMoshtari"), mode, session, mainWindow);
            ASSERT_TRUE(w && w->isVisible());
            settle();
            auto *record = w->findChild<ui::RecordController *>();
            ASSERT_TRUE(record);
            if (!record->isEntering())
                record->triggerEdit();
            ASSERT_TRUE(record->isEntering());
            settle();
            const QSize opened = w->size();
            EXPECT_EQ(told(unreachable(w.get(), desk)), "") << "its record entered";
            auto *name = w->findChild<QLineEdit *>(QStringLiteral("txtLastName"));
            name->setFocus();
            name->clear();
            // At a person's pace, a key at a time.
            for (const QChar letter : QStringLiteral("رستو")) {
                fixture::typeKeys(name, QString(letter));
                QTest::qWait(90);
            }
            settle();
            ASSERT_TRUE(w->findChild<QTableView *>(QStringLiteral("GridCompare"))->isVisible());
            shot(w.get(), QStringLiteral("register_%1_%2").arg(panel).arg(QString(how).replace(QLatin1Char(' '), QLatin1Char('_'))));
            EXPECT_EQ(told(unreachable(w.get(), desk)), "") << "the look-alikes shown";
            EXPECT_EQ(sizeText(w->size()), sizeText(opened));
            for (int i = 0; i < 10; ++i)
                messages.answerNext(true);
            record->triggerUndo();
            w->close();
        }
    });
}

} // namespace

namespace {

class TakeawayOnTallPanels : public tests::OrderScreensOnDisplay {
protected:
    void SetUp() override
    {
        openForTheOrderScreens();
        addDish(1, text("چلوکباب"), 850000);
        registerProgramScreens(session);
        session.workingDate = text("1403/01/01");
        session.fiscalYear = text("1403");
        // No caller-ID box: the takeaway form offers "سفارشگيري همزمان".
        mainDb().exec(text("DELETE FROM Res_CallerID"));
        callerid::CallerIdSettings settings;
        settings.haveCallerId = false;
        settings.save(mainDb());
    }
    // The lowest edge of a key `f` shows, on the desktop.
    static int lowestKey(QWidget *f)
    {
        int lowest = 0;
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(f))
                lowest = std::max(lowest, b->mapToGlobal(QPoint(0, b->height())).y());
        return lowest;
    }
};

// The takeaway form of a second workstation, opened from its menu after the
// first workstation's: "سفارشگيري همزمان" opens the further order window a
// step beside it, whose frame lies on the desktop of every panel, whose form
// does not scroll, and whose lowest keys stand no lower than the takeaway
// form's own, clear of the desktop's last rows.
TEST_F(TakeawayOnTallPanels, ASecondDesksFurtherOrderWindowKeepsItsKeysWhereTheTakeawayFormsStand)
{
    Session second;
    otherWorkstation(second);
    second.connections.set(db::Role::CallerId, openAnother(db::Role::CallerId));
    second.connections.set(db::Role::Scratch, openAnother(db::Role::Scratch));
    int looked = 0;
    for (const int panel : kPanels) {
        SCOPED_TRACE(panel);
        tests::DesktopWithPanel desktop;
        ASSERT_TRUE(desktop.start(panel)) << desktop.error().toStdString();
        const QRect desk = desktop.availableArea();
        QWidget mainWindow;
        mainWindow.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
        for (const int kind : {2, 4}) {
            SCOPED_TRACE(kind);
            QList<QPointer<QWidget>> opened;
            for (Session *on : {&session, &second}) {
                opened << app::shell::ScreenPresenter::current().open(text("FrmSefareshEsayBigBiron"), *on, {{text("OrderFormKind"), kind}},
                                                                      app::shell::Show::Modeless, {}, &mainWindow);
                ASSERT_TRUE(opened.back());
            }
            QPointer<QWidget> takeaway = opened.back();
            ASSERT_TRUE(QTest::qWaitFor([&] { return desk.contains(tests::frameOnDesktop(takeaway)) && tests::frameOnDesktop(takeaway) != takeaway->geometry(); }, tests::kWindowManagerWait));
            auto *further = takeaway->findChild<QPushButton *>(text("cmdNewForm"));
            ASSERT_TRUE(further && further->isVisible());
            const QWidgetList windows = QApplication::topLevelWidgets();
            const QSet<QWidget *> before(windows.begin(), windows.end());
            further->click();
            QWidget *other = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!before.contains(w) && w->isVisible() && w->objectName() == QLatin1String("FrmSefareshEsayBig"))
                    other = w;
            ASSERT_TRUE(other);
            ++looked;
            ASSERT_TRUE(QTest::qWaitFor([&] { return tests::frameOnDesktop(other) != other->geometry(); }, tests::kWindowManagerWait));
            settle();
            EXPECT_EQ(told(unreachable(other, desk)), "");
            EXPECT_LE(lowestKey(other), lowestKey(takeaway)) << "the further window's keys, on a desktop to y " << desk.bottom() + 1;
            if (const QString folder = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !folder.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QStringLiteral("/takeaway_further_%1_%2.png").arg(panel).arg(kind));
            opened << other;
            for (QPointer<QWidget> &w : opened)
                if (w)
                    w->close();
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_EQ(looked, 3 * 2);
}

} // namespace
