// Every screen the program registers, opened as the program opens it, its
// first record picked and Edit pressed: in each grid whose cells are typed
// into, a cell of the first line gets a new value key by key, and the screen
// saves: with the cell left by Enter, by an arrow key and by a click on
// another cell, and with its editor still open, as a toolbar button or
// function key leaves it. What is stored then holds the value the grid
// shows, or the save was refused in Persian; a success with the old value
// kept is a fault, and so is a value stored that the grid no longer shows (a
// cell that drops what was typed when it is left without Enter). A total or
// other figure the screen shows follows the cell as it is typed: one that
// moves only when the cell is left is a fault, and one that keeps a figure
// the cell dropped is one too. The walk prints which screens have lines
// typed into grids and which do not.
#include "app/shell/ScreenPresenter.h"
#include "common/testing/Typing.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenKeys.h"
#include "main/tests/ScreenWalk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <iostream>
#include <memory>
#include <set>

using namespace tarvelo;

namespace {

// A grid a user types lines into: shown, open for typing, with a cell of
// its first line that takes typing.
bool typedInto(const QAbstractItemView *grid, const QWidget *screen)
{
    return grid->isVisibleTo(screen) && grid->isEnabled() && grid->model() && grid->model()->rowCount() > 0
           && grid->editTriggers() != QAbstractItemView::NoEditTriggers;
}

// The cells of the first line that take typing.
QVector<QModelIndex> editableCells(const QTableView *grid)
{
    QVector<QModelIndex> cells;
    const QAbstractItemModel *m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const QModelIndex i = m->index(0, c);
        if (!(m->flags(i) & Qt::ItemIsEditable) || !(m->flags(i) & Qt::ItemIsEnabled))
            continue;
        cells << i;
    }
    return cells;
}

// What a screen shows beside its boxes: its labels and read-only boxes
// (totals, balances), in widget order.
QStringList figuresShown(const QWidget *screen)
{
    QStringList out;
    for (const QLabel *l : screen->findChildren<QLabel *>())
        if (l->isVisibleTo(screen))
            out << l->text();
    for (const QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen) && e->isReadOnly())
            out << e->text();
    return out;
}

// How the cell is left before the save.
enum class Leave { Enter, Arrow, Click, Open };

QString leaveName(Leave how)
{
    switch (how) {
    case Leave::Enter: return QStringLiteral("cell left by Enter");
    case Leave::Arrow: return QStringLiteral("cell left by an arrow");
    case Leave::Click: return QStringLiteral("cell left by a click");
    case Leave::Open: return QStringLiteral("cell still open");
    }
    return {};
}

// Of what a screen shows, the figures: totals, balances, amounts.
QStringList figuresOnly(const QStringList &shown)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9][0-9,٬.]*$"));
    QStringList out;
    for (const QString &t : shown)
        if (figure.match(t.trimmed()).hasMatch())
            out << t.trimmed();
    return out;
}

// The digits of a cell as it shows them, its grouping dropped.
QString digitsOf(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

// Leaves the cell being typed into by an arrow key, as the user does: the
// first of Left, Right, Down and Up that moves the grid off it. False when
// none does (a single line, a box that keeps its arrows).
bool leaveByArrow(QTableView *grid, const QModelIndex &cell)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up}) {
        QWidget *typing = QApplication::focusWidget();
        QTest::keyClick(typing && grid->isAncestorOf(typing) ? typing : grid->viewport(), key);
        QApplication::processEvents();
        if (grid->currentIndex() != cell)
            return true;
    }
    return false;
}

// Leaves the cell by a click on another cell of the grid that takes typing,
// on the same line first. False when the grid has none.
bool leaveByClick(QTableView *grid, const QModelIndex &cell, const QVector<QModelIndex> &cells)
{
    QVector<QModelIndex> targets;
    for (const QModelIndex &i : cells)
        if (i != cell)
            targets << i;
    const QAbstractItemModel *m = grid->model();
    if (m->rowCount() > 1)
        targets << m->index(1, cell.column());
    for (const QModelIndex &target : targets) {
        grid->scrollTo(target);
        const QRect r = grid->visualRect(target);
        if (!r.isValid() || !grid->viewport()->rect().contains(r.center()))
            continue;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        if (grid->currentIndex() != cell)
            return true;
    }
    return false;
}

struct CellWalk {
    bool beyond = false; // the line has fewer cells that take typing
    bool grid = false;   // the screen has lines typed into a grid
    QString cell;        // which cell was typed into
    QString outcome;     // stored, or the refusal
    QString fault;       // what it did wrong
};

