// Every list and grid of every screen on the real display, over a database
// whose every figure stands at the longest value its kind takes and every
// text field at the longest its column holds: each figure and code a list
// shows reads whole as the one formatter writes the stored value, in its
// column and inside the list; each heading reads whole; a name shows at
// least its first word, and is never cut short while another column stands
// wider than what it holds; no list scrolls sideways when its columns fit;
// as the window opens and once a pick or a search has brought rows into its
// lists. And every window, on a desktop whose window manager frames it and
// whose panel keeps a strip, opens with its frame and controls on the desktop
// and nothing scrolling sideways, stays there and keeps its size once its
// lists are filled, and keeps its size when it is opened again and its lists
// are filled again.
#include "accounting/core/CoreTexts.h"
#include "common/testing/Typing.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/db/Schema.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/record/RecordController.h"
#include "main/screen-tests/DesktopWithPanel.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <tuple>

using namespace tarvelo;

namespace {

class LongFiguresInLists : public tests::ProgramScreensTest {
protected:
    // Painted as on the user's screen: what a window shows is looked at here.
    LongFiguresInLists() : ProgramScreensTest(Painting::AsOnScreen) {}
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId})
            for (int code : {1, 2})
                filled += tests::fillAtTheLongest(database(role), role, code);
        for (const figures::KindInfo &k : figures::kinds())
            stored.insert(formatAmount(std::abs(figures::longestValue(k.kind))));
    }
    int filled = 0;
    std::set<QString> stored; // the longest texts, as the stored figures show
    void walkTheDesktop(bool everySwitch);
};

// A figure as a list shows it: grouped digits with a sign or a fraction; or
// one cut short by an ellipsis.
const QRegularExpression &figureText()
{
    static const QRegularExpression e(QStringLiteral("^[-\u2212]?[0-9][0-9,/:]*(\\.[0-9]+)?(\u2026|\\.\\.\\.)?$"));
    return e;
}

// The width `text` takes in `font` to the whole pixel, as a cell lays it out.
int advance(const QFont &font, const QString &text) { return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))); }

// The part of `w` its window shows: its rectangle clipped by every parent up
// to the window, in the window's coordinates.
QRect seen(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// Whether `table`'s columns need more room than the list has: each figure
// whole, each name its heading and first word. A figure column counts at
// the width it keeps for the longest figure it will hold, no wider than the
// longest any kind takes (`widestFigure`).
bool namesLackRoom(const QTableView *table, int margin, int widestFigure)
{
    const QAbstractItemModel *m = table->model();
    const QHeaderView *head = table->horizontalHeader();
    int all = 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        QFont face = head->font();
        face.setBold(head->highlightSections());
        int needs = 0;
        for (const QString &line : m->headerData(c, Qt::Horizontal).toString().split(u'\n'))
            needs = std::max(needs, advance(face, line) + margin);
        bool figures = m->rowCount() > 0;
        for (int r = 0; r < std::min(m->rowCount(), 40); ++r) {
            const QString text = m->data(m->index(r, c)).toString().simplified();
            needs = std::max(needs, advance(table->font(), text.section(u' ', 0, 0)) + margin);
            figures = figures && (text.isEmpty() || figureText().match(text).hasMatch());
        }
        if (figures)
            needs = std::max(needs, std::min(head->sectionSize(c), widestFigure + margin));
        all += needs;
    }
    return all > table->viewport()->width();
}

