#include "cash/core/ExpenseCategories.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Expenses.h"
#include "cash/core/StoredText.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::cash {

namespace {
QString s(const char16_t *text) { return QString::fromUtf16(text); }

ExpenseCategory fromRow(const QSqlRecord &r)
{
    ExpenseCategory c;
    c.id = r.value(s(u"idDasteAcc")).toLongLong();
    c.description = r.value(s(u"DescDaste")).toString();
    c.kind = r.value(s(u"NoeHazineh")).toString();
    c.col = r.value(s(u"CodeColDaste")).toString();
    c.moeen = r.value(s(u"CodeMoeenDaste")).toString();
    c.tafsili = r.value(s(u"CodeTafsiliDaste")).toString();
    c.markaz = r.value(s(u"MarkazDaste")).toString();
    return c;
}

QVector<QPair<QString, QVariant>> columnsOf(const ExpenseCategory &c)
{
    return storedValues({{s(u"DescDaste"), c.description},
                         {s(u"CodeColDaste"), c.col},
                         {s(u"CodeMoeenDaste"), c.moeen},
                         {s(u"CodeTafsiliDaste"), c.tafsili},
                         {s(u"MarkazDaste"), c.markaz},
                         {s(u"NoeHazineh"), c.kind}});
}

const QString kStampedCategory = QStringLiteral(
    "SELECT DescDaste, CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste, NoeHazineh FROM Res_tblHazinehDesc WHERE idDasteAcc = ?");

bool usedByExpenses(const db::Database &db, const QString &description)
{
    return db.scalar(s(u"SELECT COUNT(*) FROM Res_tblHazineh WHERE cmbDasteBandi = ?"), storedParams({description})).toInt() > 0;
}
} // namespace

ExpenseCategories::ExpenseCategories(const Session &session) : m_session(session) {}

QVector<ExpenseCategory> ExpenseCategories::all() const
{
    QVector<ExpenseCategory> list;
    for (const QSqlRecord &r : m_session.main().rows(s(u"SELECT * FROM Res_tblHazinehDesc ORDER BY DescDaste, idDasteAcc")))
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
    const auto r = m_session.main().row(s(u"SELECT * FROM Res_tblHazinehDesc WHERE idDasteAcc = ?"), {id});
    if (!r)
        return std::nullopt;
    return fromRow(*r);
}

bool ExpenseCategories::mayManage() const { return m_session.access.allows(kExpenseFeature, 4); }

void ExpenseCategories::checkSavable(const ExpenseCategory &c, qint64 ownId) const
{
    if (c.description.isEmpty())
        throw UserRefusal(expensetxt::kCategoryDescMissing);
    // Two categories of one text would count their expenses twice.
    if (m_session.main().scalar(s(u"SELECT COUNT(*) FROM Res_tblHazinehDesc WHERE DescDaste = ? AND idDasteAcc <> ?"),
                                storedParams({c.description, ownId})).toInt() > 0)
        throw UserRefusal(expensetxt::kCategoryTaken);
}

qint64 ExpenseCategories::add(const ExpenseCategory &c) const
{
    m_session.access.require(kExpenseFeature, 4);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, [&] {
        db::lockTable(db, s(u"Res_tblHazinehDesc"));
        checkSavable(c, 0);
        return db.insert(s(u"Res_tblHazinehDesc"), columnsOf(c), s(u"idDasteAcc"));
    });
}

QByteArray ExpenseCategories::stampOf(qint64 id) const { return db::rowStamp(m_session.main(), kStampedCategory, {id}); }

void ExpenseCategories::update(qint64 id, const ExpenseCategory &c, const QByteArray &loaded) const
{
    m_session.access.require(kExpenseFeature, 4);
    const db::Database &db = m_session.main();
    db::inTransaction(db, [&] {
        db::lockTable(db, s(u"Res_tblHazinehDesc"));
        db::refuseIfChanged(db, loaded, kStampedCategory, {id});
        const auto stored = byId(id);
        if (!stored)
            throw UserRefusal(expensetxt::kRowGone);
        checkSavable(c, id);
        if (stored->description != c.description && usedByExpenses(db, stored->description))
            throw UserRefusal(expensetxt::kCategoryUsedRename);
        db.update(s(u"Res_tblHazinehDesc"), columnsOf(c), s(u"idDasteAcc = ?"), {id});
    });
}

void ExpenseCategories::remove(qint64 id, const QByteArray &loaded) const
{
    m_session.access.require(kExpenseFeature, 5);
    const db::Database &db = m_session.main();
    db::inTransaction(db, [&] {
        db::lockTable(db, s(u"Res_tblHazinehDesc"));
        db::refuseIfChanged(db, loaded, kStampedCategory, {id});
        const auto stored = byId(id);
        if (!stored)
            return;
        if (usedByExpenses(db, stored->description))
            throw UserRefusal(expensetxt::kCategoryUsedDelete);
        db.exec(s(u"DELETE FROM Res_tblHazinehDesc WHERE idDasteAcc = ?"), {id});
    });
}

} // namespace tarvelo::cash
