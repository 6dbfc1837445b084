/*
 * Guards the money actions on one stored invoice and leaves the booking itself to
 * orders::Settlement. Settling, undoing and card payment share one path: take the grant, open a
 * transaction, test the stored remainder, compare the row with the version the list read, then
 * call Settlement with the money shown. A split payment takes two calls, checkSplit before the
 * parts are entered and closeSplit afterwards. The object holds only a reference to the session,
 * which must outlive it, and reads the database afresh on each call.
 */
#include "sales/core/InvoiceManager.h"

#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"
#include "sales/core/SalesTexts.h"

#include <QSqlRecord>

namespace tarvelo::sales {

namespace {

// Settling, undoing and the card receipt: the order forms' settlement level.
const WriteRight kManagerSettleRight{"sales.InvoiceManager.settle", orders::kSettlementFeature, orders::kSettleLevel,
                                     orders::texts::kNoSettleRight};
const WriteRight kManagerUnsettleRight{"sales.InvoiceManager.unsettle", orders::kSettlementFeature, orders::kSettleLevel,
                                       orders::texts::kNoSettleRight};
const WriteRight kManagerCardRight{"sales.InvoiceManager.payByCard", orders::kSettlementFeature, orders::kSettleLevel,
                                   orders::texts::kNoSettleRight};

} // namespace

ManagerChoices InvoiceManager::choices() const
{
    const db::Database &main = m_session.main();
    ManagerChoices c;
    for (const QSqlRecord &r : main.rows(lit(u"SELECT NamePoz FROM Res_tblPoz ORDER BY IDPoz")))
        c.terminals << r.value(0).toString();
    // A column cannot be bound as a parameter, so the sort expression is put into the text. It
    // comes from persianOrder because plain character order puts letters such as پ and گ after the
    // rest of the alphabet.
    for (const QSqlRecord &r : main.rows(lit(u"SELECT DescMiz FROM Res_tblMiz ORDER BY %1").arg(main.persianOrder(lit(u"DescMiz")))))
        c.tables << r.value(0).toString();
    c.couriers = orders::CourierAssignment(m_session).couriers();
    return c;
}

orders::InvoiceMoney InvoiceManager::stored(qint64 invoiceId, bool toReceive) const
{
    // Zero or less is no stored key, the state of a screen with no invoice picked, and gets its
    // own message instead of "not found".
    if (invoiceId <= 0)
        throw UserRefusal(orders::texts::kNothingToSettle);
    // A final invoice may still receive what it owes; what it received stays.
    return orders::moneyForWrite(m_session.main(), invoiceId, orders::texts::kInvoiceNotFound, toReceive);
}

void InvoiceManager::refuseIfChangedSinceListed(qint64 invoiceId, const db::Loaded &listed) const
{
    orders::InvoiceList::refuseIfChangedSinceListed(m_session.main(), invoiceId, listed);
}

orders::InvoiceMoney InvoiceManager::settle(qint64 invoiceId, const orders::InvoiceMoney &shown, const db::Loaded &listed) const
{
    // Taken before the transaction, so a user without the right is refused before any invoice is
    // read.
    const Grant grant = m_session.access.grant(kManagerSettleRight);
    return db::inTransaction(m_session.main(), grant, [&] {
        // Tested before the version: an invoice another till has settled meanwhile is reported as
        // settled, not merely as changed.
        if (stored(invoiceId, true).remaining <= 0)
            throw UserRefusal(txt::kVfAlreadySettled);
        refuseIfChangedSinceListed(invoiceId, listed);
        return orders::Settlement(m_session).settle(invoiceId, shown);
    });
}

orders::InvoiceMoney InvoiceManager::unsettle(qint64 invoiceId, const orders::InvoiceMoney &shown, const db::Loaded &listed) const
{
    const Grant grant = m_session.access.grant(kManagerUnsettleRight);
    return db::inTransaction(m_session.main(), grant, [&] {
        // The mirror of settle's test: with 120 remaining only settle passes, with 0 only
        // unsettle. The stored money is read without toReceive, because undoing takes money back.
        if (stored(invoiceId).remaining > 0)
            throw UserRefusal(txt::kVfNotSettled);
        refuseIfChangedSinceListed(invoiceId, listed);
        return orders::Settlement(m_session).unsettle(invoiceId, shown);
    });
}

orders::InvoiceMoney InvoiceManager::payByCard(qint64 invoiceId, const QString &terminal, const orders::InvoiceMoney &shown,
                                               const db::Loaded &listed) const
{
    const Grant grant = m_session.access.grant(kManagerCardRight);
    // Trimming serves this test only; the name goes on to Settlement exactly as given.
    if (terminal.trimmed().isEmpty())
        throw UserRefusal(orders::texts::kPickTerminal);
    return db::inTransaction(m_session.main(), grant, [&] {
        if (stored(invoiceId, true).remaining <= 0)
            throw UserRefusal(txt::kVfAlreadySettled);
        refuseIfChangedSinceListed(invoiceId, listed);
        return orders::Settlement(m_session).payByCard(invoiceId, terminal, shown);
    });
}

// Makes the same tests as the paying actions but writes nothing, so it needs neither grant nor
// transaction and asks Settlement for the right directly.
void InvoiceManager::checkSplit(qint64 invoiceId, const orders::InvoiceMoney &shown, const db::Loaded &listed) const
{
    const orders::Settlement settlement(m_session);
    settlement.checkRight();
    if (stored(invoiceId, true).remaining <= 0)
        throw UserRefusal(txt::kVfAlreadySettled);
    refuseIfChangedSinceListed(invoiceId, listed);
    settlement.checkUnchanged(invoiceId, shown);
}

orders::InvoiceMoney InvoiceManager::closeSplit(qint64 invoiceId, const QString &terminal) const
{
    return orders::Settlement(m_session).closeSplit(invoiceId, terminal);
}

std::optional<CustomerFlags> InvoiceManager::customerFlags(qint64 customerCode) const
{
    // The lookup takes the code as a double, which holds whole numbers exactly up to 2^53, about
    // 9.0e15.
    const auto c = customers::customerByCode(m_session.main(), double(customerCode));
    if (!c)
        return std::nullopt;
    return CustomerFlags{c->onAccount, c->contractPrices};
}

QVector<orders::OrderLine> InvoiceManager::lines(qint64 invoiceId) const
{
    const auto order = orders::OrderStore(m_session).load(invoiceId);
    // An invoice that no longer exists gives an empty list, just like one without lines.
    return order ? order->record.lines : QVector<orders::OrderLine>{};
}

} // namespace tarvelo::sales
