#pragma once
#include "common/db/AppliedRows.h"
#include "hall/core/ContractAmounts.h"
#include "hall/core/StampedLoad.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace tarvelo {
class Session;
namespace db {
class Database;
}
} // namespace tarvelo

namespace tarvelo::hall {

// Banquet-hall contracts are access feature 10: saving (adding included)
// needs more than 3, deleting 5.
constexpr int kContractFeature = 10;

enum ContractStatus { Pending = 1, Performed = 2, Cancelled = 3 };

// A Tal_Qarardad row as values.
struct ContractRecord {
    qint64 id = 0;          // IDQarardad; 0 for a contract not yet stored
    qint64 number = 0;      // NumQar; 0 asks the save for the next number of its kind
    QString signDate;       // DateEmza
    QString runDate;        // DateQar
    QString timeFrom, timeTo;
    QString party;          // TarafQar
    double partyCode = 0;   // R_CodeTaraf
    QString hall;           // NameTalar
    QString menu;           // SelectMenu
    QString ceremonyType;   // NoeMarasem
    QString slotName;       // NameMarasem
    double guests = 0;      // Tedad
    double entrance = 0, menuAmount = 0;
    double servicePercent = 0, serviceCharge = 0, forecastPercent = 0, forecast = 0;
    double customerDiscount = 0, staffDiscount = 0, organisationDiscount = 0;
    double refund = 0, deposit = 0;
    bool chargeVat = false; // a stored percent above 0 (or, before it was kept, a tax above 0)
    // DarsadMaliyat: the VAT percent the stored amounts were priced at, 0
    // when no VAT was charged; none for a contract stored before it was kept.
    std::optional<double> vatPercent;
    // Computed by every save; shown as stored.
    ContractAmountResult amounts;
    double received = 0;   // MablaghDaryafti: the receipts' sum, never typed
    QString remarks;        // DescQar
    QString text;           // MatneQar
    int status = Pending;   // VazeyatQaradad
    bool preContract = false; // chkPishF
    bool amendment = false;   // chkEslahiyeh
    bool posted = false;      // ChkSodorAccSanad
    double voucherNumber = 0; // NumberAccSanad
};

// The report tab's filters of the contract list; an empty value does not filter.
struct ContractFilter {
    QString runFrom, runTo;   // DateQar range
    QString signFrom, signTo; // DateEmza range
    std::optional<double> partyCode; // once a party was picked, even none (0)
    QString hall, menu, ceremonyType, slotName;
    int status = 0;           // 1..3, 0 every status
    int kind = 0;             // 1 pre-contracts, 2 contracts, 0 both
};

// Which entry a refusal of the save is about, so the form can put the focus there.
enum class ContractField { None, SignDate, RunDate, Party, Hall, Menu, Number };

struct ContractCheck {
    ContractField field = ContractField::None;
    QString text;
    explicit operator bool() const { return field != ContractField::None; }
};

// Another pending contract booked on the same hall, date and time slot.
struct SlotClash {
    qint64 id = 0;
    qint64 number = 0;
    QString party;
    bool operator==(const SlotClash &) const = default;
};
// The question put before booking over `clashes`, naming each of them.
QString slotClashQuestion(const QVector<SlotClash> &clashes);

// The settings of the amounts, read from the database as they stand.
struct AmountSettings {
    bool hasOrderSettings = false;
    double vatPercent = 0;
    bool serviceOutsideVat = false;
    bool discountAfterVat = false;
};

class ContractService {
public:
    explicit ContractService(const Session &session);

    // The contract as stored now, with its version for its update and delete.
    std::optional<Stamped<ContractRecord>> load(qint64 id) const;
    QVector<ContractRecord> list(const ContractFilter &filter) const;

    // The first entry a save refuses, with its warning.
    static ContractCheck validate(const ContractRecord &record);

    // Prices `record` as the form shows it: the stored services of the
    // contract (none for a new one) and its receipts. Nothing when the user
    // has no order settings row.
    std::optional<ContractAmountResult> price(const ContractRecord &record) const;

    // Stores a new contract (insert) or the contract as `loaded` (update,
    // refused when its row changed since) in one transaction; the record
    // takes what was stored, its identity included, and the version written
    // is returned. The amounts are recomputed from the stored services and
    // receipts; an empty number takes the next of its kind. When other
    // pending contracts hold the same hall, date and slot, `confirmClash` is
    // asked about them (before the transaction, so no lock waits on the
    // user); false, or no one to ask, stops the save (nothing returned).
    // Inside the transaction the slot is checked again: a clash the user did
    // not confirm refuses the save. A posted contract keeps its priced
    // fields and is not cancelled. Refusals throw UserRefusal.
    using ClashQuestion = std::function<bool(const QVector<SlotClash> &)>;
    std::optional<db::Loaded> insert(ContractRecord &record, const ClashQuestion &confirmClash = {}) const;
    std::optional<db::Loaded> update(ContractRecord &record, const db::Loaded &loaded,
                                     const ClashQuestion &confirmClash = {}) const;
    // The same for a record whose boxes hold what the screen applied from
    // rows it does not edit (`applied`: the package whose prices priced its
    // menu and entrance, as readPackage() read them): one repriced or
    // removed since refuses the save, naming it.
    std::optional<db::Loaded> insert(ContractRecord &record, const QVector<db::AppliedRow> &applied,
                                     const ClashQuestion &confirmClash) const;
    std::optional<db::Loaded> update(ContractRecord &record, const db::Loaded &loaded, const QVector<db::AppliedRow> &applied,
                                     const ClashQuestion &confirmClash) const;

