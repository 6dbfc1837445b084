#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::maintenance {

struct BackupControl;

// The backup screen: archive name, what to pack, compression, and three
// switches. The backup runs on a thread of its own; the screen shows its
// progress and can stop it.
class FrmZip : public QDialog {
    Q_OBJECT
public:
    explicit FrmZip(Session &session, QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr; // archive
    QLineEdit *Text2 = nullptr; // input file or folder
    QLineEdit *Text3 = nullptr; // level 0-9
    QLineEdit *Text4 = nullptr; // method 1-3
    QLineEdit *Text5 = nullptr; // archive comment
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QProgressBar *progress = nullptr;
    QPushButton *cmdCancel = nullptr;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    bool isRunning() const { return m_running != nullptr; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Session &m_session;
    void setRunning(BackupControl *control);
    BackupControl *m_running = nullptr;
};

} // namespace tarvelo::maintenance
