/*
 * Builds an expense list box with nothing selected and the column table of the expense grid, kept
 * as one constant.
 */
#include "cash/expenses/ExpenseWidgets.h"
#include "cash/core/Amounts.h"
#include "cash/core/ExpenseTexts.h"
#include "common/text/Literal.h"
#include "common/ui/NamedWidgets.h"

#include <QComboBox>

namespace tarvelo::cash {


QComboBox *expenseListBox(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = ui::named(new QComboBox(parent), name);
    c->addItems(items);
    // Adding items to an empty box selects the first one, so the index is cleared after
    // addItems(), not before.
    c->setCurrentIndex(-1);
    return c;
}

const QVector<ui::GridColumn> &expenseGridColumns()
{
    namespace txt = expensetxt;
    // Built at the first call; the returned reference stays valid until the program ends.
    static const QVector<ui::GridColumn> columns{
        {lit(u"IdHazineh"), QString(), 0},
        {lit(u"txtHazinehDate"), txt::kHdrDate, 900},
        {lit(u"txtHazinehCur"), txt::kHdrAmount, 1100, [](const QVariant &v) { return hashComma(v.toDouble()); }},
        {lit(u"txtHazinehDesc"), txt::kHdrDesc, 3000},
        {lit(u"cmbTypePardakht"), txt::kLblPayKind, 1000},
        {lit(u"txtDateAlarm"), txt::kHdrAlarm, 900},
    };
    return columns;
}

} // namespace tarvelo::cash
