#pragma once
// The restaurant's software switches: the one row of Res_tblSetSoft and the
// workstation's copy of it in Session::settings.
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/Session.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::app::settings {

// Names of the cache entries, as the other areas read them through
// Session::settings (the cache is keyed by column).
namespace keys {
inline const QString PrintCustomerDebt = QStringLiteral("chkAccTaraf");
inline const QString ShowStock = QStringLiteral("chk01");
inline const QString PhoneAsSubscriptionCode = QStringLiteral("chk02");
inline const QString KeepSubscriptionOne = QStringLiteral("chk03");
inline const QString CourierBarcode = QStringLiteral("chk04");
inline const QString RoundPayable = QStringLiteral("chk05");
inline const QString AutoExpenseVoucher = QStringLiteral("opt01");
inline const QString HideExpenseAccounting = QStringLiteral("opt02");
inline const QString HidePhoneInAddress = QStringLiteral("opt03");
inline const QString ServiceOnlySubscriptionOne = QStringLiteral("chk09");
inline const QString PrintVerses = QStringLiteral("chk10");
inline const QString PrintSayings = QStringLiteral("chk11");
inline const QString AmountsInToman = QStringLiteral("chk12");
inline const QString WristbandOrders = QStringLiteral("chk13");
inline const QString BarcodeOrders = QStringLiteral("chk14");
inline const QString CardOrders = QStringLiteral("chk15");
inline const QString CheckCredit = QStringLiteral("chk16");
inline const QString ContractPrices = QStringLiteral("chk17");
inline const QString NoPackagingSubscriptionOne = QStringLiteral("chk18");
inline const QString CentralCallerId = QStringLiteral("chk19");
inline const QString ShowInterests = QStringLiteral("chk20");
inline const QString StaffGuestPrices = QStringLiteral("chk21");
inline const QString KitchenNoAmounts = QStringLiteral("chk22");
inline const QString ServiceOutsideVat = QStringLiteral("chk23");
inline const QString OtherReceiptsOutsideVat = QStringLiteral("chk24");
inline const QString WorkingDayByManager = QStringLiteral("chk25");
inline const QString DiscountAfterVat = QStringLiteral("chk26");
inline const QString ShowSalesTotal = QStringLiteral("chkViewSum");
inline const QString Txt01 = QStringLiteral("txt01");
inline const QString CallerIdSeconds = QStringLiteral("cmbZamanCaller");
} // namespace keys

// One switch of the software tab: its column, the check box that edits it,
// whether the workstation caches it.
struct SwitchColumn {
    QString column;
    QString box;
    QString caption;
    bool cached = true;
};

// The switches in the order their boxes stand on the tab (right-hand column
// top to bottom, then the left-hand column).
const QVector<SwitchColumn> &switchColumns();
// The cached flag columns in the order the start-up copy takes them.
const QStringList &cachedFlagColumns();

// The poll cycles offered for the caller-ID log, in seconds.
QStringList callerCycleChoices();
// The two kinds of main window.
QStringList formMasterChoices();

// What the software tab edits.
struct SoftwareValues {
    QMap<QString, bool> flags; // by column
    double txt01 = 0;
    double callerIdSeconds = 1;
    QString formMaster;
    // The number box as typed, when the values come from the screen: save()
    // stores its value (0 when empty) and refuses a text that is not a number.
    std::optional<QString> txt01Typed;

    bool flag(const QString &column) const { return flags.value(column, false); }
    // What a new row is given: every switch off, txt01 0, one second, the
    // standard main window.
    static SoftwareValues proposals();
};


class SoftwareSettings {
public:
    // Reads the one row (creating it with its proposals when the table has
    // none) into `cache`. A Null column leaves its entry as it was.
    static void loadCache(const db::Database &main, SettingsCache &cache);
    // The stored row, if there is one.
    static std::optional<SoftwareValues> read(const db::Database &main);
    // The row's identity, 0 when the table is empty.
    static qint64 rowId(const db::Database &main);
    // The version of what the tab writes of the row, taken before it reads it.
    static db::Loaded stampOf(const db::Database &main);
    // Writes the one row as the tab loaded it (`loaded`, stampOf), then
    // refreshes this workstation's cache, and returns the row's version as
    // written. Needs the edit level for feature 9; a typed number that is not
    // one is refused (UserRefusal) and nothing is written; a row another
    // workstation changed since is refused with the changed-elsewhere text.
    static db::Loaded update(Session &session, const SoftwareValues &values, const db::Loaded &loaded);
    // Adds the row when the tab found none; checked as update, and refused
    // with the changed-elsewhere text when another workstation added it meanwhile.
    static db::Loaded insert(Session &session, const SoftwareValues &values);
    // The number box as the shared reader reads it: a sign and up to six
    // decimal places, an empty box 0.
    static const reader::Field &txt01Field();
    // Copies `values` into `cache` (the cached entries only).
    static void toCache(const SoftwareValues &values, SettingsCache &cache);
    // Whether the standard main window or the graphical menu starts (txt05
    // compared letter for letter).
    static bool graphicalMainWindow(const db::Database &main);
};

inline constexpr int kSettingsFeature = 9;

} // namespace tarvelo::app::settings
