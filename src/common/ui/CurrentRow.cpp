#include "common/ui/CurrentRow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>

#include <utility>

namespace tarvelo::ui {

namespace {
// Runs `f` with `flag` set, as the show of a row runs: what the show moves is
// the show's own.
template <typename F> void withFlag(bool &flag, F &&f)
{
    const bool before = std::exchange(flag, true);
    struct Restore {
        bool &flag;
        bool before;
        ~Restore() { flag = before; }
    } restore{flag, before};
    f();
}
} // namespace

CurrentRow::CurrentRow(QAbstractItemView *list, Show show, MayLeave mayLeave)
    : QObject(list), m_list(list), m_show(std::move(show)), m_mayLeave(std::move(mayLeave))
{
    setObjectName(QStringLiteral("tarvelo_currentRow"));
    QItemSelectionModel *selection = list->selectionModel();
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) { follow(current); });
    // A row selected with no current row (a right-to-left table's own
    // selectRow leaves none) is the screen's choice: it becomes the current
    // row, so the keys move on from it, taken as the row shown.
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_list || m_list->currentIndex().isValid() || m_quiet)
            return;
        const QModelIndexList rows = m_list->selectionModel()->selectedIndexes();
        if (rows.isEmpty())
            return;
        const int row = rows.first().row();
        for (const QModelIndex &i : rows)
            if (i.row() != row)
                return;
        shownAt(row);
    });
    if (list->currentIndex().isValid())
        m_shown = list->model()->index(list->currentIndex().row(), 0);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    // A pick list's click on the row already current fills its boxes again.
    connect(list, &QAbstractItemView::clicked, this, [this](const QModelIndex &at) {
        const bool moved = std::exchange(m_movedSinceClick, false);
        if (m_clickAgain && m_list && at.isValid() && !moved && at.row() == shown())
            withFlag(m_quiet, [&] { m_show(at.row()); });
    });
}

