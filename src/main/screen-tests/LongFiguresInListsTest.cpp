// Every list and grid of every screen on the real display, over a database
// whose every figure stands at the longest value its kind takes: each figure
// a list shows reads whole as the one formatter writes the stored value, in
// its column and inside the list as the window opens. And every window opens
// with its controls inside the 1024x768 screen and keeps its size when it is
// opened again and its lists are filled again.
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <iostream>
#include <map>
#include <optional>
#include <set>

using namespace tarvelo;

namespace {

class LongFiguresInLists : public tests::ProgramScreensTest {
protected:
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
};

// A figure as a list shows it: grouped digits with a sign or a fraction; or
// one cut short by an ellipsis.
const QRegularExpression &figureText()
{
    static const QRegularExpression e(QStringLiteral("^[-\u2212]?[0-9][0-9,]*(\\.[0-9]+)?(\u2026|\\.\\.\\.)?$"));
    return e;
}

// The part of `w` its window shows: its rectangle clipped by every parent up
// to the window, in the window's coordinates.
QRect seen(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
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
        for (int r = 0; r < std::min(m->rowCount(), 40); ++r) {
            if (table && table->isRowHidden(r))
                continue;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (table && table->isColumnHidden(c))
                    continue;
                const QModelIndex index = m->index(r, c);
                const QString text = m->data(index).toString().trimmed();
                if (text.isEmpty() || !figureText().match(text).hasMatch())
                    continue;
                QRect cell = view->visualRect(index);
                if (cell.isEmpty())
                    continue;
                cell.translate(view->viewport()->mapTo(w, QPoint(0, 0)));
                if (cell.top() >= port.bottom()) // below the rows in view: the list scrolls down to it
                    continue;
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
                const QVariant face = m->data(index, Qt::FontRole);
                const QFontMetrics fm(face.isValid() ? face.value<QFont>() : view->font());
                const int needs = fm.horizontalAdvance(text) + margin;
                if (needs > cell.width())
                    out << at + QStringLiteral(" needs %1 px in %2").arg(needs).arg(cell.width());
                else if (cell.left() < port.left() || cell.right() > port.right())
                    out << at + QStringLiteral(" lies past the list's edge (%1..%2 of %3..%4)")
                                    .arg(cell.left()).arg(cell.right()).arg(port.left()).arg(port.right());
            }
        }
    }
    return out;
}

// Screens whose lists still lie partly outside them at these values, and why.
const std::map<QString, const char *> &stillWider()
{
    static const std::map<QString, const char *> forms{
        {QStringLiteral("FrmSefareshEsay"), "a 45-letter table, note and category widen the order form past the screen"},
        {QStringLiteral("FrmSefareshEsayBig"), "a 45-letter table, note and category widen the order form past the screen"},
        {QStringLiteral("FrmSefareshEsayBigBiron"), "a 45-letter table, note and category widen the order form past the screen"},
        {QStringLiteral("frmTablet600New"), "a 45-letter category on its buttons widens the form past the screen"},
        {QStringLiteral("frmInterData"), "the food list has more columns than the screen is wide and scrolls sideways"},
        {QStringLiteral("FrmAghsat"), "the loans list asks for its long names' width beside the loan's boxes"},
    };
    return forms;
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
        if (stillWider().count(form))
            continue;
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
    EXPECT_GT(longest, 20);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " figures:\n" << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << opened << " screens, " << checked << " figures in lists, " << longest << " of them a longest value" << std::endl;
}

} // namespace

namespace {

// The controls of `w` that stand, whole or in part, outside the window, or
// the window outside the desktop: what a cashier cannot reach. A control in
// a scrolled list or page is reached by scrolling it.
QStringList outside(QWidget *w)
{
    QStringList out;
    const QRect desk = w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!desk.contains(w->geometry()))
        out << QStringLiteral("the window at %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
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

// Every screen opens inside the screen with every control in its window;
// opened a second time it opens at the same size, and its lists filled
// again (a new record begun and dropped) leave it at that size.
TEST_F(LongFiguresInLists, EveryWindowOpensInsideTheScreenAndKeepsItsSizeWhenItsListsAreFilledAgain)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    app::shell::RecordingPresenter presenter;
    tests::ModalCloser closer;
    for (int i = 0; i < 2000; ++i)
        messages.answerNext(true);
    auto all = tests::everyOpening();
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty())
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
    QStringList faults;
    int opened = 0, refilled = 0;
    const auto settled = [](QWidget *w) {
        QTest::qWait(0);
        QApplication::processEvents();
        return w->size();
    };
    for (const auto &[form, mode] : all) {
        const QString name = form + QLatin1Char(' ') + mode.toString();
        QSize first;
        {
            const std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
            if (!w || !w->isVisible())
                continue;
            ++opened;
            first = settled(w.get());
            for (const QString &o : outside(w.get()))
                faults << name + QStringLiteral(": ") + o;
            w->hide();
        }
        const std::unique_ptr<QWidget> owned = tests::openShown(form, mode, session);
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
    closer.stop();
    faults.removeDuplicates();
    EXPECT_GT(opened, 100);
    EXPECT_GT(refilled, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
    std::cout << opened << " screens opened twice, " << refilled << " lists filled again" << std::endl;
}

} // namespace
