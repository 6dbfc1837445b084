// Every screen the program registers, opened over a database whose every
// figure stands at the longest value of its kind (a quantity with every
// decimal place it takes, 999.999): each figure a screen shows in a list, a
// label or a button reads as the one formatter writes it, grouped and
// whole, never rounded, cut to fewer digits or in exponent form; a box
// holds it so or plain, as it is read back.
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/report/Output.h"
#include "common/ui/GridCells.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

using namespace tarvelo;

namespace {

// A number within a shown text: a sign, digits grouped or not, a fraction,
// an exponent; never a part of a date (1403/01/05) or a time (12:30).
const QRegularExpression &numberInText()
{
    static const QRegularExpression e(
        QStringLiteral("(?<![0-9/:.,])[-\u2212]?[0-9]+(?:,[0-9]+)*(?:\\.[0-9]+)?(?:[eE][+-]?[0-9]+)?(?![0-9/:])"));
    return e;
}

enum class ShownIn { Shown, Box };

// What is wrong with `figure` as `place` shows it, the stored figures being
// `stored`; empty when it reads as the one formatter writes it. A whole
// number below 10,000 without grouping is left alone: a code, a year, a
// count; and so is one of `bounds`, the largest value a kind takes, which a
// screen may name (1,000 is no 999.999 rounded).
QString misshown(const QString &figure, ShownIn place, const std::vector<double> &stored, const std::vector<double> &bounds = {})
{
    if (figure.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return QStringLiteral("in exponent form");
    // A code kept with its leading zeros ("012345", a cost centre) is no amount.
    if (figure.size() > 1 && figure.front() == QLatin1Char('0') && figure.at(1).isDigit())
        return {};
    QString digits = figure;
    digits.remove(QLatin1Char(',')).replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        return {};
    const bool bound = std::find(bounds.cbegin(), bounds.cend(), std::fabs(value)) != bounds.cend();
    // A figure of one kind is no other kind's figure rounded (a hall's
    // 99,998.999 beside a recipe's 99,998.9999).
    const bool stands = std::find(stored.cbegin(), stored.cend(), std::fabs(value)) != stored.cend();
    for (const double s : stored)
        if (!bound && !stands && std::fabs(std::fabs(value) - s) < 1)
            return QStringLiteral("the stored %1 rounded or cut").arg(formatAmount(s));
    if (!digits.contains(QLatin1Char('.')) && !figure.contains(QLatin1Char(',')) && std::fabs(value) < 10000)
        return {};
    if (figure == formatAmount(value) || (place == ShownIn::Box && figure == formatPlain(value)))
        return {};
    return QStringLiteral("where the formatter shows \"%1\"").arg(formatAmount(value));
}

// Boxes that take fewer characters than the longest value of their kind,
// and why: what stands in them is a prefix of the stored figure.
const std::map<QString, const char *> &shorterBoxes()
{
    static const std::map<QString, const char *> boxes{
        {QStringLiteral("FrmGroupWork/txtDarsad"), "a whole percent of three characters; the group's write service stores no fraction"},
    };
    return boxes;
}

// Numbers that are no amount and that their screen shows plain, every
// digit and no separators, by form, list and column (or box): a count or a
// stock a list shows as stored.
const std::set<QString> &shownPlain()
{
    static const std::set<QString> places{
        QStringLiteral("FrmTalaRadirada/GridKhSub:2"), // the count of a contract's service
        QStringLiteral("frmAnbarKala/GridAlarm:3"),    // the reorder level
        QStringLiteral("frmAnbarKala/GridAlarm:4"),    // the stock
        QStringLiteral("frmAnbarAsnad/GridRep:6"),     // a line's quantity in the documents report
        QStringLiteral("frmAnbarAsnad/lblSumMeghdar"), // and their sum
    };
    return places;
}

class ShownFigures : public tests::walk::Check {
public:
    void begin(tests::walk::Desk &desk) override
    {
        for (int i = 0; i < 2000; ++i)
            desk.messages().answerNext(false); // nothing a question offers is done
        for (const figures::KindInfo &k : figures::kinds()) {
            stored.push_back(std::fabs(figures::longestValue(k.kind)));
            bounds.push_back(figures::largest(k.kind));
        }
    }
    void visit(tests::walk::Visit &v) override;
    void whole(const tests::walk::Totals &t) const override
    {
        EXPECT_GT(t.of("opened"), 100);
        EXPECT_GT(t.of("pressed"), 50);
        std::cout << t.of("opened") << " screens, " << t.of("pressed") << " buttons pressed, " << t.of("checked") << " figures looked at" << std::endl;
    }

private:
    std::vector<double> stored, bounds;

    // Every figure `w` shows now that does not read as the formatter writes
    // it, named by where it is; `checked` counts the figures looked at.
    QStringList misshownIn(QWidget *w, const QString &name, int &checked) const
    {
        QStringList out;
        const auto look = [&](const QString &where, const QString &text, ShownIn place) {
            QRegularExpressionMatchIterator it = numberInText().globalMatch(text);
            while (it.hasNext()) {
                const QString figure = it.next().captured();
                ++checked;
                if (const QString fault = misshown(figure, place, stored, bounds); !fault.isEmpty())
                    out << QStringLiteral("%1: %2 shows \"%3\": %4 %5").arg(name, where, text.left(80), figure, fault);
            }
        };
        for (QAbstractItemView *view : w->findChildren<QAbstractItemView *>()) {
            const QAbstractItemModel *m = view->model();
            if (!m || qobject_cast<QHeaderView *>(view)) // a heading repeats its list's cells
                continue;
            auto *table = qobject_cast<QTableView *>(view);
            auto *tree = qobject_cast<QTreeView *>(view);
            for (int r = 0; r < std::min(m->rowCount(), 40); ++r) {
                if (table && table->isRowHidden(r))
                    continue;
                for (int c = 0; c < m->columnCount(); ++c) {
                    if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)))
                        continue;
                    const QModelIndex index = m->index(r, c);
                    const QVariant value = m->data(index, Qt::DisplayRole);
                    if (!value.isValid())
                        continue;
                    // As the list paints it: a delegate's text, not the model's.
                    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(view->itemDelegateForIndex(index));
                    const QString text = delegate ? delegate->displayText(value, view->locale()) : value.toString();
                    // A cell typed into holds its figure as a box does.
                    const bool plain = ui::isFigureColumn(view, c)
                                       || shownPlain().count(QStringLiteral("%1/%2:%3").arg(w->objectName(), view->objectName()).arg(c));
                    const ShownIn place = plain ? ShownIn::Box : ShownIn::Shown;
                    look(QStringLiteral("%1 row %2 column %3").arg(view->objectName()).arg(r).arg(c), text, place);
                }
            }
        }
        for (QLabel *l : w->findChildren<QLabel *>())
            look(l->objectName(), Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text(),
                 shownPlain().count(w->objectName() + QLatin1Char('/') + l->objectName()) ? ShownIn::Box : ShownIn::Shown);
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            look(b->objectName(), b->text(), ShownIn::Shown);
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            look(g->objectName(), g->title(), ShownIn::Shown);
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (!shorterBoxes().count(w->objectName() + QLatin1Char('/') + e->objectName()))
                look(e->objectName(), e->text(), ShownIn::Box);
        return out;
    }
};

