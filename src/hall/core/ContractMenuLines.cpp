/*
 * Reads and writes the Tal_QarardadSubMenu rows that form a contract's menu, and keeps a line's
 * count and its percent of the guests in step. Rows leave as MenuLine values stamped with a
 * version, which the caller hands back to update or remove, so that a line changed meanwhile is
 * refused. insert and update both end in write, while show fills an empty contract from its
 * package. Each writing path asks for its grant first, then opens one transaction that locks the
 * contract, then the line table, and only then changes rows.
 */
#include "hall/core/ContractMenuLines.h"
#include "common/db/References.h"
#include "common/text/Literal.h"
#include "hall/core/ContractAmounts.h"
#include "hall/core/Contracts.h"
#include "hall/core/HallTexts.h"
#include "hall/core/StampedLoad.h"

#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/core/WriteRight.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace {
// A contract's menu lines are part of it: the contract's own rights.
const WriteRight kMenuLineWrite{"hall.ContractMenuLines.write", kContractFeature, 4, texts::kNoEditRight};
const WriteRight kMenuLineRemove{"hall.ContractMenuLines.remove", kContractFeature, 5, texts::kNoDeleteRight};
// The first showing stores the package's dishes as the contract's lines.
const WriteRight kMenuLineCopy{"hall.ContractMenuLines.show", kContractFeature, 4, texts::kNoEditRight};

// Shared by the list and the single-line read. Columns are found by name, so both queries must
// return every column named here; a NULL becomes 0 or an empty string.
MenuLine lineFrom(const QSqlRecord &r)
{
    MenuLine x;
    x.id = r.value(lit(u"IdMenuSub")).toLongLong();
    x.contractId = r.value(lit(u"R_IdGhardad")).toLongLong();
    x.row = r.value(lit(u"Radif")).toInt();
    x.dishCode = r.value(lit(u"CodeKala")).toLongLong();
    x.dishName = r.value(lit(u"NameKala")).toString();
    x.unitPrice = r.value(lit(u"MablaghVahed")).toDouble();
    x.count = r.value(lit(u"TedadVahed")).toDouble();
    x.percent = r.value(lit(u"DarasadKala")).toDouble();
    x.description = r.value(lit(u"DescRadif")).toString();
    return x;
}

// Reads a line for load, for the change checks before an edit or delete, and for the version given
// back after a save. lines selects all columns too: keep the two alike, as a version taken from
// the list is later checked against this query.
const QString kLineRow = QStringLiteral("SELECT * FROM Tal_QarardadSubMenu WHERE IdMenuSub = ?");
} // namespace

// Only a reference is kept, so the session must outlive this object.
ContractMenuLines::ContractMenuLines(const Session &session) : m_session(session) {}

QVector<Stamped<MenuLine>> ContractMenuLines::lines(qint64 contractId) const
{
    // IdMenuSub settles the order of lines that share a Radif.
    return listStamped<MenuLine>(m_session.main(), lit(u"SELECT * FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ? ORDER BY Radif, IdMenuSub"),
                                 {contractId}, lineFrom);
}

std::optional<Stamped<MenuLine>> ContractMenuLines::load(qint64 id) const
{
    return loadStamped<MenuLine>(m_session.main(), kLineRow, id, lineFrom);
}

