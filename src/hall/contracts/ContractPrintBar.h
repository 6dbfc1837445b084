#pragma once
// The contract's printing and calendar commands: the layout chosen, print
// without amounts, print, and the yearly calendar.
#include <QPair>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

class ContractPrintBar : public QWidget {
    Q_OBJECT
public:
    // `screen` is the form the layouts open over.
    ContractPrintBar(Session &session, QWidget *screen, QWidget *parent);

    // The layouts of the contract, by the format list's texts, in list order.
    static QVector<QPair<QString, QStringList>> printFormats();

    // The contract as the boxes show it, for the layouts.
    std::function<QVariantMap()> printValue;

    void printContract();
    void openCalendar();

    QComboBox *cmbFormat;
    QCheckBox *chkNoCur;
    QPushButton *cmdPrintQarar, *cmdTaghvim;

private:
    Session &m_session;
    QWidget *m_screen;
};

} // namespace tarvelo::hall
