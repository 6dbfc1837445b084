#pragma once
// The ceremony time slots (FraTime), edited over the contract form: the
// slots grid, the chosen slot's boxes and their commands. It owns the slot
// chosen and whether one is being added or edited.
#include "hall/core/TimeSlots.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

class TimeSlotsPanel : public QGroupBox {
    Q_OBJECT
public:
    TimeSlotsPanel(const Session &session, QWidget *parent);

    // The panel was closed: the slot names may have changed.
    std::function<void()> closed;

    // Over the far side of `area`, as high as it lets the panel be.
    void place(const QSize &area);
    void open();
    void newTimeSlot();
    void editTimeSlot();
    void saveTimeSlot();
    void deleteTimeSlot();
    void closeTimeSlots();
    void chooseTimeSlot(int row);

    QTableWidget *GridTime;
    QLineEdit *NameZaman, *TimeStart, *TimeEnd;
    QPushButton *cmdNewT, *cmdEditT, *cmdSabtT, *cmdDelT, *cmdCloseT;

private:
    void fillTimeGrid();
    // No slot chosen: only a new one can be started.
    void startButtons();
    // Shows the slot as stored now and keeps its version; false when it is gone.
    bool showSlot(qint64 id);
    // Shows `slot` as picked, its version the one its edit and delete carry.
    void showPicked(const Stamped<TimeSlot> &slot);

    const Session &m_session;
    TimeSlots m_slots;
    bool m_slotNew = false, m_slotEdit = false;
    qint64 m_pickedSlot = 0;
    std::optional<db::Loaded> m_pickedLoaded; // the chosen slot as it was shown
    QVector<Stamped<TimeSlot>> m_listed;       // the slots the grid lists, as read
};

} // namespace tarvelo::hall
