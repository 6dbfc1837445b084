#pragma once
#include "accounting/core/HeldOpen.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::posting {

// The vouchers held open for editing, of every fiscal year, and their
// release: one voucher's marks or all marks of the working year. Reading is
// open to whoever opens it; releasing needs feature 11 at level 4.
// `closeOneOffered` false: opened by a save that marks blocked, close-all only.
class FrmSanadClose : public QDialog {
    Q_OBJECT
public:
    FrmSanadClose(const Session &session, bool closeOneOffered, QWidget *parent = nullptr);

    void FillGrid();
    void cmdCloseSanad_Click();
    void cmdCloseAll_Click();

    QTableWidget *DataGrid;
    QPushButton *cmdCloseSanad, *cmdCloseAll, *cmdCancel;

private:
    // Runs a release of listed locks; refused, it says so and lists the locks as stored.
    bool released(const std::function<void()> &release);

    const Session &m_session;
    bool m_closeOneOffered;
    QVector<core::HeldMark> m_marks; // the locks as the list read them
};

} // namespace tarvelo::accounting::posting
