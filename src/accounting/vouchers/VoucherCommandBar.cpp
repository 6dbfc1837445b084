/*
 * Lays out a voucher's command buttons and switches which of them are visible and enabled. The
 * opening mode sets the starting state; after that a single editing flag swaps save against edit
 * and governs undo. No clicks are connected here: the buttons are public, and whoever owns the bar
 * gives them their actions.
 */
#include "accounting/vouchers/VoucherCommandBar.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/text/Literal.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace tarvelo::accounting::vouchers {

VoucherCommandBar::VoucherCommandBar(QWidget *parent) : QWidget(parent)
{
    auto *commands = new QHBoxLayout(this);
    commands->setContentsMargins(0, 0, 0, 0);
    cmdSabt = ui::named(new QPushButton(texts::kSave, this), "cmdSabt");
    cmdEdit = ui::named(new QPushButton(texts::kEdit, this), "cmdEdit");
    cmdUndo = ui::named(new QPushButton(texts::kUndo, this), "cmdUndo");
    CmdDelSanad = ui::named(new QPushButton(texts::kDelete, this), "CmdDelSanad");
    cmdPrint = ui::named(new QPushButton(QStringLiteral(u"چاپ"), this), "cmdPrint");
    cmdBarghasht = ui::named(new QPushButton(core::texts::kReverseCaption, this), "cmdBarghasht");
    cmdHelp = ui::named(new QPushButton(QStringLiteral(u"?"), this), "cmdHelp");
    cmdExit = ui::named(new QPushButton(texts::kExit, this), "cmdExit");
    chkTools = ui::named(new QCheckBox(texts::kTools, this), "chkTools");
    // This list sets the order in the row, with the tools switch first, whatever the order of
    // creation above.
    for (QWidget *w : std::initializer_list<QWidget *>{chkTools, cmdSabt, cmdEdit, cmdUndo, CmdDelSanad, cmdPrint, cmdBarghasht, cmdHelp, cmdExit})
        commands->addWidget(w);
    // The printout opens by name; until it is built the button stays disabled with the usual tip.
    ui::requireScreen(cmdPrint, lit(u"RepSanadRozaneh"));
}

void VoucherCommandBar::openFor(Mode mode, bool finalVoucher)
{
    // These start hidden so that nothing remains from the voucher opened before; each mode then
    // shows what it needs. Save is not among them because every case below sets it itself.
    cmdBarghasht->hide();
    CmdDelSanad->hide();
    cmdEdit->hide();
    cmdUndo->hide();
    switch (mode) {
    case Mode::New:
        cmdSabt->show();
        cmdSabt->setEnabled(true);
        cmdUndo->setEnabled(true);
        CmdDelSanad->hide();
        break;
    case Mode::Edit:
        cmdSabt->hide();
        cmdEdit->show();
        cmdUndo->show();
        // Nothing has been changed yet, so undo is visible but disabled until showEditing(true)
        // enables it.
        cmdUndo->setEnabled(false);
        CmdDelSanad->hide();
        cmdPrint->show();
        break;
    case Mode::View:
    case Mode::Delete:
        cmdSabt->hide();
        cmdEdit->hide();
        cmdUndo->hide();
        cmdPrint->show();
        // View and delete differ in this one button.
        CmdDelSanad->setVisible(mode == Mode::Delete);
        break;
    }
    // Decided apart from the mode: a final voucher opened for viewing shows both print and
    // reversal.
    if (finalVoucher)
        cmdBarghasht->show();
}

// With false, save, edit and undo stand as openFor leaves them in edit mode. Undo is shown
// explicitly there because a voucher opened as new had it hidden.
void VoucherCommandBar::showEditing(bool editing)
{
    cmdSabt->setVisible(editing);
    cmdEdit->setVisible(!editing);
    if (!editing)
        cmdUndo->show();
    cmdUndo->setEnabled(editing);
}

} // namespace tarvelo::accounting::vouchers
