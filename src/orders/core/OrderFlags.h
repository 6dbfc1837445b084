#pragma once
// The order row's flags and numbers that other areas change on saved orders:
// the renumbering of a day, the cash-box closing that makes orders final and
// the settlement of a customer's unpaid orders on his account. Each runs
// inside the caller's transaction, which holds the lock of the order table.
#include "common/db/Database.h"

#include <QString>
#include <QVector>

namespace tarvelo::orders {

// Gives the invoice a new printed number.
void renumberInvoice(const db::Database &main, qint64 invoiceId, qint64 number);

// Makes the orders `invoiceIds` final (Ghatee), their state `finalText`; an
// order already final is left as it is.
void markFinal(const db::Database &main, const QVector<qint64> &invoiceIds, const QString &finalText);

// Settles an order of `customerCode` not paid at all: what it owed counts as
// received. False when the order is not his or was paid meanwhile. Where the
// order screens judge a credit customer's orders by his credit, refused in
// Persian when it owes more than his credit left.
bool settleUnpaidOnAccount(const db::Database &main, qint64 invoiceId, qint64 customerCode);

} // namespace tarvelo::orders
