#include "orders/core/HandheldOrder.h"

#include "common/core/AppError.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"

namespace tarvelo::orders {

namespace {

// The main form's pricing, without the questions only a cashier can answer
// (once a day, credit): the order is the default customer's, in the hall.
ScreenPolicy handheldPolicy()
{
    ScreenPolicy p = ScreenPolicy::mainForm();
    p.newOrder = OpenWrite::HandheldOrders;
    p.onceADayCard = OnceADayCard::Off;
    p.creditAtSave = CreditAtSave::NotChecked;
    return p;
}

} // namespace

qint64 storeHandheldOrder(const Session &session, const QString &table, const HandheldLines &lines)
{
    const QString inHall = QString::fromUtf16(u"حضوري - سالن");
    OrderRecord record;
    OrderHeader &h = record.header;
    h.date = session.workingDate;
    h.subscriptionCode = QStringLiteral("1");
    h.customerName = inHall;
    h.servingPlace = inHall;
    h.table = table;
    QVector<qint32> codes;
    for (const auto &line : lines)
        codes << qint32(line.first);
    // The name as the menu has it; the price is the store's to give.
    const MenuSnapshot menu = MenuLookup(session.main()).currentRows(codes);
    for (const auto &[code, quantity] : lines) {
        const MenuItemRow *item = code == qint32(code) ? menu.find(qint32(code)) : nullptr;
        if (!item)
            throw UserRefusal(texts::kInvoiceLinesNotFound);
        OrderLine line;
        line.code = item->code;
        line.name = item->name;
        line.quantity = quantity;
        record.lines << line;
    }
    record.typed = TypedEntry{};
    const OrderStore store(session, handheldPolicy());
    return store.insert(record, false).id;
}

} // namespace tarvelo::orders
