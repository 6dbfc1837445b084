/*
 * Reads and writes the work groups in Res_GroupWork and keeps two workstations from overwriting
 * each other's changes. Each group read through listed carries a version of its written columns,
 * which update and remove compare with the stored row before they write. Input is checked by
 * valuesOf before a transaction opens, while checks that depend on other stored data run inside
 * it.
 */
#include "customers/groups/WorkGroups.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/References.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "customers/groups/GroupTexts.h"

namespace tarvelo::customers {

namespace {
// The columns the register writes.
const QStringList kStampedGroupColumns{QStringLiteral("GroupName"),     QStringLiteral("chkMaliyat"),   QStringLiteral("chkService"),
                                  QStringLiteral("txtDarsad"),     QStringLiteral("chkNoEshterak"), QStringLiteral("CodeEshterak"),
                                  QStringLiteral("lblEshterak")};
// Must stay below kStampedGroupColumns: constants of one source file are initialised in the order
// they are defined, and this one is built from that list.
const QString kStampedGroup = db::stampedRowRead(QStringLiteral("Res_GroupWork"), kStampedGroupColumns, QStringLiteral("IdGroup"));
} // namespace

db::Loaded WorkGroups::stampOf(qint64 id) const { return db::loadedVersion(m_db, kStampedGroup, {id}); }

// listed reads these columns by position, so their order here, in find and in listed must change
// together.
QVector<QSqlRecord> WorkGroups::all() const
{
    return m_db.rows(QStringLiteral("SELECT IdGroup, GroupName, chkMaliyat, chkService, txtDarsad, chkNoEshterak, CodeEshterak, "
                                    "lblEshterak FROM Res_GroupWork ORDER BY IdGroup"));
}

// Empty when the group no longer exists, which showStored takes as the sign to clear the form.
std::optional<WorkGroup> WorkGroups::find(qint64 id) const
{
    const auto r = m_db.row(QStringLiteral("SELECT IdGroup, GroupName, chkMaliyat, chkService, txtDarsad, chkNoEshterak, CodeEshterak, "
                                           "lblEshterak FROM Res_GroupWork WHERE IdGroup = ?"),
                            {id});
    if (!r)
        return std::nullopt;
    return listed(*r);
}

// Turns null settings into values the boxes can show: a null switch becomes off, a null percentage
// "0" and a null customer number an empty text.
WorkGroup WorkGroups::listed(const QSqlRecord &r)
{
    // A group the definition lists added has no settings: they show cleared.
    const auto number = [](const QVariant &v) {
        return v.isNull() ? QString() : formatPlain(v.toDouble());
    };
    WorkGroup g;
    g.id = r.value(0).toLongLong();
    g.name = r.value(1).toString();
    g.tax = r.value(2).toInt() != 0;
    g.serviceCharge = r.value(3).toInt() != 0;
    g.percent = r.value(4).isNull() ? QStringLiteral("0") : number(r.value(4));
    g.noSubscription = r.value(5).toInt() != 0;
    g.defaultCustomer = number(r.value(6));
    g.customerName = r.value(7).toString();
    // Takes the same column list as kStampedGroup, so the version covers the columns the register
    // writes.
    g.version = db::listedVersion(r, kStampedGroupColumns);
    return g;
}

// Routes refer to a group by its name, not its id. Renaming a used group would therefore leave its
// routes naming a group that is gone.
bool WorkGroups::inUse(const QString &name) const
{
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_Printer WHERE GroupWork = ?"), {name}).toLongLong() > 0;
}

db::ColumnValues WorkGroups::valuesOf(const WorkGroup &g) const
{
    if (g.name.isEmpty())
        throw UserRefusal(txt::groups::kNeedGroupName);
    // The percentage as its box reads it: "-5" or "12abc" is refused, not stored as 0 or 12.
    reader::Field percentField{txt::groups::kPercent};
    // An empty percentage is allowed; a value above 100, such as 150, is refused.
    percentField.required = false;
    percentField.most = 100;
    const double percent = reader::amount(g.percent, percentField).orRefuse();
    reader::Field customerField{txt::groups::kPercent};
    customerField.required = false;
    const double customer = reader::amount(g.defaultCustomer, customerField).value; // set by the picker only
    // The order matters: insert and update take the customer number as values.at(5), the sixth
    // entry.
    return {{lit(u"GroupName"), g.name},
            {lit(u"chkMaliyat"), g.tax},
            {lit(u"chkService"), g.serviceCharge},
            {lit(u"txtDarsad"), percent},
            {lit(u"chkNoEshterak"), g.noSubscription},
            {lit(u"CodeEshterak"), customer},
            {lit(u"lblEshterak"), g.customerName}};
}

// A new group has no earlier version to compare, so only the values and the customer are checked.
// The customer check shares the transaction with the insert.
qint64 WorkGroups::insert(const WorkGroup &g) const
{
    const Grant grant = openWrite(OpenWrite::WorkGroups);
    const db::ColumnValues values = valuesOf(g);
    return db::inTransaction(m_db, grant, [&]() -> qint64 {
        db::refuseIfGone(m_db, lit(u"Res_GroupWork"), lit(u"CodeEshterak"), values.at(5).second, txt::groups::kDefaultCustomer);
        return m_db.insert(lit(u"Res_GroupWork"), values, lit(u"IdGroup"));
    });
}

// The table is locked before the version is compared, so the row cannot change between that check
// and the write. A refusal leaves the transaction before anything is updated.
void WorkGroups::update(const WorkGroup &g, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::WorkGroups);
    const db::ColumnValues values = valuesOf(g);
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, lit(u"Res_GroupWork"));
        db::refuseIfChanged(m_db, loaded, kStampedGroup, {g.id});
        // A route may have taken the group's name since the edit began.
        const QString stored = m_db.scalar(QStringLiteral("SELECT GroupName FROM Res_GroupWork WHERE IdGroup = ?"), {g.id}).toString();
        // The check is needed just for a new name: changing the tax switch of a used group "Bar"
        // passes, while renaming it to "Grill" has to go through refuseIfNamed.
        if (stored != g.name)
            db::refuseIfNamed(m_db, lit(u"Res_GroupWork"), lit(u"IdGroup = ?"), {g.id}, {}, app::definitions::text::kWorkGroupInUseEdit, {},
                              {lit(u"GroupName")});
        // The customer its orders are taken for is one the register holds.
        db::refuseIfGone(m_db, lit(u"Res_GroupWork"), lit(u"CodeEshterak"), values.at(5).second, txt::groups::kDefaultCustomer);
        m_db.update(lit(u"Res_GroupWork"), values, lit(u"IdGroup = ?"), {g.id});
    });
}

// Takes the same steps as update: lock, compare the version, then look for routes that name the
// group. The lookup must come before the DELETE, while the row that holds the name still exists.
void WorkGroups::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::WorkGroups);
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, lit(u"Res_GroupWork"));
        db::refuseIfChanged(m_db, loaded, kStampedGroup, {id});
        db::refuseIfNamed(m_db, lit(u"Res_GroupWork"), lit(u"IdGroup = ?"), {id}, {}, txt::groups::kGroupInUseDelete);
        m_db.exec(QStringLiteral("DELETE FROM Res_GroupWork WHERE IdGroup = ?"), {id});
    });
}

} // namespace tarvelo::customers
