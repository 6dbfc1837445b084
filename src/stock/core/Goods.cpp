/*
 * Reads and writes the goods register in Res_tblKala and guards the code by which other tables
 * name an item. insert and update share write, which takes a grant, opens a transaction, locks the
 * table, compares the stored row with the version the caller loaded, and then checks and stores
 * the entry. remove follows the same path under its own right. That version comes from stampOf or
 * listedVersion, both built over the same column list, so a caller must hold one before an update
 * or a delete.
 */
#include "stock/core/Goods.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Numbers.h"
#include "common/db/RowStamp.h"
#include "common/db/WholeNumbers.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "stock/core/StockTexts.h"

#include <QCollator>

namespace tarvelo::stock {

namespace {

constexpr int kFeature = 12;
// Saving and deleting ask for different levels of one feature, so write and remove each take a
// grant of their own.
const WriteRight kGoodsWrite{"stock.GoodsService.write", kFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kGoodsRemove{"stock.GoodsService.remove", kFeature, 5, AccessLevels::defaultRefusal()};

// The sorting is done here with a QCollator, by the rules of the default locale, so the order does
// not depend on the collation of the database.
QStringList sortedColumn(const db::Database &main, const QString &sql)
{
    QStringList out;
    for (const QSqlRecord &r : main.rows(sql))
        out << r.value(0).toString();
    QCollator c;
    std::sort(out.begin(), out.end(), c);
    return out;
}

// The query has no year condition: a line of any fiscal year counts as use of the code.
bool codeInDocuments(const db::Database &main, qint64 code)
{
    return main.row(QStringLiteral("SELECT 1 FROM Res_tblAnbarSanadSub WHERE CodeKala = ?"), {code}).has_value();
}

// Recipes and menu items name goods by code too; their tables belong to the
// menu and may be missing in an older file.
bool codeElsewhere(const db::Database &main, qint64 code)
{
    // The column test must stand before the query: && then skips a SELECT that would name an
    // absent column. An absent column counts as no use.
    if (main.columnExists(QStringLiteral("Res_tblGhazaSub"), QStringLiteral("CodeMadeh"))
        && main.row(QStringLiteral("SELECT 1 FROM Res_tblGhazaSub WHERE CodeMadeh = ?"), {code}).has_value())
        return true;
    return main.columnExists(QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeKalaInAnbar"))
           && main.row(QStringLiteral("SELECT 1 FROM Res_tblGhaza WHERE CodeKalaInAnbar = ?"), {code}).has_value();
}

} // namespace

QVector<QSqlRecord> GoodsService::activeGoods() const
{
    return m_session.main().rows(QStringLiteral("SELECT idKala, txtCodeKala, txtNameKala, cmbVahedAsli, cmbTypeKala, "
                                                "txtTajdidSefaresh, chkKalaRaked FROM Res_tblKala WHERE chkKalaRaked = 0 "
                                                "ORDER BY txtCodeKala"));
}

QStringList GoodsService::units() const
{
    return sortedColumn(m_session.main(), QStringLiteral("SELECT VahedMaster FROM Res_tblVahedMaster"));
}

QStringList GoodsService::categories() const
{
    return sortedColumn(m_session.main(), QStringLiteral("SELECT TextType FROM Res_tblType"));
}

// Inactive goods count too, as the query has no condition on chkKalaRaked. The number is a
// proposal and reserves nothing: two screens may be offered the same one, and the duplicate check
// in write decides between them.
qint64 GoodsService::nextCode() const
{
    const QVariant max = m_session.main().scalar(QStringLiteral("SELECT MAX(txtCodeKala) FROM Res_tblKala"));
    // MAX over an empty table gives NULL, and the first code is then 1. With a highest code of 205
    // the result is 206.
    return max.isNull() ? 1 : db::numberAfter(QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"), max.toLongLong(), texts::goodsCodes());
}

// The reorder level may be left empty (no reorder warning) or set below zero.
reader::Field reorderLevelField()
{
    reader::Field f = figures::field(figures::Kind::StockQuantity, QStringLiteral("نقطه سفارش"), false);
    f.negative = true;
    return f;
}

namespace {
const QString kCodeBox = QStringLiteral("كد كالا");
} // namespace

// Stops at the first problem, so the order of the tests decides which message the user sees. write
// runs it again under the table lock and uses the message alone.
std::optional<GoodsProblem> GoodsService::check(const GoodsEntry &e, qint64 id) const
{
    if (e.code.isEmpty())
        return GoodsProblem{texts::noGoodsCode(), QStringLiteral("txtCodeKala")};
    if (e.name.isEmpty())
        return GoodsProblem{texts::noGoodsName(), QStringLiteral("txtNameKala")};
    if (e.unit.isEmpty())
        return GoodsProblem{texts::noUnit(), QStringLiteral("cmbVahedAsli")};
    if (e.category.isEmpty())
        return GoodsProblem{texts::noCategory(), QStringLiteral("cmbTypeKala")};
    // The duplicate query below takes the code's value without testing the reading, so this check
    // has to stay ahead of it.
    if (const reader::CodeReading code = db::columnCode(QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"), e.code, kCodeBox); !code.ok())
        return GoodsProblem{code.refusal, QStringLiteral("txtCodeKala")};
    if (const reader::Reading level = reader::quantity(e.reorderLevel, reorderLevelField()); !level.ok())
        return GoodsProblem{level.refusal, QStringLiteral("txtTajdidSefaresh")};
    // The item's own row is left out, or saving it with its code unchanged would count as a
    // duplicate: item 7 with code 120 looks for 120 among the other rows. Inactive goods hold
    // their codes as well.
    if (m_session.main()
            .row(QStringLiteral("SELECT 1 FROM Res_tblKala WHERE txtCodeKala = ? AND idKala <> ?"),
                 {reader::code(e.code, kCodeBox).value, id})
            .has_value())
        return GoodsProblem{texts::duplicateCode(), QString()};
    return std::nullopt;
}

namespace {
// The columns the register writes.
const QStringList kGoodsColumns{QStringLiteral("txtCodeKala"),  QStringLiteral("txtNameKala"),       QStringLiteral("cmbVahedAsli"),
                                QStringLiteral("cmbTypeKala"),  QStringLiteral("txtTajdidSefaresh"), QStringLiteral("chkKalaRaked")};
// write and remove take value(0) of this read as the stored code, so txtCodeKala must stay first
// in kGoodsColumns. The list must also stay above this line, as constants of one file are
// initialised from top to bottom.
const QString kStampedGoods = db::stampedRowRead(QStringLiteral("Res_tblKala"), kGoodsColumns, QStringLiteral("idKala"));
} // namespace

std::optional<QSqlRecord> GoodsService::stored(qint64 id) const { return m_session.main().row(kStampedGoods, {id}); }

db::Loaded GoodsService::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedGoods, {id}); }

// The row must carry every column of kGoodsColumns, as those of filteredGoods, searchGoods and
// activeGoods do. A change made after the list was read then shows up at the save.
db::Loaded GoodsService::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed, kGoodsColumns); }

qint64 GoodsService::insert(const GoodsEntry &entry) { return write(entry, 0, nullptr); }

qint64 GoodsService::update(qint64 id, const GoodsEntry &entry, const db::Loaded &loaded) { return write(entry, id, &loaded); }

// A null `loaded` means a new item; otherwise `id` names the row to update and `loaded` is the
// version it must still have.
qint64 GoodsService::write(const GoodsEntry &e, qint64 id, const db::Loaded *loaded)
{
    // Taken before the transaction, which needs the grant to open.
    const Grant grant = m_session.access.grant(kGoodsWrite);
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&]() -> qint64 {
        // The lock comes before the read and the checks, so that they and the write rest on the
        // same state. Without it two workstations could both pass the duplicate check with one
        // code.
        db::lockTable(main, QStringLiteral("Res_tblKala"));
        // The item as stored, read once: changed since is refused here, gone
        // since below as gone.
        const QVector<QSqlRecord> now = loaded ? main.rows(kStampedGoods, {id}) : QVector<QSqlRecord>{};
        // `now` is empty for a new item and for one that is gone; neither has a row to compare.
        if (!now.isEmpty())
            db::refuseIfChanged(*loaded, now);
        if (const auto problem = check(e, id))
            throw UserRefusal(problem->message);
        const qint64 code = db::columnCode(QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala"), e.code, kCodeBox).orRefuse();
        const db::ColumnValues values = {{QStringLiteral("txtCodeKala"), code},
                                         {QStringLiteral("txtNameKala"), e.name},
                                         {QStringLiteral("cmbVahedAsli"), e.unit},
                                         {QStringLiteral("cmbTypeKala"), e.category},
                                         {QStringLiteral("txtTajdidSefaresh"), reader::quantity(e.reorderLevel, reorderLevelField()).orRefuse()},
                                         {QStringLiteral("chkKalaRaked"), e.inactive ? 1 : 0}};
        // A new item ends here. Below this point `loaded` is set and `now` holds what was read for
        // `id`.
        if (!loaded)
            return main.insert(QStringLiteral("Res_tblKala"), values, QStringLiteral("idKala"));
        // This must precede the use of now.first(), which needs a row.
        if (now.isEmpty())
            throw UserRefusal(texts::documentGone());
        // The use of the code is looked up by the stored code, not the typed one. Changing 120 to
        // 130 is refused while anything names 120; saving with 120 kept skips the lookups.
        const qint64 oldCode = now.first().value(0).toLongLong();
        // Lines, recipes and menu items keep the old code: moving it would cut them off.
        if (oldCode != code && (codeInDocuments(main, oldCode) || codeElsewhere(main, oldCode)))
            throw UserRefusal(texts::goodsCodeInUse());
        main.update(QStringLiteral("Res_tblKala"), values, QStringLiteral("idKala = ?"), {id});
        return id;
    });
}

void GoodsService::remove(qint64 id, const db::Loaded &loaded)
{
    const Grant grant = m_session.access.grant(kGoodsRemove);
    const db::Database &main = m_session.main();
    db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("Res_tblKala"));
        // The item as stored, read once: gone already is done, changed since refused.
        const QVector<QSqlRecord> now = main.rows(kStampedGoods, {id});
        if (now.isEmpty())
            return;
        db::refuseIfChanged(loaded, now);
        // Use is tested by code while the row is deleted by its id, because documents and recipes
        // know the item by code alone.
        const qint64 code = now.first().value(0).toLongLong();
        if (codeInDocuments(main, code))
            throw UserRefusal(texts::goodsInUse());
        if (codeElsewhere(main, code))
            throw UserRefusal(texts::goodsUsedElsewhere());
        main.exec(QStringLiteral("DELETE FROM Res_tblKala WHERE idKala = ?"), {id});
    });
}

} // namespace tarvelo::stock
