#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "accounting/profit/ProfitService.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo::accounting::profit {

// The profit-and-loss form: the range and kind of vouchers on the first tab
// (the statement and its second print), the statement's definition on the second.
class FrmSelectSod : public QDialog {
    Q_OBJECT
public:
    FrmSelectSod(Session &session, QWidget *parent = nullptr);

    VoucherRange range() const;
    // Computes and shows the statement; false when refused.
    bool cmdSabt_Click();
    // The second print of the same range.
    void cmdRepSod_Click();
    void runToolbar(const QString &key);
    bool entering() const { return m_mode != Mode::Browse; }

    QTabWidget *SSTab1;
    QRadioButton *optMovaghat, *optGhatee, *optBoth, *optDate, *optNumber;
    QGroupBox *SSFrame3;
    QLineEdit *txtAzDate, *txtTaDate;
    QComboBox *cmbAzNumber, *cmbTaNumber;
    QPushButton *cmdSabt, *cmdRepSod, *cmdCancel, *cmdCode, *cmdGroup;
    QToolBar *Toolbar7;
    QComboBox *cmbGroup, *cmbTasir;
    QLineEdit *txtCodeGroup, *txtDescRadif, *txtCode, *txtNumRadif;
    QLabel *txtDescCode;
    QTableWidget *GridAdd;

private:
    enum class Mode { Browse, New, Edit };
    QWidget *buildRange();
    QWidget *buildDefinition();
    void kindChosen();
    void rangeChosen();
    void loadDefinition(qint64 show);
    void showRow(int row);
    void setMode(Mode mode);

    Session &m_session;
    ProfitService m_service;
    QVector<DefinitionRow> m_rows;
    std::optional<db::Loaded> m_version; // the definition as listed, for the writes' check
    int m_row = -1;
    Mode m_mode = Mode::Browse;
};

} // namespace tarvelo::accounting::profit
