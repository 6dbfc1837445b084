/*
 * Reads and writes the price lines of Res_tblMahalCur, each tying a place code to a category text
 * and an amount. A save first obtains the write grant, then reads the typed values, and only then
 * opens a transaction. Changing or deleting a stored line locks the table and compares the line
 * with the version the caller loaded before writing. The lists, the single reads and the version
 * checks select the same columns, which is what makes their versions comparable.
 */
#include "app/definitions/PlacePrices.h"
#include "common/core/Figures.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"
#include "common/db/References.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "app/security/Features.h"

namespace tarvelo::app::definitions {

namespace {
// A place's prices belong to the order places' list (feature 6): its edit level.
const WriteRight kPlacePriceWrite{"app.PlacePrices.write", 6, security::level::Edit, text::kNoAccess};
} // namespace

PlacePrices::PlacePrices(const Session &session, int feature) : m_session(session), m_feature(feature), m_db(session.main()) {}

Grant PlacePrices::grant() const
{
    // Only the feature the write right is declared for is accepted. Any other number raises an
    // AppError, a mistake of the calling code, and not a UserRefusal.
    if (m_feature != kPlacePriceWrite.feature())
        throw AppError(errors::General, QStringLiteral("No price lines for the list of feature %1").arg(m_feature));
    return m_session.access.grant(kPlacePriceWrite);
}

QStringList PlacePrices::categories()
{
    return {text::kGuestWalkIn, text::kGuestResident, text::kGuestSpecial, text::kGuestStaff};
}

QVector<QSqlRecord> PlacePrices::lines(qint64 placeCode) const
{
    // The id breaks ties, so lines with the same category text keep a steady order from one read
    // to the next.
    return m_db.rows(QStringLiteral("SELECT IdCurMahal, R_CodeMahal, DescCur, CurMahal FROM Res_tblMahalCur WHERE R_CodeMahal = ? ORDER BY ")
                         + m_db.persianOrder(QStringLiteral("DescCur")) + QStringLiteral(", IdCurMahal"),
                     {placeCode});
}

namespace {
// The columns and their order must match the SELECT in lines(): listedVersion() takes a version
// from a listed row, and the writes compare it with what this statement reads. Change both
// together.
const QString kLine = QStringLiteral("SELECT IdCurMahal, R_CodeMahal, DescCur, CurMahal FROM Res_tblMahalCur WHERE IdCurMahal = ?");
} // namespace

std::optional<QSqlRecord> PlacePrices::line(qint64 id) const { return m_db.row(kLine, {id}); }

db::Loaded PlacePrices::stampOf(qint64 id) const { return db::loadedVersion(m_db, kLine, {id}); }

db::Loaded PlacePrices::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed); }

// The category is checked before the price, so with both missing the user hears of the category
// first. A price of blanks counts as missing and never reaches the reader.
double PlacePrices::readLine(const QString &category, const QString &price) const
{
    if (category.isEmpty())
        throw UserRefusal(text::kNeedPriceDesc);
    if (price.trimmed().isEmpty())
        throw UserRefusal(text::kNeedPrice);
    // Read as the box reads it, named by its label ("0.5" is no whole rial).
    return reader::amount(price, priceField()).orRefuse();
}

reader::Field PlacePrices::priceField() { return figures::field(figures::Kind::Price, text::kLabelAmount); }

namespace {
// The place a line is priced for, held after the lines' own lock (the
// place's delete moves its lines before it holds the place); gone since the
// screen showed it, the line is refused.
void refuseIfPlaceGone(const db::Database &db, qint64 placeCode)
{
    db::refuseIfGone(db, QStringLiteral("Res_tblMahalCur"), QStringLiteral("R_CodeMahal"), placeCode, text::kLabelPlace);
}
} // namespace

// The right and the typed values are settled before the transaction opens, so a refusal there
// writes nothing. A new line has no earlier version to compare.
qint64 PlacePrices::insert(qint64 placeCode, const QString &category, const QString &price) const
{
    const Grant leave = grant();
    const double amount = readLine(category, price);
    return db::inTransaction(m_db, leave, [&] {
        refuseIfPlaceGone(m_db, placeCode);
        return m_db.insert(QStringLiteral("Res_tblMahalCur"),
                           {{QStringLiteral("R_CodeMahal"), placeCode}, {QStringLiteral("DescCur"), category}, {QStringLiteral("CurMahal"), amount}},
                           QStringLiteral("IdCurMahal"));
    });
}

void PlacePrices::update(qint64 id, qint64 placeCode, const QString &category, const QString &price, const db::Loaded &loaded) const
{
    const Grant leave = grant();
    const double amount = readLine(category, price);
    db::inTransaction(m_db, leave, [&] {
        db::lockTable(m_db, QStringLiteral("Res_tblMahalCur"));
        // The comparison comes after the lock; made before it, another workstation could change
        // the line between the check and the UPDATE.
        db::refuseIfChanged(m_db, loaded, kLine, {id});
        refuseIfPlaceGone(m_db, placeCode);
        // The place code is written as well, so a line can move to another place; the check just
        // above is therefore made on the new place, not the stored one.
        m_db.exec(QStringLiteral("UPDATE Res_tblMahalCur SET R_CodeMahal = ?, DescCur = ?, CurMahal = ? WHERE IdCurMahal = ?"),
                  {placeCode, category, amount, id});
    });
}

// The place is not checked here, so a line whose place no longer exists can still be deleted.
void PlacePrices::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant leave = grant();
    db::inTransaction(m_db, leave, [&] {
        db::lockTable(m_db, QStringLiteral("Res_tblMahalCur"));
        db::refuseIfChanged(m_db, loaded, kLine, {id});
        m_db.exec(QStringLiteral("DELETE FROM Res_tblMahalCur WHERE IdCurMahal = ?"), {id});
    });
}

} // namespace tarvelo::app::definitions
