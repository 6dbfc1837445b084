/*
 * Adds a toolbar button whose click builds the register form on first use and afterwards brings
 * the same one back to the front.
 */
#include "customers/console/ConsoleRegister.h"
#include "common/ui/Messages.h"
#include "common/ui/Screens.h"
#include "customers/core/CustomerTexts.h"
#include "customers/register/frmMoshtari.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

namespace tarvelo::customers {

QPushButton *addConsoleRegisterButton(QMainWindow *window, const db::Database &db)
{
    ui::Messages::setTitle(txt::kConsoleTitle);
    auto *bar = window->addToolBar(QString());
    bar->setObjectName(QStringLiteral("tlbConsole"));
    auto *button = new QPushButton(txt::kConsoleButton, bar);
    button->setObjectName(QStringLiteral("cmdAshkhas"));
    bar->addWidget(button);
    // The pointer is shared because the lambda's own captures are const, and it is a QPointer so
    // that closing the form, which deletes it, reads as null and the next click builds a new one.
    auto form = std::make_shared<QPointer<frmMoshtari>>();
    QObject::connect(button, &QPushButton::clicked, window, [window, db, form] {
        if (!*form) {
            *form = new frmMoshtari(db, {frmMoshtari::Mode::Console}, nullptr, window);
            (*form)->setAttribute(Qt::WA_DeleteOnClose);
        }
        ui::fitToDesktop(*form);
        (*form)->show();
        (*form)->raise();
        (*form)->activateWindow();
    });
    return button;
}

} // namespace tarvelo::customers
