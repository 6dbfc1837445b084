// The SMS queue of the SMS database: every message the system wants sent is
// one row; a sender program outside the system sends the rows and marks them.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_tbl_SMS_One(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Sms;
    t.name = QStringLiteral("tbl_SMS_One");
    t.identity(QStringLiteral("IdSmsSend")).notNull()
        .text(QStringLiteral("NumberSMS"))
        .memo(QStringLiteral("DescSMS")) // order messages run past 255 characters
        .text(QStringLiteral("DateSend"), 10)
        .text(QStringLiteral("TimeSend"), 8)
        .yesNo(QStringLiteral("FlagSend"))
        .yesNo(QStringLiteral("FlagDelvery"))
        .text(QStringLiteral("SendTime"), 20, QString()) // the sender's time of sending
        .text(QStringLiteral("SoftWareName"))
        .text(QStringLiteral("UserForSMS"));
    r.addTable(t);
}

} // namespace tarvelo::schema
