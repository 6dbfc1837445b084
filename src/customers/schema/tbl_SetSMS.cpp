// The SMS settings, one row.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Column names here must stay in step with smsSettingsNewRow, which lists every column except
// IdSMS and AddressDataBase; the seed adds the latter before inserting. A column renamed only here
// would make that insert name a column the table lacks.
void declare_tbl_SetSMS(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tbl_SetSMS");
    // The day count and the hours are text columns: the shipped row stores "30", "08:00" and
    // "20:00", so code that calculates with them has to convert them first.
    t.identity(QStringLiteral("IdSMS"))
        .yesNo(QStringLiteral("chkOnSMS"))
        .yesNo(QStringLiteral("chkSendService"))
        .yesNo(QStringLiteral("chkEzam"))
        .yesNo(QStringLiteral("chkCur"))
        .yesNo(QStringLiteral("chkTanx"))
        .text(QStringLiteral("txtPayamTanx"), 255, QString())
        .yesNo(QStringLiteral("chkBirthDay"))
        .text(QStringLiteral("txtPayamBirthDay"), 255, QString())
        .yesNo(QStringLiteral("chkNoService"))
        .text(QStringLiteral("txtDayNoService"), 255, QString())
        .text(QStringLiteral("txtPayamNoSrvice"), 255, QString())
        .text(QStringLiteral("txtHourAz"), 255, QString())
        .text(QStringLiteral("txtHourTa"), 255, QString())
        .text(QStringLiteral("txtSet1"), 255, QString())
        .text(QStringLiteral("txtSet2"), 255, QString())
        .text(QStringLiteral("txtSet3"), 255, QString())
        .text(QStringLiteral("txtSet4"), 255, QString())
        .text(QStringLiteral("cmbSystem"), 255, QString())
        .text(QStringLiteral("AddressDataBase"), 255, QString())
        .text(QStringLiteral("txtEzam"), 255, QString())
        .yesNo(QStringLiteral("chkCurModir"))
        .yesNo(QStringLiteral("chkDelModir"))
        .yesNo(QStringLiteral("chkEditModir"))
        .yesNo(QStringLiteral("chkInterModir"))
        .yesNo(QStringLiteral("chkPeky"))
        .yesNo(QStringLiteral("chkEdit"));
    // Nothing in the declaration limits the table to one row; the seed inserts its row only when
    // the count is zero.
    r.addTable(t);
}

} // namespace tarvelo::schema
