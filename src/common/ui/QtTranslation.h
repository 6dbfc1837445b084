#pragma once
#include <QString>

class QCoreApplication;

namespace tarvelo::ui {

// Loads Qt's own Persian texts (question-box buttons, file dialogs) from the
// distribution's Qt translations folder, or from `folder` when given. A
// missing file leaves Qt's English texts; returns whether it was loaded.
bool installQtTranslation(QCoreApplication &app, const QString &folder = {});

} // namespace tarvelo::ui
