// A list grid shows each stored figure whole: a money or quantity column
// grouped by the one formatter, any other number with all its digits.
#include "common/ui/Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QSqlField>
#include <QSqlRecord>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tarvelo::ui;

namespace {

QSqlRecord record(const QVariant &money, const QVariant &plain)
{
    QSqlRecord rec;
    QSqlField m(QStringLiteral("CurTotal"), money.metaType());
    m.setValue(money);
    QSqlField p(QStringLiteral("Other"), plain.metaType());
    p.setValue(plain);
    rec.append(m);
    rec.append(p);
    return rec;
}

} // namespace

TEST(Grid, FiguresShowWholeInEveryColumn)
{
    const QVector<GridColumn> columns{{QStringLiteral("CurTotal"), QStringLiteral("مبلغ"), 1200, figureCell},
                                      {QStringLiteral("Other"), QStringLiteral("كد"), 1000}};
    struct Case {
        const char *name;
        QVariant stored;
        QString money, plain; // as the money column and an unformatted column show it
    };
    const Case cases[] = {
        {"a deposit of 500,000 as the engines return it", QVariant(500000.0), QStringLiteral("500,000"), QStringLiteral("500000")},
        {"a line of 12,345,678", QVariant(12345678.0), QStringLiteral("12,345,678"), QStringLiteral("12345678")},
        {"the largest amount a box takes", QVariant(999999999.0), QStringLiteral("999,999,999"), QStringLiteral("999999999")},
        {"100,000, which Qt shows as 1e+05", QVariant(100000.0), QStringLiteral("100,000"), QStringLiteral("100000")},
        {"a whole number stored as an integer", QVariant(qlonglong(2000000)), QStringLiteral("2,000,000"), QStringLiteral("2000000")},
        {"a quantity with its fraction", QVariant(1.5), QStringLiteral("1.5"), QStringLiteral("1.5")},
        {"a debt", QVariant(-250000.0), QStringLiteral("-250,000"), QStringLiteral("-250000")},
    };
    QTableWidget grid;
    setupGrid(&grid, columns);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fillGrid(&grid, columns, {record(c.stored, c.stored)});
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(grid.item(0, 0)->text(), c.money);
        EXPECT_EQ(grid.item(0, 1)->text(), c.plain);
        // What the screen reads back is the stored value, not the shown text.
        EXPECT_EQ(gridValue(&grid, 0, QStringLiteral("CurTotal")), c.stored);
    }
    // No amount stored shows an empty cell, not a 0.
    fillGrid(&grid, columns, {record(QVariant(QMetaType(QMetaType::Double)), QString())});
    EXPECT_EQ(grid.item(0, 0)->text(), QString());
}

namespace {

// A list wider than its window: the long text columns give way (their text
// elided, their heading whole) and no sideways scroll is needed, while every
// figure column keeps the width its figure needs; with room again each column
// gets its own width back.
TEST(Grid, TextColumnsGiveWaySoFiguresStayWholeWithoutASidewaysScroll)
{
    QWidget window;
    auto *grid = new QTableWidget(&window);
    const QString name = QStringLiteral("رستوران سنتي و بين المللي Grand Persian Palace شعبه مركزي تهران");
    const QVector<GridColumn> columns{{QStringLiteral("Name"), QStringLiteral("نام"), 600},
                                      {QStringLiteral("CurTotal"), QStringLiteral("مبلغ"), 600, figureCell},
                                      {QStringLiteral("Desc"), QStringLiteral("شرح"), 600},
                                      {QStringLiteral("DateDay"), QStringLiteral("تاريخ"), 600}};
    setupGrid(grid, columns);
    QVector<QSqlRecord> rows;
    for (int i = 0; i < 3; ++i) {
        QSqlRecord rec;
        for (const auto &[field, value] : {std::pair{QStringLiteral("Name"), QVariant(name)},
                                           std::pair{QStringLiteral("CurTotal"), QVariant(999999999.0)},
                                           std::pair{QStringLiteral("Desc"), QVariant(name.left(30))},
                                           std::pair{QStringLiteral("DateDay"), QVariant(QStringLiteral("1403/12/29"))}}) {
            QSqlField f(field, value.metaType());
            f.setValue(value);
            rec.append(f);
        }
        rows << rec;
    }
    fillGrid(grid, columns, rows);
    const QFontMetrics fm = grid->fontMetrics();
    const int nameWidth = grid->columnWidth(0);
    ASSERT_GT(nameWidth, fm.horizontalAdvance(name)); // fitted to the name while there is no room to measure
    for (const int width : {320, 420}) {
        SCOPED_TRACE(width);
        window.resize(width, 300);
        grid->setGeometry(0, 0, width, 300);
        window.show();
        QApplication::processEvents();
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width() + 1);
        EXPECT_GE(grid->columnWidth(1), fm.horizontalAdvance(QStringLiteral("999,999,999")));
        EXPECT_GE(grid->columnWidth(3), fm.horizontalAdvance(QStringLiteral("1403/12/29")));
        for (int c : {0, 2})
            EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)) << c;
        EXPECT_LT(grid->columnWidth(0), nameWidth);
    }
    grid->setGeometry(0, 0, 1000, 300);
    window.resize(1000, 300);
    QApplication::processEvents();
    EXPECT_GE(grid->columnWidth(0), nameWidth);
}

} // namespace

