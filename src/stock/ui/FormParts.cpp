#include "stock/ui/FormParts.h"
#include "common/ui/Grid.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/StockTexts.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>

namespace tarvelo::stock {

using texts::u;

const QVector<ui::GridColumn> &documentListColumns()
{
    static const QVector<ui::GridColumn> c{{QStringLiteral("cmbAnbarName"), u(u"نام انبار"), 1500},
                                           {QStringLiteral("txtNumberSanad"), u(u"شماره سند"), 900,
                                            [](const QVariant &v) { return QString::number(qint64(v.toDouble())); }},
                                           {QStringLiteral("txtDateSanad"), u(u"تاريخ سند"), 900},
                                           {QStringLiteral("txtAmelSanad"), u(u"نام عامل"), 1500},
                                           {QStringLiteral("txtDescSanad"), u(u"شرح سند"), 3000},
                                           {QStringLiteral("txtTypeSabt"), u(u"وضعيت"), 800}};
    return c;
}

void addLabelled(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field, int span)
{
    grid->addWidget(new QLabel(caption), row, column);
    grid->addWidget(field, row, column + 1, 1, span);
}

QString cellText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *i = grid->item(row, column);
    return i ? i->text() : QString();
}

void addKeyedActions(QToolBar *bar, std::initializer_list<KeyedAction> actions, QObject *context,
                     const std::function<void(const QString &)> &press)
{
    for (const auto &[key, caption] : actions) {
        QAction *a = bar->addAction(caption);
        const QString k = QString::fromLatin1(key);
        a->setObjectName(k);
        QObject::connect(a, &QAction::triggered, context, [press, k] { press(k); });
    }
}

QToolBar *filterToolbar(const char *name, QObject *context, const std::function<void(const QString &)> &press)
{
    auto *bar = ui::named(new QToolBar, name);
    addKeyedActions(bar, {{"Fillter", u(u"فيلتر")}, {"UndoFillter", u(u"حذف فيلتر")}}, context, press);
    return bar;
}

} // namespace tarvelo::stock
