// The order screens on the real display at their fullest: every switch that
// adds to a screen on, the call list shown, a 45-letter dish at the largest
// price, a payable of ten digits. Each figure and name reads whole.
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/CallerIdTexts.h"
#include "common/core/Money.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ScreenRegistry.h"
#include "main/screen-tests/OpenedScreens.h"
#include "main/screen-tests/OrderScreensOnDisplay.h"
#include "common/ui/Screens.h"
#include "main/res/ProgramScreens.h"
#include "orders/tests/FormInput.h"
#include "orders/classic/FrmSefaresh.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <cmath>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

class LongFiguresOnScreen : public tests::OrderScreensOnDisplay {
protected:
    void SetUp() override
    {
        openForTheOrderScreens();
        mainDb().insert(text("Res_tblTypeMenu"), {{text("TypeMenu"), text("غذا")}, {text("OlaviyatDaste"), 1}});
        addDish(1, kLongName, 999999999);
        addDish(2, text("چلوکباب"), 850000);
        registerProgramScreens(session);
    }
    void callerIdBox(bool central)
    {
        mainDb().exec(text("DELETE FROM Res_CallerID"));
        callerid::CallerIdSettings settings;
        settings.haveCallerId = true;
        settings.maker = callerid::texts::kMakerSegal;
        settings.port1 = 63;
        settings.save(mainDb());
        session.settings.set(text("chk19"), central ? 1 : 0);
    }
    static int room(QWidget *w)
    {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4 - e->textMargins().left() - e->textMargins().right();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->contentsRect().width() - 2 * l->margin();
        return w->width();
    }
    inline static const QString kLongName = QString::fromUtf8("02 پيتزا مخلوط Margherita Special با پنير ويژ");
};