// The walk's own reading of a figure, on the forms a screen has shown them in.
TEST(ShownFigure, ReadsAsTheFormatterWritesItOrIsNamed)
{
    const std::vector<double> stored{999.999, 999999999999999};
    struct Case {
        const char *figure;
        ShownIn place;
        bool fine;
    };
    const Case cases[]{
        {"999,999,999,999,999", ShownIn::Shown, true},
        {"999.999", ShownIn::Shown, true},
        {"-12,345.5", ShownIn::Shown, true},
        {"1403", ShownIn::Shown, true},       // a year, a code
        {"0123456789", ShownIn::Shown, true}, // a code with its leading zero
        {"0.5", ShownIn::Shown, true},
        {"999999999999999", ShownIn::Box, true}, // plain in a box, to be read back
        {"999999999999999", ShownIn::Shown, false},
        {"1e+15", ShownIn::Shown, false},
        {"1.23457e+07", ShownIn::Box, false},
        {"1,000", ShownIn::Shown, false},      // 999.999 rounded
        {"999.99", ShownIn::Box, false},       // 999.999 cut
        {"12345.50", ShownIn::Box, false},
        {"12,34,567", ShownIn::Shown, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(misshown(QString::fromLatin1(c.figure), c.place, stored).isEmpty(), c.fine) << c.figure;
    // The largest a kind takes, named as such, is no rounded figure.
    EXPECT_TRUE(misshown(QStringLiteral("1,000"), ShownIn::Shown, stored, {1000}).isEmpty());
    // Dates and times are no figures; a figure among words is.
    QStringList found;
    QRegularExpressionMatchIterator it = numberInText().globalMatch(QStringLiteral("1403/01/05 12:30 مانده 12,345.5 ريال، 7"));
    while (it.hasNext())
        found << it.next().captured();
    EXPECT_EQ(found, (QStringList{QStringLiteral("12,345.5"), QStringLiteral("7")}));
}

// The buttons of `w` in view that bring rows to its lists: a report, a
// search or a filter shown on the screen itself.
QList<QPointer<QPushButton>> showButtons(QWidget *w)
{
    static const QStringList words{QStringLiteral("گزارش"), QStringLiteral("نمايش"), QStringLiteral("فيلتر"),
                                   QStringLiteral("جستجو"), QStringLiteral("ديدن"), QStringLiteral("محاسبه")};
    QList<QPointer<QPushButton>> out;
    for (QPushButton *b : w->findChildren<QPushButton *>()) {
        const QString text = b->text().trimmed();
        if (!b->isVisibleTo(w) || !b->isEnabled() || text.contains(QStringLiteral("چاپ")) || text.contains(QStringLiteral("حذف")))
            continue;
        if (std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return text.startsWith(word); }))
            out << b;
    }
    return out;
}

