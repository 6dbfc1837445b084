#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include <QDialog>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// The day's production orders and their dishes.
class frmTolid : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Browse, New, Edit };
    frmTolid(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtDateDay, *DateTolid, *DescTolid, *NameMoshtar, *CodeMoshtari, *HourTahvil, *txtSearch, *txtNumber, *txtDesc;
    QComboBox *ShiftTolid, *cmbGhazaDasteh;
    QPushButton *cmdViewDate, *cmdRefresh, *cmdDateTolid, *cmdHourTahvil, *cmdAddGhaza, *cmdAddItem, *cmdClose;
    QTableWidget *GridTolid, *GridSub, *GridView;
    QToolBar *tlbCur;
    QFrame *FraList;

    void press(const QString &key);
    Mode mode() const { return m_mode; }
    qint64 current() const { return m_current; }
    void fillPickList();
    void addItem();

protected:
    // Escape or the window's close while an order is being entered or edited
    // asks as Undo does; No keeps the form open with what was typed.
    void reject() override;

private:
    void buttonClick(const QString &key);
    void loadDay(bool keepCurrent);
    // `picked`: from the list, whose read gives the version the order carries.
    void showOrder(bool picked = false);
    void setMode(Mode mode);
    void clearBoxes();
    void resetLines();

    Session &m_session;
    Mode m_mode = Mode::Browse;
    qint64 m_current = 0;
    QString m_shownShift; // the shown order's shift: kept when the list leaves it out
    std::optional<db::Loaded> m_stamp; // the shown order as read, for the write's check
    QVector<QSqlRecord> m_dayRows;      // the day's orders the list shows, as read
};

} // namespace tarvelo::stock
