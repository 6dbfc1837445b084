#pragma once
// The data every screen of the program needs to open: an order taker with
// order settings, the cash box and one item on the menu; and every area's
// screens registered as the program registers them.
#include "app/shell/Commands.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/ScreenRegistry.h"
#include "main/res/ProgramScreens.h"

#include <QPair>
#include <QVector>

namespace tarvelo::tests {

class ProgramScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Path, db::Role::CallerId, db::Role::Log, db::Role::Sms,
              db::Role::Scratch});
        session.cashBox = QStringLiteral("صندوق اصلي");
        // An order taker with order settings, so that the order screens open.
        session.userCode = 5;
        mainDb().insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), 5}});
        // The cash box and one item on the menu: the classic order form opens only with both.
        mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), 1},
                                                         {QStringLiteral("NameGhaza"), QStringLiteral("چلوکباب")},
                                                         {QStringLiteral("DasteGhaza"), QStringLiteral("غذا")},
                                                         {QStringLiteral("MablaghGhaza"), 850000},
                                                         {QStringLiteral("ResTalar"), 1}});
        database(db::Role::Security)
            .insert(QStringLiteral("Res_tblSandogh"), {{QStringLiteral("NumSandogh"), 1}, {QStringLiteral("NameSandogh"), session.cashBox}});
        registerProgramScreens(session);
    }
};

// Every (form, mode) the command table opens, and each registered form
// without a mode; the embedded food page and the lock screen left out.
inline QVector<QPair<QString, QVariant>> everyOpening()
{
    QVector<QPair<QString, QVariant>> out;
    auto add = [&out](const QString &form, const QVariant &mode) {
        if (form == QLatin1String("frmInterData.FoodTab") || form == QLatin1String("FrmSecuPas"))
            return;
        for (const auto &o : out)
            if (o.first == form && o.second == mode)
                return;
        out.append({form, mode});
    };
    for (const QString &form : ui::ScreenRegistry::instance().names())
        add(form, QVariant());
    for (const app::shell::Command &c : app::shell::commandTable())
        if (!c.form.isEmpty() && ui::ScreenRegistry::instance().has(c.form))
            add(c.form, app::shell::modeArgument(c.modeMap()));
    return out;
}

} // namespace tarvelo::tests
