#include "common/ui/CurrentRow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>

namespace tarvelo::ui {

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
        if (!m_list || m_list->currentIndex().isValid() || m_removing)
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
    QAbstractItemModel *model = list->model();
    // Rows going (a delete, a refill) move the current row before they go:
    // the row that stays current is followed once they are gone, by its
    // place in the list as it is then.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_removing = true; });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_removing = false;
        if (m_list)
            follow(m_list->currentIndex());
    });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_removing = true; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_removing = false; });
    if (list->currentIndex().isValid())
        m_shown = list->model()->index(list->currentIndex().row(), 0);
    list->installEventFilter(this);
}

bool CurrentRow::eventFilter(QObject *watched, QEvent *event)
{
    // In a list of whole rows Home and End go to its first and last row: a
    // table's own keys would only move along the row's cells.
    if (watched == m_list && event->type() == QEvent::KeyPress && m_list->selectionBehavior() == QAbstractItemView::SelectRows) {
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
    if (!m_list || m_removing || !current.isValid())
        return;
    if (m_shown.isValid() && current.row() == m_shown.row())
        return;
    // A move the screen makes itself: with the list's signals held, or
    // while it shows a row (a refill that puts the row back).
    if (m_quiet || m_list->signalsBlocked()) {
        m_shown = m_list->model()->index(current.row(), 0);
        return;
    }
    if (m_mayLeave && !m_mayLeave()) {
        putBack();
        return;
    }
    m_shown = m_list->model()->index(current.row(), 0);
    m_quiet = true;
    const int row = current.row();
    // The panel follows; a row the show refills or moves is the one shown.
    struct Unquiet {
        bool &quiet;
        ~Unquiet() { quiet = false; }
    } unquiet{m_quiet};
    m_show(row);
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
    if (row >= 0 && m_list && row < m_list->model()->rowCount()) {
        m_quiet = true;
        struct Unquiet {
            bool &quiet;
            ~Unquiet() { quiet = false; }
        } unquiet{m_quiet};
        m_show(row);
    }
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
    QItemSelectionModel *selection = m_list->selectionModel();
    const bool quiet = m_quiet;
    m_quiet = true;
    if (row < 0) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::NoUpdate;
        if (m_list->selectionMode() != QAbstractItemView::NoSelection) {
            how = QItemSelectionModel::ClearAndSelect;
            if (m_list->selectionBehavior() == QAbstractItemView::SelectRows)
                how |= QItemSelectionModel::Rows;
        }
        const QModelIndex at = m_list->model()->index(row, columnFor());
        selection->setCurrentIndex(at, how);
        m_list->scrollTo(at);
    }
    m_quiet = quiet;
}

void CurrentRow::selectCurrentRowOnly()
{
    if (!m_list || m_list->selectionMode() != QAbstractItemView::SingleSelection)
        return;
    const QModelIndex current = m_list->currentIndex();
    QItemSelectionModel *selection = m_list->selectionModel();
    if (!current.isValid()) {
        selection->clearSelection();
        return;
    }
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (m_list->selectionBehavior() == QAbstractItemView::SelectRows)
        how |= QItemSelectionModel::Rows;
    selection->select(current, how);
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
