/*
 * Keeps one column list, built on first use, behind both the stamped read by IDBedBes and the
 * version of a listed row, so the two cover the same columns; a column added or moved in the list
 * changes both together.
 */
#include "customers/core/reader/DebitCreditVersion.h"

namespace tarvelo::customers {

const QStringList &entryVersionColumns()
{
    static const QStringList columns{QStringLiteral("txtR_CodeMoshtari"), QStringLiteral("txtR_NameMoshtari"), QStringLiteral("txtDateFactor"),
                                     QStringLiteral("txtNumFactor"),      QStringLiteral("txtCurFactor"),      QStringLiteral("OptNoe"),
                                     QStringLiteral("chkPardakhtShod")};
    return columns;
}

const QString &entryVersionRead()
{
    static const QString read = db::stampedRowRead(QStringLiteral("Res_tblBedBes"), entryVersionColumns(), QStringLiteral("IDBedBes"));
    return read;
}

db::Loaded entryVersion(const QSqlRecord &row) { return db::listedVersion(row, entryVersionColumns()); }

} // namespace tarvelo::customers
