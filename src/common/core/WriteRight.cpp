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
