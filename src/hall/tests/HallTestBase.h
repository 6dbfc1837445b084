#pragma once
#include "common/db/Database.h"
#include "common/testing/TestDatabase.h"
#include "schema/AllSchemas.h"

namespace tarvelo::hall::tests {

// A logged-in manager of fiscal year 1403 with order settings (VAT 9 %).
class HallTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        schema::registerAll();
        open({db::Role::Main, db::Role::Security});
        session.userCode = 7;
        session.userName = QStringLiteral("مدير");
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/02/10");
        session.cashBox = QStringLiteral("صندوق");
        session.access = AccessLevels::all(5);
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
        mainDb().exec(QStringLiteral("INSERT INTO Res_tblSetSoft (chk23, chk26) VALUES (0, 0)"));
        orderSettings(9, true);
    }
    void orderSettings(double vat, bool charge)
    {
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSet WHERE R_Code = ?"), {session.userCode});
        mainDb().insert(QStringLiteral("Res_tblSefareshSet"),
                        {{QStringLiteral("R_Code"), session.userCode}, {QStringLiteral("txtDarsadMaliyat"), vat}, {QStringLiteral("chkMaliyat"), charge ? 1 : 0}});
    }
    int count(const QString &table) const { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
};

} // namespace tarvelo::hall::tests
