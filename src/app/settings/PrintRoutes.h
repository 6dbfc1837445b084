#pragma once
// Print routes (Res_Printer): for one user and work group, which layout goes
// to which printer, in how many copies, with which margins and print group.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::app::settings {

// The screens that print along the routes; each honours its own set of
// layout names.
enum PrintScreen : unsigned {
    OrderForms = 1,       // main, takeaway and dining-hall order screens
    Tablet = 2,           // tablet order screen
    Simple = 4,           // simple order screen
    Canteen = 8,          // canteen screen
    Classic = 16,         // classic order screen
    CreditWithdrawal = 32 // credit withdrawal receipt
};

struct LayoutName {
    QString name;   // as stored in txtNameRep, compared code point by code point
    QString layout; // the layout it selects; empty when it selects none
    unsigned screens = 0;
};

// The layout names the editor offers, in its order.
const QVector<LayoutName> &layoutNames();
QStringList layoutNameList();
bool isKnownLayoutName(const QString &name);
// Name -> layout for the names `screen` honours (a screen's own layout list).
QHash<QString, QString> layoutsFor(PrintScreen screen);

// The adjustable layout's settings are shown only for this name.
const QString &adjustableLayoutName();
// The receipt stub, printed in its copies even when previews are asked for.
const QString &receiptStubName();
// The credit withdrawal receipt.
const QString &creditReceiptName();

struct FontSpec {
    QString name;
    double size = 0;
    QString style; // "Bold" or "Regular"
    bool bold() const;
};

struct PrintRoute {
    qint64 id = 0;
    QString description;   // txtDescPrint
    QString layoutName;    // txtNameRep
    QString printerName;   // txtNamePrinter
    int copies = 1;        // txtNumberCopy
    bool byPrintGroup = false; // FlagTypeIsTrue
    QString printGroup;    // TypeDasteBandi
    bool switchedOff = false;  // FlagIsCurrent
    qint64 userCode = 0;   // CodeUser
    int leftMargin = 100;  // LeftM, twips
    int topMargin = 100;   // TopM, twips
    QString workGroup;     // GroupWork
    // Hide flags of the adjustable layout.
    bool hideDesc1 = false, hideDesc2 = false, hideNumber = false, hideAddress = false, hideDescFactor = false,
         hideName = false, hideAmounts = false, hideTable = false, hideUser = false;
    FontSpec titleFont, textFont, itemFont;
    QString lineUnderName; // DescZirName
    // The route's version from the read that listed it (every column), for its edit or delete.
    std::optional<db::Loaded> version;
};

// The hide-flag columns, in the editor's order, with their captions.
struct HideFlag {
    QString column;
    QString caption;
    bool PrintRoute::*member;
};
const QVector<HideFlag> &hideFlags();

class PrintRoutes {
public:
    // Every route, or only those of `userCode`, by user then identity.
    static QVector<PrintRoute> list(const db::Database &main, std::optional<qint64> userCode = std::nullopt);
    static std::optional<PrintRoute> find(const db::Database &main, qint64 id);
    // Routes that print, in identity order: of one user and work group; of
    // everyone; or the first of one user with one layout name.
    static QVector<PrintRoute> active(const db::Database &main, qint64 userCode, const QString &workGroup);
    static QVector<PrintRoute> allActive(const db::Database &main);
    // The user's routes that print, of every work group, in identity order.
    static QVector<PrintRoute> activeOfUser(const db::Database &main, qint64 userCode);
    static std::optional<PrintRoute> firstActiveNamed(const db::Database &main, qint64 userCode, const QString &layoutName);
    // The work groups the order screens offer: the distinct work groups of
    // the user's routes (switched-off ones too) that are defined work groups,
    // alphabetically.
    static QStringList workGroupChoices(const db::Database &main, qint64 userCode);

    static qint64 insert(const db::Database &main, const PrintRoute &route);
    // Rewrites route `route.id` as the editor loaded it (`loaded`, stampOf):
    // a route another workstation changed or deleted since is refused with
    // the changed-elsewhere text. The delete is refused the same way.
    static void update(const db::Database &main, const PrintRoute &route, const db::Loaded &loaded);
    static void remove(const db::Database &main, qint64 id, const db::Loaded &loaded);
    // The version of route `id`, taken before the editor reads it.
    static db::Loaded stampOf(const db::Database &main, qint64 id);
};

// What the editor's fields hold, as typed.
struct RouteDraft {
    QString userName;
    QString workGroup;
    QString description;
    QString printerName;
    QString layoutName;
    QString copies;
    QString leftMargin;
    QString topMargin;
    bool byPrintGroup = false;
    QString printGroup;
};

// The first check a draft fails: its message and the field to correct.
struct RouteProblem {
    QString message;
    QString field; // control name
};

class PrintRouteEditing {
public:
    // The choices of the editor's lists.
    static QStringList userNames(const db::Database &security);       // login names, alphabetically
    static QHash<qint64, QString> usersByCode(const db::Database &security);
    static QStringList workGroups(const db::Database &main);          // Res_GroupWork names
    static QStringList printGroups(const db::Database &main);         // Res_tblVahedServ names

    // Checks a draft in the editor's order; on success fills `userCode`
    // with the user found by login name.
    static std::optional<RouteProblem> check(const db::Database &security, const RouteDraft &draft, qint64 *userCode);
    // Copies a checked draft onto `route` and gives empty fonts their defaults.
    static void apply(const RouteDraft &draft, qint64 userCode, PrintRoute &route);
    static void fillFontDefaults(PrintRoute &route);
    // Adds a route of `draft` onto `base` (the settings the editor keeps from
    // the route shown last); refuses a draft that fails a check. Returns its identity.
    static qint64 insert(const db::Database &main, const db::Database &security, const RouteDraft &draft,
                         PrintRoute base);
    // Saves `draft` onto `base`, the route as the editor loaded it
    // (`loaded`); checked as insert, and refused as PrintRoutes::update is.
    static void update(const db::Database &main, const db::Database &security, const RouteDraft &draft,
                       PrintRoute base, const db::Loaded &loaded);
};

} // namespace tarvelo::app::settings
