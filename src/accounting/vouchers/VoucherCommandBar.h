#pragma once
// The voucher's commands under the lines: save, edit, undo, delete, print,
// reversal, help, exit and the tools switch, shown as the opening mode allows.
#include "accounting/vouchers/VoucherEditing.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace tarvelo::accounting::vouchers {

class VoucherCommandBar : public QWidget {
    Q_OBJECT
public:
    using Mode = EditorOpening::Mode;
    explicit VoucherCommandBar(QWidget *parent = nullptr);

    // The commands a voucher opened in `mode` offers; reversal only for a final one.
    void openFor(Mode mode, bool finalVoucher);
    // Edit given (true) or left (false): save in place of edit.
    void showEditing(bool editing);

    QPushButton *cmdSabt, *cmdEdit, *cmdUndo, *CmdDelSanad, *cmdPrint, *cmdBarghasht, *cmdExit, *cmdHelp;
    QCheckBox *chkTools;
};

} // namespace tarvelo::accounting::vouchers
