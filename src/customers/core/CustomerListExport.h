#pragma once
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

namespace tarvelo::customers {

// The customer lists of the register's report tab: the printed list (every
// customer by last name) and the two spreadsheet lists (by number): the SMS
// list of customers with a mobile number, and the full list with telephones.
class CustomerListExport {
public:
    explicit CustomerListExport(const db::Database &db) : m_db(db) {}

    QVector<QSqlRecord> printedList() const;
    QVector<QSqlRecord> smsList() const;
    QVector<QSqlRecord> fullList() const;

    // Writes the ticked lists into one .xlsx file, one sheet each (the SMS
    // list first), for a user of `access` who may see the register. Nothing
    // ticked: refused with a word on what to tick and nothing written.
    void write(const AccessLevels &access, const QString &file, bool sms, bool full) const;
    // The printed list's columns (number, first name, last name, address,
    // telephone, mobile) of every customer by number: the console's export,
    // which has no login.
    void writePrinted(const QString &file) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::customers
