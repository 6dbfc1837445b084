#pragma once
// The per-user order settings (Res_tblSefareshSet, one row per user, found by
// the user's code) and the shop's invoice header block (Res_Address). Every
// order screen reads its user's row through forUser(); the settings tab is
// the one writer, through save().
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"
#include "common/session/Session.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace tarvelo::orders {

// Feature of the access rights that guards the order settings.
inline constexpr int kOrderSettingsFeature = 9;

struct OrderSettingsRow {
    // Column name -> value, for every column of Res_tblSefareshSet.
    QVariantMap values;

    QVariant value(const QString &column) const { return values.value(column); }
    bool flag(const QString &column) const { return values.value(column).toInt() != 0; }

    int userCode() const;             // R_Code
    QString userName() const;         // R_Name
    QString formKind() const;         // SetNoeSefaresh
    qint64 startNumber() const;       // SetStartNum
    QString period() const;           // SetDorehNum
    QString defaultServingPlace() const; // SetServ
    bool newOrderAfterSave() const { return flag(QStringLiteral("SetNewRec")); }
    bool codeRequired() const { return flag(QStringLiteral("SetCodeIsSure")); }
    bool nameRequired() const { return flag(QStringLiteral("SetNameIsSure")); }
    bool placeRequired() const { return flag(QStringLiteral("SetCodeMahalIsSure")); }
    bool personsRequired() const { return flag(QStringLiteral("SetNafaratIsSure")); }
    bool mealTimeRequired() const { return flag(QStringLiteral("SetZamnSefaresh")); }
    bool savedAsFinal() const { return flag(QStringLiteral("SetTypeSabt")); }
    bool previewInvoices() const { return flag(QStringLiteral("SetPriviewFactor")); }
    bool letterheadPaper() const { return flag(QStringLiteral("chkSetFactor")); }
    bool applyTax() const { return flag(QStringLiteral("chkMaliyat")); }
    double servicePercent() const;    // SetServies
    double taxPercent() const;        // txtDarsadMaliyat

    // A row of a new user: the values the settings tab starts from.
    static OrderSettingsRow fresh(int userCode, const QString &userName);
};

// The shop's header block printed on invoices.
struct InvoiceHeaderBlock {
    QString address, phone, message1, message2, owner, postalCode, economicCode, mobile;

    // The first row, or an empty block when there is none.
    static InvoiceHeaderBlock read(const db::Database &main);
};

// The first check a settings row fails, and the box to correct.
struct SettingsProblem {
    QString message;
    QString column;
};

class OrderSettings {
public:
    // The user's row, or nothing when the user has none. Readers select by
    // the code, never by the login name, which may change.
    static std::optional<OrderSettingsRow> forUser(const Session &session, int userCode);
    static std::optional<OrderSettingsRow> forUser(const db::Database &main, int userCode);
    // Every row, by user name (the settings tab's list).
    static QVector<OrderSettingsRow> all(const db::Database &main);

    // The number columns a user types into, and how the shared reader reads
    // each (the tab's boxes and save() read them alike).
    static const QVector<QPair<QString, reader::Field>> &numberFields();
    static bool isQuantity(const QString &column);

    // The checks of the tab's Update, in its order: each number box as the
    // reader reads it, then the order's own rules.
    static std::optional<SettingsProblem> check(const OrderSettingsRow &row);

    // What the settings tab loaded: a user's row and the header block, each
    // as it was read (taken before the read).
    static db::Loaded rowVersion(const db::Database &main, int userCode);
    static db::Loaded headerVersion(const db::Database &main);
    // Stores a new `row` and the header block in one transaction. Needs the
    // order settings right at the edit level; refuses a row failing check()
    // and a second row for a user who already has one. The header block is
    // written over every row, or added when the table has none; `header` is
    // refused when the block is no longer what `headerLoaded` read. Gives
    // back the block's version as this save left it, for the tab's next save.
    static db::Loaded insert(const Session &session, const db::Loaded &headerLoaded, const OrderSettingsRow &row,
                             const InvoiceHeaderBlock &header);
    // The same for the row of user `editedCode` as `rowLoaded` read it: one
    // another workstation changed or deleted since is refused.
    static db::Loaded update(const Session &session, const db::Loaded &rowLoaded, const db::Loaded &headerLoaded,
                           int editedCode, const OrderSettingsRow &row, const InvoiceHeaderBlock &header);

    // The columns of Res_tblSefareshSet, as declared.
    static QStringList columns();

private:
    static db::Loaded write(const Session &session, std::optional<std::pair<int, const db::Loaded &>> edited,
                          const db::Loaded &headerLoaded, const OrderSettingsRow &row, const InvoiceHeaderBlock &header);
};

} // namespace tarvelo::orders