class GridCells : public tests::walk::Check {
public:
    void begin(tests::walk::Desk &desk) override { m_desk = &desk; }
    void end(tests::walk::Desk &) override
    {
        std::cout << "lines typed into grids:\n  " << m_withGrids.join(QStringLiteral("\n  ")).toStdString() << std::endl;
        for (const QString &form : m_typedGrids)
            m_withoutGrids.erase(form); // one opening of it has its lines typed into a grid
        QStringList without(m_withoutGrids.begin(), m_withoutGrids.end());
        std::cout << "no lines typed into a grid: " << without.join(QStringLiteral(", ")).toStdString() << std::endl;
    }
    void visit(tests::walk::Visit &v) override
    {
        bool grid = false;
        bool first = true;
        for (bool fresh : {false, true})
            for (int cell = 0;; ++cell) {
                bool beyond = true;
                for (Leave leave : {Leave::Enter, Leave::Arrow, Leave::Click, Leave::Open}) {
                    // The first try on the walk's opening, each other on one of its own.
                    const CellWalk o = walk(v, first, leave, fresh, cell);
                    first = false;
                    beyond = o.beyond || !o.grid;
                    if (beyond)
                        break;
                    grid = true;
                    const QString how = QStringLiteral("%1, %2").arg(fresh ? QStringLiteral("new record") : QStringLiteral("first record"), leaveName(leave));
                    m_withGrids << QStringLiteral("%1 (%2, %3): %4").arg(v.name, o.cell, how, o.outcome);
                    if (!o.fault.isEmpty())
                        v.fault(QStringLiteral("%1 (%2, %3): %4").arg(v.name, o.cell, how, o.fault));
                }
                if (beyond)
                    break;
            }
        (grid ? m_typedGrids : m_withoutGrids).insert(v.form);
        if (grid)
            v.count(("grid of " + v.form).toStdString().c_str());
    }
    void whole(const tests::walk::Totals &t) const override
    {
        if (t.onlySome)
            return;
        // The walk reaches the screens whose lines are typed into grids today.
        for (const char *form : {"frmSanad", "frmAnbarAsnad", "frmTolid"})
            EXPECT_GT(t.of((std::string("grid of ") + form).c_str()), 0) << form << " was not walked";
    }

private:
    static constexpr db::Role kRoles[] = {db::Role::Main, db::Role::Security, db::Role::CallerId};

    int stored(const QString &text) const
    {
        int n = 0;
        for (db::Role role : kRoles)
            n += tests::cellsHolding(m_desk->database(role), role, text);
        return n;
    }

    // A value nothing stored holds yet: a figure for a figure's cell.
    QString freshValue(bool figure)
    {
        for (;;) {
            ++m_serial;
            const QString v = figure ? QString::number(2000 + 37 * m_serial) : QStringLiteral("سطر %1 شبكه").arg(m_serial);
            if (stored(v) == 0)
                return v;
        }
    }

    // `shared`: on the walk's opening. `fresh`: a new record (New) rather
    // than the first one listed (Edit). `cell`: which of the line's cells
    // that open an editor is typed into.
    CellWalk walk(tests::walk::Visit &v, bool shared, Leave how, bool fresh, int cell);
    int m_serial = 0;
    tests::walk::Desk *m_desk = nullptr;
    QStringList m_withGrids;
    std::set<QString> m_withoutGrids, m_typedGrids;
};