// Every figure the lists of `w` show in view that does not read whole and
// as stored, named by where it is; `checked` counts the figures looked at
// and `longest` those that show a longest stored value.
QStringList cutFigures(QWidget *w, const QString &name, int &checked, int &longest, const std::set<QString> &stored)
{
    QStringList out;
    for (QAbstractItemView *view : w->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = view->model();
        if (!m || !view->isVisibleTo(w) || !view->isVisible() || view->window() != w)
            continue;
        auto *table = qobject_cast<QTableView *>(view);
        const QRect port = seen(view->viewport(), w);
        if (port.isEmpty())
            continue;
        const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const QString where = name + QStringLiteral(": ") + view->objectName();
        QStringList names, edges; // names and headings cut short, figures past the list's edge
        int widestFigure = 0;
        for (const QString &figure : stored)
            widestFigure = std::max(widestFigure, advance(view->font(), figure));
        // What each column in view needs for its longest text and its
        // heading: a column wider than that has room a name could take.
        QMap<int, int> needed;
        if (table) {
            const QHeaderView *head = table->horizontalHeader();
            for (int c = 0; c < m->columnCount(); ++c) {
                if (table->isColumnHidden(c) || head->sectionSize(c) <= 0)
                    continue;
                const QString heading = m->headerData(c, Qt::Horizontal).toString();
                // A heading on two lines needs its longer line, in bold where a
                // picked row makes it so; one the header wraps, its longer line
                // broken at its best blank.
                QFont face = head->font();
                face.setBold(head->highlightSections());
                const int headMargin = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
                int headingNeeds = 0;
                for (const QString &line : heading.split(u'\n'))
                    headingNeeds = std::max(headingNeeds, advance(face, line) + headMargin);
                if ((head->defaultAlignment().toInt() & Qt::TextWordWrap) && !heading.contains(u'\n'))
                    for (qsizetype at = heading.indexOf(u' '); at >= 0; at = heading.indexOf(u' ', at + 1))
                        headingNeeds = std::min(headingNeeds, std::max(advance(face, heading.left(at).trimmed()), advance(face, heading.mid(at + 1).trimmed())) + headMargin);
                // An empty column keeps room for the figure it will hold.
                needed[c] = m->rowCount() > 0 ? headingNeeds : std::max(headingNeeds, std::min(head->sectionSize(c), widestFigure + margin));
                // A heading reads whole over its column ("نام مشتري", not "م مشتر").
                if (!heading.isEmpty() && head->isVisible() && headingNeeds > head->sectionSize(c) + 1)
                    names << QStringLiteral("%1 heading %2 \"%3\" needs %4 px in %5").arg(where).arg(c).arg(heading).arg(headingNeeds).arg(head->sectionSize(c));
            }
        }
        int elided = -1; // the column of the first name shown cut short
        for (int r = 0; r < std::min(m->rowCount(), 40); ++r) {
            if (table && table->isRowHidden(r))
                continue;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (table && table->isColumnHidden(c))
                    continue;
                const QModelIndex index = m->index(r, c);
                const QString text = m->data(index).toString().trimmed();
                if (text.isEmpty())
                    continue;
                QRect cell = view->visualRect(index);
                if (cell.isEmpty())
                    continue;
                cell.translate(view->viewport()->mapTo(w, QPoint(0, 0)));
                const QVariant face = m->data(index, Qt::FontRole);
                const QFont font = face.isValid() ? face.value<QFont>() : view->font();
                // Below the rows in view the list scrolls down to it: its
                // column holds it all the same.
                if (cell.top() >= port.bottom()) {
                    if (needed.contains(c))
                        needed[c] = std::max(needed[c], advance(font, text) + margin);
                    continue;
                }
                const QFontMetrics fm(font);
                if (!figureText().match(text).hasMatch()) {
                    // A name gives way to the figures, never below its first word.
                    const int room = cell.width() - margin;
                    const int whole = advance(font, text);
                    if (needed.contains(c))
                        needed[c] = std::max(needed[c], whole + margin);
                    if (whole <= room || (table && table->wordWrap() && fm.height() * 2 <= cell.height()))
                        continue;
                    if (elided < 0)
                        elided = c;
                    const QString first = text.section(u' ', 0, 0, QString::SectionSkipEmpty);
                    const QString at = QStringLiteral("%1 row %2 column %3 \"%4\"").arg(where).arg(r).arg(c).arg(text.left(30));
                    // Elided after its first word, or its next words on the lines below where the list wraps.
                    const bool wraps = table && table->wordWrap();
                    if (advance(font, wraps ? first : first + QChar(0x2026)) > room)
                        names << at + QStringLiteral(" shows less than its first word (%1 px for \"%2\")").arg(room).arg(first);
                    continue;
                }
                if (needed.contains(c))
                    needed[c] = std::max(needed[c], advance(font, text) + margin);
                ++checked;
                const QString at = QStringLiteral("%1 row %2 column %3 \"%4\"").arg(where).arg(r).arg(c).arg(text);
                if (text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1String("..."))) {
                    out << at + QStringLiteral(" is cut short");
                    continue;
                }
                // Digits in a row as the formatter never shows a figure.
                bool ok = false;
                const double value = QString(text).remove(QLatin1Char(',')).replace(QChar(0x2212), QLatin1Char('-')).toDouble(&ok);
                const QString grouped = formatAmount(std::abs(value));
                if (stored.count(grouped) && !text.contains(QLatin1Char('.'))) {
                    ++longest;
                    if (QString(text).remove(QLatin1Char('-')).remove(QChar(0x2212)) != grouped)
                        out << at + QStringLiteral(" shows the stored %1 otherwise").arg(grouped);
                }
                const int needs = advance(font, text) + margin;
                if (needs > cell.width())
                    out << at + QStringLiteral(" needs %1 px in %2").arg(needs).arg(cell.width());
                else if (cell.left() < port.left() || cell.right() > port.right())
                    edges << at + QStringLiteral(" lies past the list's edge (%1..%2 of %3..%4)")
                                    .arg(cell.left()).arg(cell.right()).arg(port.left()).arg(port.right());
            }
        }
        // Where its figures leave no room for its names' first words, a list
        // either scrolls for its names (the scroll bar reaching the figures
        // past its edge) or gives them way with every figure in view.
        const bool lacks = table && namesLackRoom(table, margin, widestFigure);
        if (!lacks || (!edges.isEmpty() && !table->horizontalScrollBar()->isVisible()))
            out << edges;
        if (!lacks || (!names.isEmpty() && !edges.isEmpty()))
            out << names;
        if (!table)
            continue;
        // No name cut short while another column stands wider than what it
        // holds: its heading, its texts, or the figure it is kept for (a few
        // pixels of a cell's own room aside).
        if (elided >= 0) {
            const QVariantMap keptFor = table->property("tarveloFigureColumns").toMap();
            const int line = table->showGrid() ? 1 : 0;
            for (auto it = needed.cbegin(); it != needed.cend(); ++it) {
                // No column narrower than its header lets it.
                const int holds = std::max({it.value(), keptFor.value(QString::number(it.key()), 0).toInt() + margin,
                                            table->horizontalHeader()->minimumSectionSize() - line});
                if (it.key() != elided && table->horizontalHeader()->sectionSize(it.key()) - line > holds + 8)
                    out << QStringLiteral("%1 column %2 cuts its names short while column %3 stands %4 px wide for %5 px")
                               .arg(where).arg(elided).arg(it.key()).arg(table->horizontalHeader()->sectionSize(it.key())).arg(holds);
            }
        }
        // No list scrolls sideways when its columns, each at what it needs, fit.
        if (table->horizontalScrollBar()->isVisible()) {
            int all = 0;
            for (auto it = needed.cbegin(); it != needed.cend(); ++it)
                all += it.value();
            if (all <= table->viewport()->width())
                out << QStringLiteral("%1 scrolls sideways by %2 px, its columns needing %3 px of its %4")
                           .arg(where).arg(table->horizontalScrollBar()->maximum()).arg(all).arg(table->viewport()->width());
        }
    }
    return out;
}

