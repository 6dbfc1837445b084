#pragma once
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QVector>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::ui {
class RecordController;
}

namespace tarvelo::app::definitions {

// Table groups and tables, drawn as coloured buttons: six group buttons along
// the top and, for the group pressed, its tables below.
class FrmMizManage : public QWidget {
    Q_OBJECT
public:
    explicit FrmMizManage(Session &session, QWidget *parent = nullptr);

    static constexpr int kGroupButtons = 6;
    static constexpr int kTableButtons = 84;

    QFrame *FraDaste;
    QPushButton *cmdMizNew, *cmdGroup;
    QVector<QPushButton *> cmdDasteMiz;
    QFrame *FraItem;
    QVector<QPushButton *> cmdMiz;

    QFrame *FraGroup;
    QTableWidget *GridGroup;
    QLineEdit *CodeGroupMiz, *DescGroupMiz;
    QPushButton *cmdCode, *cmdNew, *cmdEdit, *cmdSabt, *CmdDel;

    QFrame *FraMiz;
    QTableWidget *GridMiz;
    QLineEdit *NumberMiz, *DescMiz, *NumSandali;
    QComboBox *DasteMiz, *ZamanMin;
    QPushButton *cmdCodeMiz, *cmdNewM, *cmdEditM, *cmdSabtM, *cmdDelM;

    // The fixed colour of group button `index`.
    static QColor groupColour(int index);

    void pressGroup(int index);
    void toggleGroupPanel();
    void toggleTablePanel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showArea();
    // Leaving the shown panel while a group or table is typed there asks
    // first; false keeps the panel with what was typed.
    bool mayLeavePanel();
    bool reloadGroups();
    bool reloadTables();
    void showGroup(const QSqlRecord &r);
    void showTable(const QSqlRecord &r);
    void clearGroup();
    void clearTable();

    Session &m_session;
    QVector<QSqlRecord> m_groups, m_tables;
    // The groups on the buttons, as named, whatever their captions show.
    std::array<QString, kGroupButtons> m_groupNames;
    qint64 m_groupId = 0, m_tableId = 0;
    // The shown group and table as read, for the write's check.
    std::optional<db::Loaded> m_groupStamp, m_tableStamp;
    ui::RecordController *m_group;
    ui::RecordController *m_table;
};

} // namespace tarvelo::app::definitions