CellWalk GridCells::walk(tests::walk::Visit &v, bool shared, Leave how, bool fresh, int cellNumber)
{
    CellWalk out;
    ui::ScriptedMessages &messages = v.desk().messages();
    std::unique_ptr<QWidget> own;
    QWidget *w = shared ? v.screen() : (own = v.openAgain()).get();
    if (!w)
        return out;
    if (shared)
        v.acted();
    const auto controllers = w->findChildren<ui::RecordController *>();
    bool entering = false;
    if (fresh) {
        for (ui::RecordController *c : controllers)
            if (c->state() == ui::RecordState::BrowseRows || c->state() == ui::RecordState::BrowseEmpty) {
                c->triggerNew();
                entering = entering || c->state() == ui::RecordState::New;
            }
        if (!entering)
            tests::press(w, tests::kNew);
    } else {
        tests::chooseFirstRow(w);
        for (ui::RecordController *c : controllers)
            if (c->state() == ui::RecordState::BrowseRows) {
                c->triggerEdit();
                entering = entering || c->state() == ui::RecordState::Edit;
            }
        if (!entering)
            tests::press(w, tests::kEdit);
    }
    QApplication::processEvents();

    for (QTableView *grid : w->findChildren<QTableView *>()) {
        if (!typedInto(grid, w))
            continue;
        const QVector<QModelIndex> cells = editableCells(grid);
        if (cells.isEmpty())
            continue;
        out.beyond = cellNumber >= cells.size();
        int n = -1;
        for (const QModelIndex &cell : cells) {
            if (++n != cellNumber)
                continue;
            grid->setFocus();
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            QApplication::processEvents();
            out.grid = true;
            const QString heading = grid->model()->headerData(cell.column(), Qt::Horizontal).toString();
            out.cell = QStringLiteral("%1 column %2 \"%3\"").arg(grid->objectName()).arg(cell.column()).arg(heading);
            auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            if (!editor || !grid->isAncestorOf(editor)) {
                out.outcome = QStringLiteral("opens no text editor");
                w->hide();
                return out;
            }
            // A figure: what a quantity, price or amount cell reads, and a code or name cell holds too.
            const QString value = freshValue(true);
            const QStringList beforeTyping = figuresOnly(figuresShown(w));
            editor->selectAll();
            editor->del();
            fixture::typeKeys(editor, value);
            QApplication::processEvents();
            const QStringList asTyped = figuresShown(w);
            // Whether the grid still shows what was typed once the cell is left.
            bool shown = true;
            switch (how) {
            case Leave::Enter:
                QTest::keyClick(editor, Qt::Key_Return);
                QApplication::processEvents();
                if (figuresShown(w) != asTyped)
                    out.fault = QStringLiteral("a figure moved only when the cell was left");
                break;
            case Leave::Arrow:
            case Leave::Click:
                if (!(how == Leave::Arrow ? leaveByArrow(grid, cell) : leaveByClick(grid, cell, cells))) {
                    out.outcome = how == Leave::Arrow ? QStringLiteral("no arrow leaves the cell") : QStringLiteral("no other cell to click");
                    w->hide();
                    QApplication::processEvents();
                    return out;
                }
                shown = digitsOf(grid->model()->index(cell.row(), cell.column()).data().toString()) == value;
                // A cell that dropped what was typed counts as it shows it again.
                if (!shown && figuresOnly(figuresShown(w)) != beforeTyping)
                    out.fault = QStringLiteral("the cell dropped %1 when it was left, a figure shown still counts it (%2, before %3)")
                                    .arg(value, figuresOnly(figuresShown(w)).join(QLatin1Char(' ')), beforeTyping.join(QLatin1Char(' ')));
                break;
            case Leave::Open:
                break;
            }
            messages.clear();
            for (int i = 0; i < 4; ++i)
                messages.answerNext(true);
            bool saved = false;
            for (ui::RecordController *c : controllers)
                if (c->state() == ui::RecordState::Edit || c->state() == ui::RecordState::New) {
                    c->triggerSave();
                    saved = true;
                }
            if (!saved)
                saved = tests::press(w, tests::kSave);
            QApplication::processEvents();
            if (!saved) {
                out.outcome = QStringLiteral("no save");
                return out;
            }
            bool refused = false;
            for (const auto &m : messages.shown())
                refused = refused || m.kind == ui::Messages::Kind::Error || m.kind == ui::Messages::Kind::Warning;
            if (!shown) {
                if (stored(value) > 0) {
                    const QString f = QStringLiteral("the grid no longer showed %1, the save stored it").arg(value);
                    out.fault = out.fault.isEmpty() ? f : out.fault + QStringLiteral("; ") + f;
                } else {
                    out.outcome = QStringLiteral("dropped when left, not stored");
                }
            } else if (stored(value) > 0)
                out.outcome = QStringLiteral("stored");
            else if (refused)
                out.outcome = QStringLiteral("refused: ") + messages.lastText();
            else {
                const QString f = QStringLiteral("the grid showed %1, the save (%2) stored it nowhere").arg(value, messages.texts().join(QStringLiteral(" / ")));
                out.fault = out.fault.isEmpty() ? f : out.fault + QStringLiteral("; ") + f;
            }
            w->hide();
            QApplication::processEvents();
            return out;
        }
    }
    w->hide();
    QApplication::processEvents();
    return out;
}

const tests::walk::Registration<GridCells> gridCellsWalk{"GridCells", tests::walk::Ground::Rows, 30};

} // namespace
