#include "stock/ui/FormParts.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/StockTexts.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>

namespace tarvelo::stock {


const QVector<ui::GridColumn> &documentListColumns()
{
    static const QVector<ui::GridColumn> c{{QStringLiteral("cmbAnbarName"), lit(u"نام انبار"), 1500},
                                           {QStringLiteral("txtNumberSanad"), lit(u"شماره سند"), 900,
                                            [](const QVariant &v) { return QString::number(qint64(v.toDouble())); }},
                                           {QStringLiteral("txtDateSanad"), lit(u"تاريخ سند"), 900},
                                           {QStringLiteral("txtAmelSanad"), lit(u"نام عامل"), 1500},
                                           {QStringLiteral("txtDescSanad"), lit(u"شرح سند"), 3000},
                                           {QStringLiteral("txtTypeSabt"), lit(u"وضعيت"), 800}};
    return c;
}

void addLabelled(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field, int span)
{
    grid->addWidget(new QLabel(caption), row, column);
    grid->addWidget(field, row, column + 1, 1, span);
}

const db::Loaded &shownDocumentVersion(const std::optional<db::Loaded> &shown)
{
    return db::shownVersion(shown, texts::documentGone());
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
    addKeyedActions(bar, {{"Fillter", lit(u"فيلتر")}, {"UndoFillter", lit(u"حذف فيلتر")}}, context, press);
    return bar;
}

} // namespace tarvelo::stock
