#include "menu/core/Recipes.h"
#include "common/core/Reader.h"

#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Figures.h"
#include "common/core/Numbers.h"
#include "common/db/DbTexts.h"
#include "common/db/References.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "menu/core/MenuTexts.h"

namespace tarvelo::menu {

// A recipe's quantity of one goods per dish ("0.25" kg), up to the largest a
// portion takes, to the places its kind takes (its list shows fewer), in its
// box and in the save alike.
reader::Field recipeQuantityField(const QString &name, bool negative, bool required)
{
    reader::Field f = figures::field(figures::Kind::RecipeQuantity, name, required);
    f.negative = negative;
    return f;
}

namespace {
reader::Field recipeQuantity(bool negative) { return recipeQuantityField(texts::kQuantity, negative); }
} // namespace

namespace {
const WriteRight kRecipeWrite{"menu.Recipes.write", kMenuFeature, kMenuEditLevel, texts::kNoAccess};
const WriteRight kRecipeRemove{"menu.Recipes.remove", kMenuFeature, kMenuDeleteLevel, texts::kNoAccess};
// One goods swapped for another in every recipe: an edit of the menu.
const WriteRight kRecipeSwap{"menu.Recipes.replaceIngredient", kMenuFeature, kMenuEditLevel, texts::kNoAccess};
} // namespace

RecipeService::RecipeService(const Session &session) : m_session(session), m_db(session.main()) {}

QVector<QSqlRecord> RecipeService::lines(qint64 itemCode) const
{
    return m_db.rows(lit(u"SELECT * FROM Res_tblGhazaSub WHERE R_Ghaza = ? ORDER BY ")
                         + m_db.persianOrder(lit(u"NameMadeh")) + lit(u", IdGhazaSub"),
                     {itemCode});
}

namespace {
// What a save writes of a line, and the item it belongs to.
const QStringList kLineColumns{lit(u"R_Ghaza"),      lit(u"CodeMadeh"), lit(u"NameMadeh"), lit(u"MeghdarMadeh"),
                               lit(u"VahedMeghdar"), lit(u"NameAnbar"), lit(u"R_IdAnbar")};
const QString kStampedLine = db::stampedRowRead(lit(u"Res_tblGhazaSub"), kLineColumns, lit(u"IdGhazaSub"));
// The item a recipe belongs to, every column, as its screen read it.
const QString kItemRow = QStringLiteral("SELECT * FROM Res_tblGhaza WHERE CodeGhaza = ?");

// Inside a line's write: the item locked against its edit and delete; gone
// gives false, changed since the screen read it refuses.
bool itemAsShown(const db::Database &db, qint64 itemCode, const db::Loaded &item)
{
    db::lockTable(db, lit(u"Res_tblGhaza"));
    const QVector<QSqlRecord> now = db.rows(kItemRow, {itemCode});
    if (now.isEmpty())
        return false;
    db::refuseIfChanged(item, now);
    return true;
}
} // namespace

db::Loaded RecipeService::itemStampOf(qint64 itemCode) const { return db::loadedVersion(m_db, kItemRow, {itemCode}); }

db::Loaded RecipeService::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed, kLineColumns); }

std::optional<QSqlRecord> RecipeService::line(qint64 lineId) const
{
    return m_db.row(lit(u"SELECT * FROM Res_tblGhazaSub WHERE IdGhazaSub = ?"), {lineId});
}

db::Loaded RecipeService::stampOf(qint64 lineId) const { return db::loadedVersion(m_db, kStampedLine, {lineId}); }

RecipeOutcome RecipeService::insert(qint64 itemCode, const db::Loaded &item, const RecipeLine &line) const
{
    return write(itemCode, item, 0, line, nullptr);
}

RecipeOutcome RecipeService::update(qint64 itemCode, const db::Loaded &item, qint64 lineId, const RecipeLine &line,
                                    const db::Loaded &loaded) const
{
    return write(itemCode, item, lineId, line, &loaded);
}

