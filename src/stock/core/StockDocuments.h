#pragma once
#include "common/db/RowStamp.h"

#include <map>
// Warehouse documents and the stock rule. One writer for every caller (the
// warehouse screens, the cash-box closing): a document is a header with its
// lines, the lines copying the header's date, warehouse, party, kind and
// year, numbered per fiscal year and kind.
#include "common/core/Reader.h"
#include "common/db/Database.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::stock {

enum class DocumentKind { Purchase, PurchaseReturn, Consumption, ConsumptionReturn, Waste };

// The yes/no column that marks a document (and each of its lines) of `kind`.
QString kindColumn(DocumentKind kind);

struct DocumentHeader {
    DocumentKind kind = DocumentKind::Consumption;
    int fiscalYear = 0;
    QString date;           // yyyy/mm/dd
    QString warehouseName;  // AnbarName
    qint64 warehouseCode = 0;
    QString partyName;
    qint64 partyCode = 0;
    QString description;
    QString state;          // "موقت" or "قطعي"
    QString user;
    qint64 number = 0;      // a typed number; 0 takes the next of the year and kind
};

// A stored header as the writers re-read it inside their transaction.
struct StoredHeader {
    qint64 id = 0;
    qint64 number = 0;
    int fiscalYear = 0;
    DocumentKind kind = DocumentKind::Consumption;
    bool final = false;
    bool priced = false;
};

struct DocumentLine {
    qint64 goodsCode = 0;
    QString goodsName;
    QString unit;
    double quantity = 0;
    double unitPrice = 0;
    double amount = 0;
    QString description;
};

class StockDocuments {
public:
    // The next number of `kind` in `year`: highest plus one, or 1; refused
    // (UserRefusal) past the largest the number's column holds.
    static qint64 nextNumber(const db::Database &main, int year, DocumentKind kind);
    // The number a new document of the year would take, for a screen to show
    // (the "+" button); refused as nextNumber is.
    static qint64 proposedNumber(const db::Database &main, int year, DocumentKind kind);
    // What the box that gives a document its number takes: a figure of the
    // number's column, so a reader's burst is never a document's number.
    static reader::Field numberField();
    // Writes the header and its lines (Radif 1, 2, ...) under the next
    // number, inside the caller's transaction (required: the number is only
    // unique when read and written under one). Returns the number.
    static qint64 insert(const db::Database &main, const DocumentHeader &header, const QVector<DocumentLine> &lines);
    // The stored document `id` a replace or delete starts from, read once
    // under the writers' lock inside the caller's transaction: refused
    // (UserRefusal) when deleted, changed since `loaded` (the document as the
    // screen read it, stamp()) or made final meanwhile.
    static StoredHeader changeable(const db::Database &main, qint64 id, const db::Loaded &loaded);
    // Replaces the stored document `from` (as changeable() gave it): its
    // header (creator, kind and year kept) and all its lines, renumbered
    // 1, 2, ... Inside the caller's transaction. Returns the number it is
    // stored under.
    static qint64 replace(const db::Database &main, const StoredHeader &from, const DocumentHeader &header,
                          const QVector<DocumentLine> &lines);
    // Deletes the stored document `from` (as changeable() gave it) with its lines.
    static void remove(const db::Database &main, const StoredHeader &from);
    // The version of stored document `id`: its header and its lines, every column.
    static db::Loaded stamp(const db::Database &main, qint64 id);
    // The same version of each document whose header rows (every column,
    // as "SELECT *" reads them) a list read: their lines read at once.
    static std::map<qint64, db::Loaded> stamps(const db::Database &main, const QVector<QSqlRecord> &headers);
    // The stored header `id`, or nullopt when it is gone.
    static std::optional<StoredHeader> stored(const db::Database &main, qint64 id);
    // The lines of a stored document in Radif order.
    static QVector<DocumentLine> lines(const db::Database &main, int year, DocumentKind kind, qint64 number);
};

// The stock of goods items: quantities on purchase lines less those on
// consumption lines; return and waste lines do not move stock. All
// warehouses and states count. `upToDate` keeps lines dated on or before it,
// `fiscalYear` the lines of that year. Codes without lines have 0.
struct StockBounds {
    std::optional<QString> upToDate;
    std::optional<int> fiscalYear;
};
QHash<qint64, double> stockOf(const db::Database &main, const QVector<qint64> &codes, const StockBounds &bounds = {});

// The lowest stock each goods item has on `fromDate` or on any later date
// (the stock rule's count up to each day), so an issue dated `fromDate`
// may take at most that much without leaving any later day below zero.
// `leftOut`, a stored document (its fiscal year, number and kind), is
// counted as if it were not stored: the edit that replaces it.
QHash<qint64, double> lowestStockFrom(const db::Database &main, const QVector<qint64> &codes, const QString &fromDate,
                                      const std::optional<StoredHeader> &leftOut = std::nullopt);

// The average purchase price of goods items up to a date (any year): the
// purchase lines' amounts over their quantities; 0 without purchases, and 0
// when the purchased quantities add up to 0.
QHash<qint64, double> averagePurchasePrice(const db::Database &main, const QVector<qint64> &codes, const QString &upToDate);

} // namespace tarvelo::stock
