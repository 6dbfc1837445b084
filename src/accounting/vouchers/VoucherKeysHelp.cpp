/*
 * Fills a group box with a two-column table of key names and their texts, plus a button that hides
 * the box again.
 */
#include "accounting/vouchers/VoucherKeysHelp.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/text/Literal.h"
#include "common/ui/NamedWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvelo::accounting::vouchers {

VoucherKeysHelp::VoucherKeysHelp(QWidget *parent) : QGroupBox(texts::kHelpCaption, parent)
{
    setObjectName(lit(u"SSFrameHelp"));
    auto *help = new QGridLayout(this);
    const std::pair<const char *, QString> keys[] = {
        {"F1", texts::kHelpF1},         {"F2", texts::kHelpF2},         {"F3", texts::kHelpF3},
        {"F4", texts::kHelpF4},         {"F5", texts::kHelpF5},         {"F6", texts::kHelpF6},
        {"F7", texts::kHelpF7},         {"F8", texts::kHelpF8},         {"F9", texts::kHelpF9},
        {"F10", texts::kHelpF10},       {"F11", texts::kHelpF11},       {"F12", texts::kHelpF12},
        {"Ctrl+I", texts::kHelpCtrlI},  {"Ctrl+S", texts::kHelpCtrlS},  {"Ctrl+E", texts::kHelpCtrlE},
        {"Shift+0", texts::kHelpShift0}, {"Ctrl+0", texts::kHelpCtrl0}, {"Alt+0", texts::kHelpAlt0}};
    // r moves on only after the second label, so a key and its text share a row. The 18 pairs take
    // rows 0 to 17, which leaves r at 18 for the close button.
    int r = 0;
    for (const auto &[key, text] : keys) {
        help->addWidget(new QLabel(QString::fromLatin1(key), this), r, 0);
        help->addWidget(new QLabel(text, this), r++, 1);
    }
    auto *closeHelp = ui::named(new QPushButton(lit(u"X"), this), "cmdCloseHelp");
    help->addWidget(closeHelp, r, 0);
    // Closing only hides the box, so the same object can be shown again.
    connect(closeHelp, &QPushButton::clicked, this, &QWidget::hide);
    // Starts hidden; the owner has to show it.
    hide();
}

} // namespace tarvelo::accounting::vouchers
