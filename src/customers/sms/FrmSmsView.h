#pragma once
#include "common/session/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::customers {

// The SMS queue viewer: the queued messages newest first, by sent state and
// send date, and deletion of one row.
class FrmSmsView : public QDialog {
    Q_OBJECT
public:
    explicit FrmSmsView(const Session &session, QWidget *parent = nullptr);

    QTableWidget *GridSms = nullptr;
    QRadioButton *optSmsAll = nullptr;
    QRadioButton *optSmsYes = nullptr;
    QRadioButton *optSmsNo = nullptr;
    QLineEdit *txtDate = nullptr;
    QPushButton *CmdDel = nullptr;

    void fillSmsGrid();
    void removeCurrent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Session &m_session;
    QVector<QSqlRecord> m_rows; // what the grid shows, as the list read it
};

} // namespace tarvelo::customers
