/*
 * Keeps the cash boxes of Res_tblSandogh in the security database, while the orders that refer to
 * them by number are in the main one. A typed entry passes validate() and is then turned into
 * column values by valuesOf(). add() inserts them directly; update() and remove() first call
 * changeable(), which locks the table, compares the caller's stamp and returns the stored row.
 * That stamp comes with the boxes from all() and byId(), or separately from stampOf().
 */
#include "cash/core/CashBoxes.h"
#include "common/db/References.h"
#include "common/core/Figures.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Reader.h"
#include "cash/core/Amounts.h"
#include "cash/core/Texts.h"
#include "cash/core/StoredText.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Digits.h"
#include "common/core/Numbers.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::cash {

namespace {
// The cash boxes open at their feature's view level; a box added, changed
// or deleted needs its edit level.
const WriteRight kCashBoxAddRight{"cash.CashBoxes.add", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kCashBoxUpdateRight{"cash.CashBoxes.update", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kCashBoxRemoveRight{"cash.CashBoxes.remove", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};

// Looks the columns up by name, so it needs a full row as SELECT * returns it: QSqlRecord gives an
// invalid value for a name it lacks, which would end up here as 0 or an empty text. The version is
// left for the caller to fill in.
CashBox fromRecord(const QSqlRecord &r)
{
    CashBox c;
    c.id = r.value(QStringLiteral("IDSandogh")).toLongLong();
    c.number = r.value(QStringLiteral("NumSandogh")).toLongLong();
    c.name = r.value(QStringLiteral("NameSandogh")).toString();
    c.dateStart = r.value(QStringLiteral("DateStart")).toString();
    c.inactive = r.value(QStringLiteral("SandoghRaked")).toInt() != 0;
    c.codeTafsili = r.value(QStringLiteral("txtCodeTafsiliS")).toString();
    c.codeMoeen = r.value(QStringLiteral("txtCodeMoeenS")).toString();
    c.codeCol = r.value(QStringLiteral("txtCodeColS")).toString();
    c.codeSh = r.value(QStringLiteral("txtCodeSh")).toString();
    c.codeMarkaz = r.value(QStringLiteral("txtCodeMarkazS")).toString();
    return c;
}

QString startDateBox() { return txt::kLblSandoghDate; }

// Expects an entry that validate() has accepted, because it takes the stored form of the date
// without looking at a refusal. The number is not included: add() and update() parse it and
// prepend it themselves.
db::ColumnValues valuesOf(const CashBoxEntry &e)
{
    return {{QStringLiteral("NameSandogh"), e.name},
            // A real date, in its stored form ("1405/9/5" is 1405/09/05).
            {QStringLiteral("DateStart"), calendar::readDate(e.dateStart, startDateBox(), false).stored},
            {QStringLiteral("SandoghRaked"), e.inactive ? 1 : 0},
            {QStringLiteral("txtCodeColS"), e.codeCol},
            {QStringLiteral("txtCodeMoeenS"), e.codeMoeen},
            {QStringLiteral("txtCodeTafsiliS"), e.codeTafsili},
            {QStringLiteral("txtCodeSh"), e.codeSh},
            {QStringLiteral("txtCodeMarkazS"), e.codeMarkaz}};
}

} // namespace

// Shared by validate(), add() and update(), so the number is checked and converted under the same
// rule.
reader::Field CashBoxes::numberField() { return figures::field(figures::Kind::Long, txt::kLblSandoghNum); }

CashBoxes::CashBoxes(const Session &session) : m_session(session) {}

namespace {
// The columns the screen writes, its number included.
const QStringList kBoxColumns{QStringLiteral("NumSandogh"),      QStringLiteral("NameSandogh"),   QStringLiteral("DateStart"),
                              QStringLiteral("SandoghRaked"),    QStringLiteral("txtCodeColS"),   QStringLiteral("txtCodeMoeenS"),
                              QStringLiteral("txtCodeTafsiliS"), QStringLiteral("txtCodeSh"),     QStringLiteral("txtCodeMarkazS")};
// The stamp covers the columns in kBoxColumns, which are those of valuesOf() plus the number. A
// column added to valuesOf() belongs in that list too, or a change made to it on another
// workstation would go unnoticed. The list must remain defined before this constant.
const QString kStampedBox = db::stampedRowRead(QStringLiteral("Res_tblSandogh"), kBoxColumns, QStringLiteral("IDSandogh"));
} // namespace

QVector<CashBox> CashBoxes::all() const
{
    QVector<CashBox> out;
    for (const QSqlRecord &r : m_session.security().rows(
             QStringLiteral("SELECT * FROM Res_tblSandogh ORDER BY NumSandogh, IDSandogh"))) {
        CashBox box = fromRecord(r);
        // Taken from the record that filled the box, so no change can fall between reading the
        // values and stamping them.
        box.version = db::listedVersion(r, kBoxColumns);
        out << box;
    }
    return out;
}

QVector<CashBox> CashBoxes::active() const
{
    // Leaves out boxes marked inactive and sorts the rest by name. The results carry no version;
    // to edit one of them, a caller needs byId() or stampOf().
    const db::Database &d = m_session.security();
    QVector<CashBox> out;
    for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT * FROM Res_tblSandogh WHERE SandoghRaked = 0 ORDER BY ")
                                      + d.persianOrder(QStringLiteral("NameSandogh"))))
        out << fromRecord(r);
    return out;
}

std::optional<CashBox> CashBoxes::byId(qint64 id) const
{
    const auto r = m_session.security().row(QStringLiteral("SELECT * FROM Res_tblSandogh WHERE IDSandogh = ?"), {id});
    if (!r)
        return std::nullopt;
    CashBox box = fromRecord(*r);
    box.version = db::listedVersion(*r, kBoxColumns);
    return box;
}

