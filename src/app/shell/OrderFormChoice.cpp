/*
 * Turns the form kind in a user's order settings into the name of an order screen. choose() reads
 * the stored text, and match() looks it up in a fixed table with one column for dining and one for
 * takeaway. The outcome tells a missing row, a null kind and an unmatched text apart.
 */
#include "app/shell/OrderFormChoice.h"
#include "app/shell/ShellTexts.h"

namespace tarvelo::app::shell {

namespace {
const QString kClassic = QStringLiteral("frmSefaresh");
const QString kMain = QStringLiteral("FrmSefareshEsayBig");
const QString kSimple = QStringLiteral("FrmSefareshEsay");
const QString kTakeaway = QStringLiteral("FrmSefareshEsayBigBiron");
} // namespace

OrderFormChoice OrderFormChoice::match(const QString &kindText, bool takeaway)
{
    struct Row {
        const QString &kind;
        int formKind;
        QString dining;
        QString takeaway;
    };
    const Row rows[] = {
        {texts::kKindClassic, 1, kClassic, {}},
        {texts::kKindTouchOne, 2, kMain, kTakeaway},
        {texts::kKindTouchTwo, 3, kSimple, {}},
        {texts::kKindGridOne, 4, kMain, kTakeaway},
        {texts::kKindGridTwo, 5, kSimple, {}},
    };
    OrderFormChoice c;
    c.kindText = kindText;
    c.outcome = Outcome::NoMatch;
    for (const Row &r : rows) {
        // Exact comparison: a blank more or the other kaf letter is another kind.
        if (r.kind != kindText)
            continue;
        const QString &form = takeaway ? r.takeaway : r.dining;
        // An empty cell leaves NoMatch: kKindClassic with takeaway opens nothing, while
        // kKindTouchOne with takeaway gives formKind 2 and kTakeaway.
        if (form.isEmpty())
            break;
        c.outcome = Outcome::Form;
        c.formKind = r.formKind;
        c.form = form;
        break;
    }
    return c;
}

OrderFormChoice OrderFormChoice::choose(const db::Database &main, int userCode, bool takeaway)
{
    const auto row = main.row(QStringLiteral("SELECT SetNoeSefaresh FROM Res_tblSefareshSet WHERE R_Code = ?"), {userCode});
    OrderFormChoice c;
    if (!row) {
        c.outcome = Outcome::NoSettings;
        return c;
    }
    const QVariant kind = row->value(0);
    if (kind.isNull()) {
        c.outcome = Outcome::NoKind;
        return c;
    }
    return match(kind.toString(), takeaway);
}

// Repeats the form names of the table in match(), so a screen added there must be added here as
// well.
QStringList OrderFormChoice::candidateForms(bool takeaway)
{
    if (takeaway)
        return {kTakeaway};
    return {kClassic, kMain, kSimple};
}

} // namespace tarvelo::app::shell
