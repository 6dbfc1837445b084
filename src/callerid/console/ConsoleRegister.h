#pragma once
#include "common/db/Database.h"

#include <functional>

class QMainWindow;
class QPushButton;
class QWidget;

namespace tarvelo::callerid {

// Opens the customer register of the console on `db` as a window of `parent`.
// The customer area installs it; without it the button says the form is not
// available.
using ConsoleRegisterOpener = std::function<QWidget *(const db::Database &db, QWidget *parent)>;
void setConsoleRegisterOpener(ConsoleRegisterOpener opener);

// The caller-ID console's button "ثبت اشخاص و اشتراك" (cmdAshkhas): opens the
// console's register on `db` beside the window; a second click shows the same form.
// Sets the console's title on the message boxes.
QPushButton *addConsoleRegisterButton(QMainWindow *window, const db::Database &db);

} // namespace tarvelo::callerid
