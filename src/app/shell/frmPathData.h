#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::shell {

// Records where the main database lives. Takes effect at the next start;
// replacing a recorded path ends the program so the user starts it again.
class frmPathData : public QDialog {
    Q_OBJECT
public:
    explicit frmPathData(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtDataBasePath;
    QPushButton *cmdPath;

private:
    void cmdPath_Click();
    Session &m_session;
};

} // namespace tarvelo::app::shell
