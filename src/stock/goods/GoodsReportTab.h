#pragma once
#include "stock/core/GoodsLists.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// The goods register's report tab: a search over all goods by activity,
// code, name, unit and category, and its printout. The grid and the print
// button show only after a search that found goods.
class GoodsReportTab : public QWidget {
    Q_OBJECT
public:
    explicit GoodsReportTab(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtCodeRep, *txtNameRep;
    QComboBox *cmbVahedRep, *cmbDasteRep, *cmbSortRep;
    QRadioButton *optAll, *optRaked, *optNoRaked;
    QToolBar *tblSearch;
    QTableWidget *GridRep;
    QPushButton *cmdPrint;

    void setLists(const QStringList &units, const QStringList &categories);
    // The conditions as the controls show them now.
    GoodsSearch search() const;
    // Presses a key of the search toolbar ("Fillter", "UndoFillter").
    void press(const QString &key);
    void fill();
    void print();

private:
    void hideResult();

    Session &m_session;
};

} // namespace tarvelo::stock
