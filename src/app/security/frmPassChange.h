#pragma once
// The logged-in user's own login name and password.
#include <QDialog>

class QAction;
class QLineEdit;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::security {

class frmPassChange : public QDialog {
    Q_OBJECT
public:
    explicit frmPassChange(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtFealiName = nullptr;
    QLineEdit *txtGadidName = nullptr;
    QLineEdit *txtFealiKalame = nullptr;
    QLineEdit *txtGadidKalameh = nullptr;
    QLineEdit *txtTekrarKalame = nullptr;
    QToolBar *Toolbar7 = nullptr;
    QToolBar *Toolbar13 = nullptr;

    QAction *button(const QString &key) const; // a Toolbar7 button by key
    bool isEditing() const { return m_editing; }
    // False when the user may not change his password and the form closes.
    bool isOpened() const { return m_opened; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &m_session;
    void Form_Load();
    void LockObject();
    void UnLockObject();
    void Toolbar7_ButtonClick(const QString &key);
    void save();
    void setButtons(bool undo, bool save, bool edit);

    int m_userCode = 0;
    bool m_found = false;
    bool m_editing = false;
    bool m_opened = true;
};

} // namespace tarvelo::app::security
