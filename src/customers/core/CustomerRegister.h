#pragma once
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/TextMatch.h"
#include "common/session/AccessLevels.h"

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace tarvelo::customers {

// The two builds of the register: the main program's, on the restaurant
// database, and the caller-ID console's, on its own database (no orders, no
// card, PIN, interests or book-account columns; it writes the organisation code).
enum class RegisterKind { Restaurant, Console };

// A searchable column: the item text of a search combo and the column it matches.
struct SearchItem {
    QString caption;
    QString column;
    QString order; // the picker's order for this item
};

// The register search's items, the sort items and the picker's items, in list order.
const QVector<SearchItem> &registerSearchItems();
const QVector<SearchItem> &registerSortItems();
const QVector<SearchItem> &pickerSearchItems();

// The boxes whose change shows the duplicate hints.
enum class HintBox { Number, FirstName, LastName, Tel };

struct RegisterSearch {
    QString columnCaption; // item of cmbSearch; none of them: no condition
    QString text;
    QString sortCaption;   // item of cmbSortBase; none of them: no order
    bool inactive = false;
};

// The customer register: lists, searches, numbers and saves customers.
// Searches match what was typed literally (quotes, % and _ included) and
// treat ي/ی and ك/ک as one letter. Writes check the customer feature's
// level when the register is given the user's levels.
class CustomerRegister {
public:
    static constexpr int kFeature = 2;
    static constexpr int kSaveLevel = 4;
    static constexpr int kDeleteLevel = 5;
    // The order screens, whose takeaway form keeps a customer's mobile.
    static constexpr int kOrderFeature = 10;

    // `access`: the user's levels, which every write of the main program's
    // register asks (null: nothing is allowed). The console has no login:
    // its register writes without them.
    CustomerRegister(const db::Database &db, RegisterKind kind = RegisterKind::Restaurant,
                     const AccessLevels *access = nullptr);

    RegisterKind kind() const { return m_kind; }
    // What a figure column (the delivery fee, the allotted credit, the
    // companions) takes, as its box and the save read it.
    static reader::Field figureField(const QString &column);
    // The columns the entry boxes edit (the PIN apart, see save()).
    QStringList editableColumns() const;
    // The columns a register list reads and shows of each customer.
    static QStringList listedColumns();

    // The columns of a customer the lists below give: what a list shows of
    // him and his id. The rest of him is read when he is shown (load).
    static const QStringList &listColumns();
    QVector<QSqlRecord> activeCustomers() const;
    QVector<QSqlRecord> search(const RegisterSearch &search) const;
    // Active customers whose item column contains `text`; an unknown item lists
    // every customer, active or not, unordered.
    QVector<QSqlRecord> pickerSearch(const QString &itemCaption, const QString &text) const;
    // Active and inactive customers whose value of `box` contains `text`.
    QVector<QSqlRecord> duplicateHints(HintBox box, const QString &text) const;
    static QStringList hintColumns(HintBox box);

    std::optional<QSqlRecord> byId(qint64 id) const;
    // Customer `id` as stored now and the version of him a save checks
    // against (stampOf), both from one read: no record when he is gone.
    struct Shown {
        std::optional<QSqlRecord> record;
        db::Loaded loaded;
    };
    Shown load(qint64 id) const;
    std::optional<QSqlRecord> byNumber(double number) const;
    QStringList customerTypes() const;

    // Highest stored number plus one (inactive customers count), 1 when none;
    // refused (UserRefusal) when the highest is the largest the number's
    // column keeps whole, never a neighbour of it.
    double nextNumber() const;
    bool hasOrders(double number) const;

    // Saves a new customer from the typed values by column (texts as typed;
    // number boxes read by their leading number). A non-empty `newPin` is
    // stored as its hash; the PIN is never read back. Refuses an empty number
    // or last name, a number another customer has, and a number that money
    // rows still name (a deleted customer's orders, credit, entries or
    // receipts would become the new one's). Returns the customer's id.
    qint64 insert(const QVariantMap &values, const QString &newPin = {}) const;
    // Saves customer `id` as the screen loaded him (`loaded`, stampOf(id)
    // when it read him): one another workstation (or the cash-box closing's
    // credit) changed or deleted since is refused. Refused as insert is, and
    // a new number while money rows name the old one.
    void update(qint64 id, const db::Loaded &loaded, const QVariantMap &values, const QString &newPin = {}) const;
    // The mobile of customer `number` as an order screen took it down
    // ("09…" digits), the customer as the screen's lookup read him (`shown`,
    // his versioned row): one another workstation changed or deleted since is
    // refused. Returns his version as the write leaves him, which the screen
    // shows from then on.
    db::Loaded storeMobile(qint64 number, const QString &mobile, const db::Loaded &shown) const;
    // Deletes a customer that has neither orders nor credit rows, with his
    // nil year-end carry-over rows; refused as update is.
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The version of what the register writes of customer `id`, taken before a screen reads him.
    db::Loaded stampOf(qint64 id) const;
    // Why number `number` must stay with its customer (orders, credit,
    // open entries, receipts name it): the delete's refusal; nullopt when nothing does.
    std::optional<QString> moneyNaming(qint64 number) const;

    // The subscription number a typed box holds; nullopt when it holds none
    // or one its column does not keep whole.
    static std::optional<double> numberOf(const QString &typed);
    // The same read with its refusal, naming the number's box: above the
    // fifteen digits a double keeps whole it is refused, never stored as a
    // neighbour (12345678901234567 is no ...568).
    static reader::CodeReading readNumber(const QString &typed);
    // The largest number the register keeps.
    static qint64 largestNumber();

private:
    // Leave for a write of `right`: the user's levels, or the console's open write.
    Grant grant(const WriteRight &right) const;
    // The credit tables, in the order every credit writer takes them.
    void lockCredit() const;
    // Inside the write: refuses when customer `id` is no longer as `loaded`.
    void refuseIfChangedSince(qint64 id, const db::Loaded &loaded) const;
    // The typed values as the columns store them.
    db::ColumnValues columnsOf(const QVariantMap &values, const QString &newPin) const;
    QVector<QSqlRecord> where(const QString &condition, const QVariantList &params, const QString &order) const;
    // Rows whose `column` holds `text`, as the searches match it.
    db::ContainsSearch contains(const QString &column, const QString &text) const;
    QString orderBy(const QString &column, bool filtered = false) const;

    db::Database m_db;
    RegisterKind m_kind;
    const AccessLevels *m_access;
};

} // namespace tarvelo::customers
