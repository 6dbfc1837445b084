#pragma once
#include "common/db/Role.h"
#include "common/session/AccessLevels.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// A year of the register. Whether it is opened or closed is read from its
// vouchers (the opening voucher -1, the closing voucher 999999), never from
// the stored flags.
struct FiscalYear {
    int year = 0;
    QString startDate, endDate;
    bool opened = false;
    bool closed = false;
};

// What a new year takes of the chart: nothing, the codes its source year's
// voucher lines use, or every code of the source year.
enum class ChartCarry { None, Used, All };

// What becomes of a table's rows of a fiscal year when the year is deleted:
// they go with it (only the year has them: settings, chart, locks), they
// keep it (the register refuses to delete a year that holds them), or they
// stay where they are.
enum class YearRows { Own, Records, Kept };
struct YearTable {
    const char *table;  // of `role`'s database
    const char *column; // the column that holds the year
    YearRows rows;
    db::Role role = db::Role::Main;
};
// Every table whose rows store a fiscal year; only the main database's go
// with a deleted year (YearRows::Own is of the main database only).
QVector<YearTable> yearTables();

// A new year as typed.
struct YearEntry {
    QString year, startDate, endDate;
};

// A refusal of the register and the box the user corrects.
struct YearRefusal {
    enum class Focus { None, Year, Start, End };
    QString text;
    Focus focus = Focus::None;
    bool warning = false; // shown with the exclamation icon
};

// The register of fiscal years (tblYearAccRes, security database) with the
// main database's share of each year: its accounting settings row and its
// chart. Creating and deleting a year hold the year's lock alone
// (db::lockYearAlone) in the main transaction and write the register inside
// it: every write of the year (db::requireRegisteredYear) either ends before
// or finds the year as the register leaves it. A deletion removes the rows
// only the year has, so a year made again starts from what its creation copies.
class FiscalYears {
public:
    // `access`: the user's levels; creating and deleting a year need the
    // accounting right at the edit level (reads need none).
    FiscalYears(const db::Database &main, const db::Database &security, const AccessLevels &access = AccessLevels());

    QVector<FiscalYear> list() const;
    bool registered(int year) const;

    // The checks of a new year in order: a year, four digits, both dates, not
    // registered yet. `managerText` picks the manager's wording of the last.
    std::optional<YearRefusal> checkNew(const YearEntry &entry, bool managerText = false) const;
    // Creates the year: its settings row (the source year's or the defaults)
    // and its chart in one transaction of the main database, then the
    // register row. Throws UserRefusal when a check fails.
    void create(const YearEntry &entry, ChartCarry carry) const;
    // The year whose chart and settings a new year starts from: the latest
    // year below it that has a chart, else the latest year with one; 0 for none.
    int sourceYearFor(int year) const;

    // The register's deletion: refused for a year that is opened or closed,
    // or that orders, stock documents, guest-house records or vouchers use.
    std::optional<QString> checkRemove(int year) const;
    void remove(int year) const;

    // The manager's deletion: refused for an opened or closed year and for a
    // year with final vouchers; temporary vouchers go with the year.
    std::optional<QString> checkRemoveWithVouchers(int year) const;
    int temporaryCount(int year) const;
    // Deletes the year's temporary vouchers and locks in one transaction of
    // the main database, then the register row. `temporaryShown` is the
    // count of temporary vouchers the user was asked about: a voucher
    // another workstation added or deleted since refuses the deletion.
    void removeWithVouchers(int year, int temporaryShown) const;

    // Mirrors the year-end state into the register's flags (shown by older
    // tools); nothing reads them back. Part of a year-end write, under its grant.
    void setFlags(int year, std::optional<bool> opened, std::optional<bool> closed, const Grant &grant) const;

private:
    // Deletes the rows only `year` has (YearRows::Own), inside the caller's
    // transaction under the year's lock.
    void removeOwnRows(int year) const;
    bool hasOpening(int year) const;
    bool hasClosing(int year) const;
    int copyUsedChart(int from, int to) const;

    const db::Database &m_main;
    const db::Database &m_security;
    AccessLevels m_access;
};

} // namespace tarvelo::accounting::core
