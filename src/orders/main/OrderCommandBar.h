#pragma once
// The command bar of the main order form: the record buttons, the invoice
// number and date, the work-group list and its buttons, the print and
// percent switches, and the further-window, keyboard and settings buttons.
// What a record button does is the form's; the bar runs only the keyboard
// and the settings form.
#include "common/session/Session.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo::orders {

class OrderCommandBar : public QWidget {
    Q_OBJECT
public:
    // `boxWatcher` sees the keys of the work-group list (the form's filter).
    OrderCommandBar(Session &session, QObject *boxWatcher, QWidget *parent = nullptr);

    // A work-group button (1..6).
    std::function<void(int slot)> workGroupPressed;

    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdDel = nullptr;
    QPushButton *cmdTasviyeh = nullptr;
    QPushButton *cmdEslahi = nullptr;
    QPushButton *cmdPrint = nullptr;
    QLabel *lblSabtNumSefaresh = nullptr;
    QLabel *lblDate = nullptr;
    QLineEdit *txtVarNumRecSefaresh = nullptr;
    QComboBox *cmbSetPrinterPaper = nullptr;
    QCheckBox *chkNoPrint = nullptr;
    QCheckBox *chkSaveCur = nullptr;
    QPushButton *cmdNewForm = nullptr;
    QPushButton *cmdOSK = nullptr;
    std::array<QPushButton *, 6> cmdGroup{};

    // The user's first work groups on the buttons, each caption wrapped to
    // its button; a button without a group shows nothing.
    void showWorkGroups(const QStringList &groups);
    // The work group of button `slot` (1..6), as named, whatever its caption shows.
    QString workGroup(int slot) const;

private:
    std::array<QString, 6> m_workGroups;
};

} // namespace tarvelo::orders
