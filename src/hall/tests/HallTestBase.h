#pragma once
#include "common/db/Database.h"
#include "hall/core/Contracts.h"
#include "hall/core/TimeSlots.h"
#include "common/testing/NamedRows.h"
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
        // The halls, the party and the package the contracts and packages
        // name, as their lists hold them.
        fixture::ensureRows(mainDb(), QStringLiteral("Tal_TalarName"), QStringLiteral("MahalSefaresh"),
                            {QStringLiteral("تالار يك"), QStringLiteral("تالار دو")});
        fixture::ensureRows(mainDb(), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak"), {12});
        fixture::ensureRows(mainDb(), QStringLiteral("Tal_Menu"), QStringLiteral("NameMenu"), {QStringLiteral("منوي طلايي")});
    }
    void orderSettings(double vat, bool charge)
    {
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSet WHERE R_Code = ?"), {session.userCode});
        mainDb().insert(QStringLiteral("Res_tblSefareshSet"),
                        {{QStringLiteral("R_Code"), session.userCode}, {QStringLiteral("txtDarsadMaliyat"), vat}, {QStringLiteral("chkMaliyat"), charge ? 1 : 0}});
    }
    // The year's hall account slots as an accountant sets them for posting.
    void hallAccountCodes()
    {
        HallAccountCodes codes;
        codes.codes[6] = QStringLiteral("2050001");
        codes.codes[8] = QStringLiteral("4010001");
        codes.codes[9] = QStringLiteral("1010001");
        codes.codes[10] = QStringLiteral("1030001");
        codes.codes[11] = QStringLiteral("1040001");
        HallAccountCodeStore(session).insert(codes);
        for (const QString &code : codes.codes)
            fixture::ensureAccountCode(mainDb(), 1403, code);
    }
    // The contract's version as a screen that shows it now holds it.
    db::Loaded contractAsShown(qint64 id) const { return ContractService(session).load(id)->loaded; }
    int count(const QString &table) const { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
};

} // namespace tarvelo::hall::tests
