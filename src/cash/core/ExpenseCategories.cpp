/*
 * Keeps the register of expense categories in Res_tblHazinehDesc, whose descriptions are the link
 * to the expenses in Res_tblHazineh. Because that link is text and not an id, saving checks that a
 * description is unique, and renaming or deleting first looks for expenses that carry the old
 * text. Each write takes a grant, opens a transaction and locks the register before it checks
 * anything. Changes and deletions also compare the caller's loaded version with the stored row.
 */
#include "cash/core/ExpenseCategories.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Expenses.h"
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
// The categories are the expenses' own register: its frame opens at the
// expense feature's edit level, and whoever has it open adds, changes and
// deletes them.
const WriteRight kCategoryAddRight{"cash.ExpenseCategories.add", kExpenseFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kCategoryUpdateRight{"cash.ExpenseCategories.update", kExpenseFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kCategoryRemoveRight{"cash.ExpenseCategories.remove", kExpenseFeature, 4, AccessLevels::defaultRefusal()};

// Columns are fetched by name, so their order in the SELECT does not matter, but every one read
// here has to be selected. A NULL text becomes an empty string.
ExpenseCategory fromRow(const QSqlRecord &r)
{
    ExpenseCategory c;
    c.id = r.value(lit(u"idDasteAcc")).toLongLong();
    c.description = r.value(lit(u"DescDaste")).toString();
    c.kind = r.value(lit(u"NoeHazineh")).toString();
    c.col = r.value(lit(u"CodeColDaste")).toString();
    c.moeen = r.value(lit(u"CodeMoeenDaste")).toString();
    c.tafsili = r.value(lit(u"CodeTafsiliDaste")).toString();
    c.markaz = r.value(lit(u"MarkazDaste")).toString();
    return c;
}

// Shared by add() and update(), so both write the same six columns. The id is left out: the insert
// returns it and the update uses it only in its condition.
QVector<QPair<QString, QVariant>> columnsOf(const ExpenseCategory &c)
{
    return storedValues({{lit(u"DescDaste"), c.description},
                         {lit(u"CodeColDaste"), c.col},
                         {lit(u"CodeMoeenDaste"), c.moeen},
                         {lit(u"CodeTafsiliDaste"), c.tafsili},
                         {lit(u"MarkazDaste"), c.markaz},
                         {lit(u"NoeHazineh"), c.kind}});
}

// Selects the same columns that columnsOf() writes. A column added there but not here could be
// changed by another workstation and then overwritten without the version check noticing.
const QString kStampedCategory = QStringLiteral(
    "SELECT DescDaste, CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste, NoeHazineh FROM Res_tblHazinehDesc WHERE idDasteAcc = ?");

// Looks for the description in every stored expense, with no limit to a fiscal year, so one old
// expense is enough to hold a category in place.
bool usedByExpenses(const db::Database &db, const QString &description)
{
    return db.scalar(lit(u"SELECT COUNT(*) FROM Res_tblHazineh WHERE cmbDasteBandi = ?"), storedParams({description})).toInt() > 0;
}
} // namespace

ExpenseCategories::ExpenseCategories(const Session &session) : m_session(session) {}

// The id breaks ties between equal descriptions and keeps the order stable.
QVector<ExpenseCategory> ExpenseCategories::all() const
{
    QVector<ExpenseCategory> list;
    for (const QSqlRecord &r : m_session.main().rows(lit(u"SELECT * FROM Res_tblHazinehDesc ORDER BY DescDaste, idDasteAcc")))
        list << fromRow(r);
    return list;
}

QStringList ExpenseCategories::descriptions() const
{
    QStringList names;
    for (const ExpenseCategory &c : all())
        names << c.description;
    return names;
}

std::optional<ExpenseCategory> ExpenseCategories::byId(qint64 id) const
{
    const auto r = m_session.main().row(lit(u"SELECT * FROM Res_tblHazinehDesc WHERE idDasteAcc = ?"), {id});
    if (!r)
        return std::nullopt;
    return fromRow(*r);
}

// Only answers yes or no. The writing methods take their own grants and do not rely on this having
// been asked.
bool ExpenseCategories::mayManage() const { return m_session.access.allows(kExpenseFeature, 4); }

// ownId keeps a category from clashing with itself. Saving category 7 with its text unchanged
// counts 0 other rows and passes; if row 9 has the same text the count is 1 and the save is
// refused. add() passes 0, as its category has no id yet.
void ExpenseCategories::checkSavable(const ExpenseCategory &c, qint64 ownId) const
{
    if (c.description.isEmpty())
        throw UserRefusal(expensetxt::kCategoryDescMissing);
    // Two categories of one text would count their expenses twice.
    if (m_session.main().scalar(lit(u"SELECT COUNT(*) FROM Res_tblHazinehDesc WHERE DescDaste = ? AND idDasteAcc <> ?"),
                                storedParams({c.description, ownId})).toInt() > 0)
        throw UserRefusal(expensetxt::kCategoryTaken);
}

qint64 ExpenseCategories::add(const ExpenseCategory &c) const
{
    const Grant grant = m_session.access.grant(kCategoryAddRight);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        // Locked before the uniqueness check, since otherwise two workstations could both count 0
        // and insert the same description.
        db::lockTable(db, lit(u"Res_tblHazinehDesc"));
        checkSavable(c, 0);
        return db.insert(lit(u"Res_tblHazinehDesc"), columnsOf(c), lit(u"idDasteAcc"));
    });
}

db::Loaded ExpenseCategories::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedCategory, {id}); }

void ExpenseCategories::update(qint64 id, const ExpenseCategory &c, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kCategoryUpdateRight);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Res_tblHazinehDesc"));
        db::refuseIfChanged(db, loaded, kStampedCategory, {id});
        const auto stored = byId(id);
        if (!stored)
            throw UserRefusal(expensetxt::kRowGone);
        checkSavable(c, id);
        // Only a changed description is held back. A category in use can still get new accounts or
        // another overhead kind, because expenses refer to its text alone.
        if (stored->description != c.description && usedByExpenses(db, stored->description))
            throw UserRefusal(expensetxt::kCategoryUsedRename);
        db.update(lit(u"Res_tblHazinehDesc"), columnsOf(c), lit(u"idDasteAcc = ?"), {id});
    });
}

void ExpenseCategories::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kCategoryRemoveRight);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Res_tblHazinehDesc"));
        db::refuseIfChanged(db, loaded, kStampedCategory, {id});
        // The caller passes just an id, so the stored row is read to learn which description to
        // look for among the expenses.
        const auto stored = byId(id);
        // Ends without an error when no row is found, whereas update() throws in that case.
        if (!stored)
            return;
        if (usedByExpenses(db, stored->description))
            throw UserRefusal(expensetxt::kCategoryUsedDelete);
        db.exec(lit(u"DELETE FROM Res_tblHazinehDesc WHERE idDasteAcc = ?"), {id});
    });
}

} // namespace tarvelo::cash