std::optional<CashBox> CashBoxes::byName(const QString &name) const
{
    // If several boxes share the name, the lowest IDSandogh wins: with ids 4 and 9 the result is
    // box 4. The version is not set here.
    const auto r = m_session.security().row(
        QStringLiteral("SELECT * FROM Res_tblSandogh WHERE NameSandogh = ? ORDER BY IDSandogh LIMIT 1"), {name});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

bool CashBoxes::numberOnOrders(qint64 number) const
{
    // One matching order is enough for the answer, hence LIMIT 1. The query goes to the main
    // database, outside any transaction that update() or remove() holds on the security database.
    return m_session.main()
        .row(QStringLiteral("SELECT IdSefaresh FROM Res_tblSefaresh WHERE NumSandogh = ? LIMIT 1"), {number})
        .has_value();
}

// Checks number, name and start date in that order and returns the first refusal, or an empty text
// when the entry may be saved. With both number and name empty, the user sees just the message
// about the number.
QString CashBoxes::validate(const CashBoxEntry &e)
{
    if (e.numberText.isEmpty())
        return txt::kMsgSandoghNumEmpty;
    if (const reader::Reading number = reader::amount(e.numberText, numberField()); !number.ok())
        return number.refusal;
    if (e.name.isEmpty())
        return txt::kMsgSandoghNameEmpty;
    if (const calendar::DateReading date = calendar::readDate(e.dateStart, startDateBox(), false); !date.ok())
        return date.refusal;
    return QString();
}

qint64 CashBoxes::add(const CashBoxEntry &e) const
{
    const Grant grant = m_session.access.grant(kCashBoxAddRight);
    const QString message = validate(e);
    if (!message.isEmpty())
        throw UserRefusal(message);
    db::ColumnValues values = valuesOf(e);
    // The same field rule has already accepted this text in validate(), so orRefuse() is expected
    // to deliver the number here.
    values.prepend({QStringLiteral("NumSandogh"), qint64(reader::amount(e.numberText, numberField()).orRefuse())});
    const db::Database &d = m_session.security();
    return db::inTransaction(d, grant, [&] { return d.insert(QStringLiteral("Res_tblSandogh"), storedValues(values), QStringLiteral("IDSandogh")); });
}

db::Loaded CashBoxes::stampOf(qint64 id) const { return db::loadedVersion(m_session.security(), kStampedBox, {id}); }

// Meant to be called inside the caller's transaction, as update() and remove() do. The lock
// precedes the comparison so that the row cannot change between the check and the caller's write.
CashBox CashBoxes::changeable(qint64 id, const db::Loaded &loaded) const
{
    const db::Database &d = m_session.security();
    db::lockTable(d, QStringLiteral("Res_tblSandogh"));
    // A cash box deleted since differs from the one loaded, so it is refused too.
    db::refuseIfChanged(d, loaded, kStampedBox, {id});
    // Read again under the lock, because the callers need the number stored now to look for
    // orders. The test below keeps an empty result from being dereferenced.
    const auto stored = byId(id);
    if (!stored)
        throw UserRefusal(db::texts::kChangedElsewhere);
    return *stored;
}

void CashBoxes::update(qint64 id, const CashBoxEntry &e, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kCashBoxUpdateRight);
    // The entry is checked and its number parsed before the transaction begins, so a refused entry
    // does not take the table lock.
    const QString message = validate(e);
    if (!message.isEmpty())
        throw UserRefusal(message);
    const qint64 number = qint64(reader::amount(e.numberText, numberField()).orRefuse());
    const db::Database &d = m_session.security();
    db::inTransaction(d, grant, [&] {
        // With orders on box 5, saving it as 6 is refused, while a new name under number 5 goes
        // through. An unchanged number skips the query on the orders altogether.
        const CashBox stored = changeable(id, loaded);
        // Orders find their cash box by number: a number in use stays as it is.
        if (number != stored.number && numberOnOrders(stored.number))
            throw UserRefusal(QStringLiteral("براي صندوق انتخاب شده سفارش ثبت شده است و كد آن قابل تغيير نيست"));
        db::ColumnValues values = valuesOf(e);
        values.prepend({QStringLiteral("NumSandogh"), number});
        d.update(QStringLiteral("Res_tblSandogh"), storedValues(values), QStringLiteral("IDSandogh = ?"), {id});
    });
}

void CashBoxes::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kCashBoxRemoveRight);
    const db::Database &d = m_session.security();
    db::inTransaction(d, grant, [&] {
        // Orders hold the box's number, not its id, so the search uses the number from the locked
        // row.
        if (numberOnOrders(changeable(id, loaded).number))
            throw UserRefusal(txt::kMsgSandoghHasOrders);
        // What the main database keeps of the box (expenses, hall receipts),
        // counted under the box's row. No lock spans the two databases: a
        // write there reads the box as its own check.
        const Session &session = m_session;
        // The box is looked up by its id in the security database, and an order that refers to it
        // gives the same message as the check above.
        db::refuseIfNamed(d, QStringLiteral("Res_tblSandogh"), QStringLiteral("IDSandogh = ?"), {id},
                          {{QStringLiteral("Res_tblSefaresh"), txt::kMsgSandoghHasOrders}}, {},
                          [&session](db::Role role) -> std::optional<db::Database> {
                              // The reference check asks for a database by role. It gets the main
                              // one here; for other roles it gets nothing.
                              if (role == db::Role::Main)
                                  return session.main();
                              return std::nullopt;
                          });
        // Reached when none of the checks above has thrown; a refusal leaves the lambda before the
        // DELETE.
        d.exec(QStringLiteral("DELETE FROM Res_tblSandogh WHERE IDSandogh = ?"), {id});
    });
}

} // namespace tarvelo::cash