QVector<Stamped<MenuLine>> ContractMenuLines::show(qint64 contractId, const db::Loaded &contract, const QString &packageName,
                                                   const QString &numberText, double guests) const
{
    // This refusal and the next come before stored lines are looked for, so a contract that has
    // lines is refused too when its package name is blank. lines makes no such demand.
    if (packageName.trimmed().isEmpty())
        throw UserRefusal(texts::kNoMenuToShow);
    if (numberText.trimmed().isEmpty() || contractId <= 0)
        throw UserRefusal(texts::kSaveContractFirst);
    const db::Database &db = m_session.main();
    // A contract that already has lines is answered here, before the write grant is asked for, so
    // viewing them needs no edit right.
    if (db.scalar(lit(u"SELECT 1 FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ? LIMIT 1"), {contractId}).isValid())
        return lines(contractId);
    const Grant grant = m_session.access.grant(kMenuLineCopy);
    db::inTransaction(db, grant, [&] {
        // The contract is locked before the line table, the same order as in write and remove;
        // mixed orders could leave two workstations waiting for each other.
        ContractService::lockAsShown(db, contractId, contract, false);
        db::lockTable(db, lit(u"Tal_QarardadSubMenu"));
        // Asked again under the lock, since the first look was made outside the transaction. The
        // return leaves only the lambda: the read at the end of show then gives the rows the other
        // workstation stored.
        if (db.scalar(lit(u"SELECT 1 FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ? LIMIT 1"), {contractId}).isValid())
            return; // another workstation copied it first
        // The price comes from the package row, not from the dish, so all dishes of one package
        // get the same unit price. A name that matches nothing stores no lines, and the next
        // showing tries again.
        const auto dishes = db.rows(lit(u"SELECT s.CodeGhaza, s.NameGhaza, s.TedadTolid, m.MablaghHarNafar FROM Tal_Menu m "
                                         u"INNER JOIN Tal_MenuSub s ON m.IdMenu = s.R_Num_Tolid WHERE m.NameMenu = ? "
                                         u"ORDER BY m.IdMenu, s.IdSubTolid"),
                                    {packageName});
        int row = 0;
        for (const QSqlRecord &d : dishes) {
            // The package's TedadTolid is taken as a percent of the guests, and the line's count
            // is worked out from it.
            const double percent = d.value(2).toDouble();
            db.insert(lit(u"Tal_QarardadSubMenu"), {{lit(u"R_IdGhardad"), contractId},
                                                 {lit(u"Radif"), ++row},
                                                 {lit(u"CodeKala"), d.value(0)},
                                                 {lit(u"NameKala"), d.value(1)},
                                                 {lit(u"MablaghVahed"), d.value(3).toDouble()},
                                                 {lit(u"TedadVahed"), portionsFor(percent, guests)},
                                                 {lit(u"DarasadKala"), percent},
                                                 {lit(u"MalaghCol"), 0},
                                                 {lit(u"DescRadif"), QString()},
                                                 {lit(u"MablaghSum"), 0}});
        }
    });
    return lines(contractId);
}

QVector<Dish> ContractMenuLines::pickList() const
{
    QVector<Dish> out;
    // Zero is the value that lists a dish; a NULL in NamayeshMenu fails the comparison and leaves
    // the dish out.
    for (const QSqlRecord &r :
         m_session.main().rows(lit(u"SELECT CodeGhaza, NameGhaza FROM Res_tblGhaza WHERE NamayeshMenu = 0 ORDER BY CodeGhaza")))
        out.push_back({r.value(0).toLongLong(), r.value(1).toString()});
    return out;
}

reader::Field ContractMenuLines::countField()
{
    return figures::field(figures::Kind::HallQuantity, texts::kMenuLineCount, false);
}

reader::Field ContractMenuLines::percentField()
{
    reader::Field f{texts::kMenuLinePercent};
    f.required = false;
    // Bounds only a typed percent. One worked out from a count in write may be higher.
    f.most = 100;
    return f;
}

Stamped<MenuLine> ContractMenuLines::insert(MenuLine line, const db::Loaded &contract, const QString &countText, const QString &percentText,
                                            double guests) const
{
    // A new line's id comes from the database, so whatever id the caller left in the line is
    // dropped.
    line.id = 0;
    return write(line, contract, nullptr, countText, percentText, guests);
}

Stamped<MenuLine> ContractMenuLines::update(MenuLine line, const db::Loaded &contract, const db::Loaded &loaded, const QString &countText,
                                            const QString &percentText, double guests) const
{
    return write(line, contract, &loaded, countText, percentText, guests);
}

