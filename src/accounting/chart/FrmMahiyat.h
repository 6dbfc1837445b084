/*
 * Declares the dialog for the natures of the general accounts, which is either showing rows or
 * editing the current one.
 */
#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "accounting/chart/ChartService.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::accounting::chart {

// Type, group, nature and balance side of the general accounts.
class FrmMahiyat : public QDialog {
    Q_OBJECT
public:
    explicit FrmMahiyat(const Session &session, QWidget *parent = nullptr);

    bool editing() const { return m_editing; }
    bool loadFailed() const { return m_loadFailed; }

    void cmdEdit_Click();
    void cmdSabt_Click();
    void cmdNext_Click();
    void cmdPrev_Click();

    // The widgets are children of the dialog, which deletes them.
    QTableWidget *DataGrid;
    QLineEdit *txtCodeCol;
    QComboBox *cmbType, *cmbGroup, *cmbMahiyat, *cmbMandeh;
    QPushButton *cmdEdit, *cmdSabt, *cmdCancel, *cmdPrev, *cmdNext;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillNatureGrid();
    void ShowNatureRow();
    void lockBoxes(bool locked);
    void setEditing(bool on);

    // Held by reference, so the session has to outlive the dialog.
    const Session &m_session;
    // Entry r belongs to grid row r.
    QVector<Nature> m_rows;
    std::optional<db::Loaded> m_version; // the natures as listed, for the save's check
    bool m_editing = false;
    // Set when the list came back empty; no method of this class clears it.
    bool m_loadFailed = false;
};

} // namespace tarvelo::accounting::chart
