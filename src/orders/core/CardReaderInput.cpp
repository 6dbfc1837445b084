/*
 * Keeps the newest swipe until an order is open, and finds the customer number for an identifier.
 */
#include "orders/core/CardReaderInput.h"

namespace tarvelo::orders {

std::optional<QString> CardReaderInput::poll(const QByteArray &received, bool orderOpen)
{
    const QStringList read = m_frames.feed(received);
    if (!read.isEmpty())
        m_waiting = read.last();
    if (!orderOpen || !m_waiting)
        return std::nullopt;
    std::optional<QString> out = std::move(m_waiting);
    // Moving out of an optional leaves it engaged, so without this reset the next poll would hand
    // out a leftover string as another swipe.
    m_waiting.reset();
    return out;
}

std::optional<qint64> CardReaderInput::customerOf(const db::Database &main, const QString &identifier)
{
    const auto row = main.row(QStringLiteral("SELECT CodeMaqdar FROM ComMaqdar WHERE NameMeqdar = ? ORDER BY IdM"),
                              {serial::cardIdentifier(identifier)});
    if (!row)
        return std::nullopt;
    return row->value(0).toLongLong();
}

} // namespace tarvelo::orders
