#pragma once
#include "common/db/Database.h"
#include "common/report/Layout.h"

#include <functional>

class QWidget;

namespace tarvelo::customers {

// The printed customer list: every customer, active or not, by last name,
// on A4 landscape.
class RepMoshtari : public report::Report {
public:
    RepMoshtari(const db::Database &db, QString restaurant, QString today);
    void dataInitialize() override;

private:
    db::Database m_db;
    QString m_restaurant;
    QString m_today;
};

// Previews the list with its two buttons: "خروج" closes the preview,
// "ارسال به اكسل" runs `exportLists` (the register's spreadsheet export).
void showCustomerList(const db::Database &db, const QString &restaurant, const QString &today,
                      std::function<void()> exportLists, QWidget *parent = nullptr);

} // namespace tarvelo::customers
