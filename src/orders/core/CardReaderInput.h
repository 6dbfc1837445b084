#pragma once
// What a card or wristband reader's characters mean for the order form. The
// identifiers are cut from the bytes by the one rule the card register
// uses (serial::CardFrames), so a card reads here as it was registered.
// While no order is open a swipe waits, and a later swipe replaces it: two
// swipes are never read as one identifier, and the last one counts.
#include "common/db/Database.h"
#include "common/serial/SerialPort.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvelo::orders {

class CardReaderInput {
public:
    // One poll: `received` is what the port gave since the last one;
    // `orderOpen` whether a new or edited order is on the form. Gives the
    // identifier to look up now.
    std::optional<QString> poll(const QByteArray &received, bool orderOpen);

    // The subscription number the card or wristband stands for
    // (ComMaqdar, matched letter for letter); nothing when unknown.
    static std::optional<qint64> customerOf(const db::Database &main, const QString &identifier);

    bool hasWaiting() const { return m_waiting.has_value(); }

private:
    serial::CardFrames m_frames;
    std::optional<QString> m_waiting;
};

} // namespace tarvelo::orders
