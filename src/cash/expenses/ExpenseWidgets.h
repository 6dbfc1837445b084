#pragma once
#include "common/ui/Grid.h"

#include <QStringList>
#include <QVector>

class QComboBox;
class QWidget;

namespace tarvelo::cash {

// A named list box offering `items`, with nothing chosen yet.
QComboBox *expenseListBox(QWidget *parent, const char *name, const QStringList &items = {});

// The expense grid's columns, shared by the entry and report tabs so both
// show a stored expense the same way.
const QVector<ui::GridColumn> &expenseGridColumns();

} // namespace tarvelo::cash
