#pragma once
#include <QString>

#include <functional>
#include <optional>

namespace tarvelo::ui {

// What a card the reader sent stands for, as every screen with a card reader
// looks it up: `lookup` runs inside the handler guard, so a database failure
// shows the error box naming `handler` rather than passing for an unknown
// card; no holder shows `unknownText`; a holder goes to `found`.
void lookUpCardHolder(const QString &handler, const std::function<std::optional<qint64>()> &lookup,
                      const QString &unknownText, const std::function<void(qint64)> &found);

} // namespace tarvelo::ui
