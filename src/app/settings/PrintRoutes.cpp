/*
 * Keeps the print routes of Res_Printer, each tying a user and work group to a printer, a layout
 * and its print options, together with the fixed table of layout names. Reads turn whole rows into
 * PrintRoute through fromRecord, and writes turn them back through columnsOf; both walk the same
 * hide-flag and font tables. An edit starts as a RouteDraft of typed text, which is checked
 * against the users in the security database, copied onto a base route and then passed to
 * PrintRoutes. Update and delete there lock the table and compare the loaded version before they
 * write.
 */
#include "app/settings/PrintRoutes.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/SoftwareSettings.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/db/References.h"
#include "common/db/Transaction.h"

#include <limits>

namespace tarvelo::app::settings {

using namespace texts;

// The name is the key here, not the layout: kLayout14 and kLayout17 both lead to RptFactorHot8Big1
// but serve different screens, so a layout cannot be turned back into one name. The order of the
// entries is the order in which layoutNameList offers them.
const QVector<LayoutName> &layoutNames()
{
    using S = PrintScreen;
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // rest of the program. The last value of an entry is a bit mask of the screens that may print
    // it; with 0 no screen gets the layout, though the name is still listed and known.
    static const QVector<LayoutName> names = {
    {texts::kLayout01, QStringLiteral(""), 0},
    {texts::kLayout02, QStringLiteral("RptFactorA5V"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout03, QStringLiteral("RptFactorA5V1"), S::OrderForms | S::Tablet | S::Canteen},
    {texts::kLayout04, QStringLiteral("RptFactorA6"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout05, QStringLiteral("RptFacTahFish"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout06, QStringLiteral("RptFactorHotNB"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout07, QStringLiteral("RptFactorA5H"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout08, QStringLiteral("RptFactorHot6"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout09, QStringLiteral("RptFactorHot"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout10, QStringLiteral("RptFactorHotWCode"), S::OrderForms | S::Tablet},
    {texts::kLayout11, QStringLiteral("RptFactorHot8Big"), S::OrderForms | S::Tablet | S::Simple | S::Canteen | S::Classic},
    {texts::kLayout12, QStringLiteral("RptFactorHot8BigE"), S::OrderForms | S::Tablet | S::Simple},
    {texts::kLayout13, QStringLiteral("RptFactorHot8Big2"), S::OrderForms | S::Tablet | S::Canteen},
    {texts::kLayout14, QStringLiteral("RptFactorHot8Big1"), S::OrderForms | S::Tablet | S::Simple | S::Canteen},
    {texts::kLayout15, QStringLiteral("RptFactorHot8BigSade"), S::OrderForms | S::Tablet},
    {texts::kLayout16, QStringLiteral("RptFactorHot2"), S::OrderForms | S::Tablet},
    {texts::kLayout17, QStringLiteral("RptFactorHot8Big1"), S::OrderForms | S::Simple},
    {texts::kLayout18, QStringLiteral("RptFactorHotNoCurNB"), S::OrderForms | S::Tablet | S::Simple | S::Canteen},
    {texts::kLayout19, QStringLiteral("RptFactorHotNoCurS"), S::OrderForms | S::Tablet | S::Simple},
    {texts::kLayout20, QStringLiteral("RptFactorHotNoCur"), S::OrderForms | S::Tablet | S::Simple | S::Canteen},
    {texts::kLayout21, QStringLiteral("RptFactorHot1"), S::OrderForms | S::Tablet | S::Canteen},
    {texts::kLayout22, QStringLiteral("RptFactorA5VF"), S::Classic | S::Simple},
    {texts::kLayout23, QStringLiteral("RepKasrEtebar"), S::CreditWithdrawal},
    };
    return names;
}

QStringList layoutNameList()
{
    QStringList out;
    for (const LayoutName &l : layoutNames())
        out << l.name;
    return out;
}

bool isKnownLayoutName(const QString &name)
{
    // QString equality compares code points: Arabic ك and Persian ک differ.
    for (const LayoutName &l : layoutNames())
        if (l.name == name)
            return true;
    return false;
}

// Maps name to layout for the entries whose mask holds the bit of `screen`. For CreditWithdrawal
// that leaves kLayout23 alone; for Tablet, kLayout01, kLayout17, kLayout22 and kLayout23 drop out.
// A route naming a layout that its screen lacks therefore finds no key in the result.
QHash<QString, QString> layoutsFor(PrintScreen screen)
{
    QHash<QString, QString> out;
    for (const LayoutName &l : layoutNames())
        if ((l.screens & screen) && !l.layout.isEmpty())
            out.insert(l.name, l.layout);
    return out;
}

const QString &adjustableLayoutName() { return kLayout17; }
const QString &receiptStubName() { return kLayout05; }
const QString &creditReceiptName() { return kLayout23; }

// The style is kept as text, and whatever differs from kStyleBold counts as not bold, an empty
// style included.
bool FontSpec::bold() const { return style == kStyleBold; }

const QVector<HideFlag> &hideFlags()
{
    // Each entry ties a column to the member that holds it. fromRecord and columnsOf both loop
    // over this list, so a flag added here is read and written without further code, while one
    // left out would be neither loaded nor saved.
    static const QVector<HideFlag> flags = {
        {QStringLiteral("chkDesc1"), kHide_chkDesc1, &PrintRoute::hideDesc1},
        {QStringLiteral("chkDesc2"), kHide_chkDesc2, &PrintRoute::hideDesc2},
        {QStringLiteral("chkNumber"), kHide_chkNumber, &PrintRoute::hideNumber},
        {QStringLiteral("chkAddress"), kHide_chkAddress, &PrintRoute::hideAddress},
        {QStringLiteral("chkDescFactor"), kHide_chkDescFactor, &PrintRoute::hideDescFactor},
        {QStringLiteral("chkName"), kHide_chkName, &PrintRoute::hideName},
        {QStringLiteral("chkJozeCur"), kHide_chkJozeCur, &PrintRoute::hideAmounts},
        {QStringLiteral("chkMiz"), kHide_chkMiz, &PrintRoute::hideTable},
        {QStringLiteral("chkKarbar"), kHide_chkKarbar, &PrintRoute::hideUser},
    };
    return flags;
}

namespace {

struct FontColumns {
    const char *suffix;
    FontSpec PrintRoute::*member;
};
// The suffix completes three column names: "T" gives FontNameT, FontTypeT and FontSizeT, which
// fill titleFont.
const FontColumns kFonts[] = {{"T", &PrintRoute::titleFont}, {"Desc", &PrintRoute::textFont}, {"D", &PrintRoute::itemFont}};

// Looks columns up by name, so the query must select the whole row. A column missing from the
// record gives an empty value, which would turn into 0 or an empty text without an error.
PrintRoute fromRecord(const QSqlRecord &r)
{
    PrintRoute p;
    p.id = r.value(QStringLiteral("IdPrint")).toLongLong();
    p.description = r.value(QStringLiteral("txtDescPrint")).toString();
    p.layoutName = r.value(QStringLiteral("txtNameRep")).toString();
    p.printerName = r.value(QStringLiteral("txtNamePrinter")).toString();
    p.copies = r.value(QStringLiteral("txtNumberCopy")).toInt();
    p.byPrintGroup = r.value(QStringLiteral("FlagTypeIsTrue")).toInt() != 0;
    p.printGroup = r.value(QStringLiteral("TypeDasteBandi")).toString();
    // A non-zero FlagIsCurrent means the route is off, which is why the reads of active routes ask
    // for FlagIsCurrent = 0.
    p.switchedOff = r.value(QStringLiteral("FlagIsCurrent")).toInt() != 0;
    p.userCode = r.value(QStringLiteral("CodeUser")).toLongLong();
    p.leftMargin = r.value(QStringLiteral("LeftM")).toInt();
    p.topMargin = r.value(QStringLiteral("TopM")).toInt();
    p.workGroup = r.value(QStringLiteral("GroupWork")).toString();
    for (const HideFlag &h : hideFlags())
        p.*(h.member) = r.value(h.column).toInt() != 0;
    for (const FontColumns &f : kFonts) {
        const QString s = QString::fromLatin1(f.suffix);
        FontSpec &font = p.*(f.member);
        font.name = r.value(QStringLiteral("FontName") + s).toString();
        font.style = r.value(QStringLiteral("FontType") + s).toString();
        font.size = r.value(QStringLiteral("FontSize") + s).toDouble();
    }
    p.lineUnderName = r.value(QStringLiteral("DescZirName")).toString();
    p.version = db::listedVersion(r); // a stamped read of the route reads every column
    return p;
}

// The counterpart of fromRecord: a column added to one must be added to the other, or an edit
// would lose or ignore it. IdPrint is left out, since an insert gets its identity back from the
// database and an update names the row in its condition.
db::ColumnValues columnsOf(const PrintRoute &p)
{
    db::ColumnValues v = {
        {QStringLiteral("txtDescPrint"), p.description},
        {QStringLiteral("txtNameRep"), p.layoutName},
        {QStringLiteral("txtNamePrinter"), p.printerName},
        {QStringLiteral("txtNumberCopy"), p.copies},
        {QStringLiteral("FlagTypeIsTrue"), p.byPrintGroup ? 1 : 0},
        {QStringLiteral("TypeDasteBandi"), p.printGroup},
        {QStringLiteral("FlagIsCurrent"), p.switchedOff ? 1 : 0},
        {QStringLiteral("CodeUser"), p.userCode},
        {QStringLiteral("LeftM"), p.leftMargin},
        {QStringLiteral("TopM"), p.topMargin},
        {QStringLiteral("GroupWork"), p.workGroup},
    };
    for (const HideFlag &h : hideFlags())
        v.append({h.column, p.*(h.member) ? 1 : 0});
    for (const FontColumns &f : kFonts) {
        const QString s = QString::fromLatin1(f.suffix);
        const FontSpec &font = p.*(f.member);
        v.append({QStringLiteral("FontName") + s, font.name});
        v.append({QStringLiteral("FontType") + s, font.style});
        v.append({QStringLiteral("FontSize") + s, font.size});
    }
    v.append({QStringLiteral("DescZirName"), p.lineUnderName});
    return v;
}

// `sql` has to be a SELECT * on Res_Printer, because fromRecord reads every column and takes the
// version from the same record.
QVector<PrintRoute> routes(const db::Database &main, const QString &sql, const QVariantList &params)
{
    QVector<PrintRoute> out;
    for (const QSqlRecord &r : main.rows(sql, params))
        out << fromRecord(r);
    return out;
}

} // namespace

QVector<PrintRoute> PrintRoutes::list(const db::Database &main, std::optional<qint64> userCode)
{
    // Tests whether a code was given, not its value: user code 0 still filters, and only nullopt
    // lists the routes of all users.
    if (userCode)
        return routes(main, QStringLiteral("SELECT * FROM Res_Printer WHERE CodeUser = ? ORDER BY CodeUser, IdPrint"),
                      {*userCode});
    return routes(main, QStringLiteral("SELECT * FROM Res_Printer ORDER BY CodeUser, IdPrint"), {});
}

std::optional<PrintRoute> PrintRoutes::find(const db::Database &main, qint64 id)
{
    const auto r = main.row(QStringLiteral("SELECT * FROM Res_Printer WHERE IdPrint = ?"), {id});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

QVector<PrintRoute> PrintRoutes::active(const db::Database &main, qint64 userCode, const QString &workGroup)
{
    // Takes both the work group and the user; a route of the same group under another user is not
    // returned.
    return routes(main,
                  QStringLiteral("SELECT * FROM Res_Printer WHERE FlagIsCurrent = 0 AND GroupWork = ? AND CodeUser = ? "
                                 "ORDER BY IdPrint"),
                  {workGroup, userCode});
}

QVector<PrintRoute> PrintRoutes::allActive(const db::Database &main)
{
    return routes(main, QStringLiteral("SELECT * FROM Res_Printer WHERE FlagIsCurrent = 0 ORDER BY IdPrint"), {});
}

QVector<PrintRoute> PrintRoutes::activeOfUser(const db::Database &main, qint64 userCode)
{
    return routes(main, QStringLiteral("SELECT * FROM Res_Printer WHERE FlagIsCurrent = 0 AND CodeUser = ? ORDER BY IdPrint"),
                  {userCode});
}

std::optional<PrintRoute> PrintRoutes::firstActiveNamed(const db::Database &main, qint64 userCode, const QString &layoutName)
{
    // Several routes may carry the same layout name; the lowest IdPrint wins, so the choice is the
    // same each time.
    const auto r = main.row(QStringLiteral("SELECT * FROM Res_Printer WHERE FlagIsCurrent = 0 AND CodeUser = ? "
                                           "AND txtNameRep = ? ORDER BY IdPrint LIMIT 1"),
                            {userCode, layoutName});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

QStringList PrintRoutes::workGroupChoices(const db::Database &main, qint64 userCode)
{
    QStringList out;
    // The join drops groups that routes still name but Res_GroupWork no longer holds, and the
    // grouping shows a name once however many routes use it. Routes that are switched off count
    // too, as FlagIsCurrent is not asked for.
    const auto rows = main.rows(QStringLiteral("SELECT p.GroupWork FROM Res_Printer p "
                                               "INNER JOIN Res_GroupWork g ON g.GroupName = p.GroupWork "
                                               "WHERE p.CodeUser = ? GROUP BY p.GroupWork ORDER BY %1")
                                    .arg(main.persianOrder(QStringLiteral("p.GroupWork"))),
                                {userCode});
    for (const QSqlRecord &r : rows)
        out << r.value(0).toString();
    return out;
}

namespace {
// The work group and print group a route names, held for its write; one
// deleted on another workstation since the editor listed it refuses it.
void refuseNamedGone(const db::Database &main, const PrintRoute &route)
{
    db::refuseIfGone(main, QStringLiteral("Res_Printer"), QStringLiteral("GroupWork"), route.workGroup, kPHdrWorkGroup);
    db::refuseIfGone(main, QStringLiteral("Res_Printer"), QStringLiteral("TypeDasteBandi"), route.printGroup, kPHdrPrintGroup);
}
} // namespace

qint64 PrintRoutes::insert(const db::Database &main, const PrintRoute &route)
{
    const Grant grant = openWrite(OpenWrite::PrintRoutes);
    return db::inTransaction(main, grant, [&] {
        // A new row has no loaded version to compare, so this takes the lock for row writes and
        // not the table lock that update and remove take. The names are checked inside the same
        // transaction as the insert.
        db::lockForRowWrites(main, QStringLiteral("Res_Printer"));
        refuseNamedGone(main, route);
        return main.insert(QStringLiteral("Res_Printer"), columnsOf(route), QStringLiteral("IdPrint"));
    });
}

namespace {
// The editor writes the whole row.
const QString kStampedRoute = QStringLiteral("SELECT * FROM Res_Printer WHERE IdPrint = ?");
} // namespace

// Reads with the same SELECT * that the listings use, so its version covers the same columns as
// the one fromRecord stores in a route.
db::Loaded PrintRoutes::stampOf(const db::Database &main, qint64 id) { return db::loadedVersion(main, kStampedRoute, {id}); }

void PrintRoutes::update(const db::Database &main, const PrintRoute &route, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::PrintRoutes);
    db::inTransaction(main, grant, [&] {
        // The order matters: with the lock held, the stored row is compared with `loaded`, then
        // the named groups are checked, and only then is the row written. Comparing before locking
        // would let another workstation's change slip in between and be overwritten.
        db::lockTable(main, QStringLiteral("Res_Printer"));
        db::refuseIfChanged(main, loaded, kStampedRoute, {route.id});
        refuseNamedGone(main, route);
        main.update(QStringLiteral("Res_Printer"), columnsOf(route), QStringLiteral("IdPrint = ?"), {route.id});
    });
}

void PrintRoutes::remove(const db::Database &main, qint64 id, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::PrintRoutes);
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("Res_Printer"));
        // Deleting needs the version as well, so that a route changed elsewhere since it was
        // listed is not removed unseen.
        db::refuseIfChanged(main, loaded, kStampedRoute, {id});
        main.exec(QStringLiteral("DELETE FROM Res_Printer WHERE IdPrint = ?"), {id});
    });
}

namespace {

// A margin or copy count as the shared reader reads a whole number (a sign
// is read so that the route's own message refuses it); nullopt when empty or
// not a number.
std::optional<int> typedNumber(const QString &text)
{
    reader::Field field = figures::field(figures::Kind::Long, QString());
    field.negative = true;
    const reader::Reading r = reader::amount(text, field);
    // Nullopt keeps an empty box apart from a typed 0: a margin of 0 is accepted by check, an
    // empty one is refused.
    if (!r.ok())
        return std::nullopt;
    return int(r.value);
}

} // namespace

namespace {
// Runs a query without parameters; the order of the result is whatever the SQL asks for.
QStringList firstColumn(const db::Database &d, const QString &sql)
{
    QStringList out;
    for (const QSqlRecord &r : d.rows(sql))
        out << r.value(0).toString();
    return out;
}
} // namespace

QStringList PrintRouteEditing::userNames(const db::Database &security)
{
    return firstColumn(security, QStringLiteral("SELECT UserNameSecu FROM UserMaster ORDER BY %1")
                                     .arg(security.persianOrder(QStringLiteral("UserNameSecu"))));
}

// Lets a route's CodeUser be shown as a name. A code whose user no longer exists has no entry, so
// callers must expect a missing key.
QHash<qint64, QString> PrintRouteEditing::usersByCode(const db::Database &security)
{
    QHash<qint64, QString> out;
    for (const QSqlRecord &r : security.rows(QStringLiteral("SELECT MasterID, UserNameSecu FROM UserMaster")))
        out.insert(r.value(0).toLongLong(), r.value(1).toString());
    return out;
}

QStringList PrintRouteEditing::workGroups(const db::Database &main)
{
    return firstColumn(main, QStringLiteral("SELECT GroupName FROM Res_GroupWork ORDER BY %1")
                                 .arg(main.persianOrder(QStringLiteral("GroupName"))));
}

QStringList PrintRouteEditing::printGroups(const db::Database &main)
{
    // VahedServ holds the print group names, and a route stores the chosen name itself, not an
    // identity.
    return firstColumn(main, QStringLiteral("SELECT VahedServ FROM Res_tblVahedServ ORDER BY %1")
                                 .arg(main.persianOrder(QStringLiteral("VahedServ"))));
}

// Returns the first problem found, with its message and the field it belongs to, or nullopt when
// the draft is complete. `userCode` may be null and is written only on success, so after a problem
// the caller's value is unchanged.
std::optional<RouteProblem> PrintRouteEditing::check(const db::Database &security, const RouteDraft &d, qint64 *userCode)
{
    if (d.userName.isEmpty())
        return RouteProblem{kPMsg01, QStringLiteral("txtUserName")};
    // The draft holds a user name while the route stores MasterID. The order makes the lowest
    // MasterID win if a name occurs twice.
    const QVariant user =
        security.scalar(QStringLiteral("SELECT MasterID FROM UserMaster WHERE UserNameSecu = ? ORDER BY MasterID"), {d.userName});
    if (!user.isValid() || user.isNull())
        return RouteProblem{kPMsg02, QStringLiteral("txtUserName")};
    if (d.workGroup.isEmpty())
        return RouteProblem{kPMsg03, QStringLiteral("GroupWork")};
    if (d.description.isEmpty())
        return RouteProblem{kPMsg04, QStringLiteral("txtDescPrint")};
    if (d.printerName.isEmpty())
        return RouteProblem{kPMsg05, QStringLiteral("txtNamePrinter")};
    if (d.layoutName.isEmpty())
        return RouteProblem{kPMsg06, QStringLiteral("txtNameRep")};
    // Text that is no number and a negative number get the same message: "-3" is read as -3 and
    // refused here, while 0 passes.
    const auto left = typedNumber(d.leftMargin);
    if (!left || *left < 0)
        return RouteProblem{kPMsg07, QStringLiteral("LeftM")};
    const auto top = typedNumber(d.topMargin);
    if (!top || *top < 0)
        return RouteProblem{kPMsg08, QStringLiteral("TopM")};
    // Unlike a margin, a copy count of 0 is refused. Empty or unreadable text becomes 0 through
    // value_or and so fails the same test; 1 is the least accepted.
    if (typedNumber(d.copies).value_or(0) <= 0)
        return RouteProblem{kPMsg09, QStringLiteral("txtNumberCopy")};
    // A print group is required only when the route prints by group; otherwise it may stay empty,
    // though apply copies it either way.
    if (d.byPrintGroup && d.printGroup.isEmpty())
        return RouteProblem{kPMsg10, QStringLiteral("TypeDasteBandi")};
    if (userCode)
        *userCode = user.toLongLong();
    return std::nullopt;
}

// Fills only what is missing and leaves chosen fonts alone. A route with no fonts set gets
// kDefaultFont at size 8 in all three places, bold for the title and regular for text and items. A
// size of 0 or less counts as missing.
void PrintRouteEditing::fillFontDefaults(PrintRoute &route)
{
    for (const FontColumns &f : kFonts) {
        FontSpec &font = route.*(f.member);
        if (font.name.isEmpty())
            font.name = kDefaultFont;
        if (font.size <= 0)
            font.size = 8;
        if (font.style.isEmpty())
            font.style = f.member == &PrintRoute::titleFont ? kStyleBold : kStyleRegular;
    }
}

// Overwrites just the fields a draft carries. The identity, the switched-off state, the hide
// flags, the line under the name and any fonts already set stay as `route` had them, so for an
// edit it has to start as the loaded route; a blank one would reset them in the stored row.
void PrintRouteEditing::apply(const RouteDraft &d, qint64 userCode, PrintRoute &route)
{
    route.userCode = userCode;
    route.workGroup = d.workGroup;
    route.description = d.description;
    route.printerName = d.printerName;
    route.layoutName = d.layoutName;
    // The fallback of 0 is not reached after a successful check; called without one, unreadable
    // numbers become 0, even for the copies.
    route.copies = typedNumber(d.copies).value_or(0);
    route.leftMargin = typedNumber(d.leftMargin).value_or(0);
    route.topMargin = typedNumber(d.topMargin).value_or(0);
    route.byPrintGroup = d.byPrintGroup;
    route.printGroup = d.printGroup;
    fillFontDefaults(route);
}

namespace {
// `draft` checked and copied onto `base`; a draft that fails a check is refused.
PrintRoute checkedRoute(const db::Database &security, const RouteDraft &draft, PrintRoute base)
{
    qint64 user = 0;
    // Thrown before anything is copied or any write begins. `base` is the function's own copy, so
    // a refusal leaves no half-filled route behind.
    if (const auto problem = PrintRouteEditing::check(security, draft, &user))
        throw UserRefusal(problem->message);
    PrintRouteEditing::apply(draft, user, base);
    return base;
}
} // namespace

qint64 PrintRouteEditing::insert(const db::Database &main, const db::Database &security, const RouteDraft &draft,
                                 PrintRoute base)
{
    // The draft is checked before PrintRoutes::insert opens its transaction, so the lookup in the
    // security database runs outside the lock on Res_Printer. An id in `base` has no effect, since
    // columnsOf leaves it out.
    return PrintRoutes::insert(main, checkedRoute(security, draft, std::move(base)));
}

void PrintRouteEditing::update(const db::Database &main, const db::Database &security, const RouteDraft &draft,
                               PrintRoute base, const db::Loaded &loaded)
{
    // `base` must carry the id of the row being edited, because a draft has none and
    // PrintRoutes::update finds the row by route.id. `loaded` has to be the version of that same
    // row.
    PrintRoutes::update(main, checkedRoute(security, draft, std::move(base)), loaded);
}

} // namespace tarvelo::app::settings