// A null `loaded` means a new line; otherwise it is the version the edit started from.
Stamped<MenuLine> ContractMenuLines::write(MenuLine line, const db::Loaded &contract, const db::Loaded *loaded, const QString &countText,
                                           const QString &percentText, double guests) const
{
    const Grant grant = m_session.access.grant(kMenuLineWrite);
    // Read as the boxes read them: "12abc" or "0.5" is refused, not stored as 12 or 0.
    const double count = reader::amount(countText, countField()).orRefuse();
    const double percent = reader::amount(percentText, percentField()).orRefuse();
    // Zero counts as not filled in: 30 with 0 passes as a count, 30 with 20 is refused here, and 0
    // with 0 by the next check.
    if (count > 0 && percent > 0)
        throw UserRefusal(texts::kCountAndPercent);
    if (count <= 0 && percent <= 0)
        throw UserRefusal(texts::kNoCountNorPercent);
    if (count > 0) {
        // The percent below divides by the guests, so zero must be stopped first.
        if (guests <= 0)
            throw UserRefusal(texts::kCountWithoutGuests);
        line.count = count; // kept as typed
        // 250 portions for 200 guests give 125 percent.
        line.percent = roundRials(count * 100.0 / guests);
    } else {
        line.percent = percent;
        line.count = portionsFor(percent, guests);
    }
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        // The contract to lock is taken from the line, so the caller must set contractId for an
        // update as well.
        ContractService::lockAsShown(db, line.contractId, contract, false);
        db::refuseIfGone(db, lit(u"Tal_QarardadSubMenu"), lit(u"CodeKala"), line.dishCode, texts::kDishLabel);
        if (loaded) {
            db::lockTable(db, lit(u"Tal_QarardadSubMenu"));
            // A line deleted meanwhile skips the version check, so that the update below finds no
            // row and refuses with the message for a missing line.
            if (db.row(kLineRow, {line.id}))
                db::refuseIfChanged(db, *loaded, kLineRow, {line.id});
            // Only the dish, count and percent are written; the stored Radif, unit price and
            // description stay as they were.
            if (db.update(lit(u"Tal_QarardadSubMenu"),
                          {{lit(u"CodeKala"), line.dishCode}, {lit(u"NameKala"), line.dishName},
                           {lit(u"TedadVahed"), line.count}, {lit(u"DarasadKala"), line.percent}},
                          lit(u"IdMenuSub = ?"), {line.id})
                == 0)
                throw UserRefusal(texts::kNoLineToEdit);
        } else {
            // Locked before the number is taken, so that two workstations adding to one contract
            // cannot get the same Radif.
            db::lockTable(db, lit(u"Tal_QarardadSubMenu"));
            line.row = int(db::nextNumber(db, {lit(u"Tal_QarardadSubMenu"), lit(u"Radif"), texts::kMenuLineRows}, lit(u"R_IdGhardad = ?"), {line.contractId}));
            line.id = db.insert(lit(u"Tal_QarardadSubMenu"), {{lit(u"R_IdGhardad"), line.contractId},
                                                           {lit(u"Radif"), line.row},
                                                           {lit(u"CodeKala"), line.dishCode},
                                                           {lit(u"NameKala"), line.dishName},
                                                           {lit(u"MablaghVahed"), 0},
                                                           {lit(u"TedadVahed"), line.count},
                                                           {lit(u"DarasadKala"), line.percent},
                                                           {lit(u"MalaghCol"), 0},
                                                           {lit(u"DescRadif"), QString()},
                                                           {lit(u"MablaghSum"), 0}},
                                lit(u"IdMenuSub"));
        }
        // The version is read inside the transaction, after the write and under its locks, so it
        // belongs to this save and the caller can edit the line again without reloading it.
        return Stamped<MenuLine>(line, db::loadedVersion(db, kLineRow, {line.id}));
    });
}

void ContractMenuLines::remove(qint64 contractId, const db::Loaded &contract, qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kMenuLineRemove);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        ContractService::lockAsShown(db, contractId, contract, false);
        db::lockTable(db, lit(u"Tal_QarardadSubMenu"));
        if (db.row(kLineRow, {id})) // one deleted meanwhile is gone either way
            db::refuseIfChanged(db, loaded, kLineRow, {id});
        // Later lines keep their Radif, so a delete can leave a gap in the numbers.
        db.exec(lit(u"DELETE FROM Tal_QarardadSubMenu WHERE IdMenuSub = ?"), {id});
    });
}

} // namespace tarvelo::hall
