// The daily cooking menu screen.
#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include <QDialog>
#include <QSqlRecord>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::ui {
class RecordController;
}

namespace tarvelo::menu {

class FrmDateGhaza : public QDialog {
    Q_OBJECT
public:
    explicit FrmDateGhaza(const Session &session, QWidget *parent = nullptr);

    QTableWidget *GridGhaza, *GridData;
    QLabel *lblCode, *lblName;
    QLineEdit *txtDateGhaza, *txtTedad;
    QPushButton *cmdDateGhaza, *cmdNew, *cmdEdit, *cmdSave, *cmdUndo, *cmdDel;

    bool isNew() const;
    bool isEdit() const;

    void GridGhaza_Click(int row);
    void GridData_Click(int row);
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdSave_Click();

private:
    void FillGrid();
    void bindRecord();
    void clearShown();
    void showRow(int row);

    const Session &m_session;
    ui::RecordController *m_record = nullptr;
    qint64 m_shownId = 0; // the dated row shown, which Edit rewrites
    std::optional<db::Loaded> m_shownVersion; // that row as the list read it, for the write's check
    QVector<QSqlRecord> m_rows;               // the dated rows as the list read them
};

} // namespace tarvelo::menu
