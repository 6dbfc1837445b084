/*
 * Changes the numbers and flags of saved orders by updating Res_tblSefaresh directly through the
 * database object the caller passes in. Marking final and settling carry their condition in the
 * WHERE clause, so a row that no longer meets it stays untouched.
 */
#include "orders/core/OrderFlags.h"
#include "orders/core/CustomerLookup.h"

#include <QStringList>

namespace tarvelo::orders {

void renumberInvoice(const db::Database &main, qint64 invoiceId, qint64 number)
{
    main.exec(QStringLiteral("UPDATE Res_tblSefaresh SET NumberSefaresh = ? WHERE IdSefaresh = ?"), {number, invoiceId});
}

void markFinal(const db::Database &main, const QVector<qint64> &invoiceIds, const QString &finalText)
{
    if (invoiceIds.isEmpty())
        return;
    // COALESCE makes a null Ghatee count as not final; a row already at 1 keeps the TypeSabt it
    // has.
    main.exec(QStringLiteral("UPDATE Res_tblSefaresh SET Ghatee = 1, TypeSabt = ? WHERE COALESCE(Ghatee, 0) = 0 AND IdSefaresh IN ")
                  + db::wholeNumbersList(invoiceIds),
              {finalText});
}

bool settleUnpaidOnAccount(const db::Database &main, qint64 invoiceId, qint64 customerCode)
{
    // The switch as stored: the account screen keeps no order settings.
    const auto settings = main.row(QStringLiteral("SELECT chk16 FROM Res_tblSetSoft"));
    const bool creditControl = settings && settings->value(0).toInt() != 0;
    // The debt is read before the update below, which sets CurBaghi to 0 and would leave nothing
    // to judge.
    if (const auto owed = main.row(QStringLiteral("SELECT CurBaghi FROM Res_tblSefaresh WHERE IdSefaresh = ? AND CodeMoshtari = ? "
                                                  "AND CurDaryafti = 0"),
                                   {invoiceId, customerCode}))
        CustomerLookup::refuseBeyondCredit(main, creditControl, invoiceId, owed->value(0).toDouble());
    // The right-hand sides see the old row: 0 received and 500 owed become 500 and 0.
    return main.execAffected(QStringLiteral("UPDATE Res_tblSefaresh SET CurDaryafti = CurBaghi, CurBaghi = 0, ChkTasvieh = 1 "
                                            "WHERE IdSefaresh = ? AND CodeMoshtari = ? AND CurDaryafti = 0"),
                             {invoiceId, customerCode})
           > 0;
}

} // namespace tarvelo::orders
