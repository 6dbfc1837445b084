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
    frmGuestHamrah(Session &session, qint64 stayId, QWidget *parent = nullptr);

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
    void show(const GuestCompanion &c);
    void clearBoxes();
    void lockBoxes(bool locked);
    void buttons();

    GuestHouseService m_service;
    qint64 m_stayId;
    qint64 m_current = 0;
    std::optional<db::Loaded> m_loaded; // the shown companion as it was loaded
    Mode m_mode = Mode::Browse;
    QVector<GuestCompanion> m_list;
};

} // namespace tarvelo::hall