// The buttons that fill a list with what is stored, writing nothing: a
// filter, a search, a "show", a report on the screen.
bool fillsAList(const QPushButton *b)
{
    static const QSet<QString> names{QStringLiteral("Fillter"),        QStringLiteral("FillterHaz"),   QStringLiteral("RepFillter"),
                                     QStringLiteral("Toolbar1Fillter"), QStringLiteral("cmdFilter"),    QStringLiteral("cmdResfresh"),
                                     QStringLiteral("cmdSearch"),       QStringLiteral("cmdAshkhasFilter"), QStringLiteral("cmdView"),
                                     QStringLiteral("cmdViewFactor"),   QStringLiteral("cmdViewMenu"),  QStringLiteral("cmdRepReport"),
                                     QStringLiteral("cmdRepHazineh"),   QStringLiteral("cmdRepGuest"),  QStringLiteral("cmdRepEtebar"),
                                     QStringLiteral("cmdRepSod"),       QStringLiteral("cmdRep")};
    // One "refresh" applies changes: only the ones that show them.
    if (b->objectName() == QLatin1String("cmdRefresh"))
        return b->text() == QStringLiteral("بروزرساني") || b->text() == QStringLiteral("نمايش تغييرات");
    return names.contains(b->objectName());
}

// Does on `w` what a cashier does to bring rows into its lists, writing
// nothing: each tick box and option clicked (and put back), the first
// choices of each list box picked, each code box given the first record's
// code and left (`lookUp`), each button that fills a list pressed, the first
// row of each list picked. `look` is told after each step what
// was done; the steps stop once the window is gone.
// `use` does only the ticks, options and list boxes, or only the rest.
enum class Use { Everything, Choices, Lists };
void useTheScreen(const QPointer<QWidget> &w, const std::function<void(const QString &)> &look, Use use = Use::Everything, bool lookUp = false)
{
    const auto settle = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    const auto usable = [&](QWidget *c) { return w && c && c->isVisibleTo(w) && c->isEnabled() && c->window() == w; };
    const auto step = [&](const QString &what) {
        settle();
        if (w)
            look(what);
    };
    for (const QPointer<QAbstractButton> b : use == Use::Lists ? QList<QAbstractButton *>() : w->findChildren<QAbstractButton *>()) {
        auto *tick = qobject_cast<QCheckBox *>(b.data());
        auto *option = qobject_cast<QRadioButton *>(b.data());
        if ((!tick && !option) || !usable(b) || (option && option->isChecked()))
            continue;
        QRadioButton *was = nullptr;
        if (option && b->parentWidget())
            for (QRadioButton *o : b->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
                if (o->isChecked())
                    was = o;
        b->click();
        step(b->objectName() + QStringLiteral(" clicked"));
        if (tick && b && usable(b))
            b->click();
        if (was && w && usable(was))
            was->click();
        settle();
    }
    for (const QPointer<QComboBox> box : use == Use::Lists ? QList<QComboBox *>() : w->findChildren<QComboBox *>()) {
        if (!usable(box) || box->count() == 0)
            continue;
        const int was = box->currentIndex();
        for (int i = 0; i < std::min(box->count(), 3) && box && usable(box); ++i) {
            box->setCurrentIndex(i);
            emit box->activated(i);
            step(box->objectName() + QStringLiteral(" picks ") + box->itemText(i));
        }
        if (box && usable(box))
            box->setCurrentIndex(was);
    }
    if (use == Use::Choices)
        return;
    // Each code box given the first record's code and left: what its lookup
    // shows (a customer's name, a courier's list) comes.
    for (const QPointer<QLineEdit> box : lookUp ? w->findChildren<QLineEdit *>() : QList<QLineEdit *>()) {
        if (!usable(box) || box->isReadOnly() || !ui::isCodeBox(box))
            continue;
        const QString what = box->objectName() + QStringLiteral(" holding 1 left");
        box->setFocus();
        box->setText(QStringLiteral("1"));
        if (box)
            box->clearFocus();
        step(what);
    }
    // A search that runs on its window's next tick (the turnover search's
    // timer) has filled its list once the timers the press started are done.
    const auto activeTimers = [&] {
        QSet<QTimer *> out;
        if (w)
            for (QTimer *t : w->findChildren<QTimer *>())
                if (t->isActive())
                    out.insert(t);
        return out;
    };
    for (const QPointer<QPushButton> b : w->findChildren<QPushButton *>())
        if (usable(b) && fillsAList(b)) {
            const QSet<QTimer *> before = activeTimers();
            b->click();
            (void)QTest::qWaitFor([&] { return !w || (activeTimers() - before).isEmpty(); }, 2000);
            step(b->objectName() + QStringLiteral(" pressed"));
        }
    for (const QPointer<QAbstractItemView> view : w->findChildren<QAbstractItemView *>()) {
        if (!usable(view) || !view->model() || view->model()->rowCount() == 0 || qobject_cast<QHeaderView *>(view.data()))
            continue;
        QModelIndex first;
        for (int c = 0; c < view->model()->columnCount() && !first.isValid(); ++c)
            if (!view->visualRect(view->model()->index(0, c)).isEmpty())
                first = view->model()->index(0, c);
        if (!first.isValid())
            continue;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        step(view->objectName() + QStringLiteral(" row 1 picked"));
    }
}

TEST_F(LongFiguresInLists, EveryListShowsEachFigureWholeAtTheLongestValueOfItsKind)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_GT(filled, 100);
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    auto all = tests::everyOpening();
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
    QStringList faults;
    int opened = 0, checked = 0, longest = 0;
    for (const auto &[form, mode] : all) {
        const QString name = form + QLatin1Char(' ') + mode.toString();
        const std::unique_ptr<QWidget> owned = tests::openShown(form, mode, session);
        if (!owned)
            continue;
        ++opened;
        QPointer<QWidget> w = owned.get();
        // As the cashier sees it: placed and laid out by the display.
        QTest::qWait(0);
        QApplication::processEvents();
        if (!w || !w->isVisible())
            continue;
        faults << cutFigures(w, name, checked, longest, stored);
        // And the rows it lists once a pick or a search brings them.
        useTheScreen(w, [&](const QString &what) {
            const QStringList cut = cutFigures(w, name + QStringLiteral(", ") + what, checked, longest, stored);
            if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !cut.isEmpty() && !shots.isEmpty())
                w->grab().save(shots + QStringLiteral("/used_%1.png").arg(QString(name + QLatin1Char(' ') + what).replace(QLatin1Char(' '), QLatin1Char('_'))));
            faults << cut;
        });
        if (!w || !w->isVisible())
            continue;
        if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
            w->grab().save(shots + QStringLiteral("/lists_%1.png").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))));
        if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS_WHOLE"); !shots.isEmpty())
            for (QScrollArea *a : w->findChildren<QScrollArea *>())
                if (a->widget() && a->parentWidget() == w)
                    a->widget()->grab().save(shots + QStringLiteral("/whole_%1.png").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))));
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            for (int i = 0; w && i < tabs->count(); ++i) {
                if (!tabs->isVisible() || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i) || i == tabs->currentIndex())
                    continue;
                const int was = tabs->currentIndex();
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                if (w)
                    faults << cutFigures(w, name + QStringLiteral(" page ") + tabs->tabText(i), checked, longest, stored);
                if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); w && !shots.isEmpty())
                    w->grab().save(shots + QStringLiteral("/lists_%1_page%2.png").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))).arg(i));
                if (w)
                    tabs->setCurrentIndex(was);
            }
        }
        if (w)
            w->hide();
        QApplication::processEvents();
    }
    closer.stop();
    faults.removeDuplicates();
    EXPECT_GT(opened, 100);
    EXPECT_GT(longest, 200);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " figures:\n" << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << opened << " screens, " << checked << " figures in lists, " << longest << " of them a longest value" << std::endl;
}

} // namespace

