#pragma once
#include "common/core/Reader.h"
// foodPickList, the panel's list, is read by the menu service.
#include "menu/core/MenuItems.h"

#include <QFrame>
#include <QSqlRecord>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::db {
class Database;
}

namespace tarvelo::menu {

// The pick frame that lets a screen add a dish with a number and a note:
// category, order and search boxes, the dish list, the number and note
// boxes and the add and close buttons. One panel for every screen that
// picks dishes this way; the holder reacts to `addRequested`.
class FoodPickPanel : public QFrame {
    Q_OBJECT
public:
    FoodPickPanel(const db::Database &db, QWidget *parent = nullptr);

    QComboBox *cmbGhazaDasteh, *cmbSort;
    QLineEdit *txtSearch, *txtNumber, *txtDesc;
    QTableWidget *GridView;
    QPushButton *cmdAddItem, *cmdClose;

    // Refills the dish list; with no match says so and hides the list.
    void fill();
    // Adds the boxes of a supply-contract line beside the count and note: the
    // contract price (filled with the normal price of a clicked dish, which
    // the list then shows), the meal and the weekday; the count then takes
    // whole portions, as the contract stores them. Until called these are null.
    void addContractLineBoxes();
    QLineEdit *txtCur = nullptr;
    QComboBox *ShiftHarGhaza = nullptr, *cmbRoz = nullptr;

    // The captions of the number and note boxes, as the holder's screen
    // names them ("درصد" of a package's portion, "تعداد" of a supply line,
    // "تعداد رزرو" of a reservation).
    void setLineCaptions(const QString &number, const QString &note);
    // What the number box takes: the field the screen's write service reads
    // the line's number with (a count of portions, else a package's percent).
    void setNumberField(const reader::Field &field);
    QLabel *lblNumber, *lblDesc;

    // The dish on the list's current row, or code 0.
    qint64 currentCode() const;
    QString currentName() const;

signals:
    void addRequested(qint64 code, const QString &name, const QString &numberText, const QString &note);

private:
    const db::Database &m_db;
};

} // namespace tarvelo::menu
