#pragma once
#include "sales/core/SalesFilter.h"
#include "common/db/ReadBeside.h"

#include <QVector>

#include <memory>
#include <optional>

namespace tarvelo::sales {

// One line of the card summary: a terminal (or the meal label an invoice
// settled by card on one terminal carries) and its card money.
struct CardSlot {
    QString name;
    double amount = 0;
};

// The card summary shared by the sales layouts: each invoice the report
// lists counts its card money once, by its split rows when it has any (card
// rows by terminal), else its CurEtebari under its ZamanSefaresh. Invoices
// the report does not list never count. Names from the invoices first, then
// terminals known only from split rows, each in name order; a name whose
// total is 0 takes no slot; at most `maxCards` lines.
QVector<CardSlot> cardSummary(const db::Database &main, const SalesFilter &filter, Clauses clauses, int maxCards = 4);
// The same, read beside the caller on a connection of its own: a layout
// starts it with its rows and takes it when its footer prints.
using CardSummaryRead = std::shared_ptr<db::ReadBeside<QVector<CardSlot>>>;
CardSummaryRead cardSummaryBeside(const db::Database &main, const SalesFilter &filter, Clauses clauses, int maxCards = 4);

// Two columns of an order-grain query splitting each invoice's card money:
// `welfare` (the terminal "رفاهي") and `other` (every other terminal). The
// money is read as the card summary reads it: the invoice's card split rows
// when it has any, else its CurEtebari under the terminal its ZamanSefaresh
// names (a meal label counts as another terminal). Cash split rows never
// count. The parameters are appended to `params`; the order table is o.
QString cardSplitColumns(const QString &welfare, const QString &other, QVariantList &params);

// The cash summary of a report's invoices, as the order record stores the
// money: CurDaryafti is the cash part and CurEtebari the card part, so
// neither is taken off the other.
struct SalesTotals {
    double lines = 0;    // the listed line amounts
    double discount = 0; // CurTakhfif of the listed invoices
    double cash = 0;     // CurDaryafti
    double card = 0;     // CurEtebari
    double deposits = 0; // credit deposits of the fiscal year in the date range
    double remaining = 0; // CurBaghi: what the listed invoices still owe, every charge included
    double expenses = 0;  // expenses paid from the cash box in the date range, where a layout reads them
    double afterDiscount() const { return lines - discount; }
    // The cash the box should hold: cash received and card deposits, less what was paid out of it.
    double inCashBox() const { return cash + deposits - expenses; }
};

// Credit deposits of the fiscal year in the filter's date range (0 without dates).
double depositsOf(const db::Database &main, const SalesFilter &filter);

// The headers' sums are over the invoices the filter lists (each once), the
// line sum over their listed lines. A caller that has already summed those
// same lines (same filter, clauses and grain) passes the sum as `knownLines`
// so a year of lines is not read twice.
SalesTotals salesTotals(const db::Database &main, const SalesFilter &filter, Clauses clauses,
                        std::optional<double> knownLines = std::nullopt);

// A footer's cash and card summaries of the same invoices, as salesTotals and
// cardSummary give them, with one read of the invoices' headers for both;
// that read also gives what the invoices charge besides their lines
// (service, tax, delivery, packaging, other) as stored on them:
// CurTotal - CurSefaresh + CurTakhfif.
struct SalesFooter {
    SalesTotals totals;
    QVector<CardSlot> cards;
    double charges = 0;
};
SalesFooter salesFooter(const db::Database &main, const SalesFilter &filter, Clauses clauses,
                        std::optional<double> knownLines = std::nullopt, int maxCards = 4);

} // namespace tarvelo::sales
