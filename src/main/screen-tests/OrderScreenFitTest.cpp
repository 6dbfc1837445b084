// Every order form kind at 1024x768 with the caller-ID panel shown: the
// payable, discount and delivery boxes and the code-entry row lie inside the
// window, so a cashier never scrolls or resizes to read what is owed.
#include "app/shell/ScreenPresenter.h"
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/CallerIdTexts.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/testing/SignSeen.h"
#include "common/testing/Signs.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ScreenRegistry.h"
#include "main/screen-tests/DesktopWithPanel.h"
#include "main/screen-tests/OpenedScreens.h"
#include "main/screen-tests/OrderScreensOnDisplay.h"
#include "common/ui/Screens.h"
#include "common/ui/Touch.h"
#include "main/res/ProgramScreens.h"
#include "orders/tests/FormInput.h"

#include <cmath>

#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {


// A 1024x768 screen less a title bar.
constexpr int kFitWidth = 1024;
constexpr int kFitHeight = 768 - 40;

class OrderScreenFitTest : public tests::OrderScreensOnDisplay {
protected:
    // As the program's screen-fit test opens the order screens.
    void SetUp() override
    {
        openForTheOrderScreens();
        addDish(1, text("چلوکباب"), 850000);
    }
    void callerIdBox(bool present)
    {
        mainDb().exec(text("DELETE FROM Res_CallerID"));
        callerid::CallerIdSettings settings;
        settings.haveCallerId = present;
        settings.maker = callerid::texts::kMakerSegal;
        settings.port1 = 63; // no such port: the panel shows, the reader fails quietly
        settings.save(mainDb());
    }
    // The part of `w` its window shows.
    static QRect seen(QWidget *w, QWidget *window)
    {
        QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        return r & window->rect();
    }
    static void expectInView(QWidget *window, const char *name)
    {
        SCOPED_TRACE(name);
        auto *w = window->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isVisibleTo(window));
        EXPECT_EQ(seen(w, window).size(), w->size()) << "at " << w->mapTo(window, QPoint(0, 0)).y() << " of " << window->height();
    }
};

// Every order form kind as the program opens it, without and with the call
// list: the window within the desktop, the payable, discount and delivery
// boxes and the code-entry row inside it.
class OrderKindsFit : public OrderScreenFitTest {
protected:
    void run(bool withCallerId, bool codeRow)
    {
        registerProgramScreens(session);
        const QVector<QPair<const char *, int>> cases{
            {"FrmSefareshEsayBig", 1},      {"FrmSefareshEsayBig", 2},      {"FrmSefareshEsayBig", 4},
            {"FrmSefareshEsayBigBiron", 1}, {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsayBigBiron", 4},
            {"FrmSefareshEsay", 3},         {"FrmSefareshEsay", 5},         {"FrmSefareshEsayBigSalon", 1},
            {"FrmSefareshEsayBigSalon", 2},
        };
        callerIdBox(withCallerId);
        for (const auto &[form, kind] : cases) {
            SCOPED_TRACE(std::string(form) + " " + std::to_string(kind) + (withCallerId ? " caller ID" : ""));
            std::unique_ptr<QWidget> f = openShown(form, kind);
            ASSERT_TRUE(f);
            if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS")
                               + QStringLiteral("/order_%1_%2_%3.png").arg(QString::fromLatin1(form)).arg(kind).arg(withCallerId));
            EXPECT_LE(f->height(), kFitHeight);
            EXPECT_LE(f->width(), kFitWidth);
            for (const char *box : {"txtSabtBaghi", "txtSabtTakhfif", "txtSabtHamle"})
                expectInView(f.get(), box);
            auto *code = f->findChild<QLineEdit *>(text("txtCode"));
            if (codeRow && code && code->isVisibleTo(f.get()))
                expectInView(f.get(), "txtCode");
        }
    }
};

TEST_F(OrderKindsFit, WithoutTheCallListTheTotalsOfEveryKindAreInView)
{
    run(false, false);
}

// With the call list shown as well, and the grid tab's code-entry row too.
TEST_F(OrderKindsFit, WithTheCallListTheTotalsAndTheCodeRowOfEveryKindAreInView)
{
    run(false, true);
    run(true, true);
}

// Every order screen under each switch that changes its layout: card orders,
// a serial and a central caller-ID box, the grid and touch kinds, the call
// list shown. With the longest figure in every box, each box shows its
// whole text, and every button lies on the desktop, inside the window.
class OrderSwitchesFit : public OrderScreenFitTest {
protected:
    // The longest text each box holds: a mobile, a date, a time, else the largest amount.
    static QString longest(const QLineEdit *e)
    {
        const QString n = e->objectName().toLower();
        if (n.contains(QLatin1String("mobile")) || n.contains(QLatin1String("tel")) || n.contains(QLatin1String("hamrah")))
            return QStringLiteral("09351112233");
        if (n.contains(QLatin1String("date")))
            return QStringLiteral("1403/12/29");
        if (n.contains(QLatin1String("time")))
            return QStringLiteral("23:59");
        // The payable of many lines of up to the bound's quantity each: as
        // large as a money column holds (an eleven-digit one lost its first digit).
        if (n == QLatin1String("txtsabtbaghi"))
            return formatAmount(std::abs(figures::longestValue(figures::Kind::Balance)));
        // A box whose field is bounded (a percent) holds no more than its bound.
        if (const reader::Field *field = ui::readerField(e); field && field->most < 124999995) {
            if (field->decimals == 0)
                return QString::number(qint64(field->most));
            return QString::number(qint64(std::floor(field->most - std::pow(10.0, -field->decimals)))) + QLatin1Char('.')
                + QString(field->decimals, QLatin1Char('9'));
        }
        // A charge as large as a money column holds, the largest an amount box takes.
        if (const reader::Field *field = ui::readerField(e); field && !field->decimals)
            return formatAmount(std::abs(figures::longestValue(figures::Kind::Balance)));
        return QStringLiteral("124,999,995");
    }
    // What of `f` a cashier cannot read or reach.
    static QStringList unreadable(QWidget *f, int &boxes)
    {
        QStringList out;
        const QRect desk = f->screen() ? f->screen()->availableGeometry() : QRect(0, 0, kFitWidth, kFitHeight);
        // A window that grew as its lists came is held to the desktop once the
        // display has answered the resize, which a busy machine delays.
        if (!QTest::qWaitFor([&] { return f->width() <= kFitWidth && f->height() <= kFitHeight; }))
            out << QStringLiteral("window %1x%2").arg(f->width()).arg(f->height());
        for (QLineEdit *e : f->findChildren<QLineEdit *>()) {
            if (!e->isVisibleTo(f) || qobject_cast<QComboBox *>(e->parentWidget()))
                continue;
            // Figure boxes: the shared reader's, one with a key filter, a telephone.
            const QString n = e->objectName().toLower();
            if (!ui::readerField(e) && !ui::isReadingBox(e) && !n.contains(QLatin1String("mobile"))
                && !n.startsWith(QLatin1String("txtsabt")))
                continue;
            const QString text = longest(e);
            e->setText(text);
            ++boxes;
            // The room a box gives its text: less its frame and its margins.
            const int room = e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4;
            if (e->fontMetrics().horizontalAdvance(text) > room)
                out << QStringLiteral("%1 is %2 px wide for \"%3\"").arg(e->objectName()).arg(e->width()).arg(text);
            if (seen(e, f).size() != e->size())
                out << QStringLiteral("%1 outside the window").arg(e->objectName());
        }
        for (QPushButton *b : f->findChildren<QPushButton *>()) {
            if (!b->isVisibleTo(f) || b->objectName().isEmpty())
                continue;
            const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
            if (seen(b, f).size() != b->size() || !desk.contains(at))
                out << QStringLiteral("%1 at %2,%3 off the desktop").arg(b->objectName()).arg(at.x()).arg(at.y());
        }
        return out;
    }
};

