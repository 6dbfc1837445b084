#pragma once
#include "cash/core/VoucherCoding.h"
#include "cash/expenses/AccountCodeBoxes.h"

#include <QWidget>

#include <memory>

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

template <typename Row, typename Rows> class CodingRecord;

// The voucher-coding tab: posting lines of the warehouse vouchers with
// their side and accounts.
class VoucherCodingTab : public QWidget {
    Q_OBJECT
public:
    explicit VoucherCodingTab(Session &session, QWidget *parent = nullptr);
    ~VoucherCodingTab() override;

    QTableWidget *GridAcc = nullptr;
    QComboBox *cmbNameSanad = nullptr, *cmbNoe = nullptr;
    QLineEdit *txtCodeColS = nullptr, *txtCodeMoeenS = nullptr, *txtCodeTafsiliS = nullptr, *txtCodeMarkazS = nullptr;
    QPushButton *cmdColS = nullptr, *cmdMoeenS = nullptr, *cmdTafsiliS = nullptr, *cmdMarkazS = nullptr, *cmdCodingS = nullptr;
    ui::RecordToolbar *tblSanad = nullptr;

    ui::RecordController *record() const { return m_record; }
    qint64 currentId() const;

    void load();
    void pickCode(int request);
    void showGridRow(int row);

private:
    void wireRecord();
    void clearFields();
    void showRow(const VoucherCodingRow &r);
    VoucherCodingRow typed() const;

    Session &m_session;
    ui::RecordController *m_record = nullptr;
    AccountCodeBoxes m_codes;
    using Rows = CodingRecord<VoucherCodingRow, VoucherCoding>;
    std::unique_ptr<Rows> m_rows;
    VoucherCodingRow m_shown; // the row the fields show: its choices are kept where the lists lack them
};

} // namespace tarvelo::cash
