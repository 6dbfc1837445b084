#include "app/settings/FontPicker.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/Reader.h"
#include "common/ui/NumberBoxes.h"

#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>

namespace tarvelo::app::settings {

namespace {

// What the font dialog's size box takes: a size of points with its fraction
// ("10.5"), from 1 to 72.
reader::Field fontSizeField()
{
    reader::Field f{texts::kFontSizeHead};
    f.decimals = 2;
    f.least = 1;
    f.most = 72; // the largest size the dialog's own list offers
    return f;
}

// Qt's font dialog takes whole sizes only: its size box drops a typed point,
// so "10.5" became 105 and the invoice printed at 105 pt. Its size box reads
// as every figure box of the program does (the fraction kept, a text that is
// no size refused with a sign and OK refused while it stands), and the font
// chosen takes the size as read.
class FontDialog : public QFontDialog {
public:
    FontDialog(const QFont &initial, QWidget *parent) : QFontDialog(initial, parent)
    {
        for (QLineEdit *e : findChildren<QLineEdit *>())
            if (qobject_cast<const QIntValidator *>(e->validator()))
                m_size = e;
        if (!m_size)
            return;
        ui::quantityBox(m_size, fontSizeField());
        if (initial.pointSizeF() > 0)
            m_size->setText(QString::number(initial.pointSizeF(), 'g', 6));
    }

    void accept() override
    {
        if (m_size)
            if (const QString why = ui::boxRefusal(m_size); !why.isEmpty()) {
                ui::signRefusal(m_size, why);
                m_size->setFocus();
                m_size->selectAll();
                return;
            }
        QFontDialog::accept();
    }

    QFont chosen() const
    {
        QFont f = selectedFont();
        if (m_size)
            f.setPointSizeF(reader::quantity(m_size->text(), fontSizeField()).value);
        return f;
    }

private:
    QLineEdit *m_size = nullptr;
};

FontPicker systemPicker()
{
    return [](const QFont &initial, QWidget *parent) -> std::optional<QFont> {
        FontDialog dialog(initial, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.chosen();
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
