#pragma once
// The font dialog behind a seam: production asks the user, tests answer.
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace tarvelo::app::settings {

using FontPicker = std::function<std::optional<QFont>(const QFont &initial, QWidget *parent)>;

// The picker in use; nullptr restores the system font dialog.
const FontPicker &fontPicker();
void setFontPicker(FontPicker picker);

} // namespace tarvelo::app::settings
