#pragma once
#include "common/testing/TestDatabase.h"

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
};

} // namespace tarvelo::accounting::fixtures
