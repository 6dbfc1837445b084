#include "app/settings/WarehouseSettings.h"
#include "common/db/YearRegister.h"
#include "common/db/RowStamp.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::settings {

using namespace texts;

namespace {

// What the settings tab shows and writes of a year's row, as its stamped read returns it.
const QStringList kStampedColumns{QStringLiteral("IdSetAnbar"), QStringLiteral("SaleMali"),  QStringLiteral("NumAsnadTafkik"),
                                  QStringLiteral("AutoNumber"), QStringLiteral("AutoDate"), QStringLiteral("MojodiTrue"),
                                  QStringLiteral("NoeMasraf")};

// A year's row with its version from the read that gave it.
WarehouseRow warehouseFromRecord(const QSqlRecord &r)
{
    WarehouseRow w;
    w.version = db::listedVersion(r, kStampedColumns);
    w.id = r.value(QStringLiteral("IdSetAnbar")).toLongLong();
    w.year = r.value(QStringLiteral("SaleMali")).toInt();
    w.separateNumbers = r.value(QStringLiteral("NumAsnadTafkik")).toInt() != 0;
    w.autoNumber = r.value(QStringLiteral("AutoNumber")).toInt() != 0;
    w.autoDate = r.value(QStringLiteral("AutoDate")).toInt() != 0;
    w.requireStock = r.value(QStringLiteral("MojodiTrue")).toInt() != 0;
    w.pricing = r.value(QStringLiteral("NoeMasraf")).toString();
    return w;
}

// A ticked flag is stored as -1, as the rows other programs of the house
// wrote hold it; every reader takes any value but 0 as ticked.
int flag(bool ticked) { return ticked ? -1 : 0; }

db::ColumnValues columnsOf(const WarehouseRow &w)
{
    return {{QStringLiteral("SaleMali"), w.year},
            {QStringLiteral("NumAsnadTafkik"), flag(w.separateNumbers)},
            {QStringLiteral("AutoNumber"), flag(w.autoNumber)},
            {QStringLiteral("AutoDate"), flag(w.autoDate)},
            {QStringLiteral("MojodiTrue"), flag(w.requireStock)},
            {QStringLiteral("NoeMasraf"), w.pricing}};
}

bool yearTakenByOther(const db::Database &main, int year, qint64 id)
{
    return main.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblAnbarSet WHERE SaleMali = ? AND IdSetAnbar <> ?"),
                       {year, id})
               .toLongLong()
           > 0;
}

// Two workstations may pass the read check at once; the unique key then
// stops the second, which gets the same message.
template <typename F>
auto refusingDuplicates(F &&write)
{
    try {
        return write();
    } catch (const db::DbError &e) {
        if (e.isUniqueViolation())
            throw UserRefusal(kMsgYearTaken);
        throw;
    }
}

// The pricing of consumed goods is read by its exact text: any other text
// would leave every consumption unpriced without a word.
void checkPricing(const WarehouseRow &row)
{
    if (!row.pricing.isEmpty() && !WarehouseSettings::pricingChoices().contains(row.pricing))
        throw UserRefusal(kMsgPricingNotListed);
}

} // namespace

QStringList WarehouseSettings::fiscalYears(const db::Database &security)
{
    QStringList years;
    for (const QSqlRecord &r : security.rows(QStringLiteral("SELECT YearAccount FROM tblYearAccRes ORDER BY YearAccount")))
        years << r.value(0).toString();
    return years;
}

QStringList WarehouseSettings::pricingChoices() { return {kPriceLast, kPriceHighest, kPriceAverage}; }

QVector<WarehouseRow> WarehouseSettings::list(const db::Database &main)
{
    QVector<WarehouseRow> out;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT * FROM Res_tblAnbarSet ORDER BY SaleMali, IdSetAnbar")))
        out << warehouseFromRecord(r);
    return out;
}

std::optional<WarehouseRow> WarehouseSettings::find(const db::Database &main, qint64 id)
{
    const auto r = main.row(QStringLiteral("SELECT * FROM Res_tblAnbarSet WHERE IdSetAnbar = ?"), {id});
    if (!r)
        return std::nullopt;
    return warehouseFromRecord(*r);
}

std::optional<WarehouseRow> WarehouseSettings::forYear(const db::Database &main, int year)
{
    const auto r = main.row(QStringLiteral("SELECT * FROM Res_tblAnbarSet WHERE SaleMali = ?"), {year});
    if (!r)
        return std::nullopt;
    return warehouseFromRecord(*r);
}

int WarehouseSettings::parseYear(const QString &text)
{
    if (text.trimmed().isEmpty())
        throw UserRefusal(kMsgYearMissing);
    return int(reader::amount(text, yearField()).orRefuse());
}

reader::Field WarehouseSettings::yearField()
{
    reader::Field year{kLblYear};
    year.most = 9999;
    return year;
}

namespace {
// A year of the fiscal-year register, not any number.
void refuseUnknownYear(const db::Database &security, int year)
{
    if (!WarehouseSettings::fiscalYears(security).contains(QString::number(year)))
        throw UserRefusal(kLblYear + QStringLiteral(" %1 تعريف نشده است").arg(year));
}
} // namespace

qint64 WarehouseSettings::insert(const db::Database &main, const WarehouseRow &row, const db::Database &security)
{
    const Grant grant = openWrite(OpenWrite::WarehouseSettings);
    checkPricing(row);
    refuseUnknownYear(security, row.year);
    return refusingDuplicates([&] {
        return db::inTransaction(main, grant, [&] {
            // Its year may have been deleted since it was listed.
            db::requireRegisteredYear(main, security, row.year);
            if (yearTakenByOther(main, row.year, 0))
                throw UserRefusal(kMsgYearTaken);
            return main.insert(QStringLiteral("Res_tblAnbarSet"), columnsOf(row), QStringLiteral("IdSetAnbar"));
        });
    });
}

namespace {
const QString kStampedRow = db::stampedRowRead(QStringLiteral("Res_tblAnbarSet"), kStampedColumns, QStringLiteral("IdSetAnbar"));
} // namespace

db::Loaded WarehouseSettings::stampOf(const db::Database &main, qint64 id) { return db::loadedVersion(main, kStampedRow, {id}); }

void WarehouseSettings::update(const db::Database &main, const WarehouseRow &row, const db::Loaded &loaded,
                               const db::Database &security)
{
    const Grant grant = openWrite(OpenWrite::WarehouseSettings);
    checkPricing(row);
    refuseUnknownYear(security, row.year);
    refusingDuplicates([&] {
        db::inTransaction(main, grant, [&] {
            db::requireRegisteredYear(main, security, row.year);
            db::lockTable(main, QStringLiteral("Res_tblAnbarSet"));
            // An older tab puts back no switch another workstation changed.
            db::refuseIfChanged(main, loaded, kStampedRow, {row.id});
            if (yearTakenByOther(main, row.year, row.id))
                throw UserRefusal(kMsgYearTaken);
            main.update(QStringLiteral("Res_tblAnbarSet"), columnsOf(row), QStringLiteral("IdSetAnbar = ?"), {row.id});
        });
        return 0;
    });
}

void WarehouseSettings::remove(const db::Database &main, qint64 id, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::WarehouseSettings);
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("Res_tblAnbarSet"));
        db::refuseIfChanged(main, loaded, kStampedRow, {id});
        main.exec(QStringLiteral("DELETE FROM Res_tblAnbarSet WHERE IdSetAnbar = ?"), {id});
    });
}

} // namespace tarvelo::app::settings