TEST_F(OrderSwitchesFit, EveryOrderScreenUnderEverySwitchShowsItsBoxesWhole)
{
    registerProgramScreens(session);
    struct Setup {
        const char *name;
        std::function<void()> apply;
    };
    // The switches that add boxes or buttons to an order screen.
    const QStringList switches{text("chk13"), text("chk14"), text("chk15"), text("chk19")};
    const Setup setups[] = {
        {"as installed", [] {}},
        {"card orders", [this] { session.settings.set(text("chk15"), 1); }},
        {"wristband and barcode orders", [this] {
             session.settings.set(text("chk13"), 1);
             session.settings.set(text("chk14"), 1);
         }},
        {"a serial caller-ID box", [this] { callerIdBox(true); }},
        {"a central caller ID", [this] {
             callerIdBox(true);
             session.settings.set(text("chk19"), 1);
         }},
        {"card orders and caller ID", [this] {
             session.settings.set(text("chk15"), 1);
             callerIdBox(true);
         }},
    };
    const QVector<QPair<const char *, int>> screens{
        {"FrmSefareshEsayBig", 1},      {"FrmSefareshEsayBig", 2},      {"FrmSefareshEsayBig", 4},
        {"FrmSefareshEsayBigBiron", 1}, {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsayBigBiron", 4},
        {"FrmSefareshEsay", 3},         {"FrmSefareshEsay", 5},         {"FrmSefareshEsayBigSalon", 1},
        {"FrmSefareshEsayBigSalon", 2},
    };
    QStringList faults;
    int boxes = 0;
    for (const Setup &setup : setups) {
        for (const QString &on : switches)
            session.settings.set(on, 0);
        callerIdBox(false);
        setup.apply();
        for (const auto &[form, kind] : screens) {
            std::unique_ptr<QWidget> f = openShown(form, kind);
            ASSERT_TRUE(f) << form;
            formtest::key(f.get(), Qt::Key_F2); // a new order: its boxes open
            QApplication::processEvents();
            const QString name = QStringLiteral("%1 %2, %3").arg(QString::fromLatin1(form)).arg(kind).arg(QString::fromLatin1(setup.name));
            for (const QString &fault : unreadable(f.get(), boxes))
                faults << name + QStringLiteral(": ") + fault;
            QApplication::processEvents();
            if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QLatin1Char('/') + QString(name).replace(QRegularExpression(QStringLiteral("[ ,]+")), QStringLiteral("_")) + QStringLiteral(".png"));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(boxes, 200);
}

// After a category press the keypad keys stay a finger wide and high on the
// simple and the dining-hall forms, inside the window.
TEST_F(OrderScreenFitTest, KeypadKeysStayAFingerWideAfterACategoryPress)
{
    registerProgramScreens(session);
    mainDb().insert(text("Res_tblTypeMenu"), {{text("TypeMenu"), text("غذا")}, {text("OlaviyatDaste"), 1}});
    for (int i = 0; i < 3; ++i)
        addDish(11 + i, text("چلو كباب كوبيده مخصوص با گوجه كبابي %1").arg(i), 16100000);
    for (const auto &[form, kind] : QVector<QPair<const char *, int>>{{"FrmSefareshEsay", 3}, {"FrmSefareshEsayBigSalon", 2},
                                                                     {"FrmSefareshEsayBig", 2}}) {
        SCOPED_TRACE(form);
        std::unique_ptr<QWidget> f = openShown(form, kind);
        ASSERT_TRUE(f);
        formtest::key(f.get(), Qt::Key_F2);
        auto *press = f->findChild<QPushButton *>(text("cmdDaste01"));
        ASSERT_TRUE(press && press->isVisible());
        press->click();
        QApplication::processEvents();
        int keys = 0;
        for (QPushButton *b : f->findChildren<QPushButton *>()) {
            if (!b->objectName().startsWith(text("cmdAdad")) || !b->isVisibleTo(f.get()))
                continue;
            ++keys;
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_GE(b->width(), ui::kTouchTarget);
            EXPECT_GE(b->height(), ui::kTouchTarget);
            EXPECT_EQ(seen(b, f.get()).size(), b->size());
        }
        EXPECT_GE(keys, 10);
        EXPECT_LE(f->width(), kFitWidth);
    }
}

// A screen opened through the program's presenter, as its command opens it
// (modeless here, so that the test goes on while it shows).
QPointer<QWidget> openAsTheProgram(const QString &form, Session &on)
{
    QPointer<QWidget> f = app::shell::ScreenPresenter::current().open(form, on, {}, app::shell::Show::Modeless);
    QApplication::processEvents();
    return f;
}

void closeAsTheUser(QPointer<QWidget> &f)
{
    f->close(); // deletes itself on close, as the presenter asks
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tablet's order lines at its first, second and third opening, with lines of a
// long name and a large price: every shown column, the line total among
// them, lies inside the grid, and no sideways scroll bar shows.
TEST_F(OrderScreenFitTest, TabletLineColumnsStayInViewAtEveryOpening)
{
    registerProgramScreens(session);
    mainDb().insert(text("Res_tblTypeMenu"), {{text("TypeMenu"), text("غذا")}, {text("OlaviyatDaste"), 1}});
    addDish(11, text("چلو كباب كوبيده مخصوص با گوجه كبابي و كره"), 16100000);
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        // The third with the stock column of the item list shown too, which
        // leaves the lines less room.
        session.settings.set(text("chk01"), opening == 3 ? 1 : 0);
        QPointer<QWidget> f = openAsTheProgram(text("frmTablet600New"), session);
        ASSERT_TRUE(f);
        EXPECT_LE(f->width(), kFitWidth);
        EXPECT_LE(f->height(), kFitHeight);
        formtest::key(f.get(), Qt::Key_F2);
        f->findChild<QPushButton *>(text("cmdDaste01"))->click();
        auto *items = f->findChild<QTableWidget *>(text("GridDaste1"));
        ASSERT_GE(items->rowCount(), 2);
        for (int row = 0; row < items->rowCount(); ++row)
            for (int touch = 0; touch < 3; ++touch)
                emit items->cellPressed(row, 1);
        QApplication::processEvents();
        auto *lines = f->findChild<QTableWidget *>(text("GridMaster"));
        ASSERT_TRUE(lines);
        expectInView(f.get(), "GridMaster");
        EXPECT_FALSE(lines->horizontalScrollBar()->isVisible());
        EXPECT_LE(lines->horizontalHeader()->length(), lines->viewport()->width());
        int shown = 0;
        for (int c = 0; c < lines->columnCount(); ++c) {
            if (lines->isColumnHidden(c))
                continue;
            ++shown;
            SCOPED_TRACE(lines->horizontalHeaderItem(c)->text().toStdString());
            const int x = lines->columnViewportPosition(c);
            EXPECT_GE(x, 0);
            EXPECT_LE(x + lines->columnWidth(c), lines->viewport()->width());
            // The widest figure of the column reads whole.
            for (int r = 0; r < lines->rowCount(); ++r)
                if (lines->item(r, c) && c != 2) // the name may be elided
                    EXPECT_GE(lines->columnWidth(c), lines->fontMetrics().horizontalAdvance(lines->item(r, c)->text()));
        }
        EXPECT_EQ(shown, 4);
        EXPECT_EQ(lines->item(1, 5)->text(), text("48,300,000"));
        formtest::key(f.get(), Qt::Key_F5); // undo, answered yes
        closeAsTheUser(f);
    }
}

// The canteen as a second workstation opens it, after the first sold to a
// customer today and each workstation pressed a category of many items: the
// window fits the desktop at every opening, its save and exit buttons and
// its message inside it.
TEST_F(OrderScreenFitTest, CanteenOfASecondWorkstationFitsAtEveryOpening)
{
    registerProgramScreens(session);
    session.workingDate = text("1403/01/01");
    session.fiscalYear = text("1403");
    mainDb().insert(text("Res_tblTypeMenu"), {{text("TypeMenu"), text("غذا")}, {text("OlaviyatDaste"), 1}});
    for (int i = 0; i < 40; ++i)
        addDish(100 + i, text("چلو كباب كوبيده مخصوص با گوجه كبابي %1").arg(i), 16100000);
    mainDb().insert(text("Res_tblMoshtari"), {{text("NumberEshterak"), 60}, {text("LastName"), text("كارمند")}});
    Session second;
    otherWorkstation(second);
    for (Session *on : {&session, &second, &second}) {
        SCOPED_TRACE(on == &session ? "first workstation" : "second workstation");
        QPointer<QWidget> f = openAsTheProgram(text("frmTablet600"), *on);
        ASSERT_TRUE(f);
        const auto fits = [&](const char *when) {
            SCOPED_TRACE(when);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_LE(f->height(), kFitHeight);
            EXPECT_LE(f->width(), kFitWidth);
            EXPECT_LE(f->y() + f->height(), kFitHeight);
            for (const char *name : {"cmdSabt", "cmdExit", "txtSabtBaghi", "cmbSabtCode"})
                expectInView(f.get(), name);
        };
        fits("opened");
        f->findChild<QPushButton *>(text("cmdDaste01"))->click();
        fits("a category pressed");
        f->findChild<QPushButton *>(text("cmdNew"))->click();
        f->findChild<QLineEdit *>(text("cmbSabtCode"))->setText(text("60"));
        emit f->findChild<QLineEdit *>(text("cmbSabtCode"))->returnPressed();
        f->findChild<QPushButton *>(text("cmdKala01"))->click();
        f->findChild<QPushButton *>(text("cmdSabt"))->click();
        fits("sold");
        closeAsTheUser(f);
    }
}

// Every order form as a second workstation opens it through the program,
// after the first sold on it, with every switch that adds to a screen on:
// the window lies inside the desktop's available area at every opening (its
// lower edge on the screen too), and the form never scrolls sideways when
// nothing is wider than it.
TEST_F(OrderScreenFitTest, EveryOrderFormOfASecondWorkstationFitsTheDesktopWithEverySwitchOn)
{
    registerProgramScreens(session);
    session.workingDate = text("1403/01/01");
    session.fiscalYear = text("1403");
    for (const char *on : {"chk01", "chk13", "chk14", "chk15", "chk19"})
        session.settings.set(text(on), 1);
    callerIdBox(true);
    for (int i = 0; i < 40; ++i)
        addDish(100 + i, text("%1 پيتزا مخلوط Margherita Special با پنير ويژ").arg(i, 2, 10, QLatin1Char('0')), 999999999);
    mainDb().insert(text("Res_tblMoshtari"), {{text("NumberEshterak"), 60}, {text("LastName"), text("كارمند")}});
    Session second;
    otherWorkstation(second);
    second.connections.set(db::Role::CallerId, openAnother(db::Role::CallerId));
    second.connections.set(db::Role::Scratch, openAnother(db::Role::Scratch));
    // Each form with the kinds the order settings open it in (the user's form kind).
    const QVector<QPair<const char *, QVariant>> forms{
        {"FrmSefareshEsayBig", 1},      {"FrmSefareshEsayBig", 2},      {"FrmSefareshEsayBig", 4},
        {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsayBigBiron", 4}, {"FrmSefareshEsay", 3},
        {"FrmSefareshEsay", 5},         {"FrmSefareshEsayBigSalon", 1}, {"FrmSefareshEsayBigSalon", 2},
        {"frmTablet600New", QVariant()}, {"frmTablet600", QVariant()},  {"frmSefaresh", 1},
    };
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList unfit;
    for (const auto &[form, kind] : forms) {
        for (Session *on : {&session, &second, &second}) {
            const QString name = QStringLiteral("%1 %2, %3").arg(QString::fromLatin1(form), kind.toString(),
                                                                  on == &session ? text("first workstation") : text("second workstation"));
            QVariantMap mode;
            if (kind.isValid())
                mode.insert(text("OrderFormKind"), kind);
            QPointer<QWidget> f = app::shell::ScreenPresenter::current().open(text(form), *on, mode, app::shell::Show::Modeless);
            if (!f) {
                unfit << name + text(": did not open");
                continue;
            }
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            // Once the display has answered the moves the desktop keeper asked for.
            if (!QTest::qWaitFor([&] { return desk.contains(f->frameGeometry()); }, tests::kWindowManagerWait))
                unfit << name + QStringLiteral(": window at %1,%2 %3x%4 on %5x%6").arg(f->frameGeometry().x()).arg(f->frameGeometry().y())
                                    .arg(f->frameGeometry().width()).arg(f->frameGeometry().height()).arg(desk.width()).arg(desk.height());
            for (QScrollBar *bar : f->findChildren<QScrollBar *>())
                if (bar->orientation() == Qt::Horizontal && bar->isVisibleTo(f) && bar->parentWidget() && bar->parentWidget()->parentWidget()
                    && bar->parentWidget()->parentWidget()->objectName() == text("scrollFit"))
                    unfit << name + QStringLiteral(": the form scrolls sideways by %1 px").arg(bar->maximum());
            if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/second_%1_%2_%3.png").arg(QString::fromLatin1(form), kind.toString()).arg(on == &session));
            if (on == &session && f->findChild<QPushButton *>(text("cmdNew"))) {
                // The first sells one order there, so the second finds a day's sale.
                formtest::key(f, Qt::Key_F2);
                QApplication::processEvents();
            }
            closeAsTheUser(f);
        }
    }
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(QLatin1Char('\n')).toStdString();
}

// Every order form on a cashier's desktop: a window manager places and frames
// the windows, and a panel keeps the lowest 24 pixels of the 1024x768 screen.
class OrderFormsOnADesktopWithAPanel : public OrderScreenFitTest {
protected:
    void SetUp() override
    {
        OrderScreenFitTest::SetUp();
        ASSERT_TRUE(desktop.start(panelHeight())) << desktop.error().toStdString();
    }
    virtual int panelHeight() const { return 24; }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        desktop.stop();
        OrderScreenFitTest::TearDown();
    }
    // What keeps `f` from lying whole on the desktop, once the window manager
    // has framed and placed it: a frame reaching past the desktop, or the form
    // scrolling as a whole (sideways ever; down unless `mayScrollDown`).
    QStringList unfit(QWidget *f, bool mayScrollDown = false) const
    {
        QStringList out;
        const QRect area = desktop.availableArea();
        const auto framed = [f] { return tests::frameOnDesktop(f) != f->geometry(); };
        if (!QTest::qWaitFor([&] { return framed() && area.contains(tests::frameOnDesktop(f)); }, tests::kWindowManagerWait)) {
            const QRect frame = tests::frameOnDesktop(f);
            out << QStringLiteral("%1 at %2,%3 %4x%5 (its frame to y %6) on a desktop of %7x%8")
                       .arg(framed() ? QStringLiteral("framed") : QStringLiteral("never framed"))
                       .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                       .arg(frame.bottom() + 1).arg(area.width()).arg(area.height());
        }
        for (QScrollBar *bar : f->findChildren<QScrollBar *>())
            if (bar->isVisibleTo(f) && bar->parentWidget() && bar->parentWidget()->parentWidget()
                && bar->parentWidget()->parentWidget()->objectName() == QLatin1String("scrollFit")
                && (bar->orientation() == Qt::Horizontal || !mayScrollDown))
                out << QStringLiteral("the whole form scrolls %1 by %2 px")
                           .arg(bar->orientation() == Qt::Horizontal ? QStringLiteral("sideways") : QStringLiteral("down"))
                           .arg(bar->maximum());
        return out;
    }

    tests::DesktopWithPanel desktop;
};

// Every opening of every order form (main, takeaway, simple, dining hall,
// classic, tablet and canteen, each in the kinds the order settings open it
// in, and the further order window the main form opens beside itself), on
// the first workstation and twice on a second, under each caller-ID set-up
// with every switch that adds to an order screen on: payable rounding in
// either currency, staff and guest prices, SMS, card, wristband and barcode
// orders, the stock column. Each lies inside the desktop's available area;
// none scrolls sideways, and only the classic form, whose lists of earlier
// orders stand below the order, scrolls down. F11 pressed (the simple form's
// caller-ID key, which shows its call list even where the box is switched
// off), every form still does, with its keys and its payable in view.
TEST_F(OrderFormsOnADesktopWithAPanel, EveryOrderFormOfEveryOpeningLiesOnTheDesktopWithEverySwitchOnAndNeverScrolls)
{
    registerProgramScreens(session);
    session.workingDate = text("1403/01/01");
    session.fiscalYear = text("1403");
    for (int i = 0; i < 40; ++i)
        addDish(100 + i, text("%1 پيتزا مخلوط Margherita Special با پنير ويژ").arg(i, 2, 10, QLatin1Char('0')), 999999999);
    Session second;
    otherWorkstation(second);
    second.connections.set(db::Role::CallerId, openAnother(db::Role::CallerId));
    second.connections.set(db::Role::Scratch, openAnother(db::Role::Scratch));
    const QStringList everySwitch{text("chk01"), text("chk05"), text("chk13"), text("chk14"),
                                  text("chk15"), text("chk21"), text("chkOnSMS")};
    struct CallerId {
        const char *name;
        bool box;        // a serial box on this workstation (the call list shown)
        bool central;    // calls come from the console's call log
        bool inTomans;   // amounts, and so the rounding's caption, in tomans
    };
    const CallerId callerIds[] = {
        {"a serial caller-ID box", true, false, false},
        {"no caller-ID box", false, false, true},
        {"central caller ID", true, true, false},
    };
    const QVector<QPair<const char *, QVariant>> forms{
        {"FrmSefareshEsayBig", 1},      {"FrmSefareshEsayBig", 2},      {"FrmSefareshEsayBig", 4},
        {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsayBigBiron", 4}, {"FrmSefareshEsay", 3},
        {"FrmSefareshEsay", 5},         {"FrmSefareshEsayBigSalon", 1}, {"FrmSefareshEsayBigSalon", 2},
        {"frmSefaresh", 1},             {"frmSefaresh", 2},             {"frmTablet600New", QVariant()},
        {"frmTablet600", QVariant()},
    };
    // The main window the order forms are opened from, as it stands on the desktop.
    QWidget mainWindow;
    mainWindow.setWindowTitle(text("نرم افزار تارولو"));
    mainWindow.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
    QStringList faults;
    int further = 0, keyed = 0;
    for (const CallerId &c : callerIds) {
        // The settings row is one for every workstation.
        for (Session *on : {&session, &second}) {
            for (const QString &flag : everySwitch)
                on->settings.set(flag, 1);
            on->settings.set(text("chk12"), c.inTomans ? 1 : 0);
            on->settings.set(text("chk19"), c.central ? 1 : 0);
        }
        callerIdBox(c.box);
        if (c.central) {
            callerid::CallerIdSettings console;
            console.haveCallerId = true;
            console.maker = callerid::texts::kMakerSegal;
            console.port1 = 63;
            console.save(database(db::Role::CallerId));
        }
        for (const auto &[form, kind] : forms) {
            for (Session *on : {&session, &second, &second}) {
                const QString name = QStringLiteral("%1 %2, %3, %4").arg(QString::fromLatin1(form), kind.toString(), QString::fromLatin1(c.name),
                                                                        on == &session ? text("first workstation") : text("second workstation"));
                QVariantMap mode;
                if (kind.isValid())
                    mode.insert(text("OrderFormKind"), kind);
                QPointer<QWidget> f = app::shell::ScreenPresenter::current().open(text(form), *on, mode, app::shell::Show::Modeless, {}, &mainWindow);
                if (!f) {
                    faults << name + QStringLiteral(": did not open");
                    continue;
                }
                for (const QString &fault : unfit(f, QByteArray(form) == "frmSefaresh"))
                    faults << name + QStringLiteral(": ") + fault;
                if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                    f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/desktop_%1.png").arg(name).replace(QLatin1Char(' '), QLatin1Char('_')));
                // F11 as the cashier presses it: the simple form's caller-ID
                // key shows the call list above the order, also on a desk
                // whose box is switched off, and the form's keys and payable
                // stay in view; the other forms' F11 changes nothing of that.
                if (!QByteArray(form).startsWith("frmSefaresh")) {
                    formtest::key(f, Qt::Key_F11);
                    for (int i = 0; i < 4; ++i)
                        QApplication::processEvents();
                    if (!f) {
                        faults << name + QStringLiteral(": F11 closed it");
                        continue;
                    }
                    ++keyed;
                    for (const QString &fault : unfit(f))
                        faults << name + QStringLiteral(", F11 pressed: ") + fault;
                    for (QPushButton *b : f->findChildren<QPushButton *>())
                        if (b->isVisibleTo(f) && QRegularExpression(QStringLiteral("^F\\d+")).match(b->text()).hasMatch()
                            && seen(b, f).size() != b->size())
                            faults << name + QStringLiteral(", F11 pressed: \"%1\" out of view, at y %2 of %3").arg(b->text()).arg(b->mapTo(f, QPoint(0, 0)).y()).arg(f->height());
                    if (auto *payable = f->findChild<QWidget *>(text("txtSabtBaghi")); payable && payable->isVisibleTo(f) && seen(payable, f).size() != payable->size())
                        faults << name + QStringLiteral(", F11 pressed: the payable out of view");
                    if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                        f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/desktop_F11_%1.png").arg(name).replace(QLatin1Char(' '), QLatin1Char('_')));
                }
                // The further order window, where the form offers one.
                if (auto *more = f->findChild<QPushButton *>(text("cmdNewForm")); more && more->isVisible()) {
                    const QList<QWidget *> before = QApplication::topLevelWidgets();
                    more->click();
                    QApplication::processEvents();
                    QPointer<QWidget> other;
                    for (QWidget *w : QApplication::topLevelWidgets())
                        if (!before.contains(w) && w->isVisible() && w->findChild<QPushButton *>(text("cmdNew")))
                            other = w;
                    if (!other) {
                        faults << name + QStringLiteral(", further window: not shown");
                    } else {
                        ++further;
                        for (const QString &fault : unfit(other))
                            faults << name + QStringLiteral(", further window: ") + fault;
                        // Beside the form that opened it, not over it.
                        if (tests::frameOnDesktop(other).topLeft() == tests::frameOnDesktop(f).topLeft())
                            faults << name + QStringLiteral(", further window: right over the form that opened it, at %1,%2")
                                                 .arg(tests::frameOnDesktop(other).x()).arg(tests::frameOnDesktop(other).y());
                        closeAsTheUser(other);
                    }
                }
                closeAsTheUser(f);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The further window is offered by the main and the takeaway forms without a call list, and in central mode.
    EXPECT_GE(further, 5 * 3 * 2);
    EXPECT_EQ(keyed, 3 * 3 * 11);
}

// The same desktop with a taller panel, as many desktops' task bars stand.
class OrderFormsOnADesktopWithATallPanel : public OrderFormsOnADesktopWithAPanel {
protected:
    int panelHeight() const override { return 40; }
};

// The forms that show the call list above the order (the simple form and the
// main form with a serial caller-ID box), on the first workstation and on a
// second, and again once F11 is pressed: on a desktop whose panel takes 40
// pixels the order lines give up rows, the form does not scroll, and its
// F-keys, totals and payable stay in view.
TEST_F(OrderFormsOnADesktopWithATallPanel, TheFormsWithTheCallListKeepTheirKeysAndPayableInView)
{
    registerProgramScreens(session);
    session.workingDate = text("1403/01/01");
    session.fiscalYear = text("1403");
    Session second;
    otherWorkstation(second);
    second.connections.set(db::Role::CallerId, openAnother(db::Role::CallerId));
    second.connections.set(db::Role::Scratch, openAnother(db::Role::Scratch));
    QWidget mainWindow;
    mainWindow.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
    QStringList faults;
    int looked = 0;
    const QVector<QPair<const char *, int>> forms{{"FrmSefareshEsay", 3}, {"FrmSefareshEsay", 5}, {"FrmSefareshEsayBig", 1},
                                                  {"FrmSefareshEsayBig", 4}};
    // With a serial box the list shows at opening; without one, on the simple form, once F11 starts the reader.
    for (const bool box : {true, false})
    for (const auto &[form, kind] : forms)
        for (Session *on : {&second, &session}) {
            callerIdBox(box);
            const QString name = QStringLiteral("%1 %2, %3, %4").arg(QString::fromLatin1(form)).arg(kind).arg(on == &session ? text("first workstation") : text("second workstation"), box ? text("a serial box") : text("no box"));
            QPointer<QWidget> f = app::shell::ScreenPresenter::current().open(text(form), *on, {{text("OrderFormKind"), kind}}, app::shell::Show::Modeless, {}, &mainWindow);
            if (!f) {
                faults << name + QStringLiteral(": did not open");
                continue;
            }
            for (const bool keyed : {false, true}) {
                const QString when = keyed ? QStringLiteral(", F11 pressed: ") : QStringLiteral(": ");
                if (keyed) {
                    formtest::key(f, Qt::Key_F11);
                    for (int i = 0; i < 4; ++i)
                        QApplication::processEvents();
                }
                if (!f)
                    break;
                ++looked;
                for (const QString &fault : unfit(f))
                    faults << name + when + fault;
                if (auto *calls = f->findChild<QWidget *>(text("FraCaller")); (box || (keyed && QByteArray(form) == "FrmSefareshEsay")) && (!calls || !calls->isVisibleTo(f)))
                    faults << name + when + QStringLiteral("the call list not shown");
                for (QPushButton *b : f->findChildren<QPushButton *>())
                    if (b->isVisibleTo(f) && QRegularExpression(QStringLiteral("^F\\d+")).match(b->text()).hasMatch() && seen(b, f).size() != b->size())
                        faults << name + when + QStringLiteral("\"%1\" out of view, at y %2 of %3").arg(b->text()).arg(b->mapTo(f, QPoint(0, 0)).y()).arg(f->height());
                if (auto *payable = f->findChild<QWidget *>(text("txtSabtBaghi")); payable && payable->isVisibleTo(f) && seen(payable, f).size() != payable->size())
                    faults << name + when + QStringLiteral("the payable out of view");
            }
            if (f)
                closeAsTheUser(f);
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(looked, 2 * 4 * 2 * 2);
}

// A key no figure is written with, typed into every figure, date and hour
// box of every order form on the cashier's desktop (each form and kind in
// front of the main window, and the further order window the main form
// opens beside itself at its second place), on a new order with every
// switch on and a serial caller-ID box: each refusal is read on the order
// window itself, beside its box or where the window has room, never on
// the main window the order windows cover.
TEST_F(OrderFormsOnADesktopWithAPanel, EveryOrderFormReadsARefusalOfEveryBoxOnItsOwnWindow)
{
    registerProgramScreens(session);
    session.workingDate = text("1403/01/01");
    session.fiscalYear = text("1403");
    for (const char *on : {"chk01", "chk05", "chk13", "chk14", "chk15", "chk21", "chkOnSMS"})
        session.settings.set(text(on), 1);
    callerIdBox(true);
    const QVector<QPair<const char *, QVariant>> forms{
        {"FrmSefareshEsayBig", 1},      {"FrmSefareshEsayBig", 2},      {"FrmSefareshEsayBig", 4},
        {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsayBigBiron", 4}, {"FrmSefareshEsay", 3},
        {"FrmSefareshEsay", 5},         {"FrmSefareshEsayBigSalon", 1}, {"FrmSefareshEsayBigSalon", 2},
        {"frmSefaresh", 1},             {"frmTablet600New", QVariant()}, {"frmTablet600", QVariant()},
    };
    QWidget mainWindow;
    mainWindow.setWindowTitle(text("نرم افزار تارولو"));
    mainWindow.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
    fixture::Signs signs;
    QStringList faults;
    int read = 0;
    const auto everyBox = [&](QWidget *f, const QString &name) {
        QApplication::setActiveWindow(f);
        for (const QPointer<QLineEdit> box : f->findChildren<QLineEdit *>()) {
            if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly() || box->window() != f
                || !(ui::readerField(box) || (ui::isReadingBox(box) && !ui::isCodeBox(box))))
                continue;
            box->setFocus();
            const QString held = box->text();
            signs.last.clear();
            QTest::keyClick(box, Qt::Key_A);
            if (!box)
                continue;
            // What a box takes is the reader walk's: here only where a refusal is read.
            if (box->text() != held || signs.last.isEmpty()) {
                box->setText(held);
                continue;
            }
            if (const QString unread = fixture::signUnread(box, signs.last); !unread.isEmpty())
                faults << name + QStringLiteral(": %1 refused a letter unread: %2").arg(box->objectName(), unread);
            else
                ++read;
        }
    };
    for (const auto &[form, kind] : forms) {
        const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(form), kind.toString());
        QVariantMap mode;
        if (kind.isValid())
            mode.insert(text("OrderFormKind"), kind);
        QPointer<QWidget> f = app::shell::ScreenPresenter::current().open(text(form), session, mode, app::shell::Show::Modeless, {}, &mainWindow);
        if (!f) {
            faults << name + QStringLiteral(": did not open");
            continue;
        }
        (void)unfit(f); // placed and framed by the window manager
        formtest::key(f, Qt::Key_F2);
        QApplication::processEvents();
        everyBox(f, name);
        if (auto *more = f->findChild<QPushButton *>(text("cmdNewForm")); more && more->isVisible()) {
            const QList<QWidget *> before = QApplication::topLevelWidgets();
            more->click();
            QApplication::processEvents();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!before.contains(w) && w->isVisible() && w->findChild<QPushButton *>(text("cmdNew"))) {
                    QPointer<QWidget> other = w;
                    (void)unfit(other);
                    formtest::key(other, Qt::Key_F2);
                    QApplication::processEvents();
                    everyBox(other, name + QStringLiteral(", further window"));
                    closeAsTheUser(other);
                    break;
                }
        }
        if (f)
            closeAsTheUser(f);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(read, 60);
}

// The invoice list of every order form that offers one, on the desktop with a
// panel, under each caller-ID set-up with every switch on, listing an
// invoice at the largest payable the forms store and the longest names: as
// the window opens, every figure of the list (number, date, payable, what
// remains, dispatch time) reads whole inside the list, the names giving way,
// and the form scrolls neither down nor sideways.
TEST_F(OrderFormsOnADesktopWithAPanel, TheInvoiceListShowsTheLargestPayableWholeUnderEverySwitch)
{
    registerProgramScreens(session);
    session.workingDate = text("1403/01/01");
    session.fiscalYear = text("1403");
    const QString name = text("رستوران سنتي و بين المللي Grand Persian Palace شعبه مركزي تهران");
    const double payable = figures::longestValue(figures::Kind::Total);
    for (int number : {1, 2})
        mainDb().insert(text("Res_tblSefaresh"), {{text("NumberSefaresh"), number},
                                                  {text("DateSefaresh"), session.workingDate},
                                                  {text("NameMoshtari"), name},
                                                  {text("NumberMiz"), name},
                                                  {text("txtNamePayek"), name},
                                                  {text("txtTimePeyk"), text("23:59")},
                                                  {text("CurTotal"), payable},
                                                  {text("CurBaghi"), payable}},
                        text("IdSefaresh"));
    for (const char *on : {"chk01", "chk05", "chk13", "chk14", "chk15", "chk21", "chkOnSMS"})
        session.settings.set(text(on), 1);
    // The forms that offer the invoice tab (the takeaway and dining-hall forms do not).
    const QVector<QPair<const char *, int>> forms{{"FrmSefareshEsayBig", 1}, {"FrmSefareshEsayBig", 2}, {"FrmSefareshEsayBig", 4},
                                                  {"FrmSefareshEsay", 3},    {"FrmSefareshEsay", 5}};
    QStringList faults;
    int shown = 0;
    for (const char *setup : {"no caller-ID box", "a serial caller-ID box", "central caller ID"}) {
        callerIdBox(QByteArray(setup) != "no caller-ID box");
        session.settings.set(text("chk19"), QByteArray(setup) == "central caller ID" ? 1 : 0);
        for (const auto &[form, kind] : forms) {
            const QString at = QStringLiteral("%1 %2, %3").arg(QString::fromLatin1(form)).arg(kind).arg(QString::fromLatin1(setup));
            QPointer<QWidget> f = app::shell::ScreenPresenter::current().open(text(form), session, {{text("OrderFormKind"), kind}},
                                                                                app::shell::Show::Modeless);
            if (!f) {
                faults << at + text(": did not open");
                continue;
            }
            for (const QString &fault : unfit(f))
                faults << at + text(": ") + fault;
            auto *tabs = f->findChild<QTabWidget *>(text("SSTab1"));
            auto *list = f->findChild<QTableWidget *>(text("GridViewFactor"));
            if (!tabs || !list) {
                faults << at + text(": no invoice list");
                closeAsTheUser(f);
                continue;
            }
            int page = -1;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(list))
                    page = i;
            if (page < 0 || !tabs->isTabEnabled(page) || !tabs->isTabVisible(page)) {
                faults << at + text(": the invoice tab cannot be opened");
                closeAsTheUser(f);
                continue;
            }
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            if (list->rowCount() < 2 || !list->isVisible()) {
                faults << at + text(": the list shows %1 invoices").arg(list->rowCount());
                closeAsTheUser(f);
                continue;
            }
            const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            for (int c = 1; c < list->columnCount(); ++c) {
                const QString text = list->item(0, c)->text();
                if (text.isEmpty() || !text.front().isDigit())
                    continue; // a name, the table or the courier: it may give way
                ++shown;
                const int x = list->columnViewportPosition(c);
                if (list->columnWidth(c) < list->fontMetrics().horizontalAdvance(text) + margin || x < 0
                    || x + list->columnWidth(c) > list->viewport()->width())
                    faults << at + QStringLiteral(": \"%1\" in %2 px at %3 of a list %4 px wide").arg(text).arg(list->columnWidth(c)).arg(x).arg(list->viewport()->width());
            }
            if (list->item(0, 5)->text() != formatAmount(payable))
                faults << at + QStringLiteral(": the payable shows as %1").arg(list->item(0, 5)->text());
            for (const QString &fault : unfit(f))
                faults << at + text(", invoice list: ") + fault;
            closeAsTheUser(f);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown, 3 * 5 * 5);
}

// A category of forty dishes, each a 45-letter name at 999,999,999, pressed
// on the touch page of every order form and kind, with the call list (serial
// and central caller ID), card orders and the stock column on and off: the
// dishes scroll in a part of their own, so the payable, the total and the
// save key stay whole in a window inside the 1024x768 screen, and the last
// dish button can still be brought into view.
TEST_F(OrderScreenFitTest, AFullCategoryLeavesThePayableTheTotalAndTheSaveKeyInView)
{
    registerProgramScreens(session);
    session.workingDate = text("1403/01/01");
    session.fiscalYear = text("1403");
    mainDb().insert(text("Res_tblTypeMenu"), {{text("TypeMenu"), text("غذا")}, {text("OlaviyatDaste"), 1}});
    mainDb().exec(text("DELETE FROM Res_tblGhaza"));
    for (int i = 0; i < 40; ++i)
        addDish(100 + i, text("%1 پيتزا مخلوط Margherita Special با پنير ويژ").arg(i, 2, 10, QLatin1Char('0')), 999999999);
    struct Switches {
        const char *name;
        bool callList;
        bool central;
        bool cardsAndStock;
    };
    const Switches switches[] = {
        {"no call list", false, false, false},
        {"serial caller ID, card orders, stock column", true, false, true},
        {"central caller ID", true, true, false},
    };
    // Each form with the dish buttons it offers; the takeaway form has its
    // touch page in its touch kind only.
    struct Screen {
        const char *form;
        QVariant kind;
        int buttons;
    };
    const Screen screens[] = {
        {"FrmSefareshEsayBig", 1, 32},      {"FrmSefareshEsayBig", 2, 32}, {"FrmSefareshEsayBig", 4, 32},
        {"FrmSefareshEsayBigBiron", 2, 32}, {"FrmSefareshEsay", 3, 26},    {"FrmSefareshEsay", 5, 26},
        {"FrmSefareshEsayBigSalon", 1, 32}, {"FrmSefareshEsayBigSalon", 2, 32}, {"frmTablet600", QVariant(), 32},
    };
    const QRect screen(0, 0, 1024, 768);
    QStringList unfit;
    int checked = 0;
    for (const Switches &on : switches) {
        callerIdBox(on.callList);
        session.settings.set(text("chk19"), on.central ? 1 : 0);
        session.settings.set(text("chk15"), on.cardsAndStock ? 1 : 0);
        session.settings.set(text("chk01"), on.cardsAndStock ? 1 : 0);
        for (const auto &[form, kind, buttons] : screens) {
            const QString name = QStringLiteral("%1 %2, %3").arg(QString::fromLatin1(form), kind.toString(), QString::fromLatin1(on.name));
            std::unique_ptr<QWidget> f = openShown(form, kind);
            ASSERT_TRUE(f) << name.toStdString();
            formtest::key(f.get(), Qt::Key_F2);
            // The touch page, as the cashier opens it by its tab.
            auto *press = f->findChild<QPushButton *>(text("cmdDaste01"));
            ASSERT_TRUE(press) << name.toStdString();
            if (auto *tabs = f->findChild<QTabWidget *>(text("SSTab1"))) {
                const int page = tabs->indexOf(f->findChild<QWidget *>(text("FraTach")));
                ASSERT_GE(page, 0) << name.toStdString();
                ASSERT_TRUE(tabs->isTabEnabled(page)) << name.toStdString();
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
            }
            ASSERT_TRUE(press->isVisible()) << name.toStdString();
            press->click();
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS")
                               + QStringLiteral("/full_category_%1_%2_%3.png").arg(QString::fromLatin1(form), kind.toString()).arg(int(&on - switches)));
            ++checked;
            if (!screen.contains(f->frameGeometry()) || f->height() > kFitHeight)
                unfit << name + QStringLiteral(": window at %1,%2 %3x%4").arg(f->x()).arg(f->y()).arg(f->width()).arg(f->height());
            // The form itself never scrolls, neither down nor sideways.
            for (QScrollBar *bar : f->findChildren<QScrollBar *>())
                if (bar->isVisibleTo(f.get()) && bar->parentWidget() && bar->parentWidget()->parentWidget()
                    && bar->parentWidget()->parentWidget()->objectName() == text("scrollFit"))
                    unfit << name + QStringLiteral(": the whole form scrolls %1").arg(bar->orientation() == Qt::Vertical ? text("down") : text("sideways"));
            for (const char *box : {"txtSabtBaghi", "lblSabtMablaghCol", "cmdSabt"}) {
                auto *w = f->findChild<QWidget *>(QString::fromLatin1(box));
                // The canteen has no separate total.
                if (!w && QByteArray(form) == "frmTablet600" && QByteArray(box) == "lblSabtMablaghCol")
                    continue;
                if (!w || !w->isVisibleTo(f.get())) {
                    unfit << name + QStringLiteral(": %1 not shown").arg(QString::fromLatin1(box));
                    continue;
                }
                const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
                if (seen(w, f.get()).size() != w->size() || !screen.contains(global))
                    unfit << name + QStringLiteral(": %1 at y %2, %3 px of its %4 seen").arg(QString::fromLatin1(box)).arg(global.y()).arg(seen(w, f.get()).height()).arg(w->height());
            }
            int dishes = 0;
            QPushButton *last = nullptr;
            for (int k = 1; k <= 32; ++k)
                if (auto *b = f->findChild<QPushButton *>(QStringLiteral("cmdKala%1").arg(k, 2, 10, QLatin1Char('0'))); b && b->isVisibleTo(f.get())) {
                    ++dishes;
                    last = b;
                }
            if (dishes != buttons || !last) {
                unfit << name + QStringLiteral(": %1 dish buttons shown").arg(dishes);
                continue;
            }
            for (QWidget *p = last->parentWidget(); p && p != f.get(); p = p->parentWidget())
                if (auto *scroll = qobject_cast<QScrollArea *>(p)) {
                    scroll->ensureWidgetVisible(last);
                    break;
                }
            QApplication::processEvents();
            if (seen(last, f.get()).size() != last->size())
                unfit << name + QStringLiteral(": the last dish button cannot be brought into view");
            // Pressed again, the category starts at its first dish.
            press->click();
            QApplication::processEvents();
            if (auto *first = f->findChild<QPushButton *>(text("cmdKala01")); seen(first, f.get()).size() != first->size())
                unfit << name + QStringLiteral(": pressed again, the category opens at the dishes last scrolled to");
        }
    }
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(checked, 27);
}

} // namespace
