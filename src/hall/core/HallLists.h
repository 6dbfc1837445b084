#pragma once
#include <QStringList>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// The names the hall screens offer in their drop-down lists, read here so no
// screen writes its own SELECT.
class HallLists {
public:
    explicit HallLists(const Session &session);

    // The halls (Tal_TalarName), in Persian alphabetical order.
    QStringList halls() const;
    // The packages (Tal_Menu), in Persian alphabetical order.
    QStringList packages() const;

private:
    const Session &m_session;
};

} // namespace tarvelo::hall
