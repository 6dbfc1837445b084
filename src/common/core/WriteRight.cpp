/*
 * Keeps the list of declared rights, the table of writes that need none, and the hook told when a
 * write is asked for. A WriteRight enters the list as it is constructed, and all() hands that same
 * list out. An open write passes through openWrite(), which reports to the observer and then
 * builds the Grant. A Grant holds either a right or an OpenWrite, and that choice decides where
 * its applied tables are looked up. The list and the observer are shared by the whole process.
 */
#include "common/core/WriteRight.h"

namespace tarvelo {

namespace {
// Built on first use, because a right declared as a static object in another source file may be
// constructed before the statics of this one. A vector at namespace scope might not exist yet when
// such a right registers.
std::vector<const WriteRight *> &registry()
{
    static std::vector<const WriteRight *> rights;
    return rights;
}

// A local static for the same reason as the registry. It starts empty, which noteAsked() reads as
// nobody watching.
Grant::Observer &observer()
{
    static Grant::Observer o;
    return o;
}
} // namespace

// The comparison is exact, case included: with "Res_tblEtebar" listed, "res_tbletebar" is not
// found. A default Applies lists no table and so contains none.
bool Applies::contains(const QString &table) const
{
    for (const char *t : m_tables)
        if (table == QLatin1String(t))
            return true;
    return false;
}

// `service` is kept as a pointer, not copied, so it has to point at text that lives as long as the
// right, as a string literal does.
WriteRight::WriteRight(const char *service, int feature, int level, const QString &refusal, Applies applies)
    : m_service(service), m_feature(feature), m_level(level), m_refusal(refusal), m_applies(std::move(applies))
{
    // The list holds the object's own address and nothing takes it out again, so a right has to
    // live as long as the list is walked. Copying is deleted in the header, which keeps one entry
    // to one declaration.
    registry().push_back(this);
}

const std::vector<const WriteRight *> &WriteRight::all() { return registry(); }

const char *openWriteReason(OpenWrite write)
{
    // The one table of writes no right guards, each with why.
    switch (write) {
    // The switch has no default, so a compiler that warns about unhandled enumerators points at a
    // new OpenWrite without a reason here.
    case OpenWrite::SchemaSetup:
        return "a database's tables, shipped rows and upgrades are made before anyone logs in";
    case OpenWrite::Workstation:
        return "the path table is this workstation's own, set before any shared database is reached";
    case OpenWrite::Scratch:
        return "a user's scratch rows live on his own workstation and change no shared record";
    case OpenWrite::FirstYear:
        return "a fresh installation gets its first fiscal year at start, before anyone can log in, so the login has a year to offer";
    case OpenWrite::CallLog:
        return "each call a line brings is logged as it rings, by the caller-ID console with no one logged in and by the "
               "order screens' caller-ID panel whoever works at the till: a record of the line, not a user's change";
    case OpenWrite::CallerIdConsole:
        return "the caller-ID console has no login: its settings panel and its register's list export are the desk's own "
               "and name no right";
    case OpenWrite::DefinitionLists:
        return "the food categories, print groups, warehouses, work groups, wristbands, customer types, profit groups and "
               "note types are kept on the definition screen from commands and buttons that name no right";
    case OpenWrite::CustomerAccount:
        return "a customer's account view (and the wristband reader that opens it) names no right: the cashier settles "
               "there exactly the unpaid orders it showed";
    case OpenWrite::PrintRoutes:
        return "the print-route editor opens from commands that name no right";
    case OpenWrite::Phrases:
        return "the fixed phrases are kept from a command and from the boxes of many screens, none of which names a right";
    case OpenWrite::InvoiceTexts:
        return "the verses and sayings screen requires no access level";
    case OpenWrite::WarehouseSettings:
        return "the warehouse settings tab opens from a command that makes no access check";
    case OpenWrite::DailyMenu:
        return "the daily menu opens from a command that names no right";
    case OpenWrite::HelpTopics:
        return "any screen opens the help window on its topic, and no command of it names a right";
    case OpenWrite::ReportExport:
        return "a preview's sheet holds what its viewer already shows, on a file the user chose; it changes no record";
    case OpenWrite::OpenOrderScreen:
        return "the tablet, dining-hall and card-canteen screens open from commands that name no right, and their "
               "save asks none: a new order there is taken by whoever the screen serves (editing or deleting one "
               "asks the order rights)";
    case OpenWrite::HandheldOrders:
        return "the handheld exchange opens from a command that names no right: the orders the handhelds took are "
               "stored as they come, for the user who started the exchange";
    case OpenWrite::CourierDesk:
        return "the barcode courier desks open from commands that name no right: a scan records a courier leaving "
               "with an invoice or coming back, and taking a wrong scan back";
    case OpenWrite::DesignedReports:
        return "the report designer opens from a command that names no right: a designed report is a stored query "
               "over the sales and changes no record of them";
    case OpenWrite::HallPackages:
        return "the hall's menu packages screen opens for every user: its command names no right";
    case OpenWrite::HallServices:
        return "the hall's services catalogue opens for every user: its command names no right";
    case OpenWrite::HallCalendar:
        return "the work calendar opens for every user from its list-bar key: its days and their special marks need no "
               "right (the working day, which the login reads, has its own)";
    case OpenWrite::SupplyContracts:
        return "the supply contracts screen opens for every user: its command names no right";
    case OpenWrite::DishReservations:
        return "the daily reservations screen opens for every user: its command names no right";
    case OpenWrite::GuestHouse:
        return "the guest-house screen opens for every user in each of its modes: its commands name no right";
    case OpenWrite::ProductionOrders:
        return "the production orders screen opens for every user: its command names no right";
    case OpenWrite::WorkGroups:
        return "the work groups screen opens for every user: its command names no right";
    case OpenWrite::SmsSettings:
        return "the SMS settings screen opens for every user: its command names no right";
    case OpenWrite::SmsQueue:
        return "a message is queued after the write that asked for it was granted, or from the SMS screens, whose "
               "commands name no right; it changes no record of the restaurant";
    case OpenWrite::ConsoleRegister:
        return "the caller-ID console has no login: no user's level stands behind what its register writes";
    // Count is no write but the value a Grant for a right carries in m_open. It gets the empty
    // text below, as a number outside the enum would.
    case OpenWrite::Count:
        break;
    }
    return "";
}

// Returns a reference to a function-local static, so the result stays valid after the call and
// repeated calls build nothing new.
const Applies &openWriteApplies(OpenWrite write)
{
    static const Applies none;
    // A new order on the tablet, dining-hall and canteen screens applies what
    // their lookup read of its customer: his register row, his open entries
    // (the dining hall's, which is an order form) and his credit left.
    static const Applies orderScreen{"Res_tblMoshtari", "Res_tblBedBes", "Res_tblEtebar"};
    // Unlike the switch in openWriteReason, this one has a default: a new open write gets the
    // empty list without a compiler warning. One that applies rows its screen read needs its own
    // case here.
    switch (write) {
    case OpenWrite::OpenOrderScreen:
        return orderScreen;
    default:
        return none;
    }
}

// For example, openWrite(OpenWrite::OpenOrderScreen).applies() lists the three customer tables,
// while openWrite(OpenWrite::Phrases).applies() is empty.
const Applies &Grant::applies() const { return m_right ? m_right->applies() : openWriteApplies(m_open); }

// Only the address is kept, so the right must outlive the grant and its copies.
Grant::Grant(const WriteRight &right) : m_right(&right) {}

Grant::Grant(OpenWrite open) : m_open(open) {}

// Replaces the observer set before; passing an empty function ends the watching.
void Grant::setObserver(Observer o) { observer() = std::move(o); }

// Takes the bare facts instead of a Grant, since a refused request has no Grant to show.
void Grant::noteAsked(const Asked &asked)
{
    // Calling an empty std::function throws std::bad_function_call, so this test lets writes go on
    // when no observer is set.
    if (observer())
        observer()(asked);
}

Grant openWrite(OpenWrite write)
{
    // Reported as granted with a null right, since an open write has no level to fail. The report
    // comes at the asking, so a grant never used for a transaction is seen too.
    Grant::noteAsked({nullptr, write, true});
    return Grant(write);
}

} // namespace tarvelo
