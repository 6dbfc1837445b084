#include "cash/expenses/ExpenseWidgets.h"
#include "cash/core/Amounts.h"
#include "cash/core/ExpenseTexts.h"
#include "common/ui/NamedWidgets.h"

#include <QComboBox>

namespace tarvelo::cash {

namespace {
QString s(const char16_t *text) { return QString::fromUtf16(text); }
} // namespace

QComboBox *expenseListBox(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = ui::named(new QComboBox(parent), name);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

const QVector<ui::GridColumn> &expenseGridColumns()
{
    namespace txt = expensetxt;
    static const QVector<ui::GridColumn> columns{
        {s(u"IdHazineh"), QString(), 0},
        {s(u"txtHazinehDate"), txt::kHdrDate, 900},
        {s(u"txtHazinehCur"), txt::kHdrAmount, 1100, [](const QVariant &v) { return hashComma(v.toDouble()); }},
        {s(u"txtHazinehDesc"), txt::kHdrDesc, 3000},
        {s(u"cmbTypePardakht"), txt::kLblPayKind, 1000},
        {s(u"txtDateAlarm"), txt::kHdrAlarm, 900},
    };
    return columns;
}

} // namespace tarvelo::cash
