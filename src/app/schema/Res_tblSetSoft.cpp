#include "app/schema/SettingsTables.h"
#include "app/settings/SettingsTexts.h"

namespace tarvelo::schema {

// The restaurant's software switches: one row, read by every workstation at
// start. Yes/no columns hold 0, or -1 ticked (any value but 0 reads
// ticked); opt01..opt03 are the same kind of flag.
void declare_Res_tblSetSoft(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblSetSoft");
    t.identity(QStringLiteral("IdSetSoft"));
    t.yesNo(QStringLiteral("chkAccTaraf"));
    for (const char *c : {"chk01", "chk02", "chk03", "chk04", "chk05"})
        t.yesNo(QString::fromLatin1(c));
    for (const char *c : {"opt01", "opt02", "opt03"})
        t.yesNo(QString::fromLatin1(c));
    t.number(QStringLiteral("txt01"), 0.0);
    t.text(QStringLiteral("txt05"), 255);
    for (int i = 9; i <= 30; ++i)
        t.yesNo(QStringLiteral("chk%1").arg(i, 2, 10, QLatin1Char('0')));
    t.yesNo(QStringLiteral("ChkPass"));
    t.yesNo(QStringLiteral("chkViewSum"));
    t.number(QStringLiteral("cmbZamanCaller"), 1.0);
    r.addTable(t);

    r.addSeed({db::Role::Main, QStringLiteral("app"), [](const db::Database &d) { ensureSetSoftRow(d); }});
}

bool ensureSetSoftRow(const db::Database &main)
{
    if (main.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSetSoft")).toLongLong() > 0)
        return false;
    // Every switch off (the column defaults), txt01 0, the poll cycle 1 second
    // and the standard main window.
    main.insert(QStringLiteral("Res_tblSetSoft"),
                {{QStringLiteral("txt01"), 0.0},
                 {QStringLiteral("cmbZamanCaller"), 1.0},
                 {QStringLiteral("txt05"), app::settings::texts::kFormStandard}});
    return true;
}

} // namespace tarvelo::schema
