/*
 * Keeps the cash-box ledger Res_tblVariz in step with records of other screens. A movement has one
 * amount and a direction; the insert puts the amount into the deposit or the withdrawal column and
 * stores the direction in FlagBardasht, which later amount changes follow. Each amount passes the
 * same upper limit before it is written. The insert insists on an open transaction, while the
 * update and delete functions do not check for one.
 */
#include "cash/core/SandoqInsert.h"
#include "cash/core/Amounts.h"
#include "cash/core/Stamp.h"
#include "cash/core/StoredText.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/session/Session.h"

#include <cmath>

namespace tarvelo::cash {

namespace {
// Whichever screen hands the movement over, the ledger holds no amount
// above the largest receipt (a code read into an expense's box).
void refuseAboveLargest(double amount)
{
    // The limit and the name in the message come from the amount box's own field, so both places
    // refuse alike. The absolute value also stops a large negative amount.
    const reader::Field f = cashAmountField(txt::kLblMablagh);
    if (std::fabs(amount) > f.most)
        throw UserRefusal(reader::texts::above(f.name, f.most));
}
} // namespace

qint64 InsertSandoqRow(const db::Database &mainDb, const Session &session, const SandoqMovement &m)
{
    // Clearing the old marker and inserting the row are two statements; outside a transaction, a
    // failed insert would leave the user's marker cleared.
    if (!mainDb.inTransaction())
        throw AppError(errors::General,
                       QStringLiteral("The cash-box ledger row must be written inside the caller's transaction."));
    if (session.cashBox.trimmed().isEmpty())
        throw AppError(errors::General, QStringLiteral("No cash box is chosen for this session."));
    refuseAboveLargest(m.amount);
    const int year = fiscalYearOf(session);
    const QString stamp = entryStamp(session);
    db::requireRegisteredYear(mainDb, session.security(), year);

    // The marker names the row this user inserted last; older rows lose it.
    mainDb.exec(QStringLiteral("UPDATE Res_tblVariz SET FindRec = 0 WHERE FindRec = ?"), {session.userCode});

    // Just one of the two amount columns is filled. A withdrawal of 500 stores 0 in txtCurVariz,
    // 500 in txtCurBardasht and flag 1; a deposit of 500 stores 500, 0 and flag 0.
    return mainDb.insert(QStringLiteral("Res_tblVariz"),
                         storedValues({{QStringLiteral("txtDateVariz"), m.date},
                          {QStringLiteral("txtDescVariz"), m.description},
                          {QStringLiteral("txtCurVariz"), m.withdrawal ? 0.0 : m.amount},
                          {QStringLiteral("txtCodeTaraf"), qint64(m.partyCode)},
                          {QStringLiteral("txtNameTaraf"), m.partyName},
                          {QStringLiteral("txtCurBardasht"), m.withdrawal ? m.amount : 0.0},
                          {QStringLiteral("FlagBardasht"), m.withdrawal ? 1 : 0},
                          {QStringLiteral("CodeSandgh"), 0},
                          {QStringLiteral("NameSandoq"), session.cashBox},
                          {QStringLiteral("IdInsert"), m.sourceId},
                          {QStringLiteral("AzKodamSystem"), m.sourceText},
                          {QStringLiteral("CodeUser"), session.userCode},
                          {QStringLiteral("NameUser"), session.userName},
                          {QStringLiteral("DateTimeUser"), stamp},
                          {QStringLiteral("DelItem"), 0},
                          {QStringLiteral("SaleMali"), year},
                          {QStringLiteral("NameUserDel"), QString()},
                          {QStringLiteral("DateTimeDel"), QString()},
                          {QStringLiteral("FindRec"), session.userCode}}),
                         QStringLiteral("IdCur"));
}

int UpdateSandoqAmount(const db::Database &mainDb, qint64 idCur, double amount)
{
    if (idCur == 0)
        return 0;
    refuseAboveLargest(amount);
    // The amount is bound twice because each CASE has its own placeholder. The row's stored flag
    // decides: with flag 1 an amount of 700 gives 0 and 700, otherwise 700 and 0.
    return mainDb.execAffected(
        QStringLiteral("UPDATE Res_tblVariz SET "
                       "txtCurVariz = CASE WHEN FlagBardasht = 1 THEN 0 ELSE ? END, "
                       "txtCurBardasht = CASE WHEN FlagBardasht = 1 THEN ? ELSE 0 END "
                       "WHERE IdCur = ?"),
        {amount, amount, idCur});
}

int UpdateSandoqMovement(const db::Database &mainDb, qint64 idCur, const SandoqMovement &m)
{
    if (idCur == 0)
        return 0;
    // Checked here although UpdateSandoqAmount() checks again: a refusal there would come after
    // the date, description and party were already written.
    refuseAboveLargest(m.amount);
    mainDb.update(QStringLiteral("Res_tblVariz"),
                  storedValues({{QStringLiteral("txtDateVariz"), m.date},
                                {QStringLiteral("txtDescVariz"), m.description},
                                {QStringLiteral("txtCodeTaraf"), qint64(m.partyCode)},
                                {QStringLiteral("txtNameTaraf"), m.partyName}}),
                  QStringLiteral("IdCur = ?"), {idCur});
    // The movement's withdrawal flag and source are not applied, so a row keeps its direction and
    // origin. The count returned is that of this second update, 0 when the row is gone.
    return UpdateSandoqAmount(mainDb, idCur, m.amount);
}

int DeleteSandoqRow(const db::Database &mainDb, qint64 idCur)
{
    if (idCur == 0)
        return 0;
    return mainDb.execAffected(QStringLiteral("DELETE FROM Res_tblVariz WHERE IdCur = ?"), {idCur});
}

bool isOwnedSource(const QString &sourceText)
{
    // An exact comparison with the text stored in AzKodamSystem. The cash box's own source,
    // kSourceSandogh, gives false.
    return sourceText == txt::kSourceHazineh || sourceText == txt::kSourceTalar;
}

} // namespace tarvelo::cash
