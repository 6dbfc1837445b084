#pragma once
// Shows the stored restaurant name in one box; confirming stores the box.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::settings {

class FrmRestaurantName : public QDialog {
public:
    explicit FrmRestaurantName(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtName = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void onOk();
    Session &m_session;
};

} // namespace tarvelo::app::settings
