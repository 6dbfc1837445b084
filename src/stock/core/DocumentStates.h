#pragma once
// Making ranges of documents final, taking them back, and pricing them.
#include "stock/core/StockDocuments.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <map>
#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// A range of one year's documents of one kind, by number or by date (both
// ends included), as chosen on the screen.
struct DocumentRange {
    DocumentKind kind = DocumentKind::Purchase;
    QString numberFrom, numberTo;
    QString dateFrom, dateTo;
};

enum class RangeProblem { None, NoRange, BadNumbers, BadDates, Both };
// The range checks in their order (the messages differ per operation).
RangeProblem checkRange(const DocumentRange &range);

// The kind the screens' kind lists name ("خريد", "برگشت به خريد", ...).
std::optional<DocumentKind> kindFromText(const QString &text);

enum class StateView { Temporary, Final, All };
enum class PriceView { NotPriced, Priced, AllFinal };

// The purchase price rules; WeightedAverage is the amounts over the quantities.
enum class PriceRule { Last, Highest, Average, WeightedAverage };
// The settings' rule text, or nullopt for a text that names none.
std::optional<PriceRule> ruleFromText(const QString &text);

// Per goods code, the price of its purchase lines dated up to `upToDate`
// (and of `year` when given) by `rule`; codes without such lines are left
// out. The last price of one date goes to the latest line.
QHash<qint64, double> purchasePrices(const db::Database &main, const QVector<qint64> &codes, PriceRule rule,
                                     const QString &upToDate, std::optional<int> year);

struct PricingResult {
    int documents = 0;     // marked priced
    int pricedLines = 0;
    int unpricedLines = 0; // no purchase before the document: price kept
};

// The documents a list shows, as the read that filled it gave them: the
// header rows of the grid and each document's version (its header and its
// lines), which an action on a range of them carries.
struct ListedDocuments {
    QVector<QSqlRecord> rows;              // every header column, by number
    std::map<qint64, db::Loaded> versions; // by IdSanad
};

class DocumentStates {
public:
    explicit DocumentStates(Session &session) : m_session(session) {}

    ListedDocuments list(DocumentKind kind, StateView view) const;
    ListedDocuments list(DocumentKind kind, PriceView view) const;

    // Each action works on a range of the documents `listed` shows (the
    // temporary ones to finalise, the final ones to take back, the final
    // ones not yet priced to price) and refuses the whole range, naming the
    // documents, when one of them changed or is gone since the list was
    // filled, or when the range holds one of its kind the list did not show.

    // Makes the range's temporary documents final (one transaction); a
    // purchase line without a price refuses the whole range. Returns how many
    // documents changed.
    int finalise(const DocumentRange &range, const ListedDocuments &listed);
    // Takes the range's final documents back; a priced purchase document
    // refuses the whole range; a priced consumption document loses its mark.
    int undoFinal(const DocumentRange &range, const ListedDocuments &listed);
    // Prices the consumption lines of the range's final documents by the
    // year's rule and marks the range's final documents priced. Refused when
    // the year has no rule.
    PricingResult price(const DocumentRange &range, const ListedDocuments &listed);

private:
    // The year's documents of `kind` meeting `condition` (" AND ..."), by number.
    ListedDocuments listWhere(DocumentKind kind, const QString &condition) const;

    Session &m_session;
};

} // namespace tarvelo::stock
