// The caller ID's settings and the workstation's scratch tables, walked: the
// order screens' caller-ID panel typed, and the console's own panel; the
// scratch rows copy what their reports read.
#include "callerid/core/CallerIdSettings.h"
#include "customers/callerpanel/CallerPanelRules.h"
#include "customers/callerpanel/CallerPanelTexts.h"
#include "main/tests/whole/WholeWalk.h"

namespace tarvelo::tests::whole::callerid_scratch_numbers {

using namespace tarvelo::customers;

// The panel's settings tab with its boxes as typed.
void panel(Desk &d, const QString &telLong, const QString &localDigits, const QString &port)
{
    const PanelSettingsInput typed{true, false, false, false, telLong, callerpanel_texts::kMakerSegal, QStringLiteral("98"), QStringLiteral("21"),
                                   localDigits, port};
    const auto shown = callerid::CallerIdSettings::load(d.session().main());
    savePanelSettings(d.session().main(), d.session().access, shown.value_or(callerid::CallerIdSettings{}), typed);
}

// The console's own settings panel, its number boxes as typed with `column`'s
// holding `v`, saved in the console's database.
void consoleTyped(Desk &d, const char *column, qint64 v)
{
    const db::Database &db = d.session().database(db::Role::CallerId);
    callerid::CallerIdSettings s = callerid::CallerIdSettings::load(db).value_or(callerid::CallerIdSettings{});
    s.maker = callerpanel_texts::kMakerSegal;
    callerid::TypedNumbers typed{QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1200")};
    const QString number = QString::number(v);
    const QString c = QString::fromLatin1(column);
    (c == QLatin1String("txtTelLong") ? typed.telLong
     : c == QLatin1String("Text3")    ? typed.localDigits
     : c == QLatin1String("Text4")    ? typed.port1
     : c == QLatin1String("Text5")    ? typed.port2
                                      : typed.bps) = number;
    s.save(db, typed);
}

Driver consoleDriver(const char *place, const char *column)
{
    return {callerId(place), nullptr, OpenWrite::CallerIdConsole, {}, [column](Desk &d, qint64 v) { consoleTyped(d, column, v); }};
}

const Drivers consoleDrivers{
    consoleDriver("Res_CallerID.txtTelLong", "txtTelLong"), consoleDriver("Res_CallerID.Text3", "Text3"), consoleDriver("Res_CallerID.Text4", "Text4"),
    consoleDriver("Res_CallerID.Text5", "Text5"),           consoleDriver("Res_CallerID.BPS", "BPS"),
};

const Drivers callerIdDrivers{
    {main("Res_CallerID.txtTelLong"), "customers.CallerPanel.saveSettings", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { panel(d, QString::number(v), QStringLiteral("8"), QStringLiteral("2")); }, {}, 99},
    {main("Res_CallerID.Text3"), "customers.CallerPanel.saveSettings", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { panel(d, QStringLiteral("8"), QString::number(v), QStringLiteral("2")); }},
    {main("Res_CallerID.Text4"), "customers.CallerPanel.saveSettings", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { panel(d, QStringLiteral("8"), QStringLiteral("8"), QString::number(v)); }},
};

const Others callerIdScratchOthers{
    {
        // The scratch tables hold what a report or a form of this workstation reads.
        {scratch("SetSefareshEsay.CodeUser"), security("UserMaster.MasterID")},
        {scratch("AccMaster.NumberSanad"), main("AccMaster.NumberSanad")},
        {scratch("AccMaster.CodeUser"), security("UserMaster.MasterID")},
        {scratch("AccMaster.CodeUserModify"), security("UserMaster.MasterID")},
        {scratch("AccMaster.CodeUserEnd"), security("UserMaster.MasterID")},
        {scratch("AccSubMaster.R_NumberSanad"), main("AccMaster.NumberSanad")},
        {scratch("AccSubMaster.R_NumberGhatee"), main("AccGhateeMaster.NumberSanadGhatee")},
        {scratch("SodoZiyan.txtCodeGroup"), main("Res_tblMoshtari.NumberEshterak")},
        {scratch("SodoZiyan.txtNumRadif"), main("tblSodoZiyan.txtNumRadif")},
        {scratch("Res_tblSefareshSub.R_Sefaresh"), main("Res_tblSefaresh.IdSefaresh")},
        {scratch("Res_tblSefareshSub.R_CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {scratch("Res_tblGhaza.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {scratch("Res_tblGhazaKarmandi.OlaviyatGhaza"), main("Res_tblGhaza.OlaviyatGhaza")},
        {scratch("Res_tblGhazaKarmandi.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {scratch("Res_tblGhazaKarmandiEnd.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {scratch("Res_RepKarmandi.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {scratch("Res_RepKarmandi.ResTalar"), main("Res_tblGhaza.ResTalar")},
    },
    {
        {main("Res_CallerID.BPS"), "a port's speed, one of its list's baud rates"},
        {main("Res_CallerID.Text5"), "the second box's port, one of its list's ports"},
        {scratch("DelSanadItem.RadifNumberSanad"), "no write of the program stores it"},
        {scratch("AccMaster.TypeSanad"), "a voucher's type: one of the nine items of its list, 0 to 8"},
        {scratch("AccSubMaster.IdSanadBase"), "no write of the program stores it"},
        {scratch("AccSubMaster.NumberRadif"), "a line's place among its voucher's lines"},
        {scratch("SodoZiyan.cmbTasir"), "a line's effect: added or deducted"},
        {scratch("Res_tblSefareshSub.RadifSefaresh"), "a line's place among its order's lines"},
        {scratch("Res_tblSefareshSub.MablaghVahesd"), "a line's price in whole rials, as its order holds it"},
        {scratch("Res_tblSefareshSub.MablaghCol"), "a line's amount in whole rials, as its order holds it"},
        {scratch("Res_tblGhazaKarmandiEnd.ValNoeCur"), "which of a dish's four prices a line takes"},
    }};

} // namespace tarvelo::tests::whole::callerid_scratch_numbers
