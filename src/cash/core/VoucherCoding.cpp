/*
 * Maintains the table that tells which accounts an expense voucher's lines post to. Reads turn
 * records into VoucherCodingRow and columnsOf() turns them back for saving. Each write first
 * obtains its own access right and then runs in a transaction opened with that grant; add and
 * update also validate the row in between. Update and remove additionally lock the table and
 * compare the row with the stamp taken when the tab read it, so the caller must have called
 * stampOf() beforehand.
 */
#include "cash/core/VoucherCoding.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/StoredText.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

#include <QSqlRecord>

namespace tarvelo::cash {

namespace {
// The coding of the expense vouchers opens at the expense reports' view
// level: a row added or changed needs the edit level, one deleted full access.
const WriteRight kCodingAddRight{"cash.VoucherCoding.add", kExpenseReportFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kCodingUpdateRight{"cash.VoucherCoding.update", kExpenseReportFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kCodingRemoveRight{"cash.VoucherCoding.remove", kExpenseReportFeature, AccessLevels::kFull, AccessLevels::defaultRefusal()};

VoucherCodingRow codingFromRow(const QSqlRecord &r)
{
    // Values are fetched by column name, so the column order of SELECT * does not matter. A NULL
    // reads as an empty text, which validate() treats as missing.
    VoucherCodingRow c;
    c.id = r.value(lit(u"IdAccSanad")).toLongLong();
    c.voucherName = r.value(lit(u"cmbNameSanad")).toString();
    c.side = r.value(lit(u"cmbNoe")).toString();
    c.col = r.value(lit(u"txtCodeColS")).toString();
    c.moeen = r.value(lit(u"txtCodeMoeenS")).toString();
    c.tafsili = r.value(lit(u"txtCodeTafsiliS")).toString();
    c.markaz = r.value(lit(u"txtCodeMarkazS")).toString();
    return c;
}

QVector<QPair<QString, QVariant>> columnsOf(const VoucherCodingRow &c)
{
    // The key IdAccSanad is left out: the insert returns it and the update uses it only to find
    // the row.
    return storedValues({{lit(u"cmbNameSanad"), c.voucherName},
                         {lit(u"txtCodeTafsiliS"), c.tafsili},
                         {lit(u"txtCodeMoeenS"), c.moeen},
                         {lit(u"txtCodeColS"), c.col},
                         {lit(u"txtCodeMarkazS"), c.markaz},
                         {lit(u"cmbNoe"), c.side}});
}

// Must name the same columns as columnsOf(). A column written there but absent here could be
// changed by another workstation without the comparison noticing.
const QString kStampedRow = QStringLiteral("SELECT cmbNameSanad, txtCodeTafsiliS, txtCodeMoeenS, txtCodeColS, txtCodeMarkazS, cmbNoe "
                                           "FROM Res_tblHazinehSanad WHERE IdAccSanad = ?");
} // namespace

QStringList codingVoucherNames() { return {expensetxt::kVoucherPurchase, expensetxt::kVoucherConsumption}; }
QStringList codingSides() { return {expensetxt::kSideDebit, expensetxt::kSideCredit}; }

VoucherCoding::VoucherCoding(const Session &session) : m_session(session) {}

QVector<VoucherCodingRow> VoucherCoding::all() const
{
    QVector<VoucherCodingRow> list;
    for (const QSqlRecord &r : m_session.main().rows(lit(u"SELECT * FROM Res_tblHazinehSanad ORDER BY cmbNameSanad, IdAccSanad")))
        list << codingFromRow(r);
    return list;
}

std::optional<VoucherCodingRow> VoucherCoding::byId(qint64 id) const
{
    const auto r = m_session.main().row(lit(u"SELECT * FROM Res_tblHazinehSanad WHERE IdAccSanad = ?"), {id});
    if (!r)
        return std::nullopt;
    return codingFromRow(*r);
}

// Stops at the first gap: a row lacking both side and general account reports only the side.
// Detail account and cost centre may stay empty, as they are not tested.
std::optional<VoucherCoding::Refusal> VoucherCoding::validate(const VoucherCodingRow &c)
{
    if (c.voucherName.isEmpty())
        return Refusal{expensetxt::kVoucherNameMissing, Field::Name};
    if (c.side.isEmpty())
        return Refusal{expensetxt::kSideMissing, Field::Side};
    if (c.col.isEmpty())
        return Refusal{expensetxt::kColMissing, Field::Col};
    if (c.moeen.isEmpty())
        return Refusal{expensetxt::kMoeenMissing, Field::Moeen};
    return std::nullopt;
}

qint64 VoucherCoding::add(const VoucherCodingRow &c) const
{
    const Grant grant = m_session.access.grant(kCodingAddRight);
    if (const auto r = validate(c))
        throw UserRefusal(r->text);
    const db::Database &db = m_session.main();
    // The lambda's result, the new row's key, passes through inTransaction() to the caller.
    return db::inTransaction(db, grant, [&] { return db.insert(lit(u"Res_tblHazinehSanad"), columnsOf(c), lit(u"IdAccSanad")); });
}

// Take the stamp before reading the row. Taken afterwards, it could already include a change the
// tab never showed, and the save would overwrite that change.
db::Loaded VoucherCoding::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedRow, {id}); }

void VoucherCoding::update(qint64 id, const VoucherCodingRow &c, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kCodingUpdateRight);
    if (const auto r = validate(c))
        throw UserRefusal(r->text);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        // The lock comes before the comparison; otherwise another workstation could change the row
        // between the comparison and the update.
        db::lockTable(db, lit(u"Res_tblHazinehSanad"));
        db::refuseIfChanged(db, loaded, kStampedRow, {id});
        // No row updated means the key no longer exists, so the user is told instead of the save
        // appearing to succeed.
        if (db.update(lit(u"Res_tblHazinehSanad"), columnsOf(c), lit(u"IdAccSanad = ?"), {id}) == 0)
            throw UserRefusal(expensetxt::kRowGone);
    });
}

void VoucherCoding::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kCodingRemoveRight);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Res_tblHazinehSanad"));
        // Compared under the lock just taken, so that what is deleted is still the row the user
        // saw.
        db::refuseIfChanged(db, loaded, kStampedRow, {id});
        db.exec(lit(u"DELETE FROM Res_tblHazinehSanad WHERE IdAccSanad = ?"), {id});
    });
}

} // namespace tarvelo::cash
