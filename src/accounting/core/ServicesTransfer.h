#pragma once
#include "common/session/AccessLevels.h"

#include <QString>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

struct TransferResult {
    enum class Field { None, Number, Button };
    bool done = false;
    QString message;
    Field focus = Field::None;
};

// Copies one voucher of the year, header and lines, into the services
// program's own SQLite file under the same number, in one transaction of
// that file. The file is named by its own setting. It sends from the voucher
// editor, whose writes need the accounting edit level: so does the send.
class ServicesTransfer {
public:
    static QString settingKey();
    // The setting's file, or "Radirada.db" in the data folder.
    static QString targetFile(const QString &dataFolder);

    ServicesTransfer(const db::Database &source, int year, const AccessLevels &access);
    // Refused in the result below the right, before anything is read or
    // opened. Throws AppError when the target file is missing or cannot be opened.
    TransferResult send(const QString &numberText, const QString &targetFile) const;

private:
    const db::Database &m_source;
    int m_year;
    AccessLevels m_access;
};

} // namespace tarvelo::accounting::core
