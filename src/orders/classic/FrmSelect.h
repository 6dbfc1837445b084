#pragma once
// The menu picker of the classic order form: the sale menu narrowed by a
// category and a name search, in one of five orders; a picked item goes
// into the order form's current line.
#include "common/session/Session.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::orders::classic {

class FrmSefaresh;

class FrmSelect : public QWidget {
public:
    FrmSelect(Session &session, FrmSefaresh *orderForm, QWidget *parent = nullptr);

    // Lists the items of the chosen category, search and sort.
    void fillList();
    // A click on a list row (the header row chooses nothing).
    void chooseRow(int row);
    // Writes the chosen item into the order form's current line.
    void writePick();

private:
    void clearChoice();

    Session &m_session;
    QPointer<FrmSefaresh> m_orderForm;
    QComboBox *cmbGhazaDasteh = nullptr, *cmbSort = nullptr, *cmbTedad = nullptr;
    QLineEdit *txtSearch = nullptr, *txtCur = nullptr;
    QTableWidget *GridView = nullptr;
    QLabel *lblCode = nullptr, *lblName = nullptr;
    QPushButton *lblCur1 = nullptr, *lblCur2 = nullptr, *cmdSabt = nullptr;
};

} // namespace tarvelo::orders::classic
