#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::ui {
class RecordController;
class RecordToolbar;
} // namespace tarvelo::ui

namespace tarvelo::stock {

// The goods register: entry fields over the active goods list, and the
// reorder alarm (mode 2).
class frmAnbarKala : public QDialog {
    Q_OBJECT
public:
    enum Mode { Register = 0, ReorderAlarm = 2 };
    frmAnbarKala(Session &session, int mode, QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QLineEdit *txtCodeKala, *txtNameKala, *txtTajdidSefaresh;
    QComboBox *cmbVahedAsli, *cmbTypeKala;
    QCheckBox *chkKalaRaked;
    QPushButton *cmdInsertNum;
    QTableWidget *GridKala, *GridAlarm;
    ui::RecordToolbar *tlbInfo;

    qint64 currentId() const { return m_currentId; }

private:
    void bindRecord();
    bool reload();
    void showRow(int row);
    void clearFields();
    void fillAlarm();

    Session &m_session;
    ui::RecordController *m_record = nullptr;
    qint64 m_currentId = 0;
};

} // namespace tarvelo::stock