// Every order form with the call list (a serial and a central caller ID),
// card orders and the stock column on, a new order open: the mobile, the
// total, the payable and the previous invoice's payable read whole at their
// largest (eleven digits and more), and every list of items gives a name
// room for its words.
TEST_F(LongFiguresOnScreen, OrderFormsWithEverySwitchShowTheLargestFiguresWhole)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // An eleven-digit payable lost its first digit; the largest a money column holds.
    const QString payables[] = {text("10,791,348,789"), formatAmount(std::abs(figures::longestValue(figures::Kind::Balance)))};
    const QString mobile = text("09351112233");
    const QVector<QPair<const char *, int>> screens{
        {"FrmSefareshEsayBig", 1},      {"FrmSefareshEsayBig", 2},      {"FrmSefareshEsayBig", 4},
        {"FrmSefareshEsayBigBiron", 1}, {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsayBigBiron", 4},
        {"FrmSefareshEsay", 3},         {"FrmSefareshEsay", 5},         {"FrmSefareshEsayBigSalon", 1},
        {"FrmSefareshEsayBigSalon", 2},
    };
    session.settings.set(text("chk15"), 1); // card orders
    session.settings.set(text("chk01"), 1); // the stock column
    QStringList cut;
    int figures = 0;
    for (bool central : {false, true}) {
        callerIdBox(central);
        for (const auto &[form, kind] : screens) {
            const QString name = QStringLiteral("%1 %2%3").arg(QString::fromLatin1(form)).arg(kind).arg(central ? text(", central caller ID") : text(", serial caller ID"));
            std::unique_ptr<QWidget> f = openShown(form, kind);
            ASSERT_TRUE(f) << name.toStdString();
            formtest::key(f.get(), Qt::Key_F2);
            QApplication::processEvents();
            for (const QString &payable : payables) {
                const QPair<const char *, QString> boxes[] = {
                    {"txtMobile", mobile}, {"txtSabtBaghi", payable}, {"lblFactorBefor", payable}, {"lblSabtMablaghCol", payable}};
                for (const auto &[box, value] : boxes) {
                    auto *w = f->findChild<QWidget *>(QString::fromLatin1(box));
                    if (!w || !w->isVisibleTo(f.get()))
                        continue;
                    ++figures;
                    if (auto *e = qobject_cast<QLineEdit *>(w))
                        e->setText(value);
                    else if (auto *l = qobject_cast<QLabel *>(w))
                        l->setText(value);
                    // As the cashier sees it: painted, which a busy machine delays.
                    if (!QTest::qWaitFor([&, shown = value] { return w->fontMetrics().horizontalAdvance(shown) <= room(w); }, 2000))
                        cut << name + QStringLiteral(": %1 gives \"%2\" %3 px of %4").arg(QString::fromLatin1(box), value).arg(room(w)).arg(w->fontMetrics().horizontalAdvance(value));
                }
            }
            // A name column shows at least its first dozen letters.
            for (int i = 1; i <= 3; ++i) {
                auto *list = f->findChild<QTableWidget *>(QStringLiteral("GridDaste%1").arg(i));
                if (!list || !list->isVisibleTo(f.get()))
                    continue;
                const int least = list->fontMetrics().horizontalAdvance(kLongName.left(12));
                if (list->columnWidth(1) < least)
                    cut << name + QStringLiteral(": %1 gives a name %2 px").arg(list->objectName()).arg(list->columnWidth(1));
            }
            if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/long_%1_%2_%3.png").arg(QString::fromLatin1(form)).arg(kind).arg(central));
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(figures, 60);
}


// Every order form, a new order open: each figure it shows (the payable, the
// totals, the tax, the credit, every amount box) holds the largest amount a
// money column does and reads it whole, its first digit too.
TEST_F(LongFiguresOnScreen, EveryFigureOfEveryOrderFormReadsTheLargestAmountWhole)
{
    const QString largest = formatAmount(std::abs(figures::longestValue(figures::Kind::Balance)));
    const QVector<QPair<const char *, QVariant>> screens{
        {"FrmSefareshEsayBig", 1},      {"FrmSefareshEsayBig", 2},      {"FrmSefareshEsayBig", 4},
        {"FrmSefareshEsayBigBiron", 1}, {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsayBigBiron", 4},
        {"FrmSefareshEsay", 3},         {"FrmSefareshEsay", 5},         {"FrmSefareshEsayBigSalon", 1},
        {"FrmSefareshEsayBigSalon", 2}, {"frmTablet600New", QVariant()}, {"frmTablet600", QVariant()},
        {"frmSefaresh", 1},
    };
    const QStringList figureLabels{text("txtSabtBaghi"), text("lblSabtMablaghCol"), text("lblSabtMablaghSefaresh"),
                                   text("lblFactorBefor"), text("lblMaliyat"), text("lblEtebar"), text("txtEtebar")};
    session.settings.set(text("chk15"), 1); // card orders
    QStringList cut;
    int figures = 0;
    for (const auto &[form, kind] : screens) {
        const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(form), kind.toString());
        std::unique_ptr<QWidget> f = openShown(form, kind);
        ASSERT_TRUE(f) << name.toStdString();
        formtest::key(f.get(), Qt::Key_F2);
        QApplication::processEvents();
        // Each figure at the largest it holds: a label the largest amount, an
        // amount box the largest its own field takes.
        QList<QPair<QWidget *, QString>> shown;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (figureLabels.contains(l->objectName()))
                shown << qMakePair(static_cast<QWidget *>(l), largest);
        for (QLineEdit *e : f->findChildren<QLineEdit *>())
            if (figureLabels.contains(e->objectName()))
                shown << qMakePair(static_cast<QWidget *>(e), largest);
            else if (const reader::Field *field = ui::readerField(e); field && !field->decimals && field->most >= 999'999'999)
                shown << qMakePair(static_cast<QWidget *>(e), formatAmount(field->most));
        for (const auto &[w, value] : shown) {
            if (!w->isVisibleTo(f.get()) || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            ++figures;
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setText(value);
            else
                qobject_cast<QLabel *>(w)->setText(value);
            // As the cashier sees it: painted, which a busy machine delays.
            if (!QTest::qWaitFor([&, w = w, value = value] { return w->fontMetrics().horizontalAdvance(value) <= room(w); }, 2000))
                cut << name + QStringLiteral(": %1 gives %2 px of %3").arg(w->objectName()).arg(room(w)).arg(w->fontMetrics().horizontalAdvance(value));
        }
        if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
            f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/largest_%1_%2.png").arg(QString::fromLatin1(form), kind.toString()));
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(figures, 80);
}

// The classic form's menu picker opens whole on the screen, without a
// sideways bar, its prices whole.
TEST_F(LongFiguresOnScreen, ClassicMenuPickerOpensInsideTheScreen)
{
    std::unique_ptr<QWidget> f = openShown("frmSefaresh", 1);
    ASSERT_TRUE(f);
    auto *form = qobject_cast<classic::FrmSefaresh *>(f.get());
    ASSERT_TRUE(form);
    form->openPicker();
    QApplication::processEvents();
    auto *picker = f->findChild<QWidget *>(text("FrmSelect"));
    ASSERT_TRUE(picker && picker->isVisible());
    const QRect desk = picker->screen()->availableGeometry();
    // Once the display has answered the move the desktop keeper asked for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.contains(picker->geometry()); })) << picker->x() << "," << picker->y() << " " << picker->width() << "x" << picker->height();
    auto *grid = picker->findChild<QTableWidget *>(text("GridView"));
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    // Its prices grouped and whole.
    bool found = false;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->item(r, 0)->text() != text("1"))
            continue;
        found = true;
        EXPECT_EQ(grid->item(r, 2)->text(), text("999,999,999"));
        EXPECT_GE(grid->columnWidth(2), grid->fontMetrics().horizontalAdvance(grid->item(r, 2)->text()));
    }
    EXPECT_TRUE(found);
    if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
        picker->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/picker.png"));
}


// A 45-letter dish on the item buttons of the main, the simple and the
// dining-hall forms and the canteen: every word of it inside the button,
// none cut at either end, the lines within its height.
TEST_F(LongFiguresOnScreen, ALongDishNameReadsWholeOnTheTouchButtons)
{
    const QVector<QPair<const char *, QVariant>> screens{
        {"FrmSefareshEsayBig", 2}, {"FrmSefareshEsay", 3}, {"FrmSefareshEsayBigSalon", 2}, {"frmTablet600", QVariant()}};
    QStringList cut;
    int buttons = 0;
    for (const auto &[form, kind] : screens) {
        std::unique_ptr<QWidget> f = openShown(form, kind);
        ASSERT_TRUE(f) << form;
        formtest::key(f.get(), Qt::Key_F2);
        auto *press = f->findChild<QPushButton *>(text("cmdDaste01"));
        ASSERT_TRUE(press && press->isVisible()) << form;
        press->click();
        QApplication::processEvents();
        QApplication::processEvents();
        for (QPushButton *b : f->findChildren<QPushButton *>()) {
            if (!b->objectName().startsWith(text("cmdKala")) || !b->isVisibleTo(f.get()))
                continue;
            const QString caption = b->text();
            if (QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')) != kLongName)
                continue;
            ++buttons;
            const QStringList lines = caption.split(QLatin1Char('\n'));
            const QFontMetrics fm(b->font());
            const int width = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            for (const QString &line : lines)
                if (fm.horizontalAdvance(line) > width)
                    cut << QStringLiteral("%1 %2: \"%3\" is %4 px in %5").arg(QString::fromLatin1(form), b->objectName(), line).arg(fm.horizontalAdvance(line)).arg(width);
            if (int(lines.size()) * fm.lineSpacing() > b->height())
                cut << QStringLiteral("%1 %2: %3 lines in %4 px").arg(QString::fromLatin1(form), b->objectName()).arg(lines.size()).arg(b->height());
            if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
                f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/touch_%1.png").arg(QString::fromLatin1(form)));
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(buttons, 4);
}

// A category of two words ("غذاهاي ايراني") on the narrow category buttons
// of the main, the simple and the dining-hall forms: its words take two
// lines inside the button, none cut at either end, and pressing it still
// shows its dishes.
TEST_F(LongFiguresOnScreen, ACategoryOfTwoWordsReadsWholeOnTheCategoryButtons)
{
    const QString category = text("غذاهاي ايراني");
    mainDb().exec(text("UPDATE Res_tblTypeMenu SET TypeMenu = ?"), {category});
    mainDb().exec(text("UPDATE Res_tblGhaza SET DasteGhaza = ?"), {category});
    const QVector<QPair<const char *, int>> screens{{"FrmSefareshEsayBig", 2}, {"FrmSefareshEsayBigBiron", 2}, {"FrmSefareshEsay", 3},
                                                    {"FrmSefareshEsayBigSalon", 2}};
    QStringList cut;
    for (const auto &[form, kind] : screens) {
        SCOPED_TRACE(std::string(form) + " " + std::to_string(kind));
        std::unique_ptr<QWidget> f = openShown(form, kind);
        ASSERT_TRUE(f);
        formtest::key(f.get(), Qt::Key_F2);
        QApplication::processEvents();
        auto *press = f->findChild<QPushButton *>(text("cmdDaste01"));
        ASSERT_TRUE(press && press->isVisible());
        const QFontMetrics fm(press->font());
        const int width = press->width() - 2 * press->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, press);
        const QStringList lines = press->text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.join(QLatin1Char(' ')), category);
        for (const QString &line : lines)
            if (fm.horizontalAdvance(line) > width)
                cut << QStringLiteral("%1 %2: \"%3\" is %4 px in %5").arg(QString::fromLatin1(form)).arg(kind).arg(line).arg(fm.horizontalAdvance(line)).arg(width);
        EXPECT_LE(int(lines.size()) * fm.lineSpacing(), press->height());
        press->click();
        QApplication::processEvents();
        auto *first = f->findChild<QPushButton *>(text("cmdKala01"));
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isVisibleTo(f.get())) << "the category's dishes are shown";
        if (!qEnvironmentVariable("TARVELO_SCREEN_SHOTS").isEmpty())
            f->grab().save(qEnvironmentVariable("TARVELO_SCREEN_SHOTS") + QStringLiteral("/category_%1_%2.png").arg(QString::fromLatin1(form)).arg(kind));
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

} // namespace