namespace {

// The voucher editor's line search and its two merge lists, filled from a
// year whose every field stands at its longest: each reads whole as the walk
// reads every list (the debit and the credit in view, not behind a scroll
// bar), and the editor keeps the size it opened at.
TEST_F(LongFiguresInLists, TheVoucherEditorsSearchAndMergeListsReadWholeAndLeaveItsSize)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    // The two vouchers of every table's two rows, temporary ones of the year being worked.
    for (const char *table : {"AccMaster", "AccSubMaster"})
        database(db::Role::Main).exec(QStringLiteral("UPDATE %1 SET YearWork = 1403").arg(QLatin1String(table)));
    database(db::Role::Main).exec(QStringLiteral("UPDATE AccMaster SET NoeSabt = ?"), {accounting::core::texts::kTemporary});
    const auto all = tests::everyOpening();
    const auto opening = std::find_if(all.begin(), all.end(), [](const auto &o) { return o.first == QLatin1String("frmSanad"); });
    ASSERT_NE(opening, all.end());
    const std::unique_ptr<QWidget> w = tests::openShown(opening->first, opening->second, session);
    ASSERT_TRUE(w && w->isVisible());
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    settle();
    const QSize opened = w->size();
    auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("TabMaster"));
    ASSERT_TRUE(tabs);
    int checked = 0, longest = 0;
    QStringList faults;
    tabs->setCurrentIndex(1);
    auto *search = tabs->widget(1)->findChild<QPushButton *>(QStringLiteral("cmdSearch"));
    ASSERT_TRUE(search);
    search->click();
    settle();
    auto *found = w->findChild<QTableView *>(QStringLiteral("GridViewAsnad"));
    ASSERT_TRUE(found && found->isVisible()) << messages.lastText().toStdString();
    EXPECT_GT(found->model()->rowCount(), 0);
    faults << cutFigures(w.get(), QStringLiteral("line search"), checked, longest, stored);
    if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/voucher_search.png"));
    tabs->setCurrentIndex(2);
    settle();
    for (const auto &[box, button, number] : {std::tuple{"cmbSelect1", "cmdView1", "1"}, std::tuple{"cmbSelect2", "cmdView2", "2"}}) {
        auto *choice = w->findChild<QComboBox *>(QLatin1String(box));
        ASSERT_TRUE(choice);
        choice->setEditText(QLatin1String(number));
        w->findChild<QPushButton *>(QLatin1String(button))->click();
        settle();
    }
    for (const char *list : {"ChangeList", "ChangeList2"}) {
        auto *merge = w->findChild<QTableView *>(QLatin1String(list));
        ASSERT_TRUE(merge && merge->isVisible()) << list << " " << messages.lastText().toStdString();
        EXPECT_GT(merge->model()->rowCount(), 0) << list;
    }
    faults << cutFigures(w.get(), QStringLiteral("merge"), checked, longest, stored);
    if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/voucher_merge.png"));
    EXPECT_GT(longest, 3) << "the amounts at the longest the books keep";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->size(), opened) << "the lists filled leave the editor at its size";
    closer.stop();
}

} // namespace

