#pragma once
#include "common/db/RowStamp.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/Grid.h"
#include "common/ui/record/RecordController.h"

#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

#include <algorithm>
#include <functional>
#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The record work of a coding list edited through a record toolbar (the
// expense categories, the voucher coding): the rows read back after each
// change, the row on show and the grid. `Rows` is the table's service, made
// from the session: all(), byId(), stampOf(), add(), update() and remove();
// an update or delete carries the stamp of the row as it was shown.
template <typename Row, typename Rows>
class CodingRecord {
public:
    // What the screens do their own way.
    struct Screen {
        QTableWidget *grid = nullptr;
        std::function<QStringList(const Row &)> cells; // a row's grid cells, its id first
        std::function<void()> clearFields;
        std::function<void(const Row &)> showRow;
        std::function<Row()> typed;
        // Warns and puts the focus on the field a row lacks; false then.
        std::function<bool(const Row &)> complete;
        std::function<void()> focusFirst;
    };

    CodingRecord(Session &session, Screen screen) : m_session(session), m_screen(std::move(screen)) {}

    qint64 current() const { return m_current; }
    bool hasRows() const { return !m_list.isEmpty(); }

    // The toolbar's handlers, but for its state changes.
    ui::RecordController::Handlers handlers()
    {
        ui::RecordController::Handlers h;
        h.startNew = [this] {
            m_enteringNew = true;
            m_screen.clearFields();
            m_screen.focusFirst();
        };
        h.startEdit = [this] {
            m_enteringNew = false;
            return m_current != 0;
        };
        h.save = [this] {
            const Row row = m_screen.typed();
            if (!m_screen.complete(row))
                return false;
            Rows rows(m_session);
            if (m_enteringNew)
                m_current = rows.add(row);
            else
                rows.update(m_current, row, m_stamp.value());
            reload();
            fill();
            show(m_current);
            return true;
        };
        h.reload = [this] {
            if (m_enteringNew)
                reload();
            if (m_list.isEmpty()) {
                m_screen.grid->hide();
                m_screen.clearFields();
                return false;
            }
            if (m_enteringNew)
                m_current = m_list.first().id;
            fill();
            show(m_current);
            return true;
        };
        h.remove = [this] {
            Rows(m_session).remove(m_current, m_stamp.value());
            return showFirst();
        };
        // Another workstation changed the row: the list and the row as stored now.
        h.showStored = [this] {
            m_enteringNew = false;
            if (!reload()) {
                m_screen.grid->hide();
                m_screen.clearFields();
                m_current = 0;
                return false;
            }
            if (std::none_of(m_list.cbegin(), m_list.cend(), [this](const Row &r) { return r.id == m_current; }))
                m_current = m_list.first().id;
            fill();
            show(m_current);
            return true;
        };
        return h;
    }

    // Reads the rows and shows the first, or empties the screen when there
    // is none; false then.
    bool showFirst()
    {
        if (!reload()) {
            m_screen.grid->hide();
            m_screen.clearFields();
            m_current = 0;
            return false;
        }
        m_current = m_list.first().id;
        show(m_current);
        fill();
        return true;
    }

    // A click on the grid shows its row, unless a row is being entered.
    void showGridRow(int row, bool entering)
    {
        if (entering || row < 0 || row >= m_list.size())
            return;
        QTableWidget *grid = m_screen.grid;
        // The first cell holds the row's stored id, written by fill() into a read-only cell.
        const qint64 id = grid->item(row, 0) ? grid->item(row, 0)->text().toLongLong() : 0;
        for (const Row &r : m_list) {
            if (r.id == id) {
                m_current = id;
                show(id);
                return;
            }
        }
    }

private:
    // The row as stored now, stamped first: its save checks it against this.
    void show(qint64 id)
    {
        const Rows rows(m_session);
        m_stamp = rows.stampOf(id);
        if (const auto row = rows.byId(id))
            m_screen.showRow(*row);
    }

    bool reload()
    {
        m_list = Rows(m_session).all();
        return !m_list.isEmpty();
    }

    void fill()
    {
        QTableWidget *grid = m_screen.grid;
        {
            const QSignalBlocker block(grid);
            grid->setRowCount(int(m_list.size()));
            for (int r = 0; r < m_list.size(); ++r) {
                const QStringList cells = m_screen.cells(m_list[r]);
                for (int col = 0; col < cells.size(); ++col)
                    grid->setItem(r, col, ui::readOnlyCell(cells[col]));
            }
            // The row on show is the list's current row.
            const auto shown = std::find_if(m_list.cbegin(), m_list.cend(), [this](const Row &r) { return r.id == m_current; });
            ui::highlightRow(grid, shown == m_list.cend() ? -1 : int(shown - m_list.cbegin()));
        }
        ui::widenColumns(grid);
        grid->show();
    }

    Session &m_session;
    Screen m_screen;
    QVector<Row> m_list;
    qint64 m_current = 0;
    std::optional<db::Loaded> m_stamp; // the row on show as read
    bool m_enteringNew = false;
};

} // namespace tarvelo::cash
