#pragma once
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
    void toggleMark(int row);
    void calculate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &m_session;
};

} // namespace tarvelo::stock
