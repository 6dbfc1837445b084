/*
 * Loads one translation catalogue and installs it application-wide only if the load succeeds.
 */
#include "common/ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarvelo::ui {

bool installQtTranslation(QCoreApplication &app, const QString &folder)
{
    const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // Installing takes no ownership: the application, as parent, keeps the translator alive and
    // deletes it.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_fa"), dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace tarvelo::ui
