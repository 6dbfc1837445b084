#pragma once
// Closing the cash box: choosing the orders to make final, then making them
// final in one run with, on request, the warehouse consumption document of
// the dishes they sold.
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

enum class ClosingSort { DateNumber, Date, Number, CashBox, ServePlace };

// The closing tab's filter fields as the user left them.
struct ClosingFilter {
    QString dateFrom, dateTo;
    QString numberFrom, numberTo; // invoice numbers, both or neither
    QString cashBoxName;
    QString servePlace;           // MahalServ as stored
    bool showFinal = false;
    bool showTemporary = true;
    QString customerCode;
    ClosingSort sort = ClosingSort::DateNumber;
};

// Which filter box a refusal concerns, so the screen can put the focus there.
enum class ClosingBox { DateFrom, DateTo, NumberFrom, Customer };
struct ClosingRefusal {
    QString text;
    ClosingBox box;
};

// What the closing makes final: the listed orders in their order.
struct ClosingList {
    QVector<QSqlRecord> orders;     // all columns of the order headers
    QVector<db::Loaded> versions; // each order's, every column, as the list read it
    QVector<qint64> ids() const;
};

// The consumption document's inputs as the tab shows them.
struct ConsumptionRequest {
    QString warehouseName;
    QString agentCode; // as typed
    QString agentName; // as shown
    // The box's lookup found no party for this code: it is no agent to store.
    bool agentNotFound = false;
};

struct ClosingResult {
    int finalised = 0;                   // orders made final by this run
    std::optional<qint64> documentNumber; // the consumption document's number
    QStringList unknownGoods;             // messages for goods the warehouse lacks
};

class CashBoxClosing {
public:
    // Its reads need the sales right's view level, each write its own right.
    explicit CashBoxClosing(const Session &session);

    // The first check of the filter button that fails, or nothing.
    static std::optional<ClosingRefusal> check(const ClosingFilter &filter);
    // The orders the filter selects (every fiscal year), in its sort order.
    // A cash-box name no cash box carries is refused.
    ClosingList list(const ClosingFilter &filter) const;
    // The invoice numbers of the range's temporary orders, duplicates kept,
    // for the number lists.
    QStringList temporaryNumbers(const ClosingFilter &filter) const;

    // Makes the listed orders final in one transaction: the orders of
    // `listed` that are still temporary when the run starts (re-read inside it),
    // so a second run never counts an order twice. With a request, the
    // consumption document of their dishes is written first, dated
    // `endDate`, taking only the stock there is on that date (and, with the
    // stock rule on, leaving no later day below zero); every check that can
    // refuse runs before the first write.
    // Lowers each customer's allotted credit by what the orders left owing.
    // Only what the list showed is made final: an order of `listed` another
    // workstation changed or deleted since the list was filled refuses the
    // whole run, naming the orders, and nothing is written.
    ClosingResult finalise(const ClosingList &listed, const QString &endDate,
                           const std::optional<ConsumptionRequest> &consumption) const;

    // The temporary orders of the date range that still owe (of one
    // customer when a code is given; any year), and what they owe: what the
    // settle button asks about. Final orders belong to a closed cash box.
    struct OpenOrders {
        QVector<qint64> ids;
        QVector<double> owedEach; // what each of `ids` owed when read
        QVector<qint64> numbers;  // each one's invoice number, as the refusal names it
        double owed = 0;
    };
    OpenOrders openOrders(const QString &dateFrom, const QString &dateTo, const QString &customerCode) const;
    // Settles in cash, through the order core and in one transaction, the
    // orders of `asked`: each order's remainder is added to what it had
    // received. What the question named is what is booked: when, under the
    // lock, an order of `asked` is no longer open or owes another amount
    // (another till added a dish, took a payment or settled it), nothing is
    // settled and the refusal names those invoices. Returns how many orders
    // were settled.
    int settleOpen(const OpenOrders &asked) const;

    // The agent typed in the agent box: the active party's shown name.
    std::optional<QString> agentName(const QString &code) const;
    // The agent's code as its box and the run read it: digits, at most what
    // the consumption document's columns keep of it.
    static reader::CodeReading readAgentCode(const QString &code);
    static qint64 largestAgentCode();
    // True when a warehouse carries the name.
    bool warehouseExists(const QString &name) const;
    QStringList warehouseNames() const;

private:
    const Session &m_session;
};

} // namespace tarvelo::sales