namespace {

// The sales report's list of orders whose payable and remainder stand at the
// largest an invoice holds and whose charges are nothing: every figure reads
// whole in view, "باقيمانده" the last of them, the charge columns of 0 giving
// their room, and the list does not scroll sideways.
TEST_F(LongFiguresInLists, TheSalesListShowsWhatRemainsWholeBesideChargesOfNothing)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    database(db::Role::Main).exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurServies = 0, CurHamle = 0, CurPakage = 0, CurTakhfif = 0, "
                                                 "CurEtebari = 0, CurDaryafti = 0, CurSefaresh = ?, CurTotal = ?, CurBaghi = ?"),
                                  {99999999999.0, 99999999999.0, 99999999999.0});
    const std::unique_ptr<QWidget> w = tests::openShown(QStringLiteral("FrmReportForosh"), 2, session);
    ASSERT_TRUE(w && w->isVisible());
    const QSize opened = w->size();
    auto *from = w->findChild<QLineEdit *>(QStringLiteral("txtRepDateAz"));
    auto *to = w->findChild<QLineEdit *>(QStringLiteral("txtRepDateTa"));
    auto *filter = w->findChild<QPushButton *>(QStringLiteral("Fillter"));
    auto *list = w->findChild<QTableView *>(QStringLiteral("GridRepReport"));
    ASSERT_TRUE(from && to && filter && list);
    if (auto *tabs = w->findChild<QTabWidget *>(); tabs)
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(list))
                tabs->setCurrentIndex(i);
    from->setText(QStringLiteral("1300/01/01"));
    to->setText(QStringLiteral("1499/12/29"));
    filter->click();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/sales_list.png"));
    ASSERT_TRUE(list->isVisible() && list->model()->rowCount() > 0) << messages.texts().join(QStringLiteral(" / ")).toStdString() << " enabled " << filter->isEnabled() << " visible " << filter->isVisible();
    int checked = 0, longest = 0;
    const QStringList cut = cutFigures(w.get(), QStringLiteral("sales list"), checked, longest, stored);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << list->horizontalScrollBar()->maximum();
    EXPECT_GT(longest, 2);
    EXPECT_EQ(w->size(), opened);
    closer.stop();
}

// The turnover search over a year whose every voucher line stands at the
// largest the books keep, as the accountant runs it: the accounts' list
// fills, then an account's drill-down to its vouchers; each reads whole in
// view, and the form keeps the size it opened at, inside the screen.
TEST_F(LongFiguresInLists, TheTurnoverSearchAndItsDrillDownReadWholeAndLeaveTheFormItsSize)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    for (const char *table : {"AccMaster", "AccSubMaster"})
        database(db::Role::Main).exec(QStringLiteral("UPDATE %1 SET YearWork = 1403").arg(QLatin1String(table)));
    const auto all = tests::everyOpening();
    const auto opening = std::find_if(all.begin(), all.end(), [](const auto &o) { return o.first == QLatin1String("FrmAccSearch"); });
    ASSERT_NE(opening, all.end());
    const std::unique_ptr<QWidget> w = tests::openShown(opening->first, opening->second, session);
    ASSERT_TRUE(w && w->isVisible());
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    settle();
    const QSize opened = w->size();
    const QRect screen = w->screen()->availableGeometry();
    auto *timer = w->findChild<QTimer *>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    const auto tick = [&] { (void)QTest::qWaitFor([&] { return !timer->isActive(); }, 5000); settle(); };
    int checked = 0, longest = 0;
    QStringList faults;
    w->findChild<QPushButton *>(QStringLiteral("cmdSearch"))->click();
    tick();
    auto *accounts = w->findChild<QTableWidget *>(QStringLiteral("GridView"));
    ASSERT_TRUE(accounts && accounts->isVisible() && accounts->rowCount() > 0) << messages.lastText().toStdString();
    faults << cutFigures(w.get(), QStringLiteral("turnover"), checked, longest, stored);
    EXPECT_EQ(w->size(), opened) << "the accounts' list filled";
    EXPECT_TRUE(screen.contains(w->geometry()));
    if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/turnover.png"));
    accounts->setCurrentCell(0, 3);
    emit accounts->cellDoubleClicked(0, 3);
    tick();
    auto *vouchers = w->findChild<QTableWidget *>(QStringLiteral("GridSanad"));
    ASSERT_TRUE(vouchers && vouchers->isVisible() && vouchers->rowCount() > 0) << messages.lastText().toStdString();
    EXPECT_EQ(seen(vouchers, w.get()).size(), vouchers->size()) << "the drill-down list stands in view";
    faults << cutFigures(w.get(), QStringLiteral("drill-down"), checked, longest, stored);
    EXPECT_EQ(w->size(), opened) << "the drill-down filled";
    EXPECT_TRUE(screen.contains(w->geometry()));
    if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/turnover_drill.png"));
    EXPECT_GT(longest, 1) << "the amounts at the longest the books keep";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    closer.stop();
}

} // namespace

