#pragma once
// Which order screen the dining-room and takeaway commands open: the user's
// per-user order settings name a form kind, matched letter for letter.
#include "common/db/Database.h"

#include <QString>

namespace tarvelo::app::shell {

struct OrderFormChoice {
    enum class Outcome {
        NoSettings, // the user has no order-settings row
        NoKind,     // the row names no form kind
        NoMatch,    // a kind this command does not open
        Form,       // `formKind` and `form` are set
    };
    Outcome outcome = Outcome::NoSettings;
    QString kindText;
    int formKind = 0; // OrderFormKind
    QString form;

    // Reads the settings row of `userCode` and matches its kind.
    static OrderFormChoice choose(const db::Database &main, int userCode, bool takeaway);
    // Only the matching (no database): what a kind text opens.
    static OrderFormChoice match(const QString &kindText, bool takeaway);
    // Every screen the command may open.
    static QStringList candidateForms(bool takeaway);
};

} // namespace tarvelo::app::shell
