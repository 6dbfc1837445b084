#include "app/definitions/GoodsCatalogue.h"

#include "common/core/Reader.h"
#include "common/db/TextMatch.h"

namespace tarvelo::app::definitions {

namespace {
const QString kGoodsColumns =
    QStringLiteral("SELECT idKala, txtCodeKala, txtNameKala, cmbVahedAsli, cmbTypeKala, txtTajdidSefaresh, chkKalaRaked FROM Res_tblKala");
} // namespace

QVector<QSqlRecord> GoodsCatalogue::active(bool byCode) const
{
    return m_db.rows(kGoodsColumns + QStringLiteral(" WHERE chkKalaRaked = 0 ORDER BY ")
                     + (byCode ? QStringLiteral("txtCodeKala") : m_db.persianOrder(QStringLiteral("txtNameKala"))));
}

QVector<QSqlRecord> GoodsCatalogue::filtered(const QString &typed, bool byCode) const
{
    const QString order = byCode ? QStringLiteral("txtCodeKala") : m_db.persianOrder(QStringLiteral("txtNameKala"));
    if (typed.isEmpty())
        return m_db.rows(kGoodsColumns + QStringLiteral(" ORDER BY ") + order);
    if (byCode) {
        // A lookup as the user types: a code that does not read matches nothing.
        const reader::CodeReading code = reader::code(typed, QString());
        if (!code.ok() || code.empty)
            return {};
        return m_db.rows(kGoodsColumns + QStringLiteral(" WHERE txtCodeKala = ? ORDER BY ") + order, {code.value});
    }
    // The typed text is matched literally, ي/ی and ك/ک alike, as every search.
    return m_db.rows(kGoodsColumns + QStringLiteral(" WHERE ") + db::containsCondition(QStringLiteral("txtNameKala")) + QStringLiteral(" ORDER BY ") + order,
                     {db::containsPattern(typed)});
}

} // namespace tarvelo::app::definitions
