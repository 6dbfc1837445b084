#pragma once
// Shared pieces of the shell's tests: tables other areas own, created here
// only when no area has declared them yet, and a registry of fake screens.
#include "app/shell/Commands.h"
#include "common/db/Database.h"
#include "common/ui/ScreenRegistry.h"

#include <QRadioButton>
#include <QWidget>

namespace tarvelo::app::shell::shelltest {

inline void ensureTable(const db::Database &db, const QString &name, const QString &columns)
{
    if (!db.tableExists(name))
        db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns));
}

inline void ensureOrderSettings(const db::Database &main)
{
    ensureTable(main, QStringLiteral("Res_tblSefareshSet"), QStringLiteral("R_Code INTEGER, SetNoeSefaresh VARCHAR(255)"));
}

inline void setOrderKind(const db::Database &main, int user, const QVariant &kind)
{
    ensureOrderSettings(main);
    main.exec(QStringLiteral("DELETE FROM Res_tblSefareshSet WHERE R_Code = ?"), {user});
    main.insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), user}, {QStringLiteral("SetNoeSefaresh"), kind}});
}

// A fake screen for `form`: a window with the option buttons some commands touch.
inline QWidget *fakeScreen(const QString &form)
{
    auto *w = new QWidget;
    w->setObjectName(form);
    for (const char *name : {"optView", "optMoeen", "optTafsili"}) {
        auto *b = new QRadioButton(w);
        b->setObjectName(QLatin1String(name));
    }
    return w;
}

// Registers a fake screen for every form of the command table and every order screen.
inline void registerFakeScreens(ui::ScreenRegistry &registry, const QStringList &extra = {})
{
    QStringList forms = extra;
    for (const Command &c : commandTable())
        if (!c.form.isEmpty())
            forms << c.form;
    forms << QStringLiteral("frmSefaresh") << QStringLiteral("FrmSefareshEsayBig") << QStringLiteral("FrmSefareshEsay")
          << QStringLiteral("FrmSefareshEsayBigBiron") << QStringLiteral("FrmMasterNew");
    for (const QString &f : forms)
        registry.add(f, [f](QWidget *, const QVariant &, Session &) { return fakeScreen(f); });
}

} // namespace tarvelo::app::shell::shelltest
