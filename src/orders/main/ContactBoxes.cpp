#include "orders/main/ContactBoxes.h"

#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Screens.h"

#include <QLineEdit>
#include <QSqlRecord>

namespace tarvelo::orders {

namespace {

const QString kMobile = QStringLiteral("txtMobile");
const QString kSecondName = QStringLiteral("txtNameTwo");

QString textOf(const QSqlRecord &row, const QString &column)
{
    // A null column is shown empty, never as what the previous invoice left.
    const int i = row.indexOf(column);
    return i < 0 || row.isNull(i) ? QString() : row.value(i).toString();
}

} // namespace

void ContactBoxes::create(QWidget *frame)
{
    m_mobile = ui::namedLineEdit(frame, kMobile);
    ui::wordsBox(m_mobile, 255);
    // A whole mobile number reads in it however narrow the header grows.
    ui::keepFigureWhole(m_mobile, QString::fromUtf16(ui::kWidestMobile));
    m_secondName = ui::namedLineEdit(frame, kSecondName);
    ui::wordsBox(m_secondName, 255);
}

void ContactBoxes::writeInto(OrderHeader &header) const
{
    header.table.clear();
    header.persons = 0;
    header.extraColumns.insert(kMobile, m_mobile->text());
    header.extraColumns.insert(kSecondName, m_secondName->text());
}

void ContactBoxes::showCustomer(const FoundCustomer &customer)
{
    m_mobile->setText(customer.mobile);
}

void ContactBoxes::showInvoice(const StoredOrder &order)
{
    m_mobile->setText(textOf(order.row, kMobile));
    m_secondName->setText(textOf(order.row, kSecondName));
}

void ContactBoxes::clear()
{
    // The base form clears the order while it is still being built.
    if (m_mobile)
        m_mobile->clear();
    if (m_secondName)
        m_secondName->clear();
}

} // namespace tarvelo::orders
