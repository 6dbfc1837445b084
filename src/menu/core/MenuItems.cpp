/*
 * Reads, checks and stores the dishes of Res_tblGhaza and supplies the lists the menu screens
 * choose from. Rows become MenuItem values through fromRecord(), and insert() and update() both go
 * through write(), which validates first and then works under a table lock in one transaction. Two
 * editors share that path under different rules: Register lets the service number its dishes,
 * while Older supplies the code itself. Recipe lines are tied to a dish by its code, not its id,
 * so write() moves them when a code changes and remove() deletes them with the dish. Edits and
 * deletes need the version the screen loaded.
 */
#include "menu/core/MenuItems.h"

#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/db/DbError.h"
#include "common/db/RowStamp.h"
#include "common/db/TextMatch.h"
#include "common/db/References.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "menu/core/MenuTexts.h"


namespace tarvelo::menu {

namespace {

// Null is false and any number other than 0 is true, so a stored -1 counts as set just like 1.
bool flag(const QVariant &v) { return !v.isNull() && v.toLongLong() != 0; }

// Order by is never outside input: one of a fixed set.
QString orderClause(const db::Database &db, ItemFilter::Sort sort)
{
    // None adds no ORDER BY, which leaves the order to the database.
    switch (sort) {
    case ItemFilter::Sort::Priority: return lit(u" ORDER BY OlaviyatGhaza");
    case ItemFilter::Sort::CategoryPriority:
        return lit(u" ORDER BY ") + db.persianOrder(lit(u"DasteGhaza")) + lit(u", OlaviyatGhaza");
    case ItemFilter::Sort::Name: return lit(u" ORDER BY ") + db.persianOrder(lit(u"NameGhaza"));
    case ItemFilter::Sort::None: break;
    }
    return {};
}

// Literal "contains", with ي/ی and ك/ک alike, done here rather than with
// LIKE so quotes, % and _ are plain characters on both engines.
QVector<QSqlRecord> whereNameContains(const QVector<QSqlRecord> &rows, const QString &name)
{
    // An empty search keeps every row, including those without a name. Otherwise the rows that
    // match keep the order the query gave them.
    if (name.isEmpty())
        return rows;
    const QString wanted = foldPersianLetters(name);
    QVector<QSqlRecord> out;
    for (const QSqlRecord &r : rows)
        if (foldPersianLetters(r.value(lit(u"NameGhaza")).toString()).contains(wanted))
            out << r;
    return out;
}

} // namespace

// Several columns hold something other than their names suggest, such as the barcode in ZamanServ
// and the print group in VahedGhaza, so go by this mapping and keep it in step with the column
// list in write(). A null number becomes 0 and a null text becomes empty.
MenuItem MenuItem::fromRecord(const QSqlRecord &r)
{
    MenuItem m;
    m.id = r.value(lit(u"IdGhaza")).toLongLong();
    m.code = r.value(lit(u"CodeGhaza")).toLongLong();
    m.name = r.value(lit(u"NameGhaza")).toString();
    m.barcode = r.value(lit(u"ZamanServ")).toString();
    m.printGroup = r.value(lit(u"VahedGhaza")).toString();
    m.category = r.value(lit(u"DasteGhaza")).toString();
    m.price1 = r.value(lit(u"MablaghGhaza")).toDouble();
    m.price2 = r.value(lit(u"MablaghGhaza2")).toDouble();
    m.price3 = r.value(lit(u"txtGhazaMablagh3")).toDouble();
    m.price4 = r.value(lit(u"txtGhazaMablagh4")).toDouble();
    // The flag works in reverse of its column's use as a filter for visible dishes: a value other
    // than 0 hides the dish.
    m.hidden = flag(r.value(lit(u"NamayeshMenu")));
    m.shortcut = r.value(lit(u"NameMenu")).toString();
    m.bought = flag(r.value(lit(u"ChkInAnbar")));
    m.goodsCode = r.value(lit(u"CodeKalaInAnbar")).toLongLong();
    m.noDiscount = flag(r.value(lit(u"chkNoTakhfif")));
    m.whereSold = r.value(lit(u"ResTalar")).toInt();
    m.photoPath = r.value(lit(u"PathPhoto")).toString();
    m.packaging = flag(r.value(lit(u"chkBasteBandi")));
    m.packagingCost = r.value(lit(u"MablaghBaste")).toDouble();
    m.englishName = r.value(lit(u"NameEn")).toString();
    m.priority = r.value(lit(u"OlaviyatGhaza")).toLongLong();
    m.costPrice = r.value(lit(u"CurTamam")).toDouble();
    return m;
}

// Any other text, an empty one included, means sold in both places.
int whereSoldFromText(const QString &text)
{
    if (text == texts::kRestaurant)
        return 1;
    if (text == texts::kHall)
        return 2;
    return 3;
}

QString whereSoldText(const QVariant &stored)
{
    // Null and numbers outside 1 to 3 show as an empty text, although saving such a dish through
    // write() stores 3.
    if (stored.isNull())
        return {};
    switch (stored.toInt()) {
    case 1: return texts::kRestaurant;
    case 2: return texts::kHall;
    case 3: return texts::kBoth;
    default: return {};
    }
}

QString quantityText(const QVariant &stored)
{
    // Without this test a null quantity would be shown as zero.
    if (stored.isNull())
        return {};
    return figures::format(stored.toDouble(), figures::Kind::RecipeQuantity);
}

// An unknown text gives None, so a new sort label needs its own case here.
ItemFilter::Sort ItemFilter::sortFromText(const QString &text)
{
    if (text == texts::kSortPriority)
        return Sort::Priority;
    if (text == texts::kSortCategoryPriority)
        return Sort::CategoryPriority;
    if (text == texts::kSortName)
        return Sort::Name;
    return Sort::None;
}

namespace {

// A price of the menu, an empty box reading as 0.
reader::Field priceField(const QString &name) { return figures::field(figures::Kind::Price, name, false); }

// The captions passed in are those that differ between the two editors; a refusal then names the
// box as the user sees it.
ItemNumberFields numberFields(const QString &price1, const QString &price2, const QString &priority)
{
    ItemNumberFields n;
    n.price1 = priceField(price1);
    n.price2 = priceField(price2);
    n.price3 = priceField(texts::kPrice3);
    n.price4 = priceField(texts::kPrice4);
    n.packagingCost = priceField(texts::kPackagingUnit);
    n.costPrice = priceField(texts::kCostPrice);
    // The limit comes from the column itself, so the box and the table agree on the largest
    // priority.
    n.priority = db::wholeField(lit(u"Res_tblGhaza"), lit(u"OlaviyatGhaza"), priority, false);
    n.code = texts::kLblCode.trimmed();
    n.goodsCode = texts::kGoodsCode;
    return n;
}

} // namespace

// Read each time: the largest price is a setting.
ItemNumberFields itemNumberFields(Editor editor)
{
    return editor == Editor::Register ? numberFields(texts::kSalePrice, texts::kSpecialPrice, texts::kPriority)
                                      : numberFields(texts::kNormalPrice, texts::kSpecialPriceOld, texts::kPriorityShort);
}

namespace {
// The category, print group and goods an item names, held for its write
// against their delete on another workstation; one gone since the screen
// listed it refuses the write, naming it.
std::optional<Refusal> namedGone(const db::Database &db, const MenuItem &item, const ItemNumberFields &fields)
{
    // The order decides what is reported: when both the category and the goods are gone, the user
    // hears of the category first.
    const struct {
        const char *column;
        QVariant value;
        QString what;
        Refusal::Field focus;
    } named[] = {{"DasteGhaza", item.category, texts::kCategory, Refusal::Field::Category},
                 {"VahedGhaza", item.printGroup, texts::kPrintGroup, Refusal::Field::PrintGroup},
                 {"CodeKalaInAnbar", item.goodsCode, fields.goodsCode, Refusal::Field::Goods}};
    // Must run inside the write's transaction, since a hold taken outside it would not protect the
    // names until the row is stored.
    for (const auto &n : named)
        if (!db::holdNamed(db, lit(u"Res_tblGhaza"), QString::fromLatin1(n.column), n.value))
            return Refusal{db::goneText(n.what, n.value), n.focus, false, true};
    return std::nullopt;
}

const WriteRight kMenuItemWrite{"menu.MenuItems.write", kMenuFeature, kMenuItemLevel, texts::kNoAccess};
const WriteRight kMenuItemRemove{"menu.MenuItems.remove", kMenuFeature, kMenuItemLevel, texts::kNoAccess};
} // namespace

MenuService::MenuService(const Session &session) : m_session(session), m_db(session.main()) {}

QVector<QSqlRecord> MenuService::list(const ItemFilter &filter) const
{
    // The inactive filter swaps the list rather than widening it: it returns hidden dishes in
    // place of the visible ones. The parameters are appended in the order of their placeholders.
    QString sql = lit(u"SELECT * FROM Res_tblGhaza WHERE COALESCE(NamayeshMenu, 0) = ?");
    QVariantList params{filter.inactive ? 1 : 0};
    if (!filter.category.isEmpty()) {
        sql += lit(u" AND DasteGhaza = ?");
        params << filter.category;
    }
    sql += orderClause(m_db, filter.sort);
    // The name is matched after the query, on the rows that the flag and category already narrowed
    // down.
    return whereNameContains(m_db.rows(sql, params), filter.name);
}

QVector<QSqlRecord> MenuService::allByCode() const
{
    // Hidden dishes are included here, unlike in search().
    return m_db.rows(lit(u"SELECT * FROM Res_tblGhaza ORDER BY CodeGhaza"));
}

QVector<QSqlRecord> MenuService::search(const QString &name, const std::optional<QString> &category) const
{
    QString sql = lit(u"SELECT * FROM Res_tblGhaza WHERE COALESCE(NamayeshMenu, 0) = 0");
    QVariantList params;
    // A missing category means all of them, but an empty text that is passed in is compared as it
    // stands. list() differs: there an empty category means no filter.
    if (category) {
        sql += lit(u" AND DasteGhaza = ?");
        params << *category;
    }
    sql += orderClause(m_db, ItemFilter::Sort::Name);
    return whereNameContains(m_db.rows(sql, params), name);
}

std::optional<MenuItem> MenuService::load(qint64 id) const
{
    const auto r = m_db.row(lit(u"SELECT * FROM Res_tblGhaza WHERE IdGhaza = ?"), {id});
    if (!r)
        return std::nullopt;
    return MenuItem::fromRecord(*r);
}

// A suggestion for the screen, taken without a lock, so another workstation may use the same
// number first. An empty table gives 1, because MAX over no rows is null.
qint64 MenuService::proposeCode() const
{
    const QVariant v = m_db.scalar(lit(u"SELECT MAX(CodeGhaza) FROM Res_tblGhaza"));
    return v.isNull() ? 1 : db::numberAfter(lit(u"Res_tblGhaza"), lit(u"CodeGhaza"), v.toLongLong(), texts::kDishCodes);
}

// Priorities count within a category: one whose highest is 8 continues from 8 whatever the others
// hold, and one without dishes starts at 1.
qint64 MenuService::nextPriority(const QString &category) const
{
    const QVariant v = m_db.scalar(lit(u"SELECT MAX(OlaviyatGhaza) FROM Res_tblGhaza WHERE DasteGhaza = ?"), {category});
    return v.isNull() ? 1 : db::numberAfter(lit(u"Res_tblGhaza"), lit(u"OlaviyatGhaza"), v.toLongLong(), texts::kDisplayPriorities);
}

std::optional<QSqlRecord> MenuService::row(qint64 id) const
{
    return m_db.row(lit(u"SELECT * FROM Res_tblGhaza WHERE IdGhaza = ?"), {id});
}

// Uses the same statement that write() and remove() check against. Take it before reading the row,
// so that a change in between shows up as a conflict instead of being overwritten.
db::Loaded MenuService::stampOf(qint64 id) const
{
    return db::loadedVersion(m_db, lit(u"SELECT * FROM Res_tblGhaza WHERE IdGhaza = ?"), {id});
}

// An item's writer checks every column of its row.
db::Loaded MenuService::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed); }