// Clicks the first row of each list of `w` in view, as a user picks one;
// false when no list had a row.
bool clickFirstRows(const QPointer<QWidget> &w)
{
    bool any = false;
    for (const QPointer<QTableView> &grid : w->findChildren<QTableView *>()) {
        if (!w || !grid || !grid->isVisible() || !grid->model() || grid->model()->rowCount() == 0)
            continue;
        int column = 0;
        while (column < grid->model()->columnCount() && grid->isColumnHidden(column))
            ++column;
        const QRect cell = grid->visualRect(grid->model()->index(0, column));
        if (cell.isEmpty())
            continue;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        any = true;
    }
    return any;
}

void ShownFigures::visit(tests::walk::Visit &v)
{
    report::RecordingViewer viewer; // a report a button shows or prints is only recorded
    report::PrintRecorder printer;
    QPointer<QWidget> w = v.screen();
    if (!w)
        return;
    v.count("opened");
    v.acted(); // it clicks rows, presses buttons and turns pages
    const QString &name = v.name;
    int checked = 0, pressed = 0;
    QStringList faults;
    // What the page in view shows; again with the first row of each of its
    // lists clicked (what the screen shows of it in its boxes and lists);
    // and again after each button that brings rows to its lists.
    const auto page = [&](const QString &where) {
        if (!w)
            return;
        faults << misshownIn(w, where, checked);
        if (clickFirstRows(w) && w)
            faults << misshownIn(w, where + QStringLiteral(" with a row chosen"), checked);
        for (const QPointer<QPushButton> &b : showButtons(w)) {
            if (!w || !b || !b->isVisibleTo(w) || !b->isEnabled())
                continue;
            b->click();
            QApplication::processEvents();
            ++pressed;
            if (w)
                faults << misshownIn(w, where + QStringLiteral(" after \"") + b->text().trimmed() + QLatin1Char('"'), checked);
        }
    };
    page(name);
    QList<QPointer<QTabWidget>> pages;
    if (w)
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
            pages << tabs;
    for (const QPointer<QTabWidget> &tabs : pages)
        for (int i = 0; w && tabs && i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i) || i == tabs->currentIndex())
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            if (w)
                page(name + QStringLiteral(" page ") + tabs->tabText(i));
        }
    v.faults(faults);
    v.count("checked", checked);
    v.count("pressed", pressed);
}

const tests::walk::Registration<ShownFigures> shownFiguresWalk{"ShownFigures", tests::walk::Ground::Longest, 10};

} // namespace
