#include "common/ui/Guard.h"
#include "common/core/AppError.h"
#include "common/db/DbError.h"
#include "common/ui/Messages.h"

namespace tarvelo::ui {

bool guarded(const QString &label, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const UserRefusal &r) {
        Messages::refuse(r.text());
    } catch (const db::DbError &e) {
        // A text too long for its column is the user's to shorten: a refusal
        // saying how long it may be, not a database error with a number.
        if (e.kind() == db::DbError::Kind::TooLong) {
            Messages::refuse(e.tooLongText());
            return false;
        }
        // The engine's words are for the log; the cashier reads what
        // happened and whether the change was saved.
        qWarning("%s: %s", qPrintable(label.trimmed()), qPrintable(e.description()));
        Messages::error(e.number(), label, e.userText());
    } catch (const AppError &e) {
        Messages::error(e.number(), label, e.description());
    } catch (const std::exception &e) {
        Messages::error(errors::General, label, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace tarvelo::ui
