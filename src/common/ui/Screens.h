#pragma once
#include <QString>
#include <QWidget>

#include <functional>

namespace tarvelo::ui {

// The open top-level screen with this object name, or nullptr.
QWidget *findOpenScreen(const QString &objectName);

// Every screen exists once: showing a modeless screen that is already open
// brings it to the front as it is; otherwise `create` builds it, and it is
// shown modeless and deleted when closed.
QWidget *showSingle(const QString &objectName, const std::function<QWidget *()> &create);

} // namespace tarvelo::ui
