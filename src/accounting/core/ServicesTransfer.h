#pragma once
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
// that file. The file is named by its own setting.
class ServicesTransfer {
public:
    static QString settingKey();
    // The setting's file, or "Radirada.db" in the data folder.
    static QString targetFile(const QString &dataFolder);

    ServicesTransfer(const db::Database &source, int year);
    // Throws AppError when the target file is missing or cannot be opened.
    TransferResult send(const QString &numberText, const QString &targetFile) const;

private:
    const db::Database &m_source;
    int m_year;
};

} // namespace tarvelo::accounting::core