RecipeOutcome RecipeService::write(qint64 itemCode, const db::Loaded &item, qint64 lineId, const RecipeLine &line,
                                   const db::Loaded *loaded) const
{
    const Grant grant = m_session.access.grant(kRecipeWrite);
    RecipeOutcome out;
    using F = RecipeOutcome::Focus;
    auto refuse = [&](const QString &text, F focus, bool errorIcon = false) {
        out.refusal = Refusal{text, Refusal::Field::None, errorIcon};
        out.focus = focus;
        return out;
    };
    const QString qty = toAsciiDigits(line.quantity).trimmed();
    if (qty.isEmpty())
        return refuse(texts::kQuantityMissing, F::Quantity);
    if (line.goodsCode.isEmpty())
        return refuse(texts::kCodeMissing, F::Picker);
    if (line.warehouse.isEmpty())
        return refuse(texts::kWarehouseMissing, F::Warehouse);
    const reader::Reading read = reader::quantity(qty, recipeQuantity(false));
    if (!read.ok())
        return refuse(read.refusal, F::Quantity);
    const double quantity = read.value;

    return db::inTransaction(m_db, grant, [&]() -> RecipeOutcome {
        // A line under a deleted item's code would pass to the next item given that code.
        if (!itemAsShown(m_db, itemCode, item))
            return refuse(texts::kNoRecord, F::None, true);
        db::lockTable(m_db, lit(u"Res_tblGhazaSub"));
        // A line gone since is refused below as no longer there.
        if (loaded && this->line(lineId))
            db::refuseIfChanged(m_db, *loaded, kStampedLine, {lineId});
        // The warehouse and goods the line names, held against their delete
        // on another workstation until the line is stored.
        if (!db::holdNamed(m_db, lit(u"Res_tblGhazaSub"), lit(u"NameAnbar"), line.warehouse))
            return refuse(texts::kWarehouseWrong, F::Warehouse, true);
        const QVariant warehouseId = m_db.scalar(lit(u"SELECT MIN(IdAnbar) FROM Res_tblAnbarName WHERE AnbarName = ?"), {line.warehouse});
        if (!db::holdNamed(m_db, lit(u"Res_tblGhazaSub"), lit(u"CodeMadeh"), line.goodsCode)) {
            out = refuse(db::goneText(texts::kGoodsCode, line.goodsCode), F::Picker, true);
            out.refusal->listsChanged = true;
            return out;
        }
        db::ColumnValues v{{lit(u"CodeMadeh"), line.goodsCode},   {lit(u"NameMadeh"), line.goodsName},
                           {lit(u"MeghdarMadeh"), quantity},      {lit(u"VahedMeghdar"), line.unit},
                           {lit(u"NameAnbar"), line.warehouse},   {lit(u"R_IdAnbar"), warehouseId.toLongLong()}};
        if (!loaded) {
            v.prepend({lit(u"R_Ghaza"), itemCode});
            out.lineId = m_db.insert(lit(u"Res_tblGhazaSub"), v, lit(u"IdGhazaSub"));
        } else {
            if (m_db.update(lit(u"Res_tblGhazaSub"), v, lit(u"IdGhazaSub = ? AND R_Ghaza = ?"), {lineId, itemCode}) == 0)
                return refuse(texts::kNoRecord, F::None, true);
            out.lineId = lineId;
        }
        return out;
    });
}

void RecipeService::remove(qint64 itemCode, const db::Loaded &item, qint64 lineId, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kRecipeRemove);
    db::inTransaction(m_db, grant, [&] {
        if (!itemAsShown(m_db, itemCode, item))
            throw UserRefusal(texts::kNoRecord);
        db::lockTable(m_db, lit(u"Res_tblGhazaSub"));
        if (line(lineId))
            db::refuseIfChanged(m_db, loaded, kStampedLine, {lineId});
        m_db.exec(lit(u"DELETE FROM Res_tblGhazaSub WHERE IdGhazaSub = ?"), {lineId});
    });
}

std::optional<Refusal> RecipeService::replaceIngredient(const QString &oldCode, const QString &newCode, const QString &newName,
                                                        const QString &quantityText, int *changed) const
{
    const Grant grant = m_session.access.grant(kRecipeSwap);
    if (oldCode.isEmpty())
        return Refusal{texts::kReplaceNoOld, Refusal::Field::None, true};
    if (newCode.isEmpty())
        return Refusal{texts::kReplaceNoNew, Refusal::Field::None, true};
    if (quantityText.trimmed().isEmpty())
        return Refusal{texts::kReplaceNoQty, Refusal::Field::None, true};
    // A text that is no number would write 0 into every recipe of the goods.
    const reader::Reading read = reader::quantity(quantityText, recipeQuantity(true));
    if (!read.ok())
        return Refusal{read.refusal, Refusal::Field::None, true};
    const double quantity = read.value;
    std::optional<Refusal> refusal;
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, lit(u"Res_tblGhazaSub"));
        // The goods put in is one the register holds, kept so until the lines name it.
        if (!db::holdNamed(m_db, lit(u"Res_tblGhazaSub"), lit(u"CodeMadeh"), newCode)) {
            refusal = Refusal{db::goneText(texts::kGoodsCode, newCode), Refusal::Field::None, true, true};
            return;
        }
        bool isCode = false;
        const qint64 code = toAsciiDigits(newCode).toLongLong(&isCode);
        std::optional<QSqlRecord> goods;
        if (isCode && m_db.tableExists(lit(u"Res_tblKala")))
            goods = m_db.row(lit(u"SELECT cmbVahedAsli, txtNameKala FROM Res_tblKala WHERE txtCodeKala = ?"), {code});
        int n = 0;
        if (goods)
            // The goods' own name, as a recipe line picked from the register gets it.
            n = m_db.execAffected(lit(u"UPDATE Res_tblGhazaSub SET CodeMadeh = ?, NameMadeh = ?, MeghdarMadeh = ?, VahedMeghdar = ? "
                                       u"WHERE CodeMadeh = ?"),
                                  {newCode, goods->value(1).toString().isEmpty() ? newName : goods->value(1).toString(), quantity,
                                   goods->value(0).toString(), oldCode});
        else
            n = m_db.execAffected(lit(u"UPDATE Res_tblGhazaSub SET CodeMadeh = ?, NameMadeh = ?, MeghdarMadeh = ? WHERE CodeMadeh = ?"),
                                  {newCode, newName, quantity, oldCode});
        if (changed)
            *changed = n;
    });
    return refusal;
}

} // namespace tarvelo::menu
