#include "common/core/WriteRight.h"

namespace tarvelo {

namespace {
std::vector<const WriteRight *> &registry()
{
    static std::vector<const WriteRight *> rights;
    return rights;
}

Grant::Observer &observer()
{
    static Grant::Observer o;
    return o;
}
} // namespace

WriteRight::WriteRight(const char *service, int feature, int level, const QString &refusal)
    : m_service(service), m_feature(feature), m_level(level), m_refusal(refusal)
{
    registry().push_back(this);
}

const std::vector<const WriteRight *> &WriteRight::all() { return registry(); }

const char *openWriteReason(OpenWrite write)
{
    // The one table of writes no right guards, each with why.
    switch (write) {
    case OpenWrite::SchemaSetup:
        return "a database's tables, shipped rows and upgrades are made before anyone logs in";
    case OpenWrite::Workstation:
        return "the path table is this workstation's own, set before any shared database is reached";
    case OpenWrite::Scratch:
        return "a user's scratch rows live on his own workstation and change no shared record";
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
    case OpenWrite::Count:
        break;
    }
    return "";
}

Grant::Grant(const WriteRight &right) : m_right(&right) {}

Grant::Grant(OpenWrite open) : m_open(open) {}

void Grant::setObserver(Observer o) { observer() = std::move(o); }

void Grant::noteAsked(const Asked &asked)
{
    if (observer())
        observer()(asked);
}

Grant openWrite(OpenWrite write)
{
    Grant::noteAsked({nullptr, write, true});
    return Grant(write);
}

} // namespace tarvelo
