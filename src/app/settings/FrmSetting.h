#pragma once
// The settings form: warehouse settings per fiscal year on its first tab,
// the software switches on its second; the opener picks the tab.
#include "app/settings/SoftwareSettings.h"
#include "app/settings/WarehouseSettings.h"

#include <QDialog>

class QKeyEvent;

#include <optional>
#include <QMap>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::ui {
class RecordController;
}

namespace tarvelo::app::settings {

class FrmSetting : public QDialog {
public:
    enum Mode { WarehouseMode = 1, SoftwareMode = 2 };

    FrmSetting(Session &session, int mode, QWidget *parent = nullptr);

    // The software tab is for users with at least view level on feature 9.
    static bool mayOpen(const Session &session, int mode);

    // The toolbar buttons, by key ("Del", "Undo", "Update", "Edit", "New", "Exit").
    void press(const QString &key);

    QTabWidget *SSTab1 = nullptr;
    QToolBar *tlbPeyk = nullptr;
    QToolBar *Toolbar4 = nullptr;

    // Software tab.
    QMap<QString, QCheckBox *> boxes; // by box name
    QLineEdit *txt01 = nullptr;
    QComboBox *cmbZamanCaller = nullptr;
    QComboBox *cmbFormMaster = nullptr;

    // Warehouse tab.
    QComboBox *SaleMali = nullptr;
    QCheckBox *NumAsnadTafkik = nullptr;
    QCheckBox *AutoNumber = nullptr;
    QCheckBox *AutoDate = nullptr;
    QCheckBox *MojodiTrue = nullptr;
    QComboBox *NoeMasraf = nullptr;
    QTableWidget *GridSetAnbar = nullptr;

    bool isNew() const;
    bool isEdit() const;
    qint64 currentId() const { return m_id; }

private:
    QWidget *buildSoftwareTab();
    QWidget *buildWarehouseTab();
    void lockFields(bool locked);
    void dispatch(const QString &key);
    void bindRecord();

    // Software tab.
    void loadSoftware();
    void showValues(const SoftwareValues &values);
    SoftwareValues valuesFromBoxes() const;
    bool softwareSave();
    // After a confirmed undo: true when a stored row is shown again.
    bool softwareUndo();

    // Warehouse tab.
    void loadWarehouse();
    void fillWarehouseGrid();
    void showWarehouseRow(qint64 id);
    void clearWarehouseBoxes();
    void warehouseClick(int row);
    // Each true when the list has rows afterwards (save: when it succeeded).
    bool warehouseSave();
    bool warehouseUndo();
    bool warehouseDelete();

    // Software tab: the shown row as stored, stamped first.
    bool showStoredSoftware();
    // Warehouse tab: the list as stored now, on the same year while it is there.
    bool showStoredWarehouse();

    Session &m_session;
    int m_mode;
    ui::RecordController *m_record = nullptr;
    qint64 m_id = 0;
    // The shown row (software row or warehouse year) as read, for the write's check.
    std::optional<db::Loaded> m_loaded;
    QString m_shownCycle, m_shownFormMaster; // as shown: kept where the fixed lists lack them
    QVector<WarehouseRow> m_rows;
    QList<QWidget *> m_fields;
};

} // namespace tarvelo::app::settings
