#include "orders/main/ItemCodeEntry.h"

#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tarvelo::orders {

ItemCodeEntry::ItemCodeEntry(Session &session, MenuLookup &menu, QObject *boxWatcher, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_menu(menu)
{
    auto *entry = new QHBoxLayout(this);
    entry->setContentsMargins(0, 0, 0, 0);
    txtCode = ui::namedLineEdit(this, QStringLiteral("txtCode"));
    // A dish's code, or with barcodes on the barcode stored with the dish,
    // which may hold letters.
    if (session.settings.flag(QStringLiteral("chk14")))
        ui::wordsBox(txtCode, 255);
    else
        ui::columnCodeBox(txtCode, db::Role::Main, QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza"), texts::kItemCodeBox);
    txtCode->installEventFilter(boxWatcher);
    txtName = ui::namedLineEdit(this, QStringLiteral("txtName"));
    txtName->setReadOnly(true);
    ui::wordsBox(txtName, 255);
    txtTedad = ui::namedLineEdit(this, QStringLiteral("txtTedad"));
    {
        // The shared reader: a letter is refused with a sign, not taken.
        reader::Field quantity = lineQuantityField(texts::kHeadQuantity);
        quantity.required = false;
        ui::quantityBox(txtTedad, quantity);
    }
    txtTedad->installEventFilter(boxWatcher);
    entry->addWidget(txtCode);
    entry->addWidget(txtName, 3);
    entry->addWidget(txtTedad);
}

void ItemCodeEntry::itemPicked(const QString &code, const QString &name)
{
    txtCode->setText(code);
    txtName->setText(name);
    txtTedad->setFocus();
}

void ItemCodeEntry::codeEntered()
{
    if (txtCode->text().isEmpty())
        return;
    const bool barcode = m_session.settings.flag(QStringLiteral("chk14"));
    const MenuItemRow *item = nullptr;
    if (barcode)
        item = m_menu.byCodeOrBarcode(txtCode->text());
    else if (const auto code = itemCode(txtCode->text()))
        item = m_menu.visibleItem(*code);
    if (!item) {
        ui::Messages::info(texts::kWrongCode);
        txtName->clear();
        txtCode->setFocus();
        txtCode->selectAll();
        return;
    }
    txtCode->setText(QString::number(item->code));
    txtName->setText(item->name);
    if (barcode) {
        txtTedad->setText(QStringLiteral("1"));
        quantityEntered(true);
    } else {
        txtTedad->setFocus();
        txtTedad->selectAll();
    }
}

void ItemCodeEntry::quantityEntered(bool scanned)
{
    if (txtCode->text().isEmpty()) {
        txtCode->setFocus();
        return;
    }
    // Refused before the item is added: the order stays as it was. Nothing,
    // 0 or below is no quantity; any other text the reader refuses is
    // refused naming the box.
    if (isNoQuantity(txtTedad->text())) {
        ui::Messages::warning(texts::kWrongQuantity);
        return;
    }
    const reader::Reading typed = typedQuantity(txtTedad->text(), texts::kHeadQuantity);
    if (!typed.ok()) {
        ui::Messages::refuse(typed.refusal);
        txtTedad->setFocus();
        txtTedad->selectAll();
        return;
    }
    const double quantity = typed.value;
    const auto code = itemCode(txtCode->text());
    if (!code || !m_menu.visibleItem(*code)) {
        ui::Messages::info(texts::kWrongCode);
        txtCode->setFocus();
        txtCode->selectAll();
        return;
    }
    if (!addItem || !addItem(*code))
        return;
    // The typed quantity becomes the line's quantity, as the number it reads;
    // a scan adds its one unit (a quantity typed after the name search counts).
    if (!scanned && setLineQuantity)
        setLineQuantity(quantity);
    txtCode->clear();
    txtName->clear();
    txtTedad->clear();
    txtCode->setFocus();
}

} // namespace tarvelo::orders
