#pragma once
#include "hall/common/LineEntryScreen.h"
#include "hall/core/SupplyContracts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// "مديريت قراردادها": catering supply contracts and their dish prices.
class FrmGharardadNew : public LineEntryScreen {
public:
    explicit FrmGharardadNew(Session &session, QWidget *parent = nullptr);

    QLineEdit *AzDateGharardad, *TaDateGharardad, *DescGharardad, *HourTahvil, *NameMoshtar, *CodeMoshtari;
    QComboBox *ShiftGharardad, *cmbType;
    QCheckBox *chkEndGh;
    QPushButton *cmdDateTolid, *cmdTaDateGharardad, *cmdHourTahvil, *cmdNameMoshtar, *cmdAddGhaza;
    // The holder's own line boxes inside the pick panel.
    QLineEdit *txtCur;
    QComboBox *ShiftHarGhaza, *cmbRoz;

    qint64 shownNumber() const { return m_number; }

    void reload();
    void newContract();
    void editContract();
    void saveContract();
    void undoContract();
    void deleteContract();
    void chooseContract(int row);
    void addDish(qint64 code, const QString &name, const QString &countText, const QString &note);
    void pickCustomer();

private:
    void show(const SupplyContract &c);
    void clearFields();

    Session &m_session;
    SupplyContractService m_service;
    QVector<SupplyContract> m_running;
    qint64 m_number = 0;
    QString m_shownShift; // the shift the shown contract holds
    std::optional<db::Loaded> m_loaded; // the shown contract as it was loaded
};

} // namespace tarvelo::hall
