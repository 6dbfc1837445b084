// The shell's writes from an older screen: users, groups and their access,
// the settings, the definition lists, and the open writes of the settings
// screens (print routes, phrases, invoice texts, the warehouse settings, help).
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/definitions/PlacePrices.h"
#include "app/security/GroupService.h"
#include "app/settings/InvoiceTexts.h"
#include "app/settings/Phrases.h"
#include "app/settings/PrintRoutes.h"
#include "app/settings/WarehouseSettings.h"
#include "app/shell/HelpTopics.h"
#include "common/text/Literal.h"
#include "main/tests/rights/AppDesk.h"
#include "main/tests/rights/OrderDesk.h"
#include "main/tests/stale/OlderWrites.h"

// Named for this file alone: the test sources are compiled in batches.
namespace app_older {

using namespace tarvelo;
using namespace tarvelo::app;
using tests::older::atOtherDesk;
using tests::older::held;
using tests::older::hold;
using tests::older::likeRightsWalk;
using tests::older::OlderDesk;
using tests::older::writtenTwice;
using RightsDesk = tests::rights::Desk;

// Something the other workstation does first, as a change of the walk.
std::function<void(OlderDesk &)> elsewhere(void (*write)(RightsDesk &))
{
    // Fits a plain update function into the step for the other desk, so that one function serves
    // both the twice-written case and the case of a removal after it. It takes a function pointer,
    // which a lambda with captures wouldn't convert to.
    return [write](OlderDesk &d) { atOtherDesk(d, write); };
}

// --- users and groups ------------------------------------------------------

void shownGroup(OlderDesk &d)
{
    const int code = app_rights::addGroup(d);
    // The code and the stamp are kept together and come back as keptId "id" and keptVersion, the
    // two things renameGroup and the removal use.
    keep(d, code, security::GroupService::stampOf(d.session().security(), code));
}
void renameGroup(RightsDesk &d)
{
    // The new name is fixed, so the second run repeats the first one's words and it is the version
    // that has to stop it.
    security::GroupService::rename(d.session().security(), d.session().access, int(keptId(d, "id")), lit(u"صندوقداران شيفت صبح"),
                                   keptVersion(d));
}
void shownUser(OlderDesk &d)
{
    app_rights::addGroup(d);
    const int code = app_rights::addUser(d, lit(u"صندوقدار شب"));
    // The group's code was dropped on purpose of order: what stands under "id" has to be the
    // user's, since updateUser and the removal read it as such.
    keep(d, code, security::UserService::stampOf(d.session().security(), code));
}
void updateUser(RightsDesk &d)
{
    // Built with the same user name as in shownUser, so the update changes the full name and
    // leaves the user name as it was.
    security::UserInput in = app_rights::user(lit(u"صندوقدار شب"));
    in.fullName = lit(u"محمدحسين عبدالرحيمي");
    // Both password fields are emptied together. Clearing one alone would leave the two unequal,
    // and the save could be refused for that instead of for its version.
    in.password.clear();
    in.passwordRepeat.clear();
    security::UserService::update(d.session().security(), d.session().access, int(keptId(d, "id")), in, d.session().userName, keptVersion(d));
}

// --- definition lists, place prices, tables ---------------------------------------

template <int Mode>
void updateListRow(RightsDesk &d)
{
    // The row's number appears as text here and as the number 41 in the update below; the two have
    // to be changed together.
    definitions::DefinitionValues v = app_rights::listRow("41");
    v.name = lit(u"سالن طبقه سوم");
    definitions::DefinitionLists(d.session(), Mode).update(keptId(d, "id"), v, 41, keptVersion(d));
}
// The mode is a template argument and not a parameter, so each instance is an ordinary function
// with the signature that writtenTwice and elsewhere take.
template <int Mode>
void shownListRow(OlderDesk &d)
{
    // keepListRow stores the row and also keeps its id and version, which is why there is no keep
    // here.
    app_rights::keepListRow(d, Mode);
}
void shownPrice(OlderDesk &d)
{
    // The price needs its place first. This call also leaves the place's own id under "id", which
    // the keep at the end replaces with the price's; without that last step updatePrice would name
    // the wrong row.
    app_rights::keepListRow(d, app_rights::kPlacesMode);
    const definitions::PlacePrices prices(d.session(), 6);
    // 41 is the place's number, and the category is the first of the list, which must not be
    // empty. updatePrice repeats both.
    const qint64 id = prices.insert(41, definitions::PlacePrices::categories().first(), QStringLiteral("999,999,999"));
    keep(d, id, prices.stampOf(id));
}
void updatePrice(RightsDesk &d)
{
    // Place and category stay the same and the price alone changes, from 999,999,999 to 1,500,000.
    definitions::PlacePrices(d.session(), 6)
        .update(keptId(d, "id"), 41, definitions::PlacePrices::categories().first(), QStringLiteral("1,500,000"), keptVersion(d));
}
void shownTableGroup(OlderDesk &d)
{
    const definitions::TableGroups groups(d.session());
    const qint64 id = groups.insertGroup(QStringLiteral("3"), lit(u"سالن اصلي"));
    // TableGroups has one stamp for groups and another for tables; the one kept must fit the write
    // that follows, here updateGroup.
    keep(d, id, groups.groupStamp(id));
}
void updateTableGroup(RightsDesk &d)
{
    // The number stays at 3 and the name changes, so the save can't run into a rule about numbers.
    definitions::TableGroups(d.session()).updateGroup(keptId(d, "id"), QStringLiteral("3"), lit(u"سالن VIP طبقه دوم"), keptVersion(d));
}
void shownTable(OlderDesk &d)
{
    const definitions::TableGroups groups(d.session());
    const qint64 id = groups.insertTable(app_rights::tableRow());
    // The table's stamp this time, for updateTable.
    keep(d, id, groups.tableStamp(id));
}
void updateTable(RightsDesk &d)
{
    // Starts from the same values shownTable stored, so the seats are the one difference.
    definitions::TableValues v = app_rights::tableRow();
    v.seats = QStringLiteral("10");
    definitions::TableGroups(d.session()).updateTable(keptId(d, "id"), v, keptVersion(d));
}
void shownDeposit(OlderDesk &d)
{
    // The customer is registered before the deposit made for him. His number is kept as text in
    // kDepositCustomer and converted here, while updateDeposit passes the text itself.
    app_rights::registerCustomer(d, app_rights::kDepositCustomer.toLongLong());
    const qint64 id = app_rights::deposit(d);
    // The database alone is enough to read the stamp; the write in updateDeposit also gives the
    // access and the security database.
    keep(d, id, definitions::CustomerCredit(d.session().main()).depositStamp(id));
}
void updateDeposit(RightsDesk &d)
{
    // Here the version comes directly after the id and ahead of the values, unlike in the other
    // updates, where it follows them.
    definitions::CustomerCredit(d.session().main(), &d.session().access, d.session().security())
        .updateDeposit(keptId(d, "id"), keptVersion(d), app_rights::kDepositCustomer, QStringLiteral("2"), QStringLiteral("1403/02/01"),
                       QStringLiteral("1,500,000"), 1403);
}
// A list no command guards: the print groups.
constexpr int kPrintGroupsMode = 5;
void shownPrintGroup(OlderDesk &d)
{
    const definitions::DefinitionLists lists(d.session(), kPrintGroupsMode);
    definitions::DefinitionValues v;
    v.name = lit(u"آشپزخانه گرم و كباب");
    const definitions::SaveResult saved = lists.insert(v);
    // insert on these lists returns a result and not the bare id, so the id is taken from it for
    // both the keep and the stamp.
    keep(d, saved.id, lists.stampOf(saved.id));
}
void updatePrintGroup(RightsDesk &d)
{
    definitions::DefinitionValues v;
    v.name = lit(u"آشپزخانه سرد و سالاد");
    // No number is passed for a print group, where the place and table lists are given 41.
    definitions::DefinitionLists(d.session(), kPrintGroupsMode).update(keptId(d, "id"), v, std::nullopt, keptVersion(d));
}

// --- settings screens with no right -------------------------------------------------

settings::PrintRoute route(const QString &description)
{
    // The base for both the stored and the changed route, so the two differ in the description and
    // nothing else.
    settings::PrintRoute r;
    r.description = description;
    r.layoutName = settings::creditReceiptName();
    r.workGroup = lit(u"سالن");
    return r;
}
void shownRoute(OlderDesk &d)
{
    const qint64 id = settings::PrintRoutes::insert(d.session().main(), route(lit(u"فاكتور سالن")));
    keep(d, id, settings::PrintRoutes::stampOf(d.session().main(), id));
}
void updateRoute(RightsDesk &d)
{
    settings::PrintRoute r = route(lit(u"فاكتور سالن طبقه دوم"));
    // The id travels inside the route and not as an argument. route() doesn't set it, so leaving
    // this line out would send the update without the row it is meant for.
    r.id = keptId(d, "id");
    settings::PrintRoutes::update(d.session().main(), r, keptVersion(d));
}
void shownPhrase(OlderDesk &d)
{
    const qint64 id = settings::Phrases::insert(d.session().main(), lit(u"اجاره ماه ارديبهشت"), 5);
    keep(d, id, settings::Phrases::stampOf(d.session().main(), id));
}
void updatePhrase(RightsDesk &d) { settings::Phrases::update(d.session().main(), keptId(d, "id"), lit(u"اجاره ماه خرداد"), keptVersion(d)); }
void shownSaying(OlderDesk &d)
{
    // The texts are given by column name. The kind has to be the same in the insert, the stamp and
    // the later writes, since it goes with the id each time.
    const qint64 id = settings::InvoiceTexts::insert(d.session().main(), settings::InvoiceTextKind::Sayings,
                                                     {{QStringLiteral("Jomleh"), lit(u"دانش توانايي است")}, {QStringLiteral("NameGoyandeh"), lit(u"فردوسي")}});
    keep(d, id, settings::InvoiceTexts::stampOf(d.session().main(), settings::InvoiceTextKind::Sayings, id));
}
void updateSaying(RightsDesk &d)
{
    // Both columns are given again although the second is unchanged; the saying's words are what
    // differ.
    settings::InvoiceTexts::update(d.session().main(), settings::InvoiceTextKind::Sayings, keptId(d, "id"),
                                   {{QStringLiteral("Jomleh"), lit(u"توانا بود هر كه دانا بود")}, {QStringLiteral("NameGoyandeh"), lit(u"فردوسي")}},
                                   keptVersion(d));
}
settings::WarehouseRow warehouseRow(bool autoNumber)
{
    // The automatic numbering is the caller's choice: false when the row is first stored, true in
    // the update. That one flag is the whole difference between the two.
    settings::WarehouseRow r;
    r.year = 1403;
    r.autoNumber = autoNumber;
    r.pricing = lit(u"آخرين قيمت خريد");
    return r;
}
void shownWarehouseRow(OlderDesk &d)
{
    const qint64 id = settings::WarehouseSettings::insert(d.session().main(), warehouseRow(false), d.session().security());
    keep(d, id, settings::WarehouseSettings::stampOf(d.session().main(), id));
}
void updateWarehouseRow(RightsDesk &d)
{
    // Built anew from the same values, so the id has to be filled in before the update, as with
    // the routes.
    settings::WarehouseRow r = warehouseRow(true);
    r.id = keptId(d, "id");
    settings::WarehouseSettings::update(d.session().main(), r, keptVersion(d), d.session().security());
}
void shownTopic(OlderDesk &d)
{
    shell::HelpTopic t;
    t.number = 7;
    t.title = lit(u"صدور فاكتور فروش");
    t.text = lit(u"براي صدور فاكتور ابتدا مشتري را انتخاب نماييد");
    const qint64 row = shell::HelpTopics::insert(d.session().main(), t);
    // insert returns the stored row, which is something else than the topic's own number 7; the
    // stamp and the kept id both go by the row.
    keep(d, row, shell::HelpTopics::stampOf(d.session().main(), row));
}
void updateTopic(RightsDesk &d)
{
    shell::HelpTopic t;
    // Names the row to change. The number 7 below is one of the topic's values and stays as it
    // was.
    t.row = keptId(d, "id");
    t.number = 7;
    t.title = lit(u"صدور فاكتور فروش");
    t.text = lit(u"براي صدور فاكتور ابتدا كد اشتراك مشتري را وارد نماييد");
    shell::HelpTopics::update(d.session().main(), t, keptVersion(d));
}
// A customer's unpaid invoice as his account view shows it, with its line.
void shownAccount(OlderDesk &d)
{
    // The customer's number is 15 here and in settleShown and the text 15 in the order; all must
    // agree, or his list of unpaid invoices would come up empty.
    app_rights::registerCustomer(d, 15);
    tests::rights::storedOrder(d, false, QStringLiteral("15"));
    // Holds the whole list and not a stamp, so the settlement can be compared with each invoice
    // and line he was shown.
    hold(d, "shown", definitions::CustomerAccount(d.session().main()).unpaid(15));
}
void settleShown(OlderDesk &d)
{
    // Hands over the list as it was read. In the last case a second invoice is stored afterwards:
    // the list holds one, the account two, and settling by customer number alone would take in the
    // one he hadn't been shown.
    definitions::CustomerAccount(d.session().main()).settle(15, held<QVector<definitions::ShownOrder>>(d, "shown"));
}

// Entries with an action of their own run it after the change elsewhere. Those made by
// likeRightsWalk take their arrangement from the walk; where they are also given an update to run
// elsewhere, that update reads the id under "id", so the walk's removal must have kept it there.
// The account cases change the database directly, adding 250,000 to both the total and the
// balance.
const tests::older::Drivers appDrivers{
    writtenTwice("app.Groups.write", "renamed elsewhere first", shownGroup, renameGroup),
    {"app.Groups.remove", "renamed elsewhere", shownGroup, elsewhere(renameGroup),
     [](OlderDesk &d) {
         // The id is still right, but the version dates from before the renaming, and that is what
         // the removal is to be refused for.
         security::GroupService::remove(d.session().security(), d.session().access, int(keptId(d, "id")), keptVersion(d));
     }},
    writtenTwice("app.Users.write", "saved elsewhere first", shownUser, updateUser),
    {"app.Users.remove", "saved elsewhere", shownUser, elsewhere(updateUser),
     [](OlderDesk &d) {
         security::UserService::remove(d.session().security(), d.session().access, int(keptId(d, "id")), keptVersion(d));
     }},
    likeRightsWalk("app.AccessTree.saveTicks", "ticked elsewhere first", "app.AccessTree.saveTicks"),
    likeRightsWalk("app.RestaurantName.save", "saved elsewhere first", "app.RestaurantName.save"),
    likeRightsWalk("app.SoftwareSettings.save", "saved elsewhere first", "app.SoftwareSettings.save"),

    writtenTwice("app.DefinitionLists.placesWrite", "saved elsewhere first", shownListRow<app_rights::kPlacesMode>,
                 updateListRow<app_rights::kPlacesMode>),
    likeRightsWalk("app.DefinitionLists.placesRemove", "saved elsewhere", elsewhere(updateListRow<app_rights::kPlacesMode>)),
    writtenTwice("app.DefinitionLists.tablesWrite", "saved elsewhere first", shownListRow<app_rights::kTablesMode>,
                 updateListRow<app_rights::kTablesMode>),
    likeRightsWalk("app.DefinitionLists.tablesRemove", "saved elsewhere", elsewhere(updateListRow<app_rights::kTablesMode>)),
    writtenTwice("app.PlacePrices.write", "repriced elsewhere first", shownPrice, updatePrice),
    writtenTwice("app.TableGroups.groupWrite", "renamed elsewhere first", shownTableGroup, updateTableGroup),
    likeRightsWalk("app.TableGroups.groupRemove", "renamed elsewhere", elsewhere(updateTableGroup)),
    writtenTwice("app.TableGroups.tableWrite", "saved elsewhere first", shownTable, updateTable),
    likeRightsWalk("app.TableGroups.tableRemove", "saved elsewhere", elsewhere(updateTable)),
    writtenTwice("app.CustomerCredit.deposit", "corrected elsewhere first", shownDeposit, updateDeposit),
    likeRightsWalk("app.CustomerCredit.removeDeposit", "corrected elsewhere", elsewhere(updateDeposit)),

    writtenTwice("open.DefinitionLists", "print group renamed elsewhere first", shownPrintGroup, updatePrintGroup),
    writtenTwice("open.PrintRoutes", "route saved elsewhere first", shownRoute, updateRoute),
    {"open.PrintRoutes", "route deleted after a save elsewhere", shownRoute, elsewhere(updateRoute),
     [](OlderDesk &d) { settings::PrintRoutes::remove(d.session().main(), keptId(d, "id"), keptVersion(d)); }},
    writtenTwice("open.Phrases", "phrase corrected elsewhere first", shownPhrase, updatePhrase),
    {"open.Phrases", "phrase deleted after a correction elsewhere", shownPhrase, elsewhere(updatePhrase),
     [](OlderDesk &d) { settings::Phrases::remove(d.session().main(), keptId(d, "id"), keptVersion(d)); }},
    writtenTwice("open.InvoiceTexts", "saying corrected elsewhere first", shownSaying, updateSaying),
    {"open.InvoiceTexts", "saying deleted after a correction elsewhere", shownSaying, elsewhere(updateSaying),
     [](OlderDesk &d) {
         // The same kind as in shownSaying, since the kept id is one of that kind.
         settings::InvoiceTexts::remove(d.session().main(), settings::InvoiceTextKind::Sayings, keptId(d, "id"), keptVersion(d));
     }},
    writtenTwice("open.WarehouseSettings", "year's row saved elsewhere first", shownWarehouseRow, updateWarehouseRow),
    {"open.WarehouseSettings", "year's row deleted after a save elsewhere", shownWarehouseRow, elsewhere(updateWarehouseRow),
     [](OlderDesk &d) { settings::WarehouseSettings::remove(d.session().main(), keptId(d, "id"), keptVersion(d)); }},
    writtenTwice("open.HelpTopics", "topic saved elsewhere first", shownTopic, updateTopic),
    {"open.CustomerAccount", "invoice grown elsewhere", shownAccount,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = CurTotal + 250000, CurBaghi = CurBaghi + 250000")); },
     settleShown, db::texts::changedElsewhereRows({lit(u"1")})},
    {"open.CustomerAccount", "a line renamed elsewhere", shownAccount,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblSefareshSub SET NameGhaza = ?"), {lit(u"جوجه كباب با برنج ايراني")}); },
     settleShown, db::texts::changedElsewhereRows({lit(u"1")})},
    {"open.CustomerAccount", "another invoice of his elsewhere", shownAccount,
     [](OlderDesk &d) { tests::rights::storedOrder(d, false, QStringLiteral("15")); }, settleShown,
     db::texts::changedElsewhereRows({lit(u"2")})},
};

// For each of these the reason replaces a case. changeOwn has no version because its typed current
// name and password play that part; the others work from stored data. A write that is later given
// something read from a screen needs a case in appDrivers instead.
const tests::older::ShowsNoRow appNoRow{
    {"app.Users.changeOwn", "the user's own name and password: the current ones are typed and checked inside the write"},
    {"app.AccessTree.copyTemplate", "the first showing of a user's access copies the template for him: nothing was shown before it"},
    {"app.AccessTree.buildCoding", "rebuilds the tree's paths from what is stored; no screen shows them"},
    {"app.CustomerCredit.carryOver", "the year's carry-over is made from every balance as stored, once per year, whichever screen runs it"},
};

} // namespace app_older
