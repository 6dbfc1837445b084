#pragma once
// Shows the stored restaurant name in one box; confirming stores the box.
#include "common/db/RowStamp.h"

#include <QDialog>

#include <optional>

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
    // The name as stored, stamped first.
    void showStored();
    Session &m_session;
    std::optional<db::Loaded> m_loaded; // the shown name as read, for the save's check
};

} // namespace tarvelo::app::settings
