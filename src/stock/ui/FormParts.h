#pragma once
// Building blocks the warehouse screens share.
#include "common/db/RowStamp.h"

#include <QString>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QGridLayout;
class QObject;
class QTableWidget;
class QToolBar;
class QWidget;

namespace tarvelo::ui {
struct GridColumn;
}

namespace tarvelo::stock {

// A list of one kind's documents: warehouse, number, date, party, description, state.
const QVector<ui::GridColumn> &documentListColumns();

// A caption at `column` of `row` and its field in the next column, the field
// spanning `span` columns.
void addLabelled(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field, int span = 1);

// What a write carries of the record a screen shows: the version it was read
// at; a screen that shows none is told the record is gone.
const db::Loaded &shownDocumentVersion(const std::optional<db::Loaded> &shown);

// The text of a grid cell, empty where the cell has no item.
QString cellText(const QTableWidget *grid, int row, int column);

// Toolbar actions named by the old button keys; each calls `press` with its
// key while `context` lives.
using KeyedAction = std::pair<const char *, QString>;
void addKeyedActions(QToolBar *bar, std::initializer_list<KeyedAction> actions, QObject *context,
                     const std::function<void(const QString &)> &press);

// The report tabs' filter toolbar: "Fillter" applies the filter, "UndoFillter" clears it.
QToolBar *filterToolbar(const char *name, QObject *context, const std::function<void(const QString &)> &press);

} // namespace tarvelo::stock
