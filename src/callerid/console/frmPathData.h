#pragma once
// Picks the host program's database file for the settings panel's path box:
// the file dialog filtered to the one file name of the chosen host kind.
#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tarvelo::callerid {

// The file-dialog filter of a host kind; empty for other kinds (all files).
QString hostDatabaseFilter(const QString &hostKind);

class frmPathData : public QDialog {
    Q_OBJECT
public:
    frmPathData(const QString &hostKind, QWidget *parent = nullptr, const QString &currentPath = QString());

    // The chosen file (empty when the dialog was cancelled). Accepted once chosen.
    QString chosenPath() const { return m_chosen; }
    // The file dialog; tests put their answer here.
    std::function<QString(const QString &filter)> chooseFile;

    QLineEdit *txtDataBasePath = nullptr;
    QPushButton *cmdPath = nullptr;

private:
    QString m_kind;
    QString m_chosen;
};

} // namespace tarvelo::callerid
