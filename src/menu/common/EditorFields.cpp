#include "menu/common/EditorFields.h"

#include "menu/core/MenuTexts.h"

namespace tarvelo::menu {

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
    box->setCurrentIndex(box->findText(kept));
}

void refillEmpty(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
}

} // namespace tarvelo::menu
