#pragma once
// The goods list's columns, shared by the register's entry and report tabs.
#include "common/ui/Grid.h"

namespace tarvelo::stock {

const QVector<ui::GridColumn> &goodsColumns();

} // namespace tarvelo::stock
