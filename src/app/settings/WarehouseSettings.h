#pragma once
// Warehouse settings, one row of Res_tblAnbarSet per fiscal year.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/core/Reader.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo::app::settings {

struct WarehouseRow {
    qint64 id = 0;
    int year = 0;
    bool separateNumbers = false; // NumAsnadTafkik
    bool autoNumber = false;      // AutoNumber
    bool autoDate = false;        // AutoDate
    bool requireStock = false;    // MojodiTrue
    QString pricing;              // NoeMasraf, as typed
    // The row's version from the read that listed it, for its edit or delete.
    std::optional<db::Loaded> version;
};

class WarehouseSettings {
public:
    // The fiscal years of the security database, ascending.
    static QStringList fiscalYears(const db::Database &security);
    // The three pricing rules, in the order offered.
    static QStringList pricingChoices();

    // Every row, by year.
    static QVector<WarehouseRow> list(const db::Database &main);
    static std::optional<WarehouseRow> find(const db::Database &main, qint64 id);
    // The row of one fiscal year (what the warehouse screens read).
    static std::optional<WarehouseRow> forYear(const db::Database &main, int year);

    // The year as typed: its number, or a refusal when the box is empty and
    // an error when it is not a number.
    static int parseYear(const QString &text);
    // A year of the register as its box and parseYear read it.
    static reader::Field yearField();

    // Adds the row of a year that has none and returns its identity; a year
    // that already has its row is refused with the message users know.
    // The row's year must be one of the fiscal years of `security`'s
    // register, checked again under the year's lock inside the write.
    static qint64 insert(const db::Database &main, const WarehouseRow &row, const db::Database &security);
    // Rewrites the row `row.id` as the tab loaded it (`loaded`, stampOf): a
    // row another workstation changed or deleted since is refused with the
    // changed-elsewhere text; moving it onto a year that has its own row is
    // refused as insert refuses.
    static void update(const db::Database &main, const WarehouseRow &row, const db::Loaded &loaded,
                       const db::Database &security);
    // Deletes the row as the tab loaded it; refused as update is.
    static void remove(const db::Database &main, qint64 id, const db::Loaded &loaded);
    // The version of row `id`, taken before the tab reads it.
    static db::Loaded stampOf(const db::Database &main, qint64 id);
};

} // namespace tarvelo::app::settings
