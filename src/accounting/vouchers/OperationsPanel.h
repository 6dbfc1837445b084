#pragma once
#include "accounting/core/VoucherMerge.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// The editor's tab of operations on temporary vouchers: two chosen vouchers
// (each held with a lock) merged into a new voucher, and the sending of a
// voucher to the services database.
class OperationsPanel : public QWidget {
    Q_OBJECT
public:
    OperationsPanel(const Session &session, QWidget *parent = nullptr);

    // The three number lists, refilled when the tab is opened.
    void refreshNumbers();
    // Drops both chosen vouchers and their locks (the editor's closing).
    void dropChoices();
    void cmdView1_Click();
    void cmdView2_Click();
    void cmdAmaliyat_Click();
    void cmdErsal_Click();
    void tickAll(int slot);

    QTabWidget *SSTab2;
    QComboBox *cmbSelect1, *cmbSelect2, *cmbErsal;
    QPushButton *cmdView1, *cmdView2, *cmdNSanad, *cmdDSanad, *cmdAmaliyat, *cmdErsal;
    QTableWidget *ChangeList, *ChangeList2;
    QRadioButton *optEdgham, *optTajziyeh, *optMoveRadif, *optNew, *optGhabl, *OptS1, *optS2;
    QLineEdit *txtNSanad, *txtDSanad, *txtDesc;
    QCheckBox *chkDelS1, *chkDelS2, *chkItemDelFalseS1, *chkItemDelFalseS2, *chkItemDelTrueS1, *chkItemDelTrueS2;

private:
    struct Slot {
        QComboBox *number;
        QPushButton *button;
        QTableWidget *list;
        int chosen = 0; // the chosen voucher's number, 0 while free
    };
    void toggle(Slot &slot, bool second);
    std::optional<core::MergeSource> source(const Slot &slot) const;
    int year() const;

    const Session &m_session;
    Slot m_first{}, m_second{};
};

} // namespace tarvelo::accounting::vouchers
