#pragma once
#include "common/testing/TestDatabase.h"
#include "orders/core/tests/OrderFixture.h"
#include "orders/core/OrderTexts.h"

#include <algorithm>

namespace tarvelo::orders::formtest {

// The order form's common ground: user 5 signed in at cash box 2 in year
// 1403, invoices numbered daily from 100, and the menu category "غذا".
class OrderFormFixture : public fixture::DatabaseTest {
protected:
    void openAsOrderTaker(const QString &userName, bool withCallerId = false)
    {
        if (withCallerId)
            open({db::Role::Main, db::Role::Security, db::Role::Log, db::Role::Scratch, db::Role::CallerId});
        else
            open({db::Role::Main, db::Role::Security, db::Role::Log, db::Role::Scratch});
        session.userCode = 5;
        session.userName = userName;
        session.cashBox = text("صندوق اصلي");
        session.fiscalYear = text("1403");
        session.workingDate = text("1403/01/01");
        // The order taker is a user of the program.
        if (!database(db::Role::Security).row(text("SELECT 1 FROM UserMaster WHERE MasterID = 5")))
            database(db::Role::Security).insert(text("UserMaster"), {{text("MasterID"), 5}, {text("UserNameSecu"), userName},
                                                                    {text("UserNameMaster"), userName}, {text("UserNameKey"), userName}});
        database(db::Role::Security).exec(text("DELETE FROM Res_tblSandogh"));
        database(db::Role::Security).insert(text("Res_tblSandogh"), {{text("NumSandogh"), 2}, {text("NameSandogh"), session.cashBox}});
        mainDb().insert(text("Res_tblSefareshSet"),
                        {{text("R_Code"), 5}, {text("SetDorehNum"), texts::kPeriodDaily}, {text("SetStartNum"), 100}});
        mainDb().insert(text("Res_tblTypeMenu"), {{text("TypeMenu"), text("غذا")}, {text("OlaviyatDaste"), 1}});
    }

    // A dish of the category above, served in the hall; `extra` adds or
    // overrides columns (other price levels, priority).
    void addDish(int code, const QString &name, double price, const db::ColumnValues &extra = {})
    {
        db::ColumnValues values{{text("CodeGhaza"), code},
                                {text("NameGhaza"), name},
                                {text("DasteGhaza"), text("غذا")},
                                {text("MablaghGhaza"), price},
                                {text("ResTalar"), 1}};
        for (const auto &column : extra) {
            auto same = std::find_if(values.begin(), values.end(), [&](const auto &v) { return v.first == column.first; });
            if (same != values.end())
                same->second = column.second;
            else
                values.push_back(column);
        }
        mainDb().insert(text("Res_tblGhaza"), values);
    }

    // A second workstation: its own connections, the same user and day.
    void otherWorkstation(Session &o)
    {
        orders::testing::otherWorkstation(session, o, [this](db::Role r) { return openAnother(r); });
    }

    static QString text(const char *t) { return QString::fromUtf8(t); }
};

} // namespace tarvelo::orders::formtest
