#pragma once
// The orders the drivers of the order and sales writes arrange: the walk's
// dish as a screen hands it to the order store, stored at full rights.
#include "cash/core/Texts.h"
#include "main/tests/rights/RightsWalk.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"

namespace tarvelo::tests::rights {

// `quantity` of the walk's dish (850,000 rials), for `customer`.
inline orders::OrderRecord dishOrder(double quantity, const QString &customer = QStringLiteral("0"))
{
    orders::OrderRecord r;
    r.header.date = QStringLiteral("1403/01/01");
    r.header.subscriptionCode = customer;
    r.header.customerName = orders::texts::kNoSubscription;
    r.lines = {orders::OrderLine{1, QStringLiteral("چلوکباب"), quantity, 850000, quantity * 850000, QString(), 1}};
    r.amounts.linesTotal = quantity * 850000;
    r.amounts.payable = quantity * 850000;
    return r;
}

inline qint64 storedOrder(Desk &d, bool settled = false, const QString &customer = QStringLiteral("0"))
{
    return orders::OrderStore(d.session()).insert(dishOrder(1, customer), settled).id;
}

// The invoice as a screen loads it to show it.
inline orders::StoredOrder loadedOrder(Desk &d, qint64 id) { return *orders::OrderStore(d.session()).load(id); }

// The invoice's version as the invoice lists (the manager's, the order
// form's tab) read it on its row.
inline db::Loaded listedInvoiceVersion(Desk &d, qint64 id)
{
    return *orders::InvoiceList::listedRow(*d.ownMain().row(orders::InvoiceList::stampedRead(), {id})).version();
}

inline constexpr qint64 kCourierCode = 11;
inline const QString kCourierName = QStringLiteral("احمدي");

// A courier of the personnel register.
inline void addCourier(Desk &d)
{
    d.ownMain().insert(QStringLiteral("Res_tblPersonel"), {{QStringLiteral("CodePer"), kCourierCode},
                                                           {QStringLiteral("FirstNamePer"), QStringLiteral("محمد")},
                                                           {QStringLiteral("LastNamePer"), kCourierName},
                                                           {QStringLiteral("Semat"), cash::txt::kSematCourier},
                                                           {QStringLiteral("TelPer"), QStringLiteral("B11")},
                                                           {QStringLiteral("IsRakesd"), 0}});
}

} // namespace tarvelo::tests::rights
