/*
 * Reads and writes the card terminals kept in Res_tblPoz of the main database. A write first
 * obtains a grant for its own right and then runs in a transaction opened with it. rename() and
 * remove() also need the stamp the caller got from byName() or stampOf(): they lock the table,
 * compare the stamp with the stored row and write after that.
 */
#include "cash/core/CardTerminals.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/StoredText.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::cash {

namespace {
// The terminals are the cash side's register: writing one needs the edit
// level of the cash-box feature, whichever screen or workstation asks.
const WriteRight kTerminalAddRight{"cash.CardTerminals.add", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kTerminalRenameRight{"cash.CardTerminals.rename", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kTerminalRemoveRight{"cash.CardTerminals.remove", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
} // namespace

CardTerminals::CardTerminals(const Session &session) : m_session(session) {}

namespace {
// What the register writes of a terminal.
const QStringList kTerminalColumns{QStringLiteral("NamePoz")};
// Uses the same column list that byName() passes to listedVersion(), so both kinds of stamp cover
// the same data. The list has to stay defined above this line, because the two constants are
// initialised in order of definition.
const QString kStampedTerminal = db::stampedRowRead(QStringLiteral("Res_tblPoz"), kTerminalColumns, QStringLiteral("IDPoz"));
} // namespace

QVector<CardTerminal> CardTerminals::byName() const
{
    // IDPoz as second sort key gives terminals with the same name a fixed order. Each version is
    // made from the record that supplied the name, so it matches what the list shows.
    const db::Database &d = m_session.main();
    QVector<CardTerminal> out;
    for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT IDPoz, NamePoz FROM Res_tblPoz ORDER BY ")
                                      + d.persianOrder(QStringLiteral("NamePoz")) + QStringLiteral(", IDPoz")))
        out << CardTerminal{r.value(0).toLongLong(), r.value(1).toString(), db::listedVersion(r, kTerminalColumns)};
    return out;
}

QStringList CardTerminals::namesInStoredOrder() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT NamePoz FROM Res_tblPoz ORDER BY IDPoz")))
        out << r.value(0).toString();
    return out;
}

qint64 CardTerminals::add(const QString &name) const
{
    const Grant grant = m_session.access.grant(kTerminalAddRight);
    const db::Database &d = m_session.main();
    // The name is the caller's only choice: a new terminal starts with PozRaked 0 and empty
    // account codes. The result is the IDPoz of the new row.
    return db::inTransaction(d, grant, [&] {
        return d.insert(QStringLiteral("Res_tblPoz"),
                        storedValues({{QStringLiteral("NamePoz"), name},
                         {QStringLiteral("PozRaked"), 0},
                         {QStringLiteral("txtCodeTafsiliS"), QString()},
                         {QStringLiteral("txtCodeMoeenS"), QString()},
                         {QStringLiteral("txtCodeColS"), QString()},
                         {QStringLiteral("txtCodeSh"), QString()},
                         {QStringLiteral("txtCodeMarkazS"), QString()}}),
                        QStringLiteral("IDPoz"));
    });
}

std::optional<CardTerminal> CardTerminals::byId(qint64 id) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT IDPoz, NamePoz FROM Res_tblPoz WHERE IDPoz = ?"), {id});
    if (!r)
        return std::nullopt;
    // The version stays unset here, so a caller that wants to rename or remove this terminal takes
    // its stamp from stampOf().
    return CardTerminal{r->value(0).toLongLong(), r->value(1).toString()};
}

db::Loaded CardTerminals::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedTerminal, {id}); }

void CardTerminals::rename(qint64 id, const QString &name, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kTerminalRenameRight);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        // The lock comes before the comparison; the other way round, another workstation could
        // change the row between the check and the UPDATE.
        db::lockTable(d, QStringLiteral("Res_tblPoz"));
        db::refuseIfChanged(d, loaded, kStampedTerminal, {id});
        // Zero affected rows means that no terminal has this id; the exception keeps that from
        // passing as a successful rename.
        if (d.execAffected(QStringLiteral("UPDATE Res_tblPoz SET NamePoz = ? WHERE IDPoz = ?"), storedParams({name, id})) == 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("The card terminal no longer exists."));
    });
}

void CardTerminals::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kTerminalRemoveRight);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        // Same order as in rename(): lock, compare, write, so that the row compared is the row
        // deleted.
        db::lockTable(d, QStringLiteral("Res_tblPoz"));
        db::refuseIfChanged(d, loaded, kStampedTerminal, {id});
        d.exec(QStringLiteral("DELETE FROM Res_tblPoz WHERE IDPoz = ?"), {id});
    });
}

} // namespace tarvelo::cash
