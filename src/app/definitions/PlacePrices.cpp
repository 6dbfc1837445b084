#include "app/definitions/PlacePrices.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "app/security/Features.h"

namespace tarvelo::app::definitions {

PlacePrices::PlacePrices(const Session &session, int feature) : m_session(session), m_feature(feature), m_db(session.main()) {}

void PlacePrices::requireWrite() const
{
    if (m_feature > 0)
        m_session.access.require(m_feature, security::level::Edit, text::kNoAccess);
}

QStringList PlacePrices::categories()
{
    return {text::kGuestWalkIn, text::kGuestResident, text::kGuestSpecial, text::kGuestStaff};
}

QVector<QSqlRecord> PlacePrices::lines(qint64 placeCode) const
{
    return m_db.rows(QStringLiteral("SELECT IdCurMahal, R_CodeMahal, DescCur, CurMahal FROM Res_tblMahalCur WHERE R_CodeMahal = ? ORDER BY ")
                         + m_db.persianOrder(QStringLiteral("DescCur")) + QStringLiteral(", IdCurMahal"),
                     {placeCode});
}

namespace {
const QString kLine = QStringLiteral("SELECT IdCurMahal, R_CodeMahal, DescCur, CurMahal FROM Res_tblMahalCur WHERE IdCurMahal = ?");
} // namespace

std::optional<QSqlRecord> PlacePrices::line(qint64 id) const { return m_db.row(kLine, {id}); }

QByteArray PlacePrices::stampOf(qint64 id) const { return db::rowStamp(m_db, kLine, {id}); }

qint64 PlacePrices::save(qint64 id, qint64 placeCode, const QString &category, const QString &price, const QByteArray &loaded) const
{
    requireWrite();
    if (category.isEmpty())
        throw UserRefusal(text::kNeedPriceDesc);
    if (price.trimmed().isEmpty())
        throw UserRefusal(text::kNeedPrice);
    // Read as the box reads it, named by its label ("0.5" is no whole rial).
    const double amount = reader::amount(price, reader::Field{text::kLabelAmount}).orRefuse();
    if (id == 0)
        return m_db.insert(QStringLiteral("Res_tblMahalCur"),
                           {{QStringLiteral("R_CodeMahal"), placeCode}, {QStringLiteral("DescCur"), category}, {QStringLiteral("CurMahal"), amount}},
                           QStringLiteral("IdCurMahal"));
    db::inTransaction(m_db, [&] {
        db::lockTable(m_db, QStringLiteral("Res_tblMahalCur"));
        if (line(id))
            db::refuseIfChanged(m_db, loaded, kLine, {id});
        m_db.exec(QStringLiteral("UPDATE Res_tblMahalCur SET R_CodeMahal = ?, DescCur = ?, CurMahal = ? WHERE IdCurMahal = ?"),
                  {placeCode, category, amount, id});
    });
    return id;
}

void PlacePrices::remove(qint64 id, const QByteArray &loaded) const
{
    requireWrite();
    db::inTransaction(m_db, [&] {
        db::lockTable(m_db, QStringLiteral("Res_tblMahalCur"));
        if (line(id))
            db::refuseIfChanged(m_db, loaded, kLine, {id});
        m_db.exec(QStringLiteral("DELETE FROM Res_tblMahalCur WHERE IdCurMahal = ?"), {id});
    });
}

} // namespace tarvelo::app::definitions