bool CurrentRow::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_list)
        return false;
    const QEvent::Type type = event->type();
    // A move made while the user presses a key on the list, or the mouse on
    // its rows, is the user's; any other is the screen's own (a refill, a
    // search), which shows what it moves to itself.
    const bool byUser = (watched == m_list && type == QEvent::KeyPress)
                        || (watched == m_list->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick));
    const bool focusing = watched == m_list && type == QEvent::FocusIn;
    if (byUser || focusing) {
        (byUser ? m_byUser : m_focusing) = true;
        QTimer::singleShot(0, this, [this] { m_byUser = m_focusing = false; });
    }
    if (watched == m_list->viewport() && type == QEvent::MouseButtonPress)
        m_movedSinceClick = false;
    // In a list of whole rows Home and End go to its first and last row: a
    // table's own keys would only move along the row's cells.
    if (watched == m_list && type == QEvent::KeyPress && m_list->selectionBehavior() == QAbstractItemView::SelectRows) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier) {
            QKeyEvent toRow(QEvent::KeyPress, key->key(), Qt::ControlModifier, key->text(), key->isAutoRepeat(), ushort(key->count()));
            QCoreApplication::sendEvent(m_list, &toRow);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

int CurrentRow::shown() const { return m_shown.isValid() ? m_shown.row() : -1; }

void CurrentRow::follow(const QModelIndex &current)
{
    if (!m_list || !current.isValid())
        return;
    if (m_shown.isValid() && current.row() == m_shown.row())
        return;
    // The screen's own move (with the list's signals held, during a show, a
    // refill's rows going): the row it makes current is the row it shows.
    if (m_quiet || m_list->signalsBlocked() || !(m_byUser || m_focusing)) {
        m_shown = m_list->model()->index(current.row(), 0);
        return;
    }
    // Taking the focus moves no row: the list's own first row is not picked.
    if (!m_byUser) {
        putBack();
        return;
    }
    if (m_mayLeave && !m_mayLeave()) {
        putBack();
        return;
    }
    m_shown = m_list->model()->index(current.row(), 0);
    m_movedSinceClick = true;
    // The panel follows; a row the show refills or moves is the one shown.
    withFlag(m_quiet, [&] { m_show(current.row()); });
}

void CurrentRow::putBack()
{
    highlight(shown());
    // A mouse press goes on to select the row it pressed once its current
    // row is put back: the highlight is set again after it.
    QTimer::singleShot(0, this, [this] { selectCurrentRowOnly(); });
}

void CurrentRow::moveTo(int row)
{
    shownAt(row);
    if (row >= 0 && m_list && row < m_list->model()->rowCount())
        withFlag(m_quiet, [&] { m_show(row); });
}

bool CurrentRow::pick(int row)
{
    if (!m_list || row < 0 || row >= m_list->model()->rowCount())
        return false;
    if (row != shown() && m_mayLeave && !m_mayLeave()) {
        putBack();
        return false;
    }
    moveTo(row);
    return true;
}

void CurrentRow::shownAt(int row)
{
    if (!m_list)
        return;
    const bool valid = row >= 0 && row < m_list->model()->rowCount();
    m_shown = valid ? QPersistentModelIndex(m_list->model()->index(row, 0)) : QPersistentModelIndex();
    highlight(valid ? row : -1);
}

void CurrentRow::highlight(int row)
{
    if (!m_list)
        return;
    withFlag(m_quiet, [&] {
        QItemSelectionModel *selection = m_list->selectionModel();
        if (row < 0) {
            selection->clearSelection();
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            return;
        }
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::NoUpdate;
        if (m_list->selectionMode() != QAbstractItemView::NoSelection) {
            how = QItemSelectionModel::ClearAndSelect;
            if (m_list->selectionBehavior() == QAbstractItemView::SelectRows)
                how |= QItemSelectionModel::Rows;
        }
        const QModelIndex at = m_list->model()->index(row, columnFor());
        selection->setCurrentIndex(at, how);
        m_list->scrollTo(at);
    });
}

void CurrentRow::selectCurrentRowOnly()
{
    if (!m_list || m_list->selectionMode() != QAbstractItemView::SingleSelection)
        return;
    const QModelIndex current = m_list->currentIndex();
    QItemSelectionModel *selection = m_list->selectionModel();
    withFlag(m_quiet, [&] {
        if (!current.isValid()) {
            selection->clearSelection();
            return;
        }
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        if (m_list->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
        selection->select(current, how);
    });
}

int CurrentRow::columnFor() const
{
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid())
        return current.column();
    // The first column the list shows: a hidden key column takes no cursor.
    if (auto *table = qobject_cast<const QTableView *>(m_list.data()))
        for (int c = 0; c < m_list->model()->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                return c;
    return 0;
}

CurrentRow *followCurrentRow(QAbstractItemView *list, CurrentRow::Show show, CurrentRow::MayLeave mayLeave)
{
    return new CurrentRow(list, std::move(show), std::move(mayLeave));
}

void highlightRow(QAbstractItemView *list, int row)
{
    if (CurrentRow *follower = currentRowOf(list)) {
        follower->shownAt(row);
        return;
    }
    QItemSelectionModel *selection = list->selectionModel();
    if (!selection)
        return;
    if (row < 0 || row >= list->model()->rowCount()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    int column = list->currentIndex().isValid() ? list->currentIndex().column() : 0;
    if (auto *table = qobject_cast<QTableView *>(list); table && !list->currentIndex().isValid())
        while (column < list->model()->columnCount() - 1 && table->isColumnHidden(column))
            ++column;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::NoUpdate;
    if (list->selectionMode() != QAbstractItemView::NoSelection) {
        how = QItemSelectionModel::ClearAndSelect;
        if (list->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
    }
    const QModelIndex at = list->model()->index(row, column);
    selection->setCurrentIndex(at, how);
    list->scrollTo(at);
}

CurrentRow *currentRowOf(const QAbstractItemView *list)
{
    return list->findChild<CurrentRow *>(QStringLiteral("tarvelo_currentRow"), Qt::FindDirectChildrenOnly);
}

} // namespace tarvelo::ui
