#pragma once
#include "sales/designed/DesignedReport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo::sales {

// Values for a designed report's parameters, typed into a two-column grid
// (caption, value) that both designed-report screens show.
QVariantMap parameterValues(const QTableWidget *grid, const DesignedReport &report);
void showParameters(QTableWidget *grid, const DesignedReport &report);

// The list of designed reports: pick one, give its parameters, view it.
class frmViewRepPoya : public QDialog {
public:
    frmViewRepPoya(const db::Database &main, QString restaurantName, QWidget *parent = nullptr);
    bool isEmptyList() const { return m_entries.isEmpty(); }

    QTableWidget *GridRepPoya = nullptr;
    QTableWidget *GridParams = nullptr;
    QPushButton *cmdView = nullptr, *cmdExcel = nullptr;

    void viewChosen();
    void exportChosen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(int row);
    std::unique_ptr<DesignedLayout> layoutOfChosen() const;
    db::Database m_db;
    QString m_restaurant;
    QVector<DesignedEntry> m_entries;
    DesignedReport m_chosen;
};

// The workbench: a structured editor of a report document with a live
// preview, and the register of designed reports.
class frmCrateReport : public QDialog {
public:
    frmCrateReport(const db::Database &main, QString restaurantName, QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    // Editor.
    QLineEdit *txtTitle = nullptr;
    QComboBox *cmbDataset = nullptr, *cmbPage = nullptr, *cmbSort = nullptr;
    QCheckBox *chkSortDesc = nullptr;
    QTableWidget *GridColumns = nullptr;    // use, field, heading, width, format, sum
    QTableWidget *GridConditions = nullptr; // field, operator, value (":name" asks a parameter)
    QTableWidget *GridParams = nullptr;     // parameter values of the preview
    // Register.
    QTableWidget *GridRepPoya = nullptr;
    QLineEdit *txtPathAndName = nullptr, *txtNameFarsi = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdSabt = nullptr, *CmdDel = nullptr, *cmdSaveDesign = nullptr;

    // The document the editor holds now; throws UserRefusal when it is not valid.
    DesignedReport document() const;
    void loadDocument(const DesignedReport &report);
    void preview();
    void addFromFile();
    void saveRegistration();
    void saveDesign();
    void deleteChosen();

private:
    void fillColumns();
    void loadRegister();
    // What the design tab holds, to tell a design typed since it was opened or saved.
    QString designState() const;
    QString m_keptDesign;
    DesignedReport m_shownDocument; // the design loaded: what its lists keep where they lack an entry
    db::Database m_db;
    QString m_restaurant;
    QVector<DesignedEntry> m_register; // the registrations the list shows, each with its version
};

} // namespace tarvelo::sales
