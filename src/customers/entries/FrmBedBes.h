#pragma once
#include "common/db/Database.h"
#include "customers/core/CustomerBalance.h"
#include "customers/register/CustomerPicker.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::customers {

// Debts and credits of customers recorded outside orders: the open entries,
// a new one, a change or a deletion of the shown one.
class FrmBedBes : public QDialog {
    Q_OBJECT
public:
    using Picker = std::function<std::optional<PickedCustomer>()>;
    // `picker` null: the register's picker.
    explicit FrmBedBes(Session &session, QWidget *parent = nullptr, Picker picker = {});

    QTableWidget *GridView = nullptr;
    QLineEdit *txtDateFactor = nullptr;
    QLineEdit *txtNumFactor = nullptr;
    QLineEdit *txtCurFactor = nullptr;
    QLineEdit *txtR_CodeMoshtari = nullptr;
    QLineEdit *txtR_NameMoshtari = nullptr;
    QRadioButton *optBed = nullptr;
    QRadioButton *optBes = nullptr;
    QPushButton *cmdSabtCode = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdDel = nullptr;

    qint64 shownEntry() const { return m_shown; }

private:
    void load();
    void enableEntry(bool on);
    void clearEntry();
    void showEntry(int row);
    void pickCustomer();
    void save();
    void remove();
    void setButtons(bool entering);
    // After a refusal: the open entries as stored, the one shown again when it still is.
    void showStored();

    Session &m_session;
    DebitCreditEntries m_entries;
    Picker m_picker;
    bool m_new = false;
    bool m_edit = false;
    qint64 m_shown = 0;
    QVector<QSqlRecord> m_rows;         // the open entries the grid lists, as read
    std::optional<db::Loaded> m_loaded; // the shown entry as read, for the write's check
};

} // namespace tarvelo::customers
