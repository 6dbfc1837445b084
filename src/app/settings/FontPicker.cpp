#include "app/settings/FontPicker.h"

#include <QFontDialog>

namespace tarvelo::app::settings {

namespace {
FontPicker systemPicker()
{
    return [](const QFont &initial, QWidget *parent) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, parent);
        if (!ok)
            return std::nullopt;
        return f;
    };
}
FontPicker &current()
{
    static FontPicker picker = systemPicker();
    return picker;
}
} // namespace

const FontPicker &fontPicker() { return current(); }
void setFontPicker(FontPicker picker) { current() = picker ? std::move(picker) : systemPicker(); }

} // namespace tarvelo::app::settings
