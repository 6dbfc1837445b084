#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "accounting/parties/PartyService.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo::accounting::parties {

// The register of companies and persons. With a pick request it also hands
// a party back: "pickedName" and "pickedId" on the closed dialog.
class FrmCompany : public QDialog {
    Q_OBJECT
public:
    FrmCompany(Session &session, int pickRequest, QWidget *parent = nullptr);

    enum class State { Browse, Entry, Empty };
    State state() const { return m_state; }
    bool personsTab() const;
    std::optional<Party> currentParty() const;

    // Toolbar operations by key, as the toolbar runs them.
    void runToolbar(const QString &key);
    void cmdSelect_Click();
    void cmdCodeView_Click();
    void cmdAshkhasFilter_Click();
    void cmdAshkhasFilterUndo_Click();
    void cmdFilter_Click();

    QToolBar *Toolbar7, *Toolbar2;
    QTabWidget *SSTab1, *SSTab2;
    QTableWidget *Grid, *GridAshkhas;
    QGroupBox *Frame2, *Frame4;
    QLineEdit *txtSearch, *txtAshkhasSearch;
    QComboBox *cmbAshkhasSearch, *cmbAshkhasSort;
    QPushButton *cmdFilter, *cmdAshkhasFilter, *cmdAshkhasFilterUndo, *cmdSelect, *cmdCodeView, *Command2;
    QLineEdit *txtOnvan, *txtName, *txtKodEgtesadi, *txtOnvanLatyn, *txtNameLatyn, *txtNameEkhtesari;
    QComboBox *cmbNoa, *cmbAshkhasGender;
    QLineEdit *txtAddress, *txtCodPost, *txtPostBox, *txtTelephon, *txtMobiel, *txtFax, *txtModem, *txtEmail, *txtAddresEmail;
    QLineEdit *txtCodeJoze, *txtEtebarOut, *txtEtebarIn;
    QLabel *lblDescCodeJoze;
    QLineEdit *txtAshkhasOnvan, *txtAshkhasFName, *txtAshkhasLName, *txtAshkhasFatherName, *txtAshkhasIdNumber,
        *txtAshkhasCodeMelli, *txtAshkhasBDate;
    QCheckBox *chkRaked, *chkAshkhasRaked;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildInstitutions();
    QWidget *buildPersons();
    QWidget *buildMore();
    void tabChanged();
    void setState(State state);
    void LockObject(bool locked);
    void ClearObject();
    void RsToText();
    // Shows `rows` in the active kind's grid and makes `currentId` current
    // among all active parties of the kind.
    void FillGrid(const QVector<Party> &rows);
    void reloadBrowse(bool byId);
    void gridClicked();
    void doNew();
    void doEdit();
    void doSave();
    void doUndo();
    // After a save or delete refused because another workstation changed the party: it is shown as stored.
    void showStored();
    void doDelete();
    void step(int delta);
    PartyEntry entryFromBoxes() const;
    QList<QWidget *> entryFields() const;

    Session &m_session;
    int m_pickRequest = 0;
    State m_state = State::Empty;
    bool m_adding = false, m_editing = false;
    QVector<Party> m_browse; // all active parties of the kind
    int m_current = -1;
    qint64 m_currentId = 0;
    std::optional<db::Loaded> m_stamp; // the shown party as read, for the write's check
};

} // namespace tarvelo::accounting::parties
