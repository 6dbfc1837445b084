#pragma once
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"
// Saving, replacing and deleting warehouse documents for a logged-in user:
// the form's checks in their order, the amounts, the stock rule and the
// rights, over the one writer StockDocuments.
#include "stock/core/StockDocuments.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// One grid row as typed: texts, read with the shared number parser.
struct EntryLine {
    QString code;
    QString name;
    QString unit;
    QString quantity;
    QString unitPrice;
    QString description;
};

struct DocumentEntry {
    DocumentKind kind = DocumentKind::Purchase;
    QString warehouseName;
    qint64 warehouseCode = 0;
    QString partyCode;   // as typed
    QString number;      // as typed; ignored under AutoNumber
    QString date;        // as typed; replaced by the working date under AutoDate
    QString description;
    QVector<EntryLine> lines;
};

// A failed check: the message and where the form puts the focus (a field
// name, or the grid with the 0-based row).
struct EntryProblem {
    QString message;
    QString field;
    int row = -1;
};

// The document list's choice: one kind, one field filtered on (its value
// as typed, or the warehouse name) and the order.
enum class ListFilter { None, Number, Description, Warehouse, Party, Date };
enum class ListSort { Number, Description, Warehouse, Party, Date };
struct DocumentListChoice {
    DocumentKind kind = DocumentKind::Purchase;
    ListFilter filter = ListFilter::None;
    QString value;
    ListSort sort = ListSort::Number;
};

// What a save stored: the header's identity and the number it is stored under.
struct SavedDocument {
    qint64 id = 0;
    qint64 number = 0;
};

class DocumentService {
public:
    explicit DocumentService(Session &session) : m_session(session) {}

    // The features that guard the documents: a purchase's, and the
    // consumption feature for every other kind.
    static constexpr int kPurchaseFeature = 13;
    static constexpr int kConsumptionFeature = 14;
    // The feature that guards documents of `kind`.
    static int feature(DocumentKind kind);
    // What a line's quantity and unit price cells take (`row` counted from
    // 1), in the grid and in the save; their product, the line's amount,
    // takes at most the largest total.
    static reader::Field quantityField(int row);
    static reader::Field unitPriceField(int row);
    static reader::Field amountField(int row);

    // The checks of a save without writing; nullopt when it may be written.
    // `editedId` names the stored document being replaced, whose own lines
    // are already in the stock.
    std::optional<EntryProblem> check(const DocumentEntry &entry, qint64 editedId = 0) const;
    // The lines as they are stored: empty last row dropped, quantity as
    // typed (check() refuses one finer than its kind takes), amount quantity
    // × price to whole rials (half to even).
    static QVector<DocumentLine> storedLines(const QVector<EntryLine> &lines);

    // Saves a new document; returns its number. Refuses (UserRefusal) a user
    // below level 4 and any failed check.
    qint64 save(const DocumentEntry &entry);
    // Replaces the stored document `id` as the screen loaded it (stampOf):
    // not when final or deleted meanwhile, nor when changed since.
    qint64 replace(qint64 id, const DocumentEntry &entry, const db::Loaded &loaded);
    // Saves a new document, or replaces `editedId`, as save and replace do,
    // and hands back the stored header, read in the same transaction, for
    // the screen to show.
    SavedDocument store(const DocumentEntry &entry);
    SavedDocument store(const DocumentEntry &entry, qint64 editedId, const db::Loaded &loaded);
    // Deletes the stored document `id`; needs level 5. Refused as replace is.
    void remove(qint64 id, DocumentKind kind, const db::Loaded &loaded);
    // What a screen keeps of the document it shows, read before it.
    db::Loaded stampOf(qint64 id) const;

    // The year's documents of `kind` in number order (headers only).
    QVector<QSqlRecord> documents(DocumentKind kind) const;
    // The year's documents of one kind that meet the list's filter, in its
    // order: IdSanad first, then the columns the list shows. An empty filter
    // value sets no condition; "contains" takes the typed text literally.
    QVector<QSqlRecord> documentList(const DocumentListChoice &choice) const;
    // The kind of a stored document, or nullopt when it is gone.
    std::optional<DocumentKind> kindOf(qint64 id) const;
    // One stored header with all its columns.
    std::optional<QSqlRecord> document(qint64 id) const;
    // The warehouses (IdAnbar, AnbarName) by name.
    QVector<QSqlRecord> warehouses() const;
    // An active goods item's name and unit by code.
    std::optional<QSqlRecord> activeGoods(qint64 code) const;
    // How the year's accounting numbers its vouchers, or the missing
    // settings' warning (the text to show, and whether it is a warning).
    std::pair<QString, bool> accountingNumbering() const;
    // The stock of one goods item up to a date, as the form shows it.
    double stockAt(qint64 code, const QString &date) const;

private:
    DocumentHeader header(const DocumentEntry &entry) const;
    SavedDocument write(const DocumentEntry &entry, qint64 id, const db::Loaded *loaded);

    Session &m_session;
};

} // namespace tarvelo::stock