SaveOutcome MenuService::insert(MenuItem item, Editor editor) const { return write(std::move(item), 0, editor, nullptr); }

SaveOutcome MenuService::update(MenuItem item, qint64 editedId, Editor editor, const db::Loaded &loaded) const
{
    return write(std::move(item), editedId, editor, &loaded);
}

// Runs in two stages: checks that need no other rows come first, then those that depend on the
// table run under its lock. Every refusal returns before the dish is inserted or updated.
SaveOutcome MenuService::write(MenuItem item, qint64 editedId, Editor editor, const db::Loaded *loaded) const
{
    const Grant grant = m_session.access.grant(kMenuItemWrite);
    SaveOutcome out;
    // Fills the outcome shared by the checks and returns it, so each of them can refuse in one
    // statement, inside the transaction as well.
    auto refuse = [&](Refusal r) {
        out.refusal = std::move(r);
        return out;
    };
    // A new dish is recognised by the missing version, not by editedId being 0.
    const bool isNew = loaded == nullptr;
    const ItemNumberFields &fields = itemNumberFields(editor);
    // Register's incoming code is not checked here because it is replaced below, by the next
    // number for a new dish or by the stored code for an existing one.
    if (editor == Editor::Older && item.code <= 0)
        return refuse({texts::kMenuCodeMissing, Refusal::Field::Code});
    if (const QString above = db::wholeRefusal(db::Role::Main, lit(u"Res_tblGhaza"), lit(u"CodeGhaza"), item.code, fields.code);
        editor == Editor::Older && !above.isEmpty())
        return refuse({above, Refusal::Field::Code});
    // What the boxes read is checked again: a caller may hand numbers no box read.
    const std::pair<double, const reader::Field *> numbers[] = {
        {item.price1, &fields.price1},
        {item.price2, &fields.price2},
        {item.price3, &fields.price3},
        {item.price4, &fields.price4},
        {item.packagingCost, &fields.packagingCost},
        {editor == Editor::Register ? item.costPrice : 0.0, &fields.costPrice},
        {double(item.priority), &fields.priority}};
    // Stops at the first number that fails. The cost price is replaced by 0 for the older editor,
    // which does not store it, so a value it happens to carry cannot block the save.
    for (const auto &[value, field] : numbers)
        if (const reader::Reading r = reader::stored(value, *field); !r.ok())
            return refuse({r.refusal});
    // The goods code is checked before it is dropped for dishes that are not bought, so a negative
    // one is refused in either case.
    if (item.goodsCode < 0)
        return refuse({reader::texts::badCode(fields.goodsCode), Refusal::Field::Goods});
    if (const QString above = db::wholeRefusal(db::Role::Main, lit(u"Res_tblGhaza"), lit(u"CodeKalaInAnbar"), item.goodsCode, fields.goodsCode);
        !above.isEmpty())
        return refuse({above, Refusal::Field::Goods});
    if (item.name.isEmpty())
        return refuse({texts::kNameMissing, Refusal::Field::Name});
    if (item.bought && item.goodsCode == 0)
        return refuse({texts::kBoughtWithoutGoods, Refusal::Field::Goods});
    // Clears a code left over from when the dish was bought: with bought off, a goods code of 57
    // is stored as 0.
    if (!item.bought)
        item.goodsCode = 0;
    // A null ResTalar was loaded as 0, so saving such a dish turns it into 3, sold in both places.
    if (item.whereSold < 1 || item.whereSold > 3)
        item.whereSold = 3;

    // The try encloses the whole transaction, so a unique violation is caught after the
    // transaction has been left.
    try {
        return db::inTransaction(m_db, grant, [&]() -> SaveOutcome {
            // Taken first because the version check, the shortcut search and the next numbers all
            // hold only while nobody else can change the table.
            db::lockTable(m_db, lit(u"Res_tblGhaza"));
            if (loaded)
                db::refuseIfChanged(m_db, *loaded, lit(u"SELECT * FROM Res_tblGhaza WHERE IdGhaza = ?"), {editedId});
            if (auto gone = namedGone(m_db, item, fields))
                return refuse(std::move(*gone));
            // Many dishes may have no shortcut, so an empty one is not searched for.
            if (!item.shortcut.isEmpty()) {
                const auto holder = m_db.row(lit(u"SELECT IdGhaza, NameGhaza FROM Res_tblGhaza WHERE NameMenu = ? ORDER BY IdGhaza"),
                                             {item.shortcut});
                // A dish does not clash with itself: editing id 7 passes when row 7 holds the
                // shortcut and is refused when row 9 does, with that dish's name in the message.
                if (holder && (isNew || holder->value(lit(u"IdGhaza")).toLongLong() != editedId))
                    return refuse({texts::kShortcutUsedA + holder->value(lit(u"NameGhaza")).toString() + texts::kShortcutUsedB,
                                   Refusal::Field::Shortcut});
            }
            std::optional<qint64> oldCode;
            if (!isNew) {
                const QVariant c = m_db.scalar(lit(u"SELECT CodeGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {editedId});
                // An invalid value means there was no row, which is different from a row whose
                // code is null.
                if (!c.isValid())
                    throw AppError(errors::NoCurrentRecord, texts::kNoRecord);
                // Read from the table rather than from the caller, because the recipe lines still
                // carry the stored code.
                oldCode = c.toLongLong();
                if (editor == Editor::Register)
                    item.code = *oldCode; // the register never changes a code
            }
            // A code or a priority past its column's largest is no number:
            // the save is refused naming which is full.
            try {
                // Numbered under the lock, so two workstations adding dishes at once do not get
                // the same code. Any code proposed earlier to the screen is ignored.
                if (isNew && editor == Editor::Register)
                    item.code = db::nextNumber(m_db, {lit(u"Res_tblGhaza"), lit(u"CodeGhaza"), texts::kDishCodes});
                // The older editor stores the priority as typed, 0 included.
                if (item.priority <= 0 && editor == Editor::Register)
                    item.priority = db::nextNumber(m_db, {lit(u"Res_tblGhaza"), lit(u"OlaviyatGhaza"), texts::kDisplayPriorities},
                                                   lit(u"DasteGhaza = ?"), {item.category});
            } catch (const UserRefusal &full) {
                return refuse({full.text(), Refusal::Field::None, false});
            }

            db::ColumnValues v{{lit(u"CodeGhaza"), item.code},
                               {lit(u"NameGhaza"), item.name},
                               {lit(u"ZamanServ"), item.barcode},
                               {lit(u"VahedGhaza"), item.printGroup},
                               {lit(u"DasteGhaza"), item.category},
                               {lit(u"MablaghGhaza"), item.price1},
                               {lit(u"MablaghGhaza2"), item.price2},
                               {lit(u"NamayeshMenu"), item.hidden ? 1 : 0},
                               {lit(u"NameMenu"), item.shortcut},
                               {lit(u"ChkInAnbar"), item.bought ? 1 : 0},
                               {lit(u"CodeKalaInAnbar"), item.goodsCode},
                               {lit(u"chkNoTakhfif"), item.noDiscount ? 1 : 0},
                               {lit(u"ResTalar"), item.whereSold},
                               {lit(u"PathPhoto"), item.photoPath},
                               {lit(u"chkBasteBandi"), item.packaging ? 1 : 0},
                               {lit(u"MablaghBaste"), item.packagingCost},
                               {lit(u"NameEn"), item.englishName},
                               {lit(u"OlaviyatGhaza"), item.priority},
                               {lit(u"txtGhazaMablagh3"), item.price3},
                               {lit(u"txtGhazaMablagh4"), item.price4}};
            // The older editor leaves this column out, so its updates keep the cost price that the
            // register stored.
            if (editor == Editor::Register)
                v.append({lit(u"CurTamam"), item.costPrice});

            SaveOutcome ok;
            if (isNew) {
                ok.id = m_db.insert(lit(u"Res_tblGhaza"), v, lit(u"IdGhaza"));
            } else {
                // With a stored code of 12 and a new one of 15, the recipe lines under 12 are
                // moved to 15 in the same transaction. Register cannot get there, since its code
                // was set back to the stored one.
                m_db.update(lit(u"Res_tblGhaza"), v, lit(u"IdGhaza = ?"), {editedId});
                ok.id = editedId;
                // A recipe belongs to its item: a changed code takes the lines along.
                if (oldCode && *oldCode != item.code)
                    m_db.exec(lit(u"UPDATE Res_tblGhazaSub SET R_Ghaza = ? WHERE R_Ghaza = ?"), {item.code, *oldCode});
            }
            // The caller learns the code and priority actually stored, which may differ from those
            // it passed in.
            ok.code = item.code;
            ok.priority = item.priority;
            return ok;
        });
    } catch (const db::DbError &e) {
        // The code and its focus are reported for a unique violation; any other database error
        // goes on to the caller unchanged.
        if (e.isUniqueViolation())
            return refuse({texts::kDuplicateCode, Refusal::Field::Code, true});
        throw;
    }
}

std::optional<Refusal> MenuService::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kMenuItemRemove);
    // Declared outside because the transaction body returns nothing. Each refusal leaves that body
    // before the first DELETE, so a refused dish keeps its recipe too.
    std::optional<Refusal> refusal;
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, lit(u"Res_tblGhaza"));
        const QVariant c = m_db.scalar(lit(u"SELECT CodeGhaza FROM Res_tblGhaza WHERE IdGhaza = ?"), {id});
        // Tested before the version, so a dish already deleted is reported as missing rather than
        // as changed.
        if (!c.isValid())
            throw AppError(errors::NoCurrentRecord, texts::kNoRecord);
        db::refuseIfChanged(m_db, loaded, lit(u"SELECT * FROM Res_tblGhaza WHERE IdGhaza = ?"), {id});
        const qint64 code = c.toLongLong();
        // The table is looked for first because a query on an absent one would fail. Orders are
        // searched by the dish's code, so this finds uses that carry the code.
        if (m_db.tableExists(lit(u"Res_tblSefareshSub"))
            && m_db.scalar(lit(u"SELECT 1 FROM Res_tblSefareshSub WHERE R_CodeGhaza = ? LIMIT 1"), {code}).isValid()) {
            refusal = Refusal{texts::kUsedInOrders};
            return;
        }
        if (m_db.tableExists(lit(u"Tal_MenuSub"))
            && m_db.scalar(lit(u"SELECT 1 FROM Tal_MenuSub WHERE CodeGhaza = ? LIMIT 1"), {code}).isValid()) {
            refusal = Refusal{texts::kUsedInHallMenu};
            return;
        }
        // Whatever else names the item keeps it; its recipe is its own and goes with it.
        for (const db::NamedBy &n : db::holdForDelete(m_db, lit(u"Res_tblGhaza"), lit(u"IdGhaza = ?"), {id})) {
            // Recipe lines must not block the delete, or no dish with a recipe could ever be
            // removed.
            if (n.table == lit(u"Res_tblGhazaSub"))
                continue;
            refusal = Refusal{n.table == lit(u"Res_tblSefareshSub") ? texts::kUsedInOrders
                              : n.table == lit(u"Tal_MenuSub")      ? texts::kUsedInHallMenu
                                                                    : db::namedElsewhereText()};
            return;
        }
        // The lines are found by code and the dish by id, both within the one transaction, so
        // neither is removed without the other.
        m_db.exec(lit(u"DELETE FROM Res_tblGhazaSub WHERE R_Ghaza = ?"), {code});
        m_db.exec(lit(u"DELETE FROM Res_tblGhaza WHERE IdGhaza = ?"), {id});
    });
    return refusal;
}

