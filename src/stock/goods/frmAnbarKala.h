#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "stock/core/GoodsLists.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::ui {
class RecordController;
class RecordToolbar;
} // namespace tarvelo::ui

namespace tarvelo::stock {

class GoodsReportTab;

// The goods register: entry fields over the filtered goods list, the
// goods report with its printout, and the reorder alarm (mode 2).
class frmAnbarKala : public QDialog {
    Q_OBJECT
public:
    enum Mode { Register = 0, ReorderAlarm = 2 };
    frmAnbarKala(Session &session, int mode, QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QLineEdit *txtCodeKala, *txtNameKala, *txtTajdidSefaresh;
    QComboBox *cmbVahedAsli, *cmbTypeKala;
    QCheckBox *chkKalaRaked;
    QPushButton *cmdInsertNum;
    QTableWidget *GridKala, *GridAlarm;
    QComboBox *cmbFilter, *cmbSort;
    QLineEdit *txtFilter;
    GoodsReportTab *reportTab;
    ui::RecordToolbar *tlbInfo;

    qint64 currentId() const { return m_currentId; }

private:
    void bindRecord();
    GoodsListFilter listFilter() const;
    // Reruns the list with the filter and sort shown; nothing found is said.
    void filterList();
    bool reload();
    void showRow(int row);
    void clearFields();
    void fillAlarm();

    Session &m_session;
    ui::RecordController *m_record = nullptr;
    qint64 m_currentId = 0;
    std::optional<db::Loaded> m_stamp; // the shown item as read, for the write's check
    QVector<QSqlRecord> m_rows;        // the goods the list shows, as its read gave them
};

} // namespace tarvelo::stock
