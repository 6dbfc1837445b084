#pragma once
#include "cash/core/VoucherCoding.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::ui {
class RecordController;
class RecordToolbar;
} // namespace tarvelo::ui

namespace tarvelo::cash {

// The voucher-coding tab: posting lines of the warehouse vouchers with
// their side and accounts.
class VoucherCodingTab : public QWidget {
    Q_OBJECT
public:
    explicit VoucherCodingTab(Session &session, QWidget *parent = nullptr);

    QTableWidget *GridAcc = nullptr;
    QComboBox *cmbNameSanad = nullptr, *cmbNoe = nullptr;
    QLineEdit *txtCodeColS = nullptr, *txtCodeMoeenS = nullptr, *txtCodeTafsiliS = nullptr, *txtCodeMarkazS = nullptr;
    QPushButton *cmdColS = nullptr, *cmdMoeenS = nullptr, *cmdTafsiliS = nullptr, *cmdMarkazS = nullptr, *cmdCodingS = nullptr;
    ui::RecordToolbar *tblSanad = nullptr;

    ui::RecordController *record() const { return m_record; }
    qint64 currentId() const { return m_current; }

    void load();
    void pickCode(int request);
    void showGridRow(int row);

private:
    void wireRecord();
    bool reload();
    void fill();
    void clearFields();
    void showRow(const VoucherCodingRow &r);
    VoucherCodingRow typed() const;

    Session &m_session;
    ui::RecordController *m_record = nullptr;
    QVector<VoucherCodingRow> m_list;
    qint64 m_current = 0;
    bool m_enteringNew = false;
};

} // namespace tarvelo::cash
