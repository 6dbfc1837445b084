#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

class RangeTab;

// The warehouse report screen: stock list and goods card (mode 1),
// finalising (2) or pricing (3), one tab per mode.
class FrmAnbarRep : public QWidget {
    Q_OBJECT
public:
    FrmAnbarRep(Session &session, int mode, QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QTableWidget *GridKala, *GridKalaSub;
    QComboBox *cmbFilter;
    QLineEdit *txtFilter;
    QToolBar *tblSearch;
    QPushButton *cmdPrint, *cmdRizHesab;
    QLabel *lblCodeKala, *lblDescKala;
    RangeTab *finaliseTab, *priceTab;

    void search(const QString &key);
    void showCard(int row);

private:
    void fillList(int filter, const QString &value, bool roundSums);

    Session &m_session;
};

} // namespace tarvelo::stock
