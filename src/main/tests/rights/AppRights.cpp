// The shell's, the users' and rights', the settings' and the definitions'
// write services, driven by the walk over every right.
#include "app/definitions/CustomerCredit.h"
#include "common/testing/TestDatabase.h"
#include "app/definitions/DefinitionLists.h"
#include "app/definitions/PlacePrices.h"
#include "app/definitions/TableGroups.h"
#include "app/security/AccessTree.h"
#include "app/security/GroupService.h"
#include "app/security/UserService.h"
#include "app/settings/RestaurantName.h"
#include "app/settings/SoftwareSettings.h"
#include "main/tests/rights/AppDesk.h"

using namespace tarvelo;
using namespace tarvelo::app;
using tarvelo::tests::rights::Desk;

namespace app_rights {

// --- users, groups and the access tree -----------------------------------------

const QString kGroup = QStringLiteral("صندوقداران شيفت شب رستوران و سالن پذيرايي");
// The extern declaration in AppDesk.h gives this const external linkage; without it a
// namespace-scope const would be private to this file. user() stores this password and the
// changeOwn driver presents it again as the current one, so both sides have to keep using the one
// constant.
const QString kPassword = QStringLiteral("رمز شب ۱۴۰۳");

// Goes through GroupService with the session's own access, so arranging a group is the same call
// that app.Groups.write drives. The returned code is what the removal driver keeps as its id.
int addGroup(Desk &d) { return security::GroupService::add(d.session().security(), d.session().access, kGroup); }

// Builds the input only and stores nothing. The group is referred to by name, so kGroup has to be
// the very text that addGroup() stored.
security::UserInput user(const QString &loginName)
{
    security::UserInput in;
    in.fullName = QStringLiteral("محمدحسين عبدالرحيمي خوشنويس زاده اصفهاني");
    in.loginName = loginName;
    in.groupName = kGroup;
    in.password = in.passwordRepeat = kPassword;
    return in;
}

int addUser(Desk &d, const QString &loginName)
{
    // Call addGroup() first, as the drivers below do, because user() names kGroup as the user's
    // group. The last argument is the name of the session's user, not the login name being added.
    return security::UserService::add(d.session().security(), d.session().access, user(loginName), d.session().userName);
}

// --- definitions ---------------------------------------------------------------


definitions::DefinitionValues listRow(const char *code)
{
    definitions::DefinitionValues v;
    v.code = QString::fromLatin1(code);
    v.name = QStringLiteral("سالن طبقه دوم با منظره باغ و حوض ماهي");
    v.third = QStringLiteral("12");
    return v;
}

void keepListRow(Desk &d, int mode)
{
    // One object serves both the insert and the stamp, so the two calls work on the same list. The
    // stamp can only be asked for after the insert, since it is looked up by the id that the
    // insert returns.
    const definitions::DefinitionLists lists(d.session(), mode);
    const definitions::SaveResult saved = lists.insert(listRow("41"));
    d.kept[QStringLiteral("id")] = saved.id;
    d.kept[QStringLiteral("version")] = lists.stampOf(saved.id).stamp();
}

definitions::TableValues tableRow()
{
    // The five values are matched by position and are all strings, so reordering the fields of
    // TableValues would still compile and put texts in the wrong places. The fourth is the same
    // text the group drivers insert as a group's name, yet the table drivers insert this row
    // without arranging that group.
    return {QStringLiteral("77"), QStringLiteral("ميز كنار پنجره رو به خيابان وليعصر"), QStringLiteral("8"), QStringLiteral("سالن اصلي"),
            QStringLiteral("90")};
}

// A customer of the register, by subscription number, through the desk's own handle.
void registerCustomer(Desk &d, qint64 number)
{
    d.ownMain().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), number},
                                                          {QStringLiteral("FirstName"), QStringLiteral("عبدالرحمن")},
                                                          {QStringLiteral("LastName"), QStringLiteral("شريعتمداري")}});
}

// Held as text because insertDeposit takes it so, while registerCustomer wants a number: the
// drivers pass toLongLong(), which turns "15" into 15. Keep it numeric, as Qt's conversion returns
// 0 for other text and the registered customer would then not be the one the deposit names.
const QString kDepositCustomer = QStringLiteral("15");

qint64 deposit(Desk &d)
{
    // The date 1403/02/01 and the year argument 1403 belong together, and the carry-over driver
    // later passes the same 1403. Change one and the others have to follow. Writes build
    // CustomerCredit with the session's access and security database; reading a stamp needs the
    // main database alone.
    return definitions::CustomerCredit(d.session().main(), &d.session().access, d.session().security())
        .insertDeposit(kDepositCustomer, QStringLiteral("2"), QStringLiteral("1403/02/01"), QStringLiteral("999,999,999"), 1403);
}

