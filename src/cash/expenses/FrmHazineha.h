#pragma once
#include <QDialog>

class QTabWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

class ExpenseEntryTab;
class ExpenseReportTab;
class ProfitLossTab;
class VoucherCodingTab;

// The expense screen: one tab, chosen by the opener's mode, for the whole
// life of the window.
class FrmHazineha : public QDialog {
    Q_OBJECT
public:
    enum Mode { Entry = 1, Report = 2, ProfitAndLoss = 3, Coding = 4 };

    FrmHazineha(Session &session, int mode, QWidget *parent = nullptr);

    int mode() const { return m_mode; }
    QTabWidget *SSTab1 = nullptr;
    ExpenseEntryTab *entry = nullptr;
    ExpenseReportTab *report = nullptr;
    ProfitLossTab *profitLoss = nullptr;
    VoucherCodingTab *coding = nullptr;

private:
    int m_mode;
};

} // namespace tarvelo::cash
