#pragma once
#include "cash/core/ProfitLoss.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The monthly profit and loss tab: a month of the fiscal year, its six
// amounts and their printout.
class ProfitLossTab : public QWidget {
    Q_OBJECT
public:
    explicit ProfitLossTab(Session &session, QWidget *parent = nullptr);

    QComboBox *cmbMonth = nullptr;
    QPushButton *cmdSod = nullptr, *cmdPrintSod = nullptr;
    std::array<QLabel *, 6> lbl{};
    QLineEdit *txtGhDateAz = nullptr, *txtGhDateTa = nullptr;
    std::array<QRadioButton *, 4> opt{};
    QProgressBar *ProgressBar1 = nullptr;

    void load();
    void cmdSod_Click();
    void cmdPrintSod_Click();

private:
    Session &m_session;
    ProfitLoss m_shown;
};

} // namespace tarvelo::cash