namespace {

// What of `w` a cashier cannot reach on a desktop with a window manager and a
// panel: its frame (title bar included) reaching past the desktop's available
// area, the form scrolling sideways as a whole, and each control that stands,
// whole or in part, outside the window. A control in a scrolled list or page
// is reached by scrolling it.
QStringList outside(QWidget *w, const QRect &desk)
{
    QStringList out;
    const auto frame = [w] { return tests::frameOnDesktop(w); };
    const auto framed = [&] { return frame() != w->geometry() || (w->windowFlags() & Qt::FramelessWindowHint); };
    // Once the window manager has framed and placed it, and the desktop keeper has answered.
    if (!QTest::qWaitFor([&] { return framed() && desk.contains(frame()); }, tests::kWindowManagerWait)) {
        const QRect f = frame();
        out << QStringLiteral("the window's frame at %1,%2 %3x%4, to y %5 on a desktop to y %6%7")
                   .arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()).arg(f.bottom() + 1).arg(desk.bottom() + 1)
                   .arg(!w->isVisible() ? QStringLiteral(", closed") : framed() ? QString() : QStringLiteral(", never framed"));
    }
    // The window, or a part of it that scrolls (not a list), scrolling
    // sideways once it has laid itself out; a page of paper shown at its
    // zoom scrolls as paper does.
    const auto sideways = [w] {
        QList<QScrollArea *> out;
        for (QScrollArea *area : w->findChildren<QScrollArea *>())
            if (area->isVisibleTo(w) && area->horizontalScrollBar()->isVisibleTo(w) && area->objectName() != QLatin1String("scrPage"))
                out << area;
        return out;
    };
    if (!QTest::qWaitFor([&] { return sideways().isEmpty(); }, tests::kWindowManagerWait))
        for (QScrollArea *area : sideways())
            out << QStringLiteral("%1 scrolls sideways by %2 px")
                       .arg(area->objectName() == QLatin1String("scrollFit") ? QStringLiteral("the whole window")
                                                                              : QStringLiteral("its scrolled part"))
                       .arg(area->horizontalScrollBar()->maximum());
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisibleTo(w) || c->isWindow() || c->width() <= 0 || c->height() <= 0)
            continue;
        bool scrolled = false;
        for (QWidget *p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(p))
                scrolled = true;
        if (scrolled)
            continue;
        const QRect at(c->mapTo(w, QPoint(0, 0)), c->size());
        if (!w->rect().contains(at))
            out << QStringLiteral("%1 at %2,%3 %4x%5").arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName()).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
    }
    return out;
}

// The lists `w` hides while they hold no rows, shown where they stand once
// they have some; not one shown only on request (a pick's pop-up, a
// comparison) nor one in a part that is hidden.
QList<QAbstractItemView *> revealListsHiddenWhileEmpty(QWidget *w)
{
    static const QStringList onRequest{QStringLiteral("GridCompare"), QStringLiteral("GridGhaza")};
    QList<QAbstractItemView *> out;
    for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
        if (v->isHidden() && v->window() == w && !qobject_cast<QHeaderView *>(v) && v->parentWidget() && v->parentWidget()->isVisible()
            && !onRequest.contains(v->objectName())) {
            v->show();
            out << v;
        }
    return out;
}

// The switches of the settings row a screen may be laid out by: every
// tick of Res_tblSetSoft, on, in the row and in the session's copy.
void everySwitchOn(Session &session, const db::Database &main)
{
    for (const db::Table &table : db::SchemaRegistry::instance().tables(db::Role::Main)) {
        if (table.name != QLatin1String("Res_tblSetSoft"))
            continue;
        for (const db::Column &c : table.columns)
            if (c.type == db::ColumnType::Integer && (c.name.startsWith(QLatin1String("chk"), Qt::CaseInsensitive)
                                                       || c.name.startsWith(QLatin1String("opt"), Qt::CaseInsensitive))) {
                session.settings.set(c.name, 1);
                main.exec(QStringLiteral("UPDATE Res_tblSetSoft SET %1 = 1").arg(c.name));
            }
    }
}

