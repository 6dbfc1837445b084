#pragma once
#include "stock/printouts/RepAnaliz.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// Material requirements of chosen production orders beside the stock.
class FrmAnaliz : public QWidget {
    Q_OBJECT
public:
    FrmAnaliz(Session &session, QWidget *parent = nullptr);

    QRadioButton *optTolid, *optTalar;
    QLineEdit *txtRepDateAz, *txtRepDateTa;
    QPushButton *cmdRefresh, *cmdCalc, *cmdPrint;
    QTableWidget *GridMaster, *GridSub;

    void listOrders();
    void listContracts();
    void toggleMark(int row);
    void calculate();
    void print();
    // What the printout is given: the kind, the chosen keys and their line.
    printouts::RequirementsChoice printChoice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList(const QVector<QSqlRecord> &rows, const QStringList &headers);
    // Marked rows in list order, or the current row when none is marked.
    QVector<int> chosenRows() const;
    QVector<qint64> chosenKeys() const;

    Session &m_session;
};

} // namespace tarvelo::stock
