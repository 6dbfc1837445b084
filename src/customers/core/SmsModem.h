#pragma once
#include <QString>

namespace tarvelo::customers {

// The register's modem port (old port number) and its line settings.
inline constexpr int kModemPort = 5;
inline const QString kModemSettings = QStringLiteral("9600,n,8,1");

// Sends one SMS through a GSM modem in text mode on `device`: "AT+CMGF=1",
// "AT+CMGS=<number>", the text, each ended by CR, then Ctrl-Z. Nothing waits
// for the modem's prompt; what it answers is read and dropped. The port stays
// open `settleMs` after the last byte so the modem gets the whole message.
// Errors (a port that does not open) throw AppError.
void sendSms(const QString &device, const QString &number, const QString &text, int settleMs = 1000);
// The same on the modem's port through the port map.
void sendSms(const QString &number, const QString &text);

} // namespace tarvelo::customers
