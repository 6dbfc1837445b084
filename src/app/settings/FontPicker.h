#pragma once
// The font dialog behind a seam: production asks the user, tests answer.
#include "common/core/Reader.h"

#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace tarvelo::app::settings {

using FontPicker = std::function<std::optional<QFont>(const QFont &initial, QWidget *parent)>;

// The picker in use; nullptr restores the system font dialog.
const FontPicker &fontPicker();
void setFontPicker(FontPicker picker);

// What the font dialog's size box takes: a size of points with its fraction
// ("10.5"), from 1 to 72.
reader::Field fontSizeField();

} // namespace tarvelo::app::settings