// An entry holds the right's name, a step that arranges data and a step that performs the write
// under test; {} stands where nothing has to exist beforehand. The lambdas capture nothing, so
// whatever the second step needs travels in d.kept. For a removal, the first step stores "id" and
// "version", and the second reads them back with keptId() and keptVersion(). The key strings must
// therefore match on both sides.
const tests::rights::Drivers appDrivers{
    // Users and groups: the users screen's saves, deletes and the tree.
    {"app.Groups.write", {}, [](Desk &d) { addGroup(d); }},
    {"app.Groups.remove",
     [](Desk &d) {
         const int code = addGroup(d);
         d.kept[QStringLiteral("id")] = code;
         // Read after the add, by the code it returned, so that the version handed to remove() is
         // that of the stored group.
         d.kept[QStringLiteral("version")] = security::GroupService::stampOf(d.session().security(), code).stamp();
     },
     [](Desk &d) { security::GroupService::remove(d.session().security(), d.session().access, int(keptId(d, "id")), keptVersion(d)); }},
    {"app.Users.write", [](Desk &d) { addGroup(d); }, [](Desk &d) { addUser(d, QStringLiteral("صندوقدار شب")); }},
    {"app.Users.remove",
     [](Desk &d) {
         addGroup(d);
         const int code = addUser(d, QStringLiteral("صندوقدار شب"));
         d.kept[QStringLiteral("id")] = code;
         d.kept[QStringLiteral("version")] = security::UserService::stampOf(d.session().security(), code).stamp();
     },
     [](Desk &d) { security::UserService::remove(d.session().security(), d.session().access, int(keptId(d, "id")), keptVersion(d)); }},
    {"app.Users.changeOwn",
     [](Desk &d) {
         addGroup(d);
         // No version is kept here, because changeOwn() takes none: the current name and password
         // are given instead.
         d.kept[QStringLiteral("id")] = addUser(d, QStringLiteral("صندوقدار شب"));
     },
     [](Desk &d) {
         security::OwnChange change;
         // Has to equal the login name given to addUser() in the arranging step, just as
         // currentPassword has to equal what user() filled in.
         change.currentName = QStringLiteral("صندوقدار شب");
         change.currentPassword = kPassword;
         change.newPassword = change.repeat = QStringLiteral("رمز تازه و بلند صندوقدار ۱۴۰۴");
         // changeOwn() takes this database by pointer, so it needs a name whose address can be
         // taken. Binding it to a const reference keeps it valid until the call is over, even if
         // main() should return by value.
         const db::Database &main = d.session().main();
         security::UserService::changeOwn(d.session().security(), &main, d.session().access, int(keptId(d, "id")), change);
     }},
    {"app.AccessTree.copyTemplate",
     [](Desk &d) {
         addGroup(d);
         d.kept[QStringLiteral("id")] = addUser(d, QStringLiteral("صندوقدار شب"));
     },
     [](Desk &d) { security::AccessTree::load(d.session().security(), d.session().access, int(keptId(d, "id"))); }},
    {"app.AccessTree.saveTicks",
     [](Desk &d) {
         addGroup(d);
         const int code = addUser(d, QStringLiteral("صندوقدار شب"));
         // Ends as the key of the first node that has a parent, so a top-level node is never the
         // one ticked. The !key test keeps the first match while the loop runs on: with parents 0,
         // 5, 5 the second node's key is taken and the third is passed over. With no such node it
         // stays 0.
         int key = 0;
         for (const security::TreeNode &n : security::AccessTree::load(d.session().security(), d.session().access, code))
             if (n.parent != 0 && !key)
                 key = n.key;
         d.kept[QStringLiteral("id")] = code;
         d.kept[QStringLiteral("key")] = key;
         // Taken after load(), which the copyTemplate driver above exercises as a write of its
         // own. A stamp read before that call could already be out of date when saveTicks()
         // presents it.
         d.kept[QStringLiteral("version")] = security::AccessTree::stampOf(d.session().security(), code).stamp();
     },
     [](Desk &d) {
         // Sends a single pair, the kept key with true, rather than the whole tree. The int()
         // conversions lose nothing, as both values were ints when they were kept.
         security::AccessTree::saveTicks(d.session().security(), d.session().access, int(keptId(d, "id")),
                                         {{int(keptId(d, "key")), true}}, keptVersion(d));
     }},
    {"app.AccessTree.buildCoding",
     // A coding lost since it was built, as an older database may hold it.
     [](Desk &d) { d.own(db::Role::Security).exec(QStringLiteral("UPDATE MasterSub SET CodPath = ''")); },
     [](Desk &d) { security::AccessTree::buildCoding(d.session().security(), d.session().access); }},

    // Settings.
    {"app.RestaurantName.save",
     [](Desk &d) { d.kept[QStringLiteral("version")] = settings::RestaurantName::stampOf(d.session().security()).stamp(); },
     [](Desk &d) {
         settings::RestaurantName::save(d.session(), QStringLiteral("رستوران سنتي و بين المللي Grand Persian Palace"), keptVersion(d));
     }},
    {"app.SoftwareSettings.save",
     [](Desk &d) { d.kept[QStringLiteral("version")] = settings::SoftwareSettings::stampOf(d.session().main()).stamp(); },
     [](Desk &d) {
         // Starts from the stored values so that the update differs from them only in the fields
         // set below. Negating the flag makes it a change whichever way it stood: a stored true is
         // sent as false and the reverse.
         settings::SoftwareValues v = *settings::SoftwareSettings::read(d.session().main());
         v.flags[settings::keys::PrintVerses] = !v.flag(settings::keys::PrintVerses);
         v.txt01Typed = QStringLiteral("۱۲");
         settings::SoftwareSettings::update(d.session(), v, keptVersion(d));
     }},

    // Definition lists, their places' prices and the tables screen.
    {"app.DefinitionLists.placesWrite", {},
     [](Desk &d) { definitions::DefinitionLists(d.session(), kPlacesMode).insert(listRow("41")); }},
    {"app.DefinitionLists.placesRemove", [](Desk &d) { keepListRow(d, kPlacesMode); },
     [](Desk &d) { definitions::DefinitionLists(d.session(), kPlacesMode).remove(keptId(d, "id"), keptVersion(d)); }},
    {"app.DefinitionLists.tablesWrite", {},
     [](Desk &d) { definitions::DefinitionLists(d.session(), kTablesMode).insert(listRow("41")); }},
    {"app.DefinitionLists.tablesRemove", [](Desk &d) { keepListRow(d, kTablesMode); },
     [](Desk &d) { definitions::DefinitionLists(d.session(), kTablesMode).remove(keptId(d, "id"), keptVersion(d)); }},
    {"app.PlacePrices.write", [](Desk &d) { keepListRow(d, kPlacesMode); },
     [](Desk &d) {
         // The 41 repeats the code keepListRow() gave the place in the arranging step, not the id
         // it kept; change listRow("41") there and this must change too. first() needs
         // categories() to be non-empty.
         definitions::PlacePrices(d.session(), 6).insert(41, definitions::PlacePrices::categories().first(), QStringLiteral("999,999,999"));
     }},
    {"app.TableGroups.groupWrite", {},
     [](Desk &d) { definitions::TableGroups(d.session()).insertGroup(QStringLiteral("3"), QStringLiteral("سالن اصلي")); }},
    {"app.TableGroups.groupRemove",
     [](Desk &d) {
         // Groups and tables share this class but have separate stamps: removeGroup() is given the
         // one from groupStamp(), removeTable() the one from tableStamp(). An id from one is not
         // to be looked up with the other.
         const definitions::TableGroups groups(d.session());
         const qint64 id = groups.insertGroup(QStringLiteral("3"), QStringLiteral("سالن اصلي"));
         d.kept[QStringLiteral("id")] = id;
         d.kept[QStringLiteral("version")] = groups.groupStamp(id).stamp();
     },
     [](Desk &d) { definitions::TableGroups(d.session()).removeGroup(keptId(d, "id"), keptVersion(d)); }},
    {"app.TableGroups.tableWrite", {}, [](Desk &d) { definitions::TableGroups(d.session()).insertTable(tableRow()); }},
    {"app.TableGroups.tableRemove",
     [](Desk &d) {
         const definitions::TableGroups groups(d.session());
         const qint64 id = groups.insertTable(tableRow());
         d.kept[QStringLiteral("id")] = id;
         d.kept[QStringLiteral("version")] = groups.tableStamp(id).stamp();
     },
     [](Desk &d) { definitions::TableGroups(d.session()).removeTable(keptId(d, "id"), keptVersion(d)); }},

    // A customer's credit from the definitions screen.
    {"app.CustomerCredit.deposit", [](Desk &d) { registerCustomer(d, kDepositCustomer.toLongLong()); }, [](Desk &d) { deposit(d); }},
    {"app.CustomerCredit.removeDeposit",
     [](Desk &d) {
         // The customer is registered before the deposit that names him, and the deposit is made
         // before its stamp is read, each step using what the previous one left.
         registerCustomer(d, kDepositCustomer.toLongLong());
         const qint64 id = deposit(d);
         d.kept[QStringLiteral("id")] = id;
         d.kept[QStringLiteral("version")] = definitions::CustomerCredit(d.session().main()).depositStamp(id).stamp();
     },
     [](Desk &d) {
         definitions::CustomerCredit(d.session().main(), &d.session().access, d.session().security()).removeDeposit(keptId(d, "id"), keptVersion(d));
     }},
    {"app.CustomerCredit.carryOver",
     [](Desk &d) {
         registerCustomer(d, kDepositCustomer.toLongLong());
         deposit(d);
         // carryOver(1403) moves into 1403 + 1 = 1404, so that year is registered first. The
         // deposit above, dated in 1403, gives the customer a credit in the year being carried.
         fixture::registerYearIn(d.own(db::Role::Security), 1404); // the year carried into
     },
     [](Desk &d) { definitions::CustomerCredit(d.session().main(), &d.session().access, d.session().security()).carryOver(1403); }},
};

} // namespace app_rights
