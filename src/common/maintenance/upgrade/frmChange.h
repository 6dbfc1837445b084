#pragma once
#include <QDialog>
#include <QMap>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::maintenance {

// The schema-upgrade screen: one option per single change, and the year
// sets. Every change runs through SchemaUpgrade on the session's databases.
class frmChange : public QDialog {
    Q_OBJECT
public:
    explicit frmChange(Session &session, QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    QMap<QString, QRadioButton *> options; // by control name, e.g. "opt_91_01"
    QButtonGroup *optionGroup = nullptr;
    QPushButton *cmdNewYear = nullptr;
    QComboBox *cmbYear = nullptr;
    QPushButton *cmdNewChange = nullptr;

    void cmdNewYear_Click();
    void cmdNewChange_Click();

private:
    Session &m_session;
};

} // namespace tarvelo::maintenance