    // Deletes the contract with its services and menu lines, in one
    // transaction; refused while it has receipts or a voucher, or when the
    // row changed since `loaded`.
    void remove(qint64 id, const db::Loaded &loaded) const;

    // The number the number button proposes (not reserved).
    qint64 proposeNumber(bool preContract) const;
    // Pending bookings of a date: TimeAz, TarafQar, NameTalar, chkPishF by TimeAz.
    QVector<QSqlRecord> dayBookings(const QString &date) const;
    // The package's prices by its name.
    std::optional<PackagePrices> packagePrices(const QString &name) const;
    // The same with the version of their read, for the save of a contract
    // priced from them.
    struct PackageRead {
        PackagePrices prices;
        db::AppliedRow applied;
    };
    std::optional<PackageRead> readPackage(const QString &name) const;
    // The party's name as a contract carries it: the customer's first and
    // last name, as the companies and persons register writes a person, so
    // the posting finds the same entry; `picked` when the register has none.
    QString partyName(double customerCode, const QString &picked) const;
    // The user's order settings: whether a new contract charges VAT.
    std::optional<bool> vatByDefault() const;

    // The writers of a contract's lines (services, receipts, menu), inside
    // their open transaction on `db`: the contract as stored, read under
    // the contracts' lock; refused when it is gone, when it changed since
    // the screen showed it (`shown`, its version), or posted when
    // `forPricing`.
    static ContractRecord lockAsShown(const db::Database &db, qint64 id, const db::Loaded &shown, bool forPricing);
    // The contract as stored now, with its version, read inside the write
    // that changed it: what the screen that made the write shows next.
    static Stamped<ContractRecord> written(const db::Database &db, qint64 id);
    // The VAT percent the stored amounts of `stored` were priced at: the one
    // kept with it, or, for a contract stored before it was kept, read back
    // from its amounts under `settings` (readAmountSettings(db, 0)). So a
    // later change of its services keeps the percent the contract was signed
    // with, whoever records it.
    static double signedVatPercent(const db::Database &db, const ContractRecord &stored,
                                   const AmountSettings &settings);
    // The settings the stored amounts of `stored` were priced under: its
    // signed VAT percent, and the service charge's place in the tax base and
    // the customer discount's before or after the tax as its amounts show
    // them (where they show neither way, as `today` has them). A change of
    // one of its priced entries or of its services prices it under these,
    // whatever the settings say since.
    static AmountSettings signedSettings(const db::Database &db, const ContractRecord &stored, const AmountSettings &today);
    // Prices `stored` again from its stored services and receipts under
    // `settings`, their percent the signed one, and stores the amounts (a
    // change of its services).
    static void repriceStored(const db::Database &db, const ContractRecord &stored, const AmountSettings &settings);
    // Stores the receipts' sum and what remains of the stored payable: a
    // payment changes nothing else of the contract, taken as lockAsShown
    // read it in the same transaction.
    static void storeReceived(const db::Database &db, const ContractRecord &locked);

private:
    std::optional<db::Loaded> write(ContractRecord &record, const db::Loaded *loaded, const QVector<db::AppliedRow> &applied,
                                    const ClashQuestion &confirmClash) const;

    const Session &m_session;
};

AmountSettings readAmountSettings(const db::Database &db, int userCode);
// The contract's service lines joined with their catalogue entries.
QVector<ServiceLineAmount> storedServiceAmounts(const db::Database &db, qint64 contractId);
double storedReceived(const db::Database &db, qint64 contractId);
ContractAmountInputs amountInputs(const ContractRecord &record, const QVector<ServiceLineAmount> &services,
                                  double received, const AmountSettings &settings);
// What remains to be paid of a stored contract: payable less deposit and receipts.
double remainingOf(const ContractRecord &c, double received);
// "yyyy/mm/dd - HH:MM" of the working date and the clock.
QString stampNow(const Session &session);

// What a write of one of a contract's service or receipt lines leaves: the
// line's version, and the contract as the write stored it (its amounts
// follow its lines), with its new version. The window that wrote the line
// carries that version with its next line, so only another workstation's
// change of the contract refuses it.
struct ContractLineWritten {
    db::Loaded line;
    Stamped<ContractRecord> contract;
};

} // namespace tarvelo::hall
