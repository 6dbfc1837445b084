// The shell's whole numbers, walked: users and the access tree, cash boxes,
// the definition lists, the tables screen, the help topics, the print
// routes and the order settings.
#include "app/definitions/DefinitionLists.h"
#include "app/definitions/TableGroups.h"
#include "app/security/UserService.h"
#include "app/settings/PrintRoutes.h"
#include "app/settings/SettingsTexts.h"
#include "app/shell/HelpTopics.h"
#include "cash/core/CashBoxes.h"
#include "common/core/AppError.h"
#include "main/tests/rights/AppDesk.h"
#include "main/tests/whole/WholeWalk.h"

namespace tarvelo::tests::whole::app_numbers {

using namespace tarvelo::app;

// A row of definition list `mode` with `code` (and `third`), as its screen types it.
void listRow(Desk &d, int mode, const QString &code, const QString &third = QStringLiteral("12"))
{
    // The code is also part of the name, so rows with different codes have different names too.
    // `third` means what the list's mode makes of it; for the tables' list it is the number of
    // seats, and the default 12 serves the walks that do not look at it.
    definitions::DefinitionValues v;
    v.code = code;
    v.name = QStringLiteral("سالن طبقه دوم با منظره باغ و حوض ماهي ") + code;
    v.third = third;
    const definitions::SaveResult r = definitions::DefinitionLists(d.session(), mode).insert(v);
    refusedUnless(r.ok(), r.refusal);
}

// A table's number of its own each time the number is not what is walked.
QString anotherTable()
{
    // Counts on for the life of the process, giving "701", then "702", and is not reset for a new
    // desk. The walks of seats and minutes insert a table for each value and would otherwise meet
    // a number already used.
    static int n = 0;
    return QString::number(700 + ++n);
}

void table(Desk &d, const QString &number, const QString &seats, const QString &minutes)
{
    // The values are given by position: number, description, seats, hall, minutes. Three of them
    // are texts holding numbers, so two that change places would still compile and the wrong
    // column would be walked.
    definitions::TableGroups(d.session()).insertTable({number, QStringLiteral("ميز كنار پنجره رو به خيابان وليعصر"), seats, QStringLiteral("سالن اصلي"), minutes});
}

// A help topic numbered as its box reads it.
void helpTopic(Desk &d, qint64 number)
{
    // The limits come from the help topics' own field, so the walk follows them when they change.
    // The narrowing to int further down relies on this check: it is done only on a value the
    // reader has accepted.
    const reader::Reading r = reader::amount(QString::number(number), shell::HelpTopics::numberField());
    refusedUnless(r.ok(), r.refusal);
    shell::HelpTopic t;
    t.number = int(r.value);
    t.title = QStringLiteral("صدور فاكتور فروش");
    t.text = tests::longName();
    shell::HelpTopics::insert(d.session().main(), t);
}

// The user and the work group a route is of.
void routeOwner(Desk &d)
{
    // The user's name and the work group's name given here are the ones route() writes into its
    // draft, letter for letter. A change to either must be made in both places, or the route would
    // name an owner that does not exist.
    app_rights::addGroup(d);
    app_rights::addUser(d, QStringLiteral("صندوقدار شب"));
    d.ownMain().insert(QStringLiteral("Res_GroupWork"), {{QStringLiteral("GroupName"), QStringLiteral("سالن")}});
}

// A print route of the desk's user with `copies`, `left` and `top` as typed.
void route(Desk &d, const QString &copies, const QString &left, const QString &top)
{
    // The owner, printer and layout are fixed, and copies and margins come in as typed text. Each
    // driver varies one of the three and holds the others at 1 copy and margins of 100, so a
    // refusal points to the walked one.
    settings::RouteDraft r;
    r.userName = QStringLiteral("صندوقدار شب");
    r.workGroup = QStringLiteral("سالن");
    r.description = QStringLiteral("فاكتور سالن طبقه دوم");
    r.printerName = QStringLiteral("Kitchen");
    r.layoutName = settings::texts::kLayout09;
    r.copies = copies;
    r.leftMargin = left;
    r.topMargin = top;
    settings::PrintRouteEditing::insert(d.session().main(), d.session().security(), r, settings::PrintRoute{});
}

security::UserInput userWithCompany(const QString &company)
{
    // A login of its own each time: the write refuses a name taken.
    static int n = 0;
    // Gives logins ending in 1, 2 and so on. The counter is static because a walk adds several
    // users to one desk.
    security::UserInput in = app_rights::user(QStringLiteral("صندوقدار شب ") + QString::number(++n));
    in.companyId = company;
    return in;
}

cash::CashBoxEntry box(const QString &number)
{
    cash::CashBoxEntry e;
    e.numberText = number;
    // The number is repeated in the name, so boxes with different numbers do not share a name.
    e.name = QStringLiteral("صندوق بيرون بر ") + number;
    e.dateStart = QStringLiteral("1403/01/01");
    return e;
}

// These are the mode numbers that DefinitionLists takes, and they choose the table that is
// written: 4 reaches Res_tblTypeMenu, 8 Tal_TalarName and 10 ComMaqdar in the drivers below. A
// wrong mode would send the code to another list than the entry's column. The modes for places and
// tables come from app_rights.
constexpr int kCategoriesMode = 4;
constexpr int kHallsMode = 8;
constexpr int kWristbandsMode = 10;

// Entries with a null name in place of a write's name give a kind of their own, such as
// DefinitionLists or PrintRoutes, where the named ones give Count. Res_tblMiz.NumberMiz and its
// seats come twice because two screens write them, the definition list and the tables screen, and
// each write is walked by itself.
const Drivers appDrivers{
    // A cash box's number, as its register types it.
    {security("Res_tblSandogh.NumSandogh"), "cash.CashBoxes.add", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { tarvelo::cash::CashBoxes(d.session()).add(box(QString::number(v))); }},
    {security("Res_tblSandogh.NumSandogh"), "cash.CashBoxes.update", OpenWrite::Count,
     [](Desk &d) { keep(d, "box", tarvelo::cash::CashBoxes(d.session()).add(box(QStringLiteral("2")))); },
     [](Desk &d, qint64 v) {
         // The set-up adds box 2 once and the walk renumbers that same box from value to value.
         // The stamp is therefore read again for each update, as the last one may have changed it.
         const tarvelo::cash::CashBoxes boxes(d.session());
         boxes.update(keptId(d, "box"), box(QString::number(v)), boxes.stampOf(keptId(d, "box")));
     }},
    // The company code a user is typed with.
    {security("UserMaster.R_CompanyId"), "app.Users.write", OpenWrite::Count, [](Desk &d) { app_rights::addGroup(d); },
     [](Desk &d, qint64 v) {
         security::UserService::add(d.session().security(), d.session().access, userWithCompany(QString::number(v)), d.session().userName);
     }},
    // The codes of the definition lists, as their screen types them.
    {main("Res_tblMahalSefaresh.CodeMahal"), "app.DefinitionLists.placesWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { listRow(d, app_rights::kPlacesMode, QString::number(v)); }},
    {main("Tal_TalarName.CodeMahal"), "app.DefinitionLists.placesWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { listRow(d, kHallsMode, QString::number(v)); }},
    {main("Res_tblTypeMenu.OlaviyatDaste"), nullptr, OpenWrite::DefinitionLists, {},
     [](Desk &d, qint64 v) { listRow(d, kCategoriesMode, QString::number(v)); }},
    {main("ComMaqdar.CodeMaqdar"), nullptr, OpenWrite::DefinitionLists, {},
     [](Desk &d, qint64 v) { listRow(d, kWristbandsMode, QString::number(v)); }},
    {main("Res_tblMiz.NumberMiz"), "app.DefinitionLists.tablesWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { listRow(d, app_rights::kTablesMode, QString::number(v)); }},
    {main("Res_tblMiz.NumSandali"), "app.DefinitionLists.tablesWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { listRow(d, app_rights::kTablesMode, anotherTable(), QString::number(v)); }},
    // The tables screen: a table's number ("+" proposes the next), seats and minutes; a group's code.
    {main("Res_tblMiz.NumberMiz"), "app.TableGroups.tableWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { table(d, QString::number(v), QStringLiteral("8"), QStringLiteral("90")); },
     [](Desk &d) {
         // The next number is only proposed by nextTableNumber; it is then put in as text through
         // the same insert as a typed one, so it meets the same checks.
         table(d, QString::number(definitions::TableGroups(d.session()).nextTableNumber()), QStringLiteral("8"), QStringLiteral("90"));
     }},
    {main("Res_tblMiz.NumSandali"), "app.TableGroups.tableWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { table(d, anotherTable(), QString::number(v), QStringLiteral("90")); }},
    {main("Res_tblMiz.ZamanMin"), "app.TableGroups.tableWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { table(d, anotherTable(), QStringLiteral("8"), QString::number(v)); }},
    {main("Res_tblMizGroup.CodeGroupMiz"), "app.TableGroups.groupWrite", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { definitions::TableGroups(d.session()).insertGroup(QString::number(v), QStringLiteral("سالن اصلي ") + QString::number(v)); },
     [](Desk &d) {
         const definitions::TableGroups groups(d.session());
         // As with a table's "+", the proposed code goes back in as text, and the insert has the
         // last word on it.
         groups.insertGroup(QString::number(groups.nextGroupCode()), QStringLiteral("سالن طبقه دوم"));
     }},
    // A help topic's number.
    {main("tblHelp.IdHelp"), nullptr, OpenWrite::HelpTopics, {}, helpTopic},
    // A print route's copies and margins.
    {main("Res_Printer.txtNumberCopy"), nullptr, OpenWrite::PrintRoutes, routeOwner,
     [](Desk &d, qint64 v) { route(d, QString::number(v), QStringLiteral("100"), QStringLiteral("100")); }},
    {main("Res_Printer.LeftM"), nullptr, OpenWrite::PrintRoutes, routeOwner,
     [](Desk &d, qint64 v) { route(d, QStringLiteral("1"), QString::number(v), QStringLiteral("100")); }},
    {main("Res_Printer.TopM"), nullptr, OpenWrite::PrintRoutes, routeOwner,
     [](Desk &d, qint64 v) { route(d, QStringLiteral("1"), QStringLiteral("100"), QString::number(v)); }},
};

// Only two lists are filled, as no write here gives a driven column a fixed number of its own. The
// first pairs a column with the one its values come from, across the two databases where need be;
// the second says in words why a column has no walk. A column that gains a typed number would have
// to leave this table for the drivers.
const Others appOthers{
    {
        {security("UserMaster.R_GroupCode"), security("tbl_Group.GroupCode")},
        {security("UserMasterSub.KeySub"), security("MasterSub.Key")},
        {security("UserMasterSub.relativenSub"), security("MasterSub.relativen")},
        {security("UserMasterSub.SortAccess"), security("MasterSub.SortAccess")},
        {security("UserMasterSub.R_UserMaster"), security("UserMaster.MasterID")},
        {main("Res_tblMahalCur.R_CodeMahal"), main("Res_tblMahalSefaresh.CodeMahal")},
        {main("Res_Printer.CodeUser"), security("UserMaster.MasterID")},
        {main("tbl_Word.UserCode"), security("UserMaster.MasterID")},
        {main("Res_Address.R_CodeKarbar"), security("UserMaster.MasterID")},
        {main("Res_tblAnbarSet.SaleMali"), security("tblYearAccRes.YearAccount")},
    },
    {
        {security("MasterSub.Key"), "the access tree's template, shipped with the program"},
        {security("MasterSub.relativen"), "the access tree's template, shipped with the program"},
        {security("MasterSub.TypeAccess"), "the access tree's template, shipped with the program"},
        {security("MasterSub.SortAccess"), "the access tree's template, shipped with the program"},
        {security("MasterSub.CodeSoftWare"), "the access tree's template, shipped with the program"},
        {security("UserMasterSub.TypeAccess"), "an access level, 0 to 5, from the tree's ticks"},
        {security("UserMasterSub.CodeSoftWare"), "the program's own code in the access tree"},
        {main("ComMaqdar.CodeTafkik"), "stored as 1 by every write of the wristbands' list"},
        {main("Res_tblMizBusy.CodeDasteBusy"), "no write of the program stores it: a busy table is read from the open orders"},
        {main("Res_tblMizBusy.CodeMizBusy"), "no write of the program stores it: a busy table is read from the open orders"},
        {main("Res_Printer.RightM"), "no write of the program stores it: the route keeps its left and top margins"},
        {main("Res_Printer.BottomM"), "no write of the program stores it: the route keeps its left and top margins"},
    }};

} // namespace tarvelo::tests::whole::app_numbers
