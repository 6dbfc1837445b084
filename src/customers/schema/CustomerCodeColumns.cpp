// Every column that keeps a customer's subscription number holds every
// number the register keeps (a double column: fifteen digits, a caller's
// mobile number among them). Files made when some of them were Long columns
// get them widened, their rows kept; so do a warehouse document's lines,
// which keep their document's number (a double column too).
#include "common/db/ColumnRetype.h"
#include "common/db/Schema.h"

#include <utility>

namespace tarvelo::schema {

namespace {

// The columns widened, by database.
const std::pair<const char *, const char *> kMainColumns[] = {
    {"Res_tblEtebar", "R_CodeMoshtari"},       // credit deposits
    {"Res_tblBedBes", "txtR_CodeMoshtari"},    // debts and credits outside orders
    {"Res_CallerIDSave", "CodeEshterak"},      // the calls an order screen logs
    {"Res_tblGharardad", "CodeMoshtari"},      // supply contracts
    {"ComMaqdar", "CodeMaqdar"},               // the customer a card stands for
    {"Res_tblAnbarSanadSub", "R_NumberSanad"}, // a document's lines, under its number
};
const std::pair<const char *, const char *> kConsoleColumns[] = {
    {"Res_tblEtebar", "R_CodeMoshtari"}, // the console's copy of the credit
    {"Res_CallerIDSave", "CodeEshterak"}, // the console's call log
};

template <size_t N>
db::Migration widening(db::Role role, int number, const std::pair<const char *, const char *> (&columns)[N])
{
    db::Migration m;
    m.role = role;
    m.area = QStringLiteral("customer-code");
    m.number = number;
    m.name = QStringLiteral("customer and document numbers kept as their keys keep them");
    m.apply = [&columns](const db::Database &d) {
        for (const auto &[table, column] : columns)
            db::retypeColumn(d, QString::fromLatin1(table), QString::fromLatin1(column));
    };
    return m;
}

} // namespace

void declare_CustomerCodeColumns(db::SchemaRegistry &r)
{
    r.addMigration(widening(db::Role::Main, 1, kMainColumns));
    r.addMigration(widening(db::Role::CallerId, 2, kConsoleColumns));
}

} // namespace tarvelo::schema
