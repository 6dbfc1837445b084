#pragma once
#include "hall/common/ShownContract.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/services/ChartPick.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

using AccountPicker = std::function<std::optional<PickedAccount>(QWidget *parent)>;

// The hall services: the catalogue (mode 1) or the services of one contract
// (mode 2, opened by the contract form, whose amounts follow every change;
// `contract` is the contract as the form shows it, which each line's write
// carries and leaves as it stored it).
class FrmTalaRadirada : public QDialog {
    Q_OBJECT
public:
    enum Mode { Catalogue = 1, ContractLines = 2 };
    FrmTalaRadirada(Session &session, int mode, SharedContract contract = {}, QWidget *parent = nullptr);

    // False when the contract mode found no catalogue: the form must not show.
    bool usable() const { return m_usable; }
    static void setAccountPicker(AccountPicker picker); // empty: the registered FrmViewCode

    QTabWidget *SSTab1;
    // Catalogue tab.
    QLineEdit *CodeRadirada, *NameKhQar, *MablaqRadirada, *txtcode;
    QCheckBox *RakedKh, *ShameleService, *ShameleMaliat;
    QLabel *lblCode, *Label12;
    QPushButton *cmdCode, *cmdCodeAcc;
    QTableWidget *GridKh;
    // Contract tab.
    QLabel *CodeKhQar, *NameKhQarSub;
    QLineEdit *MablaqKhQar, *TedadKhQar, *MablaqKhColQar, *DescKhQar;
    QTableWidget *GridKhS, *GridKhSub;
    // The record buttons of the tab shown: New, Edit, Save, Undo, Delete.
    QPushButton *cmdNew, *cmdEdit, *cmdSave, *cmdUndo, *cmdDel;

    void newRecord();
    void editRecord();
    void saveRecord();
    void undoRecord();
    void deleteRecord();
    void chooseRow(int row);
    void pickService(int row);
    void countLeft();
    void pickAccount();
    void clearAccount();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadCatalogue(bool byId = false);
    void loadLines();
    void showService(const HallService &s);
    void showLine(const ContractServiceLine &l);
    void clearBoxes();
    void lockBoxes(bool locked);
    void browseButtons(bool any);
    void entryButtons();
    // In the contract mode, whether the user's level allows `level`; the refusal said when not.
    bool mayWriteLines(int level, const QString &refusal) const;
    // After a refused line: the contract taken as stored now, for the next line.
    void takeStoredContract();

    Session &m_session;
    ServiceCatalogue m_catalogue;
    ContractServices m_lines;
    int m_mode;
    SharedContract m_contract; // the contract mode's contract, as the form and this window show it
    qint64 m_contractId;
    bool m_usable = true;
    bool m_new = false, m_edit = false;
    qint64 m_currentId = 0;
    std::optional<db::Loaded> m_lineLoaded; // the shown contract line as it was loaded
    std::optional<db::Loaded> m_serviceLoaded; // the shown catalogue service as it was loaded
    QVector<HallService> m_listedServices;     // the catalogue as its list read it
    QVector<ContractServiceLine> m_listedLines; // the contract lines as their list read them
};

} // namespace tarvelo::hall