// Every screen, opened from the main window on a desktop whose window manager
// frames and places it and whose panel keeps the lowest 24 pixels, as
// installed and with every switch of the settings on: it lies on the desktop
// with every control in its window and no sideways scroll, and stays there
// at every step a cashier takes to bring rows into its lists (each tick and
// list box tried, each search pressed, each list's first row picked) and in
// its records' edit state; a list it hides while empty shown, its lists
// filled, its record edited leave it at the size it opened at; opened a
// second time it opens at the same size, and its lists filled again (a new
// record begun and dropped) leave it at that size.
// The walk of every opening on the desktop, as installed (each window opened
// again and its record begun anew) or with every switch of the settings on;
// the two run beside each other.
void LongFiguresInLists::walkTheDesktop(bool everySwitch)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (everySwitch)
        everySwitchOn(session, database(db::Role::Main));
    tests::DesktopWithPanel desktop;
    ASSERT_TRUE(desktop.start(24)) << desktop.error().toStdString();
    const QRect desk = desktop.availableArea();
    app::shell::RecordingPresenter presenter;
    for (int i = 0; i < 4000; ++i)
        messages.answerNext(true);
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("نرم افزار تارولو"));
    mainWindow.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
    tests::ModalCloser closer(&mainWindow);
    auto all = tests::everyOpening();
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
    QStringList faults;
    int opened = 0, refilled = 0, steps = 0, edited = 0, revealed = 0;
    // The size a window keeps once it is on screen and has done growing to
    // its content: a busy machine exposes it, and lets it grow, a little later.
    const auto settled = [](QWidget *w) {
        if (w->windowHandle())
            (void)QTest::qWaitForWindowExposed(w->windowHandle(), tests::kWindowManagerWait);
        QSize size;
        for (int look = 0; look < 40 && size != w->size(); ++look) {
            size = w->size();
            QTest::qWait(15);
        }
        return w->size();
    };
    // Whether the window's frame stands on the desktop now, or soon: the
    // desktop keeper moves a window that grew back inside once the window
    // manager has framed it anew.
    const auto onTheDesktop = [&](QWidget *w) {
        return desk.contains(tests::frameOnDesktop(w))
               || QTest::qWaitFor([&] { return !w || !w->isVisible() || desk.contains(tests::frameOnDesktop(w)); }, 3000);
    };
    const auto frameText = [](QWidget *w) {
        const QRect f = tests::frameOnDesktop(w);
        return QStringLiteral("%1x%2 at %3,%4, to y %5").arg(f.width()).arg(f.height()).arg(f.x()).arg(f.y()).arg(f.bottom() + 1);
    };
    // One walk over every opening under the set-up at hand; `again`: each
    // opened a second time and its record begun anew, as installed.
    const auto walk = [&](const QString &setup, bool again) {
        for (const auto &[form, mode] : all) {
            const QString name = form + QLatin1Char(' ') + mode.toString() + setup;
            QSize first;
            bool changed = false; // its size once it was used
            {
                const std::unique_ptr<QWidget> w = tests::openShown(form, mode, session, &mainWindow);
                if (!w || !w->isVisible())
                    continue;
                ++opened;
                for (const QString &o : outside(w.get(), desk))
                    faults << name + QStringLiteral(": ") + o;
                first = settled(w.get());
                if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
                    w->grab().save(shots + QStringLiteral("/desktop_%1.png").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))));
                const QPointer<QWidget> used = w.get();
                // A list hidden while empty keeps its room: it comes with its rows, not with a larger window.
                const QList<QAbstractItemView *> hidden = revealListsHiddenWhileEmpty(used);
                if (!hidden.isEmpty()) {
                    ++revealed;
                    if (const QSize now = settled(used); now != first)
                        faults << name + QStringLiteral(": %1x%2 once %3, hidden while empty, shows; %4x%5 before")
                                             .arg(now.width()).arg(now.height()).arg(hidden.front()->objectName()).arg(first.width()).arg(first.height());
                    for (QAbstractItemView *v : hidden)
                        v->hide();
                    settled(used);
                }
                // Still on the desktop at each step that brings rows into its
                // lists, and at the size it opened at, also when a step shows
                // a frame on request (a report's choices, a tools panel).
                QSize last = used->size();
                useTheScreen(used, [&](const QString &what) {
                    ++steps;
                    if (!onTheDesktop(used))
                        faults << name + QStringLiteral(", %1: the window's frame %2 leaves the desktop").arg(what, frameText(used));
                    if (used->size() != last && settled(used) != last)
                        faults << name + QStringLiteral(", %1: %2x%3, %4x%5 before").arg(what).arg(used->width()).arg(used->height()).arg(last.width()).arg(last.height());
                    last = used->size();
                }, Use::Everything, true);
                if (used && used->isVisible()) {
                    for (const QString &o : outside(used, desk))
                        faults << name + QStringLiteral(", its lists filled: ") + o;
                    // Looked at again only once it seems to have changed: a window grows as its lists fill.
                    if (used->size() != first && settled(used) != first)
                        changed = true;
                }
                // Each record it shows, edited: its boxes open, no larger a
                // window. A screen of keys of its own is edited by its Edit key.
                if (used && used->isVisible() && used->findChildren<ui::RecordController *>().isEmpty()) {
                    const QSize before = settled(used);
                    if (tests::press(used, tests::kEdit) && used && used->isVisible()) {
                        ++edited;
                        if (!onTheDesktop(used))
                            faults << name + QStringLiteral(", its record edited: the window's frame %1 leaves the desktop").arg(frameText(used));
                        if (const QSize now = settled(used); now != before)
                            faults << name + QStringLiteral(", its record edited: %1x%2, %3x%4 before").arg(now.width()).arg(now.height()).arg(before.width()).arg(before.height());
                        for (const QString &o : outside(used, desk))
                            faults << name + QStringLiteral(", its record edited: ") + o;
                    }
                }
                for (ui::RecordController *record : used ? used->findChildren<ui::RecordController *>() : QList<ui::RecordController *>()) {
                    if (!used || !used->isVisible() || record->state() != ui::RecordState::BrowseRows)
                        continue;
                    const QSize before = settled(used);
                    record->triggerEdit();
                    if (!used || !record->isEntering())
                        continue;
                    ++edited;
                    if (!onTheDesktop(used))
                        faults << name + QStringLiteral(", a record edited: the window's frame %1 leaves the desktop").arg(frameText(used));
                    if (const QSize now = settled(used); now != before)
                        faults << name + QStringLiteral(", a record edited: %1x%2, %3x%4 before").arg(now.width()).arg(now.height()).arg(before.width()).arg(before.height());
                    record->triggerUndo();
                    QApplication::processEvents();
                }
                if (used)
                    w->hide();
            }
            if (!again)
                continue;
            // What changed its size: what the ticks and the list boxes show
            // (a report's choices), or its lists filled. Opened again, used in
            // two steps.
            if (changed) {
                const std::unique_ptr<QWidget> w = tests::openShown(form, mode, session, &mainWindow);
                const QPointer<QWidget> used = w.get();
                if (used && used->isVisible()) {
                    settled(used);
                    useTheScreen(used, [](const QString &) {}, Use::Choices);
                    const QSize chosen = used && used->isVisible() ? settled(used) : QSize();
                    if (used)
                        useTheScreen(used, [](const QString &) {}, Use::Lists);
                    if (used && used->isVisible())
                        if (const QSize now = settled(used); now != chosen)
                            faults << name + QStringLiteral(": %1x%2 once its lists were filled, %3x%4 before")
                                                 .arg(now.width()).arg(now.height()).arg(chosen.width()).arg(chosen.height());
                    if (used)
                        used->hide();
                }
            }
            const std::unique_ptr<QWidget> owned = tests::openShown(form, mode, session, &mainWindow);
            QPointer<QWidget> w = owned.get();
            if (!w || !w->isVisible())
                continue;
            if (const QSize again = settled(w); again != first)
                faults << name + QStringLiteral(": opened again at %1x%2, first at %3x%4").arg(again.width()).arg(again.height()).arg(first.width()).arg(first.height());
            for (ui::RecordController *record : w->findChildren<ui::RecordController *>()) {
                if (!w || record->state() != ui::RecordState::BrowseRows)
                    continue;
                record->triggerNew();
                QApplication::processEvents();
                if (w && record->isEntering()) {
                    if (!onTheDesktop(w))
                        faults << name + QStringLiteral(", a new record: the window's frame %1 leaves the desktop").arg(frameText(w));
                    record->triggerUndo();
                    ++refilled;
                }
                QApplication::processEvents();
            }
            if (w && w->isVisible())
                if (const QSize now = settled(w); now != first)
                    faults << name + QStringLiteral(": %1x%2 once its lists were filled again, %3x%4 as it opened").arg(now.width()).arg(now.height()).arg(first.width()).arg(first.height());
            if (w)
                w->hide();
            QApplication::processEvents();
        }
    };
    walk(everySwitch ? QStringLiteral(", every switch on") : QString(), !everySwitch);
    closer.stop();
    faults.removeDuplicates();
    EXPECT_GT(opened, 100);
    EXPECT_GT(edited, 20);
    EXPECT_GT(steps, 700);
    if (!everySwitch)
        EXPECT_GT(refilled, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << opened << " screens opened" << (everySwitch ? " with every switch on; " : " twice as installed; ") << steps
              << " steps filling their lists, " << edited << " records edited, " << revealed << " screens showed the lists they hide while empty, "
              << refilled << " lists filled again" << std::endl;
}