namespace {

// A list that asks for the width showing all its columns, its last column
// stretched over the room its window gives it: filled again and again (after
// each save, undo or delete), it asks for the same width and its window keeps
// its size.
TEST(Grid, AListFilledAgainAsksForTheSameWidth)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new QTableWidget(&window);
    layout->addWidget(grid);
    const QVector<GridColumn> columns{{QStringLiteral("Name"), QStringLiteral("نام"), 1600},
                                      {QStringLiteral("CurTotal"), QStringLiteral("مبلغ"), 1200, figureCell},
                                      {QStringLiteral("Poet"), QStringLiteral("شاعر"), 1500}};
    QVector<QSqlRecord> rows;
    for (int i = 0; i < 3; ++i) {
        QSqlRecord rec;
        for (const auto &[field, value] : {std::pair{QStringLiteral("Name"), QVariant(QStringLiteral("بوي جوي موليان آيد همي"))},
                                           std::pair{QStringLiteral("CurTotal"), QVariant(99999999999.0)},
                                           std::pair{QStringLiteral("Poet"), QVariant(QStringLiteral("رودكي"))}}) {
            QSqlField f(field, value.metaType());
            f.setValue(value);
            rec.append(f);
        }
        rows << rec;
    }
    const auto fill = [&] {
        setupGrid(grid, columns);
        fillGrid(grid, columns, rows);
        keepColumnsInView(grid);
        QApplication::processEvents();
    };
    fill();
    window.show();
    QApplication::processEvents();
    const int asked = grid->minimumWidth();
    const QSize size = window.size();
    ASSERT_GE(grid->viewport()->width(), grid->horizontalHeader()->length() - 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        fill();
        EXPECT_EQ(grid->minimumWidth(), asked);
        EXPECT_EQ(window.size(), size);
    }
}

} // namespace

namespace {

QSqlRecord reportRow(const QString &name, double amount)
{
    QSqlRecord rec;
    for (const auto &[field, value] : {std::pair{QStringLiteral("Number"), QVariant(7)},
                                       std::pair{QStringLiteral("Name"), QVariant(name)},
                                       std::pair{QStringLiteral("Paid"), QVariant(amount)},
                                       std::pair{QStringLiteral("Owed"), QVariant(amount)},
                                       std::pair{QStringLiteral("Total"), QVariant(amount)}}) {
        QSqlField f(field, value.metaType());
        f.setValue(value);
        rec.append(f);
    }
    return rec;
}

const QVector<GridColumn> &reportColumns()
{
    // A figure's heading wider than its figure, as "شماره فاكتور" over a number.
    static const QVector<GridColumn> c{{QStringLiteral("Number"), QStringLiteral("شماره فاكتور فروش"), 500},
                                       {QStringLiteral("Name"), QStringLiteral("نام مشتري"), 2000},
                                       {QStringLiteral("Paid"), QStringLiteral("دريافتي"), 800, figureCell},
                                       {QStringLiteral("Owed"), QStringLiteral("مانده"), 800, figureCell},
                                       {QStringLiteral("Total"), QStringLiteral("جمع كل"), 800, figureCell}};
    return c;
}

// A list with less room than its figures and the headings of its names:
// every figure and every heading stays whole, and a name never shows less
// than its first word: what that still lacks the list scrolls sideways for.
TEST(Grid, WithTooLittleRoomNamesGiveWayToTheirFirstWordNeverTheFiguresOrHeadings)
{
    QWidget window;
    auto *grid = new QTableWidget(&window);
    setupGrid(grid, reportColumns());
    fillGrid(grid, reportColumns(), {reportRow(QStringLiteral("رستوران سنتي و بين المللي Grand Persian Palace"), 99999999999.0)});
    const QFontMetrics fm = grid->fontMetrics();
    const int figure = fm.horizontalAdvance(QStringLiteral("99,999,999,999"));
    const int number = grid->columnWidth(0);
    ASSERT_GT(number, fm.horizontalAdvance(QStringLiteral("7")) + 20) << "the heading makes the number's column wide";
    // The figures whole, and some 70 pixels for the number and the name.
    const int width = 3 * (figure + 6) + 70 + 2 * grid->frameWidth();
    ASSERT_LT(width, number + grid->horizontalHeader()->sectionSizeHint(1) + 3 * (figure + 6));
    grid->setGeometry(0, 0, width, 200);
    window.resize(width, 200);
    window.show();
    QApplication::processEvents();
    const int firstWord = fm.horizontalAdvance(QStringLiteral("رستوران") + QChar(0x2026));
    EXPECT_GT(grid->horizontalHeader()->length(), grid->viewport()->width()) << "the list scrolls for what it lacks";
    EXPECT_LE(grid->horizontalHeader()->length(), number + std::max(firstWord, grid->horizontalHeader()->sectionSizeHint(1)) + 3 * (figure + 20));
    for (int c : {2, 3, 4})
        EXPECT_GE(grid->columnWidth(c), figure) << c;
    // The number's heading whole, on two lines: its room goes to the name.
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics heading(bold);
    const int margins = 2 * grid->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    EXPECT_TRUE(grid->horizontalHeader()->defaultAlignment().toInt() & Qt::TextWordWrap);
    EXPECT_LT(grid->columnWidth(0), number);
    EXPECT_GE(grid->columnWidth(0), std::max(heading.horizontalAdvance(QStringLiteral("شماره فاكتور")), heading.horizontalAdvance(QStringLiteral("فروش")))
                                        + margins - 1);
    EXPECT_GE(grid->horizontalHeader()->height(), 2 * heading.lineSpacing());
    EXPECT_GE(grid->columnWidth(1), grid->horizontalHeader()->sectionSizeHint(1)) << "the name's heading whole";
    EXPECT_GE(grid->columnWidth(1), firstWord) << "and its first word";
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("99,999,999,999"));
}

