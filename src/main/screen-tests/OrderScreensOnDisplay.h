#pragma once
// What the order screens open on in the screen tests: every database the
// program opens, user 5 at the cash box, and his order settings row.
#include "main/screen-tests/OpenedScreens.h"
#include "orders/tests/OrderFormFixture.h"

namespace tarvelo::tests {

class OrderScreensOnDisplay : public orders::formtest::OrderFormFixture {
protected:
    void openForTheOrderScreens()
    {
        open({db::Role::Main, db::Role::Security, db::Role::Path, db::Role::CallerId, db::Role::Log, db::Role::Sms,
              db::Role::Scratch});
        session.cashBox = text("صندوق اصلي");
        session.userCode = 5;
        mainDb().insert(text("Res_tblSefareshSet"), {{text("R_Code"), 5}});
        database(db::Role::Security).insert(text("Res_tblSandogh"), {{text("NumSandogh"), 1}, {text("NameSandogh"), session.cashBox}});
    }
    std::unique_ptr<QWidget> openShown(const char *form, const QVariant &kind) { return openAsTheProgramDoes(session, form, kind); }
};

} // namespace tarvelo::tests
