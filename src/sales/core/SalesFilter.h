#pragma once
#include "common/core/Reader.h"
#include "common/db/GroupedRead.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tarvelo {
class Session;
namespace db {
class Database;
}
} // namespace tarvelo

namespace tarvelo::sales {

enum class PaymentKind { All, Debtors, Cash, Card };

// The persons of an order as the filter box and the filter read them: up to
// what an order's persons box takes.
reader::Field personsFilterField(bool required = true);
enum class SortBy { None, Date, CashBox, ServePlace, Customer, Goods };

// The filter fields of a sales form as the user left them: texts as typed,
// ticks and options as chosen. Nothing here has been looked up yet.
struct SalesFilterFields {
    QString dateFrom, dateTo;
    QString cashBoxName;        // cmbRepSandogh
    QString orderTaker;         // cmbUser
    QString mealTime;           // cmbRepZamanSefaresh
    QString workGroup;          // cmbRepServ
    QString customerType;       // cmbTypeMoshtari
    QString placeCode;          // cmbRepCodeMahal, compared as text
    QString customerCode;       // cmbRepCodeMoshtari, compared as a number
    QString goodsCode;          // cmbRepCodeKala, compared as a number
    QString personsComparison;  // cmbRepTedad
    QString personsNumber;      // txtRepTedad
    QString category;           // cmbDaste
    bool includeTemporary = true; // chkNoeSabt
    PaymentKind payment = PaymentKind::All;
    SortBy sort = SortBy::Date;
};

// The clauses a report may apply; each layout names its own set.
namespace clause {
enum : unsigned {
    FiscalYear = 1u << 0,
    Dates = 1u << 1,
    CashBox = 1u << 2,
    OrderTaker = 1u << 3,
    MealTime = 1u << 4,
    WorkGroup = 1u << 5,
    CustomerType = 1u << 6,
    Place = 1u << 7,
    Customer = 1u << 8,
    Goods = 1u << 9,
    Persons = 1u << 10,
    Category = 1u << 11,
    TemporaryOnly = 1u << 12,
    Payment = 1u << 13,
    AllButYear = (1u << 14) - 2,
    All = (1u << 14) - 1,
};
}
using Clauses = unsigned;

struct SqlQuery {
    QString sql;
    QVariantList params;
};

// One grain per query: a row per order, or a row per order line.
enum class Grain { Order, Line };

// The sales filter, built once from the form's fields and handed to the
// list and to every layout. Each reader renders it with its own clause set;
// the filter adds whatever join a clause needs, so no clause ever names a
// column its query lacks, and an order-grain query lists each order once
// (clauses on lines, menu items or customers become EXISTS tests).
// Every value is bound. Tables are aliased o (orders), l (lines), g (menu).
class SalesFilter {
public:
    SalesFilter() = default;
    // Looks the cash box up by name in the security database; a name no cash
    // box carries leaves the cash-box clause out (cashBoxMissing()).
    static SalesFilter build(const Session &session, const SalesFilterFields &fields);
    // Without a lookup: for callers that resolved the cash box themselves.
    static SalesFilter fromResolved(const SalesFilterFields &fields, int fiscalYear,
                                    std::optional<int> cashBoxNumber);

    const SalesFilterFields &fields() const { return m_fields; }
    int fiscalYear() const { return m_year; }
    bool cashBoxMissing() const { return m_cashBoxMissing; }
    bool hasDates() const { return !m_fields.dateFrom.isEmpty() && !m_fields.dateTo.isEmpty(); }

    // "SELECT <columns> FROM ... WHERE ... ORDER BY ...". `joinMenu` adds the
    // menu items (g) to a line-grain query even when no clause needs them.
    SqlQuery select(const db::Database &db, const QString &columns, Grain grain, Clauses clauses, bool sorted = true,
                    bool joinMenu = false) const;
    // FROM and WHERE only, for aggregates: "SELECT SUM(o.X) " + from(...).
    // `extra` conditions (no parameters) are added to the filter's.
    SqlQuery from(Grain grain, Clauses clauses, bool joinMenu = false, const QStringList &extra = {}) const;
    // The sort of the fields for a grain, or empty (goods sort needs lines).
    QString orderBy(const db::Database &db, Grain grain) const;
    // The date range cut at month starts into at most `parts` ranges that
    // follow each other (both ends of each included), each with the rest of
    // this filter: rows that one long read would list, read in parts at
    // once. The filter alone when its range is shorter than `parts` months
    // or its dates are not plain Jalali dates.
    QVector<SalesFilter> inDateParts(int parts) const;
    // from() of each of inDateParts(parts), as the parts of a grouped read;
    // from() alone when `clauses` leave the dates out.
    QVector<db::GroupedPart> fromInParts(int parts, Grain grain, Clauses clauses) const;
    // Card parts of the date range (Res_tblPozFact aliased p), both ends
    // included; empty when a date is missing.
    QString cardPartRange(QVariantList &params) const;

private:
    SalesFilterFields m_fields;
    int m_year = 0;
    std::optional<int> m_cashBox;
    bool m_cashBoxMissing = false;
};

} // namespace tarvelo::sales
