#pragma once
#include "common/db/Database.h"

class QMainWindow;
class QPushButton;

namespace tarvelo::customers {

// The caller-ID console's button "ثبت اشخاص و اشتراك" (cmdAshkhas): opens the
// console's register on `db` beside the window; a second click shows the same form.
// Sets the console's title on the message boxes.
QPushButton *addConsoleRegisterButton(QMainWindow *window, const db::Database &db);

} // namespace tarvelo::customers
