#pragma once
#include "hall/core/SupplyContracts.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::menu {
class FoodPickPanel;
}

namespace tarvelo::hall {

// "مديريت قراردادها": catering supply contracts and their dish prices.
class FrmGharardadNew : public QDialog {
public:
    explicit FrmGharardadNew(Session &session, QWidget *parent = nullptr);

    QLineEdit *AzDateGharardad, *TaDateGharardad, *DescGharardad, *HourTahvil, *NameMoshtar, *CodeMoshtari;
    QComboBox *ShiftGharardad, *cmbType;
    QCheckBox *chkEndGh;
    QPushButton *cmdDateTolid, *cmdTaDateGharardad, *cmdHourTahvil, *cmdNameMoshtar, *cmdAddGhaza;
    QPushButton *cmdNew, *cmdEdit, *cmdSave, *cmdUndo, *cmdDel;
    QTableWidget *GridTolid, *GridSub;
    menu::FoodPickPanel *FraList;
    // The holder's own line boxes inside the pick panel.
    QLineEdit *txtCur;
    QComboBox *ShiftHarGhaza, *cmbRoz;

    bool editing() const { return m_new || m_edit; }
    qint64 shownNumber() const { return m_number; }

    void reload();
    void newContract();
    void editContract();
    void saveContract();
    void undoContract();
    void deleteContract();
    void chooseContract(int row);
    void addDish(qint64 code, const QString &name, const QString &countText, const QString &note);
    void removeLine();
    void pickCustomer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const SupplyContract &c);
    void clearFields();
    void lock(bool locked);
    void buttons();

    Session &m_session;
    SupplyContractService m_service;
    QVector<SupplyContract> m_running;
    qint64 m_number = 0;
    bool m_new = false, m_edit = false;
};

} // namespace tarvelo::hall
