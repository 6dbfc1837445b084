#include "callerid/console/ConsoleRegister.h"
#include "callerid/core/ConsoleTexts.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

#include <memory>

namespace tarvelo::callerid {

namespace {

ConsoleRegisterOpener &openerSlot()
{
    static ConsoleRegisterOpener opener;
    return opener;
}

} // namespace

void setConsoleRegisterOpener(ConsoleRegisterOpener opener) { openerSlot() = std::move(opener); }

QPushButton *addConsoleRegisterButton(QMainWindow *window, const db::Database &db)
{
    ui::Messages::setTitle(console_texts::kTitle);
    auto *bar = window->addToolBar(QString());
    bar->setObjectName(QStringLiteral("tlbConsole"));
    auto *button = new QPushButton(console_texts::kRegisterButton, bar);
    button->setObjectName(QStringLiteral("cmdAshkhas"));
    bar->addWidget(button);
    auto form = std::make_shared<QPointer<QWidget>>();
    QObject::connect(button, &QPushButton::clicked, window, [window, db, form] {
        if (!*form) {
            if (!openerSlot()) {
                ui::Messages::info(ui::kNotAvailable);
                return;
            }
            *form = openerSlot()(db, window);
            if (!*form)
                return;
            (*form)->setAttribute(Qt::WA_DeleteOnClose);
        }
        ui::fitToDesktop(*form);
        (*form)->show();
        (*form)->raise();
        (*form)->activateWindow();
    });
    return button;
}

} // namespace tarvelo::callerid