TEST_F(LongFiguresInLists, EveryWindowOpensOnTheDesktopAndKeepsItsSizeWhenItsListsAreFilledAgain) { walkTheDesktop(false); }

TEST_F(LongFiguresInLists, WithEverySwitchOnEveryWindowStaysOnTheDesktopAndKeepsItsSizeWhenItsListsFill) { walkTheDesktop(true); }

} // namespace

namespace {

// The print-route editor opened on a route whose layout hides its frame of
// hide flags and fonts, every text at its longest: New shows the frame, and
// it stays whole in the window, the window on the screen and nothing
// scrolling sideways, also once the work-group list opened from it is closed.
TEST_F(LongFiguresInLists, PrintRouteEditorShowsItsFrameWholeInNewAndAfterTheWorkGroups)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::unique_ptr<QWidget> f = tests::openShown(QStringLiteral("FrmPrinter"), QVariant(), session);
    ASSERT_TRUE(f);
    auto *frame = f->findChild<QWidget *>(QStringLiteral("fraNew"));
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->isVisible()) << "the first route's layout is not the adjustable one";
    const QSize opened = f->size();
    const auto whole = [&](const char *when) {
        SCOPED_TRACE(when);
        QApplication::processEvents();
        ASSERT_TRUE(frame->isVisible());
        EXPECT_TRUE(f->screen()->availableGeometry().contains(f->geometry()));
        EXPECT_EQ(f->size(), opened);
        for (QWidget *c : frame->findChildren<QWidget *>())
            if (c->isVisibleTo(f.get()))
                EXPECT_EQ(seen(c, f.get()).size(), c->size()) << c->objectName().toStdString();
        for (QScrollArea *area : f->findChildren<QScrollArea *>())
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << area->horizontalScrollBar()->maximum();
    };
    f->findChild<QPushButton *>(QStringLiteral("cmdNew"))->click();
    whole("New");
    tests::ModalCloser closer;
    f->findChild<QPushButton *>(QStringLiteral("cmdGroupWork"))->click();
    closer.stop();
    whole("after the work groups");
}

} // namespace

namespace {

// The chart with its three levels opened side by side, each code's
// description at the longest its column takes: every panel stands inside
// the window, nothing scrolls sideways, and each list shows its codes and
// headings whole.
TEST_F(LongFiguresInLists, TheChartsThreeLevelsStandInsideItsWindowWithTheirCodesWhole)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    // One chart of the year being worked: a general code, its subsidiary, its detail.
    for (const char *table : {"AccCodeCol", "AccCodeMoeen", "AccCodeTafsili", "AccTotalCode"})
        database(db::Role::Main).exec(QStringLiteral("UPDATE %1 SET YearWork = 1403 WHERE YearWork = 1").arg(QLatin1String(table)));
    const std::unique_ptr<QWidget> w = tests::openShown(QStringLiteral("FrmAccCode"), QVariant(), session);
    ASSERT_TRUE(w && w->isVisible());
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    settle();
    auto *codes = w->findChild<QListWidget *>(QStringLiteral("Code"));
    ASSERT_TRUE(codes && codes->count() > 0);
    emit codes->itemClicked(codes->item(0)); // the general codes
    settle();
    for (const char *level : {"GridCol", "GridMoeen"}) {
        auto *grid = w->findChild<QTableWidget *>(QLatin1String(level));
        ASSERT_TRUE(grid && grid->isVisible() && grid->rowCount() > 0) << level;
        fixture::clickRow(grid, 0, 1); // the code picked opens the next level
        settle();
    }
    int checked = 0, longest = 0;
    QStringList faults = cutFigures(w.get(), QStringLiteral("FrmAccCode"), checked, longest, stored);
    for (const char *level : {"FCol", "FMoeen", "FTafsili"}) {
        auto *panel = w->findChild<QWidget *>(QLatin1String(level));
        ASSERT_TRUE(panel && panel->isVisible()) << level;
        if (seen(panel, w.get()).size() != panel->size())
            faults << QStringLiteral("%1 stands partly outside the window").arg(QLatin1String(level));
    }
    for (QScrollArea *area : w->findChildren<QScrollArea *>())
        if (area->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("%1 scrolls sideways").arg(area->objectName());
    if (const QString shots = qEnvironmentVariable("TARVELO_SCREEN_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + QStringLiteral("/chart_levels.png"));
    EXPECT_GE(checked, 6) << "the three levels' codes";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    closer.stop();
}

} // namespace
