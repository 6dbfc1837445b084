#pragma once
// The booking half of the contract's boxes: its number and dates, the
// package, time slot and hall, the party, the guest count and the remarks.
// It owns the slot names it offers and fills the slot's times when one is
// chosen.
#include "hall/core/Contracts.h"
#include "hall/core/TimeSlots.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

class ContractBookingPanel : public QWidget {
    Q_OBJECT
public:
    ContractBookingPanel(const Session &session, QWidget *parent = nullptr);

    // The hall and package names the boxes offer (an empty choice first).
    void fillLists(const QStringList &halls, const QStringList &packages);
    // The slot names as stored now.
    void fillSlotNames();
    // The slot's times into the time boxes.
    void chooseSlot(const QString &name);
    void setWeekday();
    // The party the picker gave (code 0 and no name: none picked).
    void setParty(double code, const QString &name);

    void clear();
    void show(const ContractRecord &c);
    // The boxes into `c`; a typo in the number or the guest count is refused.
    void read(ContractRecord &c) const;
    // Entering opens the boxes a user types in; the party stays the picker's.
    void setEntering(bool entering);

    QLineEdit *NumQar, *DateEmza, *DateQar, *TimeAz, *TimeTa, *TarafQar, *R_CodeTaraf, *Tedad;
    QPlainTextEdit *DescQar;
    QLabel *lblRoze;
    QComboBox *SelectMenu, *NameMarasem, *NameTalar, *NoeMarasem;
    QPushButton *cmdNum, *cmdDate, *cmdDateEmza, *cmdHourAz, *cmdHourTa, *cmdName, *cmdDateView, *cmdTimeMarasem;

private:
    void wire();

    const Session &m_session;
    TimeSlots m_slots;
    // The hall and package the shown contract holds: a save keeps them
    // where the lists no longer name them.
    QString m_shownHall, m_shownMenu;
};

} // namespace tarvelo::hall
