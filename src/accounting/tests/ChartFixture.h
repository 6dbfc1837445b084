#pragma once
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"

#include <QSqlRecord>

namespace tarvelo::accounting::fixtures {

// The main and security databases, with the voucher-line columns the chart
// reads (the voucher tables belong to the voucher entry).
class ChartFixture : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        if (!mainDb().tableExists(QStringLiteral("AccSubMaster")))
            mainDb().exec(QStringLiteral(
                "CREATE TABLE AccSubMaster (CodeColSanad VARCHAR(3), CodeMoeenSanad VARCHAR(4), CodeTafsiliSanad VARCHAR(6), "
                "CodeMarkazSanad VARCHAR(6), CodeJozeSanad VARCHAR(6), Etf VARCHAR(255), R_NumberSanad INTEGER, "
                "R_NumberGhatee INTEGER)"));
    }

    void voucherLine(const QString &col, const QString &moeen, const QString &tafsili, int number, const QVariant &finalNumber,
                     const QString &markaz = {}, const QString &jozeSanad = {}, const QString &etf = {})
    {
        mainDb().insert(QStringLiteral("AccSubMaster"),
                        {{QStringLiteral("CodeColSanad"), col}, {QStringLiteral("CodeMoeenSanad"), moeen},
                         {QStringLiteral("CodeTafsiliSanad"), tafsili}, {QStringLiteral("CodeMarkazSanad"), markaz},
                         {QStringLiteral("CodeJozeSanad"), jozeSanad}, {QStringLiteral("Etf"), etf},
                         {QStringLiteral("R_NumberSanad"), number}, {QStringLiteral("R_NumberGhatee"), finalNumber}});
    }

    int count(const QString &sql, const QVariantList &params = {}) const { return mainDb().scalar(sql, params).toInt(); }

    // Every row of every table of the main and security databases, as
    // text in no order of the engine's: what a refused write must leave.
    QStringList everyRow() const
    {
        QStringList out;
        for (db::Role role : {db::Role::Main, db::Role::Security})
            for (const db::Table &table : db::SchemaRegistry::instance().tables(role)) {
                if (!database(role).tableExists(table.name))
                    continue;
                QSqlQuery q = database(role).exec(QStringLiteral("SELECT * FROM %1").arg(table.name));
                while (q.next()) {
                    QStringList cells{table.name};
                    for (int i = 0; i < q.record().count(); ++i)
                        cells << q.value(i).toString();
                    out << cells.join(QLatin1Char('|'));
                }
            }
        out.sort();
        return out;
    }
};

} // namespace tarvelo::accounting::fixtures