QStringList MenuService::categories() const
{
    // Follows the categories' own priority, and sorts those that share one by name in Persian
    // order.
    QStringList out;
    for (const auto &r : m_db.rows(lit(u"SELECT TypeMenu FROM Res_tblTypeMenu ORDER BY OlaviyatDaste, ") + m_db.persianOrder(lit(u"TypeMenu"))))
        out << r.value(0).toString();
    return out;
}

QStringList MenuService::printGroups() const
{
    // No order is asked for, so the groups come as the database returns them.
    QStringList out;
    for (const auto &r : m_db.rows(lit(u"SELECT VahedServ FROM Res_tblVahedServ")))
        out << r.value(0).toString();
    return out;
}

QStringList MenuService::warehouses() const
{
    QStringList out;
    for (const auto &r : m_db.rows(lit(u"SELECT AnbarName FROM Res_tblAnbarName ORDER BY ") + m_db.persianOrder(lit(u"AnbarName"))))
        out << r.value(0).toString();
    return out;
}

// Unlike list(), this searches by name in SQL and does not test NamayeshMenu, so hidden dishes can
// appear.
QVector<QSqlRecord> foodPickList(const db::Database &db, const QString &category, const QString &order, const QString &search)
{
    QString sql = QStringLiteral("SELECT CodeGhaza, NameGhaza, MablaghGhaza, MablaghGhaza2 FROM Res_tblGhaza WHERE NameGhaza IS NOT NULL AND ")
                  + db::containsCondition(QStringLiteral("NameGhaza"));
    // The search pattern goes first because its placeholder stands before the category's.
    QVariantList params{db::containsPattern(search)};
    if (!category.isEmpty()) {
        sql += QStringLiteral(" AND DasteGhaza = ?");
        params << category;
    }
    // The labels are compared letter by letter, with the Arabic forms of kaf and yeh, so the
    // screen must offer exactly these spellings. Any other text leaves the list without an ORDER
    // BY.
    if (order == QStringLiteral("كد"))
        sql += QStringLiteral(" ORDER BY CodeGhaza");
    else if (order == QStringLiteral("نام"))
        sql += QStringLiteral(" ORDER BY ") + db.persianOrder(QStringLiteral("NameGhaza"));
    else if (order == QStringLiteral("قيمت نزولي"))
        sql += QStringLiteral(" ORDER BY MablaghGhaza DESC");
    else if (order == QStringLiteral("قيمت صعودي"))
        sql += QStringLiteral(" ORDER BY MablaghGhaza");
    else if (order == QStringLiteral("منو"))
        sql += QStringLiteral(" ORDER BY DasteGhaza");
    return db.rows(sql, params);
}

} // namespace tarvelo::menu
