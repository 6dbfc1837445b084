#pragma once
#include "hall/core/GuestHouse.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// "فرم ثبت مشخصات همراهان": the companions of one stay.
class frmGuestHamrah : public QDialog {
public:
    // The companions of stay `stayId` as the stays screen shows it (`stay`,
    // its version): their writes are refused once the stay changed or went.
    frmGuestHamrah(Session &session, qint64 stayId, const db::Loaded &stay, QWidget *parent = nullptr);

    QLineEdit *R_IdGuest, *NameHamrah, *CodeMelliHamrah, *ShomareShHamrah, *DateTavalodHamrah, *NesbatHamrah;
    QPlainTextEdit *DescHamrah;
    QTableWidget *GridHamrah;
    QPushButton *cmdDel, *cmdUndo, *cmdUpdate, *cmdEdit, *cmdNew;

    enum class Mode { Browse, Add, Edit };
    Mode mode() const { return m_mode; }
    qint64 currentId() const { return m_current; }

    void newCompanion();
    void editCompanion();
    void saveCompanion();
    void undoCompanion();
    void deleteCompanion();

private:
    void reload(qint64 wanted);
    void show(const Stamped<GuestCompanion> &c);
    void clearBoxes();
    void lockBoxes(bool locked);
    void buttons();

    GuestHouseService m_service;
    qint64 m_stayId;
    db::Loaded m_stay; // the stay's version as the stays screen showed it
    qint64 m_current = 0;
    std::optional<db::Loaded> m_loaded; // the shown companion's version, from the read that filled the list
    Mode m_mode = Mode::Browse;
    QVector<Stamped<GuestCompanion>> m_list; // the companions the grid shows, each with its version from that read
};

} // namespace tarvelo::hall
