#pragma once
// What the walks over every box read of a screen: every editable widget it
// holds (found from the widgets themselves: line edits, editable combo
// boxes, text edits, and the columns of every grid a user types into), and
// the kind each was made with. A widget nobody declared is named with its
// screen, so the walk fails for it.
#include "common/ui/GridCells.h"
#include "common/ui/NumberBoxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTextEdit>

#include <functional>
#include <map>
#include <set>
#include <optional>

namespace tarvelo::tests {

// One editable widget and the kind it was made with (none: nobody declared one).
struct EditableBox {
    QPointer<QWidget> widget;
    std::optional<ui::BoxKind> kind;
};
// One column of a grid whose cells a user may type into.
struct EditableColumn {
    QPointer<QAbstractItemView> grid;
    int column = -1;
    std::optional<ui::BoxKind> kind;
};

// Qt's own widgets inside ours (a spin box's line edit, a file dialog's
// boxes), which the program does not make.
inline bool qtsOwn(const QWidget *w)
{
    // Qt names its own parts "qt_..." (a spin box's line edit).
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        // Qt names the page stack of a tab widget and the viewport of a
        // scroll area (a grid's) for itself, but the boxes on them are ours.
        const bool holdsOurs = qobject_cast<const QStackedWidget *>(p)
                               || (p->parentWidget() && qobject_cast<const QAbstractScrollArea *>(p->parentWidget()));
        if (p->objectName().startsWith(QLatin1String("qt_")) && p != w && !holdsOurs)
            return true;
        if (qobject_cast<const QAbstractSpinBox *>(p) && p != w)
            return true;
        for (const char *kind : {"QMessageBox", "QFileDialog", "QFontDialog", "QInputDialog", "QColorDialog", "QProgressDialog",
                                 "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog", "QCalendarWidget"})
            if (p->inherits(kind))
                return true;
    }
    return false;
}

// The editor a grid has open on a cell now: its kind is its column's.
inline bool editsACell(const QLineEdit *e)
{
    const ui::EditedCell cell = ui::editedCell(e);
    return cell.grid && cell.grid->indexWidget(cell.grid->currentIndex()) != nullptr
           && (cell.grid->indexWidget(cell.grid->currentIndex()) == e
               || cell.grid->indexWidget(cell.grid->currentIndex())->isAncestorOf(e));
}

// Every editable widget under `root`: each line edit (an editable combo box
// counts as its own), text edit and plain text edit, shown or not, locked or
// not (a record screen unlocks its boxes at Edit).
inline QVector<EditableBox> editableBoxes(QWidget *root)
{
    QVector<EditableBox> out;
    for (QLineEdit *e : root->findChildren<QLineEdit *>()) {
        if (qtsOwn(e) || editsACell(e))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(e->parentWidget()); combo && combo->lineEdit() == e)
            out.push_back({combo, ui::declaredKind(combo)});
        else
            out.push_back({e, ui::declaredKind(e)});
    }
    for (QPlainTextEdit *e : root->findChildren<QPlainTextEdit *>())
        if (!qtsOwn(e))
            out.push_back({e, ui::declaredKind(e)});
    for (QTextEdit *e : root->findChildren<QTextEdit *>())
        if (!qtsOwn(e))
            out.push_back({e, ui::declaredKind(e)});
    return out;
}

// Every column of every grid under `root` that a user may type into: the
// grid takes edits and a row of it lets the column's cell be edited.
inline QVector<EditableColumn> editableColumns(QWidget *root)
{
    QVector<EditableColumn> out;
    for (QAbstractItemView *v : root->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        if (!m || qtsOwn(v) || v->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        // A grid's heading shares its model and edits no cell.
        if (qobject_cast<QHeaderView *>(v))
            continue;
        // A combo box's own list is what it offers.
        if (qobject_cast<QComboBox *>(v->parentWidget()) || (v->parentWidget() && qobject_cast<QComboBox *>(v->parentWidget()->parentWidget())))
            continue;
        for (int c = 0; c < m->columnCount(); ++c)
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->flags(m->index(r, c)) & Qt::ItemIsEditable) {
                    out.push_back({v, c, ui::columnKind(v, c)});
                    break;
                }
    }
    return out;
}

// How a walk names a widget: its object name, its combo box's, or its class and caption.
inline QString widgetName(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(gone)");
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto *combo = qobject_cast<const QComboBox *>(w->parentWidget()); combo && !combo->objectName().isEmpty())
        return combo->objectName();
    QString path = QString::fromLatin1(w->metaObject()->className());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            path = p->objectName() + QLatin1Char('/') + path;
            break;
        }
    return path + QLatin1Char(':') + ui::boxName(w);
}

// What the walks read of the kinds: every editable widget and grid column
// seen, by screen, and those made without a kind.
struct KindsSeen {
    std::map<QString, std::set<QString>> seen, undeclared;

    // Reads every editable widget and column under `root`, of `screen`.
    void read(const QString &screen, QWidget *root)
    {
        if (!root)
            return;
        for (const EditableBox &b : editableBoxes(root)) {
            seen[screen].insert(widgetName(b.widget));
            if (!b.kind)
                undeclared[screen].insert(widgetName(b.widget));
        }
        for (const EditableColumn &c : editableColumns(root)) {
            const QString heading = c.grid->model()->headerData(c.column, Qt::Horizontal).toString();
            const QString name = QStringLiteral("%1 column %2 \"%3\"").arg(widgetName(c.grid)).arg(c.column).arg(heading);
            seen[screen].insert(name);
            if (!c.kind)
                undeclared[screen].insert(name);
        }
    }
    // "screen: widget", one line each.
    QStringList faults() const
    {
        QStringList out;
        for (const auto &[screen, widgets] : undeclared)
            for (const QString &w : widgets)
                out << screen + QStringLiteral(": ") + w;
        return out;
    }
    int count() const
    {
        int n = 0;
        for (const auto &[screen, widgets] : seen)
            n += int(widgets.size());
        return n;
    }
};

// Hands every window of the program shown while it lives (a dialog or a
// picker a screen opens of its own, the screen itself) to `read`, as it is shown.
class ShownWindows : public QObject {
public:
    explicit ShownWindows(std::function<void(QWidget *)> read) : m_read(std::move(read)) { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow() && !qtsOwn(w))
                m_read(w);
        return false;
    }

private:
    std::function<void(QWidget *)> m_read;
};

} // namespace tarvelo::tests
