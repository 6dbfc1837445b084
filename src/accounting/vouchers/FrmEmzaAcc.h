#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// The signatures under the accounting reports, one tab per report kind.
class FrmEmzaAcc : public QDialog {
    Q_OBJECT
public:
    explicit FrmEmzaAcc(const Session &session, QWidget *parent = nullptr);

    void showKind(int tabIndex);
    void cmdEdit_Click();
    void cmdSabt_Click();
    int currentType() const { return m_type; }

    QTabBar *SSTab1;
    QLineEdit *txtDesc1, *txtEmza1, *txtDesc2, *txtEmza2, *txtDesc3, *txtEmza3, *txtDesc4, *txtEmza4;
    QPushButton *cmdEdit, *cmdSabt, *cmdGoback;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lockBoxes(bool locked);

    const Session &m_session;
    int m_type = 1;
    std::optional<db::Loaded> m_stamp; // the shown kind's texts as read, for the save's check
};

} // namespace tarvelo::accounting::vouchers
