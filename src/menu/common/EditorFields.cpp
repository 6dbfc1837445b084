/*
 * Fills the choice boxes of the menu editors and lays out their labelled rows. Reloaded lists go
 * through two refill helpers, one restoring a choice and one leaving none; their items come from
 * the menu service or from a caller's reload function.
 */
#include "menu/common/EditorFields.h"
#include "common/ui/StoredChoice.h"

#include "common/ui/Guard.h"
#include "menu/core/MenuTexts.h"

#include <QLabel>

#include <QRegularExpression>

namespace tarvelo::menu {

// Six fixed decimals guarantee a point, so the pattern cuts zeros only after it: 100 is written
// 100.000000 and becomes 100, not 1. Anything finer than six decimals is rounded away.
QString numText(double d) { return QString::number(d, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

void LabelledRows::add(const QString &label, QWidget *a, QWidget *b)
{
    grid->addWidget(new QLabel(label, labelParent), row, column);
    grid->addWidget(a, row, column + 1);
    if (b)
        grid->addWidget(b, row, column + 2);
    ++row;
}

void fillShortcutLetters(QComboBox *box)
{
    box->addItem(QString());
    for (char c = 'A'; c <= 'Z'; ++c)
        box->addItem(QString(QChar::fromLatin1(c)));
}

void fillWhereSold(QComboBox *box) { box->addItems({QString(), texts::kHall, texts::kRestaurant, texts::kBoth}); }

void refillKeeping(QComboBox *box, const QStringList &items, const QString &kept)
{
    box->clear();
    box->addItems(items);
    ui::showStored(box, kept);
}

void refillEmpty(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    // Adding to an empty box makes its first item current, so the choice is cleared afterwards.
    box->setCurrentIndex(-1);
}

QStringList redefineList(QComboBox *box, const std::function<void(int)> &showDefinitions, int mode,
                         const std::function<QStringList()> &reload)
{
    // Taken before the refill, which clears the box and its text.
    const QString kept = box->currentText();
    if (showDefinitions)
        showDefinitions(mode);
    const QStringList items = reload();
    refillKeeping(box, items, kept);
    return items;
}

// The pointed-to function must outlive the button, since each click reads it again.
void connectGoodsRegister(QPushButton *button, const std::function<void(int)> *showDefinitions)
{
    QObject::connect(button, &QPushButton::clicked, button, [showDefinitions] {
        ui::guarded(QStringLiteral(" cmdKalaNew_Click "), [showDefinitions] {
            if (*showDefinitions)
                (*showDefinitions)(-1);
        });
    });
}

void loadItemLists(const Session &session, std::initializer_list<QComboBox *> categoryBoxes, QComboBox *printGroups,
                   RecipeLinePanel *line)
{
    MenuService svc(session);
    const QStringList cats = svc.categories();
    for (QComboBox *box : categoryBoxes)
        refillEmpty(box, cats);
    refillEmpty(printGroups, svc.printGroups());
    line->setWarehouses(svc.warehouses());
}

} // namespace tarvelo::menu
