#pragma once
#include "app/shell/StartupService.h"

#include <QDialog>
#include <QRandomGenerator>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;

namespace tarvelo::ui {
class ucAniGIF;
}

namespace tarvelo::app::shell {

// The login: fiscal year, cash box, user and password.
class frmPassword : public QDialog {
    Q_OBJECT
public:
    // `mainPath` is the main database the splash read.
    frmPassword(Session &session, const QString &mainPath, QWidget *parent = nullptr);

    QComboBox *cmbSalMali;
    QComboBox *cmbSandoq;
    QComboBox *txtUserName;
    QLineEdit *txtPassword;
    QPushButton *cmdOk;
    QPushButton *cmdExit;
    QLabel *Image1;
    std::array<ui::ucAniGIF *, 6> animations{};

    // One of the six pictures, 1..6, with equal chances.
    static int chooseAnimation(QRandomGenerator &random);
    int shownAnimation() const { return m_animation; }

signals:
    void loggedIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void activate();
    void cmdOk_Click();
    void showAnimation(int number);

    Session &m_session;
    QString m_mainPath;
    int m_highestYear = 0;
    int m_animation = 0;
};

} // namespace tarvelo::app::shell