// A list a little narrower than its columns, its last column a figure whose
// heading is wider than its figures: the heading goes on two lines, and the
// room that gives goes to the names cut short, not to the stretched last
// column standing wider than what it holds.
TEST(Grid, TheRoomAHeadingOnTwoLinesGivesGoesToTheNamesCutShort)
{
    QWidget window;
    auto *grid = new QTableWidget(&window);
    const QVector<GridColumn> columns{{QStringLiteral("Name"), QStringLiteral("نام"), 1500},
                                      {QStringLiteral("Address"), QStringLiteral("آدرس"), 1500},
                                      {QStringLiteral("Charge"), QStringLiteral("هزينه پيك"), 300, figureCell}};
    QSqlRecord rec;
    for (const auto &[field, value] : {std::pair{QStringLiteral("Name"), QVariant(QStringLiteral("علي"))},
                                       std::pair{QStringLiteral("Address"), QVariant(QStringLiteral("تهران"))},
                                       std::pair{QStringLiteral("Charge"), QVariant(0.0)}}) {
        QSqlField f(field, value.metaType());
        f.setValue(value);
        rec.append(f);
    }
    setupGrid(grid, columns);
    fillGrid(grid, columns, {rec});
    // The columns as the short texts fitted them; then longer ones come.
    int own = 0;
    for (int c = 0; c < 3; ++c)
        own += grid->columnWidth(c);
    const int charge = grid->columnWidth(2);
    grid->item(0, 0)->setText(QStringLiteral("محمدرضا رضايي نژاد اصفهاني Grand Persian Palace"));
    grid->item(0, 1)->setText(QStringLiteral("تهران، خيابان وليعصر، بالاتر از پارك ملت، كوچه بهار، پلاك 45"));
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    const int margins = 2 * grid->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    const int twoLines = std::max(QFontMetrics(bold).horizontalAdvance(QStringLiteral("هزينه")), QFontMetrics(bold).horizontalAdvance(QStringLiteral("پيك"))) + margins;
    ASSERT_GT(charge - twoLines, 8) << "the heading on one line is what widens its column";
    // Half of what the heading gives short of every column's own width.
    const int width = own - (charge - twoLines) / 2 + 2 * grid->frameWidth();
    grid->setGeometry(0, 0, width, 200);
    window.resize(width, 200);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(grid->horizontalHeader()->defaultAlignment().toInt() & Qt::TextWordWrap);
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width() + 1) << "no sideways scroll";
    EXPECT_LE(grid->columnWidth(2), twoLines + 1) << "the last column no wider than its heading on two lines";
    EXPECT_GT(grid->columnWidth(0) + grid->columnWidth(1), own - charge) << "the names took the room";
}

// A list kept in view asks for every column whole; once its window would
// not fit the desktop beside it, it asks only for its figures whole and its
// names' few letters, and keeps asking that when it is filled again.
TEST(Grid, AListKeptInViewAsksForItsFiguresOnlyOnceItsWindowHasTooLittleRoom)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new QTableWidget(&window);
    layout->addWidget(grid);
    const auto fill = [&] {
        setupGrid(grid, reportColumns());
        fillGrid(grid, reportColumns(), {reportRow(QStringLiteral("رستوران سنتي و بين المللي Grand Persian Palace شعبه مركزي تهران"), 99999999999.0)});
        keepColumnsInView(grid);
    };
    fill();
    const int every = grid->minimumWidth();
    EXPECT_EQ(every, std::min(gridWidth(grid), 960));
    EXPECT_TRUE(letListsGiveWay(&window));
    const int figures = grid->minimumWidth();
    EXPECT_LT(figures, every);
    EXPECT_GE(figures, 3 * grid->fontMetrics().horizontalAdvance(QStringLiteral("99,999,999,999")));
    EXPECT_FALSE(letListsGiveWay(&window)) << "a list gives way once";
    fill();
    EXPECT_EQ(grid->minimumWidth(), figures);
}

} // namespace
