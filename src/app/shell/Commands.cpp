/*
 * Holds the data behind the menus as constant tables, together with the lookups that read them.
 * Each command row names the surface and place where it appears, the right it needs, the mode
 * values it sets and the screen or special action it leads to; the place and group tables give the
 * captions and the order of the containers. CommandRunner finds a row by surface and id and uses
 * modeMap() to hand its values to the screen. The tables are built once on first use and never
 * change, so the lookups can return plain pointers into them.
 */
#include "app/shell/Commands.h"
#include "common/session/AccessLevels.h"

namespace tarvelo::app::shell {

using namespace Qt::StringLiterals;

namespace {
// Starts a table row with the two values that all rows share. The chained calls in the table then
// fill in the rest, so what a row leaves out keeps the default given by Command: a row without
// needs() is not meant to be checked, and one without opens() names no screen. The short name
// keeps each row on a single line. The id is compared exactly by findCommand(), so its letter case
// matters: "kala" in the menu and "Kala" in the list bar are two different ids.
Command C(const QString &id, const QString &caption)
{
    Command c;
    c.id = id;
    c.caption = caption;
    // Returned by value, so the calls chained on it work on a temporary of their own and the
    // finished row is copied into the table. Nothing in a row refers back to this function's local
    // variable.
    return c;
}
} // namespace

// Joins both groups of mode values into the one map that is passed to the screen being opened. It
// mirrors what CommandRunner::execute() writes to ModeGlobals, so the screen gets the same values
// as arguments that the shared state holds. For the AccSanad row this gives six entries:
// RequestCode 11 from the group set before the check, then IsFinalVoucherMode 0, IsNewMode -1,
// IsEditMode 0, IsViewMode 0 and IsDeleteMode 0. A row without modes gives an empty map.
QVariantMap Command::modeMap() const
{
    QVariantMap m;
    // Goes first so that the order matches execute(), which also writes this group first.
    // Reversing the two loops would let the map and ModeGlobals disagree as soon as a row named
    // the same key in both groups.
    for (const auto &p : modesBeforeCheck)
        m.insert(p.first, p.second);
    // insert() replaces the value of a key that is already present, so on a clash this group wins.
    // No row in the table names a key in both groups today; the rule matters when one is added.
    for (const auto &p : modes)
        m.insert(p.first, p.second);
    return m;
}

// The text for rows that have no refusal() of their own. It is taken from AccessLevels rather than
// written here, so the shell refuses in the same words as other code that uses that default.
QString commonRefusal() { return AccessLevels::defaultRefusal(); }

// Builds the table on the first call and returns the same object ever after. One screen often
// serves several commands and is told apart only by its modes: AccTaraz and AccRoznameh both open
// FrmSelectRep with RequestCode 14, and IsJournalReport 0 or -1 decides which report is meant.
// Modes stay set after a command, so rows that share a group of flags write the whole group.
// Kharid sets AnbarDocIsPurchase to -1 and the other four AnbarDoc flags to 0, since an earlier
// Masraf would otherwise leave AnbarDocIsConsumption at -1.
const QVector<Command> &commandTable()
{
    // Menu items first (in menu order), then the list bar group by group,
    // then the graphical main menu. Items of several surfaces that open the
    // same screen differ in small ways (modal here, modeless there), so each
    // surface has its own row.
    static const QVector<Command> table = {
    C(u"PathNetWork"_s, u"تعيين مسير ديتابيس..."_s).menu(u"File"_s).needs(23, 3).opens(u"frmPathData"_s, Show::Modal),
    C(u"ax"_s, u"انتخاب عكس پس زمينه..."_s).menu(u"File"_s).special(Special::BackgroundPicture),
    C(u"Test"_s, u"آزمايش فرم هاي جديد"_s).menu(u"File"_s).needs(23, 3).opens(u"FrmDelSort"_s, Show::Modeless),
    C(u"Moshtari"_s, u"ثبت اشخاص و اشتراک"_s).menu(u"InfoBase"_s).shortcutKey(u"Ctrl+P"_s).needs(2, 3).set(u"CustomerPickMode"_s, 0).opens(u"frmMoshtari"_s, Show::Modal),
    C(u"Sandogh"_s, u"تعريف صندوق"_s).menu(u"InfoBase"_s).needs(3, 3).set(u"InterDataFormMode"_s, 1).opens(u"frmInterData"_s, Show::Modal),
    C(u"Menu"_s, u"تعريف منوي فروش"_s).menu(u"InfoBase"_s).needs(4, 3).opens(u"FrmMenuNew"_s, Show::Modeless),
    C(u"Personel"_s, u"تعريف پرسنل"_s).menu(u"InfoBase"_s).needs(5, 3).set(u"InterDataFormMode"_s, 3).opens(u"frmInterData"_s, Show::Modal),
    // Screens no other command opens: the older food editor and the menu price lists.
    C(u"MenuOld"_s, u"تعريف منو"_s).menu(u"InfoBase"_s).needs(4, 3).set(u"InterDataFormMode"_s, 2).opens(u"frmInterData"_s, Show::Modal),
    C(u"MenuRep"_s, u"چاپ منو"_s).menu(u"InfoBase"_s).set(u"MenuPrintMode"_s, 1).opens(u"RptMenu"_s, Show::Modal),
    C(u"MenuSub"_s, u"چاپ منو و مواد متشكله"_s).menu(u"InfoBase"_s).set(u"MenuPrintMode"_s, 2).opens(u"RptMenu"_s, Show::Modal),
    C(u"MenuRepA4"_s, u"منوي غذا A4"_s).menu(u"InfoBase"_s).opens(u"RptMenuA4"_s, Show::Modal),
    C(u"Mahal"_s, u"تعريف محل سفارش"_s).menu(u"InfoBase"_s).needs(6, 3).set(u"BasicDataMode"_s, 1).opens(u"frmRizData"_s, Show::Modal),
    C(u"Miz"_s, u"تعريف ميز"_s).menu(u"InfoBase"_s).needs(7, 3).set(u"BasicDataMode"_s, 2).opens(u"frmRizData"_s, Show::Modal),
    C(u"SabtForosh"_s, u"ثبت فروش سالن"_s).menu(u"Forosh"_s).shortcutKey(u"Ctrl+H"_s).needs(10, 3).special(Special::OrderForm),
    C(u"ForoshBiron"_s, u"ثبت فروش بيرون بر"_s).menu(u"Forosh"_s).needs(10, 3).special(Special::TakeawayForm),
    // The dining-hall order form; no right is asked to open it, its commands check their own.
    C(u"SabtForoshSalon"_s, u"فرم سفارشگيري سالن"_s).menu(u"Forosh"_s).opens(u"FrmSefareshEsayBigSalon"_s, Show::Modeless),
    // The card canteen screen; no right is asked to open it either.
    C(u"ForoshKarti"_s, u"فروش کارتي"_s).menu(u"Forosh"_s).opens(u"frmTablet600"_s, Show::Modeless),
    // The invoice manager; the order screens open it as their invoice picker.
    C(u"ViewFactor"_s, u"مديريت فاکتورهاي ثبت شده"_s).menu(u"Forosh"_s).needs(10, 3).opens(u"frmViewFactor"_s, Show::Modal),
    C(u"CloseSandogh"_s, u"بستن صندوق"_s).menu(u"Forosh"_s).shortcutKey(u"Ctrl+Q"_s).needs(11, 3).set(u"ReportForoshFormMode"_s, 1).opens(u"FrmReportForosh"_s, Show::Modal),
    C(u"Tolid"_s, u"ثبت توليد و سفارش"_s).menu(u"Forosh"_s).opens(u"frmTolid"_s, Show::Modal),
    C(u"Gharardad"_s, u"ثبت قراردادهاي فروش"_s).menu(u"Forosh"_s).opens(u"FrmGharardadNew"_s, Show::Modal),
    C(u"RepForosh"_s, u"گزارش فروش"_s).menu(u"Report"_s).shortcutKey(u"Ctrl+R"_s).needs(11, 3).set(u"ReportForoshFormMode"_s, 2).opens(u"FrmReportForosh"_s, Show::Modal),
    C(u"RepAmar"_s, u"گزارش آماري"_s).menu(u"Report"_s).needs(11, 3).set(u"ReportForoshFormMode"_s, 3).opens(u"FrmReportForosh"_s, Show::Modal),
    C(u"RepMaliyat"_s, u"گزارش فصلي دارايي"_s).menu(u"Report"_s).opens(u"FrmRepMaliyat"_s, Show::Modeless),
    C(u"MahalEs"_s, u"تعريف محل هاي استقرار"_s).menu(u"Guest"_s).needs(6, 3).set(u"BasicDataMode"_s, 1).opens(u"frmRizData"_s, Show::Modal),
    C(u"Inter"_s, u"ثبت ورود و خروج"_s).menu(u"Guest"_s).set(u"GuestFormMode"_s, 1).opens(u"FrmGuest"_s, Show::Modal),
    C(u"RepInter"_s, u"گزارشگيري از ورود و خروج"_s).menu(u"Guest"_s).set(u"GuestFormMode"_s, 3).opens(u"FrmGuest"_s, Show::Modal),
    C(u"sabtGuest"_s, u"ثبت هزينه هاي مهمان"_s).menu(u"Guest"_s).set(u"GuestFormMode"_s, 2).opens(u"FrmGuest"_s, Show::Modal),
    C(u"RepHazineh"_s, u"گزازشگيري از هزينه ها"_s).menu(u"Guest"_s).set(u"GuestFormMode"_s, 4).opens(u"FrmGuest"_s, Show::Modal),
    C(u"Tasviyeh"_s, u"تسويه حساب"_s).menu(u"Guest"_s),
    C(u"AnbarT"_s, u"تعريف انبار"_s).menu(u"Anbar"_s).set(u"BasicDataMode"_s, 6).opens(u"frmRizData"_s, Show::Modal),
    C(u"kala"_s, u"تعريف کالا"_s).menu(u"Anbar"_s).needs(12, 3).opens(u"frmAnbarKala"_s, Show::Modal),
    C(u"Kharid"_s, u"ورود کالا - خريد"_s).menu(u"Anbar"_s).needs(13, 3).set(u"AnbarDocIsPurchase"_s, -1).set(u"AnbarDocIsPurchaseReturn"_s, 0).set(u"AnbarDocIsConsumption"_s, 0).set(u"AnbarDocIsConsumptionReturn"_s, 0).set(u"AnbarDocIsWaste"_s, 0).opens(u"frmAnbarAsnad"_s, Show::Modal),
    C(u"Masraf"_s, u"خروج کالا - مصرف"_s).menu(u"Anbar"_s).needs(14, 3).set(u"AnbarDocIsConsumption"_s, -1).set(u"AnbarDocIsPurchase"_s, 0).set(u"AnbarDocIsPurchaseReturn"_s, 0).set(u"AnbarDocIsConsumptionReturn"_s, 0).set(u"AnbarDocIsWaste"_s, 0).opens(u"frmAnbarAsnad"_s, Show::Modal),
    C(u"RepMasaraf"_s, u"گزارشات انبار"_s).menu(u"Anbar"_s).needs(15, 3).set(u"AnbarRepFormMode"_s, 1).opens(u"FrmAnbarRep"_s, Show::Modeless),
    C(u"GhateeAnbar"_s, u"قطعي کردن اسناد انبار"_s).menu(u"Anbar"_s).needs(14, 3).set(u"AnbarRepFormMode"_s, 2).opens(u"FrmAnbarRep"_s, Show::Modeless),
    C(u"RialiAnbar"_s, u"ريالي کردن اسناد انبار"_s).menu(u"Anbar"_s).needs(14, 3).set(u"AnbarRepFormMode"_s, 3).opens(u"FrmAnbarRep"_s, Show::Modeless),
    C(u"AccSabt"_s, u"ثبت هزينه هاي رستوران"_s).menu(u"Acc"_s).needs(16, 3).set(u"HazinehaFormMode"_s, 1).opens(u"FrmHazineha"_s, Show::Modal),
    C(u"RepAcc"_s, u"گزارشات حسابداري"_s).menu(u"Acc"_s).needs(17, 3).set(u"HazinehaFormMode"_s, 2).opens(u"FrmHazineha"_s, Show::Modal),
    C(u"AccSode"_s, u"گزارش سود و زيان"_s).menu(u"Acc"_s),
    C(u"RepPeyk"_s, u"گزارش و تسويه پيک"_s).menu(u"Acc"_s).needs(19, 3).set(u"PeykFormMode"_s, 2).opens(u"frmPeyk"_s, Show::Modeless),
    // The cheques and their reports, as the list command "Check" opens them.
    C(u"RepChk"_s, u"گزارش و چک"_s).menu(u"Acc"_s).needs(16, 3).opens(u"frmDaryaftany"_s, Show::Modal),
    C(u"AccCode"_s, u"تعريف كدينگ"_s).menu(u"AccPish/AccAmaliyat"_s).needs(16, 3).opens(u"FrmAccCode"_s, Show::Modal),
    C(u"AccSanad"_s, u"ايجاد سند حسابداري"_s).menu(u"AccPish/AccAmaliyat"_s).needs(16, 4).setBeforeCheck(u"RequestCode"_s, 11).set(u"IsFinalVoucherMode"_s, 0).set(u"IsNewMode"_s, -1).set(u"IsEditMode"_s, 0).set(u"IsViewMode"_s, 0).set(u"IsDeleteMode"_s, 0).opens(u"frmSanad"_s, Show::Modal).refusal(u"امكان ايجاد سند براي كاربر جاري وجود ندارد"_s),
    C(u"AccSelect"_s, u"عمليات بر روي اسناد"_s).menu(u"AccPish/AccAmaliyat"_s).needs(16, 3).setBeforeCheck(u"RequestCode"_s, 11).set(u"IsFinalVoucherMode"_s, 0).set(u"IsNewMode"_s, 0).set(u"IsEditMode"_s, 0).set(u"IsViewMode"_s, -1).set(u"IsDeleteMode"_s, 0).opens(u"FrmSelectSanad"_s, Show::Modal).touch(u"optView"_s, Touch::Check).refusal(u"امكان ديدن سند براي كاربر جاري وجود ندارد"_s),
    C(u"AccGhatee"_s, u"قطعي كردن اسناد"_s).menu(u"AccPish/AccAmaliyat"_s).opens(u"FrmSelectGhatee"_s, Show::Modal),
    C(u"AccStart"_s, u"سند افتتاحيه و اختتاميه"_s).menu(u"AccPish/AccAmaliyat"_s).opens(u"FrmStartAndEnd"_s, Show::Modal),
    C(u"AccSetting"_s, u"تنظيمات حسابداري"_s).menu(u"AccPish/AccAmaliyat"_s).opens(u"frmSettingAcc"_s, Show::Modal),
    C(u"AccTaraz"_s, u"ترازنامه"_s).menu(u"AccPish/AccRep"_s).needs(16, 3).set(u"RequestCode"_s, 14).set(u"IsJournalReport"_s, 0).opens(u"FrmSelectRep"_s, Show::Modal).refusal(u"امكان ديدن گزارش تراز آزمايشي براي كاربر جاري وجود ندارد"_s),
    C(u"AccRoznameh"_s, u"دفتر روزنامه"_s).menu(u"AccPish/AccRep"_s).needs(16, 3).set(u"RequestCode"_s, 14).set(u"IsJournalReport"_s, -1).opens(u"FrmSelectRep"_s, Show::Modal).touch(u"optMoeen"_s, Touch::Disable).touch(u"optTafsili"_s, Touch::Disable).refusal(u"امكان ديدن گزارش دفتر روزنامه براي كاربر جاري وجود ندارد"_s),
    C(u"AccDafater"_s, u"دفاتر"_s).menu(u"AccPish/AccRep"_s).needs(16, 3).set(u"RequestCode"_s, 21).opens(u"FrmSelectRep"_s, Show::Modal).refusal(u"امكان ديدن گزارش دفتر كل براي كاربر جاري وجود ندارد"_s),
    C(u"AccRepPish"_s, u"گزارشگيري پيشرفته"_s).menu(u"AccPish/AccRep"_s).opens(u"FrmAccSearch"_s, Show::Modal),
    C(u"Acc5"_s, u"گزارش سطح پنجم"_s).menu(u"AccPish/AccRep"_s).opens(u"frmAccReport"_s, Show::Modal),
    C(u"AccSodePish"_s, u"سود و زيان"_s).menu(u"AccPish/AccRep"_s).opens(u"FrmSelectSod"_s, Show::Modal),
    C(u"AccEmza"_s, u"امضا زير گزارشات"_s).menu(u"AccPish/AccRep"_s).needs(16, 3).opens(u"FrmEmzaAcc"_s, Show::Modal).refusal(u"امكان تعريف امضاهاي زير اسناد براي كاربر جاري وجود ندارد"_s),
    C(u"Tansim"_s, u"تنظيمات بخش سفارش"_s).menu(u"Setting"_s).shortcutKey(u"Ctrl+W"_s).needs(9, 3).set(u"OrderFormKind"_s, 2).opens(u"frmSefaresh"_s, Show::Modeless),
    C(u"SetSoft"_s, u"تنظيمات نرم افزار"_s).menu(u"Setting"_s).shortcutKey(u"Ctrl+Y"_s).needs(9, 3).set(u"SettingFormMode"_s, 2).opens(u"FrmSetting"_s, Show::Modal),
    C(u"ManagePrint"_s, u"مديريت پرينتر"_s).menu(u"Setting"_s).shortcutKey(u"Shift+F11"_s).opens(u"FrmPrinter"_s, Show::Modal),
    C(u"SetCaller"_s, u"تنظيمات کالر آي دي"_s).menu(u"Setting"_s).needs(9, 3).set(u"CallerIdFormMode"_s, 2).opens(u"FrmCallerID"_s, Show::Modal),
    C(u"ChangeName"_s, u"تغيير نام رستوران"_s).menu(u"Emkanat"_s).needs(23, 3).opens(u"frmInterCompany"_s, Show::Modal),
    C(u"Company"_s, u"موسسات و اشخاص"_s).menu(u"Emkanat"_s).needs(2, 3).opens(u"FrmCompany"_s, Show::Modal),
    C(u"Word"_s, u"عبارتهاي ثابت"_s).menu(u"Emkanat"_s).shortcutKey(u"Ctrl+F1"_s).set(u"WordRequest"_s, 1).opens(u"frmWord"_s, Show::Modal),
    C(u"Note"_s, u"يادداشت و يادآوري"_s).menu(u"Emkanat"_s).set(u"AghsatFormMode"_s, 2).opens(u"FrmAghsat"_s, Show::Modal),
    // The loans side of the notes form, which no other command opens.
    C(u"Aghsat"_s, u"اقساط/وام"_s).menu(u"Emkanat"_s).set(u"AghsatFormMode"_s, 1).opens(u"FrmAghsat"_s, Show::Modal),
    C(u"CallerID"_s, u"کالر آي دي"_s).menu(u"Emkanat"_s).needs(9, 3).set(u"CallerIdFormMode"_s, 1).opens(u"FrmCallerID"_s, Show::Modeless).special(Special::CallerIdPanel),
    C(u"ManageYear"_s, u"مديريت سال مالي"_s).menu(u"Emkanat"_s).opens(u"frmYear"_s, Show::Modal),
    // The year manager, which no other command opens: years with their chart.
    C(u"ManageYearChart"_s, u"مديريت سال مالي و انتقال كدينگ"_s).menu(u"Emkanat"_s).opens(u"frmManageYear"_s, Show::Modal),
    C(u"Pocket"_s, u"Pocket Pc Running..."_s).menu(u"Emkanat"_s).set(u"ManageDataFormMode"_s, 2).opens(u"FrmManageData"_s, Show::Modeless).separatorBefore(),
    C(u"Backup"_s, u"پشتيبان گيري..."_s).menu(u"Emkanat"_s).opens(u"FrmZip"_s, Show::Modal).separatorBefore(),
    C(u"DelData"_s, u"حذف اطلاعات"_s).menu(u"Emkanat"_s).needs(23, 3).set(u"ManageDataFormMode"_s, 1).opens(u"FrmManageData"_s, Show::Modal).separatorBefore(),
    C(u"FactorManage"_s, u"مديريت فاکتورها فروش"_s).menu(u"Emkanat"_s).needs(23, 3).opens(u"FrmDelSort"_s, Show::Modal),
    C(u"ChangeTable"_s, u"مديريت جداول"_s).menu(u"Emkanat"_s).opens(u"frmChange"_s, Show::Modal).special(Special::CloseOthersFirst),
    C(u"User"_s, u"تعريف کاربر و دسترسي"_s).menu(u"Security"_s).needs(23, 3).opens(u"frmUserAccess"_s, Show::Modal),
    C(u"Pass"_s, u"ويرايش رمز و کلمه عبور"_s).menu(u"Security"_s).needs(22, 3).opens(u"frmPassChange"_s, Show::Modal),
    // The screen lock: anyone may lock the screen; only the password opens it.
    C(u"Lock"_s, u"قفل صفحه"_s).menu(u"Security"_s).opens(u"FrmSecuPas"_s, Show::Modal),
    C(u"HelpSoftWare"_s, u"راهنماي استفاده از نرم افزار"_s).menu(u"Help"_s).shortcutKey(u"F1"_s).opens(u"FrmHelpPDF"_s, Show::Modeless),
    C(u"About"_s, u"در باره برنامه ..."_s).menu(u"Help"_s).shortcutKey(u"Ctrl+A"_s).opens(u"FrmAbout"_s, Show::Modal),
    C(u"Moshtarek"_s, u"ثبت اشخاص و اشتراک"_s).list(u"1"_s).needs(2, 3).set(u"CustomerPickMode"_s, 0).opens(u"frmMoshtari"_s, Show::Modeless),
    C(u"Daste"_s, u"دسته بندي منوها"_s).list(u"1"_s).set(u"BasicDataMode"_s, 4).opens(u"frmRizData"_s, Show::Modeless),
    C(u"Menu"_s, u"تعريف منوي فروش"_s).list(u"1"_s).needs(4, 3).opens(u"FrmMenuNew"_s, Show::Modeless),
    C(u"Per"_s, u"تعريف پرسنل"_s).list(u"1"_s).needs(5, 3).set(u"InterDataFormMode"_s, 3).opens(u"frmInterData"_s, Show::Modeless),
    C(u"Miz"_s, u"تعريف ميز "_s).list(u"1"_s).needs(7, 3).opens(u"FrmMizManage"_s, Show::Modeless),
    C(u"Sandogh"_s, u"تعريف صندوق"_s).list(u"1"_s).needs(3, 3).set(u"InterDataFormMode"_s, 1).opens(u"frmInterData"_s, Show::Modeless),
    C(u"Mahal"_s, u"تعريف محل سفارش"_s).list(u"1"_s).needs(6, 3).set(u"BasicDataMode"_s, 1).opens(u"frmRizData"_s, Show::Modeless),
    C(u"Poz"_s, u"تعريف كارت خوان - پوز"_s).list(u"1"_s).set(u"InterItemFormMode"_s, 1).opens(u"FrmInterItem"_s, Show::Modal),
    C(u"DateGhaza"_s, u"اختصاص غذا به روز"_s).list(u"1"_s).opens(u"FrmDateGhaza"_s, Show::Modal),
    C(u"Forosh"_s, u"ثبت فروش سالن"_s).list(u"2"_s).needs(10, 3).special(Special::OrderForm),
    C(u"ForoshBiron"_s, u"ثبت فروش بيرون بر"_s).list(u"2"_s).needs(10, 3).special(Special::TakeawayForm),
    C(u"Tolid"_s, u"ثبت توليد وسفارش"_s).list(u"2"_s).opens(u"frmTolid"_s, Show::Modal),
    C(u"Rezerv"_s, u"ثبت رزرو روزانه"_s).list(u"2"_s).opens(u"frmRezerv"_s, Show::Modal),
    C(u"Gharardad"_s, u"ثبت قراردادهاي فروش"_s).list(u"2"_s).opens(u"FrmGharardadNew"_s, Show::Modal),
    C(u"Tablet"_s, u"سفارش با تبلت"_s).list(u"2"_s).opens(u"frmTablet600New"_s, Show::Modal),
    C(u"PaykBar"_s, u"مديريت پيك با باركد"_s).list(u"2"_s).opens(u"FrmPeykBarCodeNew"_s, Show::Modeless),
    C(u"RepForosh"_s, u"گزارش فروش"_s).list(u"3"_s).needs(11, 3).set(u"ReportForoshFormMode"_s, 2).opens(u"FrmReportForosh"_s, Show::Modeless),
    C(u"RepNew"_s, u"گزارش فروش جديد"_s).list(u"3"_s).needs(11, 3).opens(u"frmRepNew"_s, Show::Modeless),
    C(u"RepAmar"_s, u"گزارش آماري"_s).list(u"3"_s).needs(11, 3).set(u"ReportForoshFormMode"_s, 3).opens(u"FrmReportForosh"_s, Show::Modeless),
    C(u"PaykTasviyeh"_s, u"گزارش و تسويه پيك"_s).list(u"3"_s).needs(19, 3).set(u"PeykFormMode"_s, 2).opens(u"frmPeyk"_s, Show::Modeless),
    C(u"PaykGroup"_s, u"اختصاص گروهي فاكتور به پيك"_s).list(u"3"_s).needs(19, 3).set(u"PeykFormMode"_s, 4).opens(u"frmPeyk"_s, Show::Modeless),
    C(u"PaykBarTrips"_s, u"كاركرد پيك"_s).list(u"3"_s).set(u"PeykFormMode"_s, 5).opens(u"frmPeyk"_s, Show::Modeless),
    C(u"ViewAcc"_s, u"نمايش حساب مشتري"_s).list(u"3"_s).set(u"BasicDataMode"_s, 11).opens(u"frmRizData"_s, Show::Modal),
    C(u"Log"_s, u"مديريت تغييرات فاكتور"_s).list(u"3"_s).opens(u"FrmViewLog"_s, Show::Modal),
    C(u"RepEtebar"_s, u"گزارش فروش اعتباري"_s).list(u"3"_s).set(u"BasicDataMode"_s, 13).opens(u"frmRizData"_s, Show::Modal),
    C(u"PoyaView"_s, u"ديدن گزارشات پويا"_s).list(u"3"_s).opens(u"frmViewRepPoya"_s, Show::Modal),
    C(u"PoyaRep"_s, u"ساخت گزارشات پويا"_s).list(u"3"_s).opens(u"frmCrateReport"_s, Show::Modal),
    C(u"Taqvim"_s, u"تقويم سالانه"_s).list(u"4"_s).opens(u"FrmTalarTaqvim"_s, Show::Modeless),
    C(u"ManageQarardad"_s, u"مديريت قراردادها"_s).list(u"4"_s).set(u"HallContractFormMode"_s, 1).opens(u"FrmTalaQarardad"_s, Show::Modeless),
    C(u"Company1"_s, u"تعريف اشخاص"_s).list(u"4"_s).needs(2, 3).opens(u"FrmCompany"_s, Show::Modeless),
    C(u"MenuTalar"_s, u"تعريف منو"_s).list(u"4"_s).opens(u"frmTalarMenu"_s, Show::Modeless),
    C(u"TalarName"_s, u"تعريف تالار و سالن"_s).list(u"4"_s).needs(6, 3).set(u"BasicDataMode"_s, 8).opens(u"frmRizData"_s, Show::Modal),
    C(u"Radirada"_s, u"تعريف خدمات"_s).list(u"4"_s).set(u"HallServicesFormMode"_s, 1).opens(u"FrmTalaRadirada"_s, Show::Modeless),
    C(u"AccTalarSanad"_s, u"صدور سند حسابداري"_s).list(u"4"_s).set(u"HallAccountingFormMode"_s, 1).opens(u"frmTalaAcc"_s, Show::Modeless),
    C(u"AccTalarSet"_s, u"تنظيمات سند حسابداري"_s).list(u"4"_s).set(u"HallAccountingFormMode"_s, 2).opens(u"frmTalaAcc"_s, Show::Modeless),
    C(u"Enter"_s, u"ثبت ورود و خروج"_s).list(u"5"_s).set(u"GuestFormMode"_s, 1).opens(u"FrmGuest"_s, Show::Modal),
    C(u"RepInter"_s, u"گزارشگيري از ورود و خروج"_s).list(u"5"_s).set(u"GuestFormMode"_s, 3).opens(u"FrmGuest"_s, Show::Modal),
    C(u"Hazineh"_s, u"ثبت هزينه هاي مهمان"_s).list(u"5"_s).set(u"GuestFormMode"_s, 2).opens(u"FrmGuest"_s, Show::Modal),
    C(u"RepHazineha"_s, u"گزارشگيري از هزينه ها"_s).list(u"5"_s).set(u"GuestFormMode"_s, 4).opens(u"FrmGuest"_s, Show::Modal),
    C(u"Tasviyeh"_s, u"تسويه حساب"_s).list(u"5"_s).set(u"GuestFormMode"_s, 5).opens(u"FrmGuest"_s, Show::Modal),
    C(u"Mahal1"_s, u"تعريف محل هاي استقرار"_s).list(u"5"_s).needs(6, 3).set(u"BasicDataMode"_s, 1).opens(u"frmRizData"_s, Show::Modal),
    C(u"Anbar"_s, u"تعريف انبار"_s).list(u"6"_s).set(u"BasicDataMode"_s, 6).opens(u"frmRizData"_s, Show::Modal),
    C(u"Kala"_s, u"تعريف كالا"_s).list(u"6"_s).needs(12, 3).opens(u"frmAnbarKala"_s, Show::Modal),
    C(u"Kharid"_s, u"ورود كالا - خريد"_s).list(u"6"_s).needs(13, 3).set(u"AnbarDocIsPurchase"_s, -1).set(u"AnbarDocIsPurchaseReturn"_s, 0).set(u"AnbarDocIsConsumption"_s, 0).set(u"AnbarDocIsConsumptionReturn"_s, 0).set(u"AnbarDocIsWaste"_s, 0).opens(u"frmAnbarAsnad"_s, Show::Modal),
    C(u"ExitKala"_s, u"خروج كالا - مصرف"_s).list(u"6"_s).needs(14, 3).set(u"AnbarDocIsConsumption"_s, -1).set(u"AnbarDocIsPurchase"_s, 0).set(u"AnbarDocIsPurchaseReturn"_s, 0).set(u"AnbarDocIsConsumptionReturn"_s, 0).set(u"AnbarDocIsWaste"_s, 0).opens(u"frmAnbarAsnad"_s, Show::Modal),
    C(u"RepAnbar"_s, u"گزارشات انبار"_s).list(u"6"_s).needs(15, 3).set(u"AnbarRepFormMode"_s, 1).opens(u"FrmAnbarRep"_s, Show::Modeless),
    C(u"Analiz"_s, u"آناليز و برآورد مواد اوليه"_s).list(u"6"_s).opens(u"FrmAnaliz"_s, Show::Modeless),
    C(u"GhateeAnbar"_s, u"قطعي كردن اسناد"_s).list(u"6"_s).needs(14, 3).set(u"AnbarRepFormMode"_s, 2).opens(u"FrmAnbarRep"_s, Show::Modeless),
    C(u"SetSoftAnb"_s, u"تنظيمات انبار"_s).list(u"6"_s).set(u"SettingFormMode"_s, 1).opens(u"FrmSetting"_s, Show::Modal),
    C(u"AlarmKala"_s, u"هشدار موجودي كالا"_s).list(u"6"_s).set(u"AnbarKalaFormMode"_s, 2).opens(u"frmAnbarKala"_s, Show::Modeless),
    C(u"ManageSandoq"_s, u"مديريت صندوق"_s).list(u"7"_s).needs(3, 3).opens(u"frmSandoq"_s, Show::Modeless),
    C(u"SabtHazineh"_s, u"ثبت هزينه هاي رستوران"_s).list(u"7"_s).needs(16, 3).set(u"HazinehaFormMode"_s, 1).opens(u"FrmHazineha"_s, Show::Modeless),
    C(u"RepAcc"_s, u"گزارش هزينه ها"_s).list(u"7"_s).needs(17, 3).set(u"HazinehaFormMode"_s, 2).opens(u"FrmHazineha"_s, Show::Modal),
    C(u"RepPayk"_s, u"گزارش و تسويه پيك"_s).list(u"7"_s).needs(19, 3).set(u"PeykFormMode"_s, 2).opens(u"frmPeyk"_s, Show::Modeless),
    C(u"Etebar"_s, u"مديريت اعتبار مشترک"_s).list(u"7"_s).needs(2, 3).opens(u"FrmEtebar"_s, Show::Modal),
    C(u"KasrEtebar"_s, u"کسر اعتبار"_s).list(u"7"_s).needs(10, 3).opens(u"FrmEtebarSabt"_s, Show::Modeless),
    C(u"InterCash"_s, u"واريز به صندوق"_s).list(u"7"_s).needs(3, 3).set(u"InterDataFormMode"_s, 5).opens(u"frmInterData"_s, Show::Modal),
    C(u"RepTaraf"_s, u"گزارش از حساب اشخاص"_s).list(u"7"_s).set(u"AccReportFormMode"_s, 2).opens(u"frmAccReport"_s, Show::Modal),
    C(u"Close"_s, u"بستن صندوق"_s).list(u"7"_s).needs(11, 3).set(u"ReportForoshFormMode"_s, 1).opens(u"FrmReportForosh"_s, Show::Modeless),
    C(u"Check"_s, u"مديريت چك هاي دريافتني و پرداختني"_s).list(u"7"_s).needs(16, 3).opens(u"frmDaryaftany"_s, Show::Modal),
    C(u"SodoZiyan"_s, u"گزارش سود و زيان"_s).list(u"7"_s).set(u"HazinehaFormMode"_s, 3).opens(u"FrmHazineha"_s, Show::Modal),
    C(u"Gheyamat"_s, u"قيمت تمام شده هر كالا"_s).list(u"7"_s).needs(17, 3).opens(u"FrmGheaymat"_s, Show::Modeless),
    C(u"SodorAcc"_s, u"تنظيمات صدور سند هزينه"_s).list(u"7"_s).needs(17, 3).set(u"HazinehaFormMode"_s, 4).opens(u"FrmHazineha"_s, Show::Modal),
    C(u"AccCode"_s, u"تعريف كدينگ"_s).list(u"8"_s).needs(16, 3).opens(u"FrmAccCode"_s, Show::Modal),
    C(u"AccSanad"_s, u"ايجاد سند حسابداري"_s).list(u"8"_s).needs(16, 4).setBeforeCheck(u"RequestCode"_s, 11).set(u"IsFinalVoucherMode"_s, 0).set(u"IsNewMode"_s, -1).set(u"IsEditMode"_s, 0).set(u"IsViewMode"_s, 0).set(u"IsDeleteMode"_s, 0).opens(u"frmSanad"_s, Show::Modal).refusal(u"امكان ايجاد سند براي كاربر جاري وجود ندارد"_s),
    C(u"AccAmaliyat"_s, u"عمليات برروي اسناد"_s).list(u"8"_s).needs(16, 3).setBeforeCheck(u"RequestCode"_s, 11).set(u"IsFinalVoucherMode"_s, 0).set(u"IsNewMode"_s, 0).set(u"IsEditMode"_s, 0).set(u"IsViewMode"_s, -1).set(u"IsDeleteMode"_s, 0).opens(u"FrmSelectSanad"_s, Show::Modal).touch(u"optView"_s, Touch::Check).refusal(u"امكان ديدن سند براي كاربر جاري وجود ندارد"_s),
    C(u"AccGhatee"_s, u"قطعي كردن اسناد"_s).list(u"8"_s).opens(u"FrmSelectGhatee"_s, Show::Modal),
    C(u"AccStartEnd"_s, u"افتتاحيه و اختتاميه"_s).list(u"8"_s).opens(u"FrmStartAndEnd"_s, Show::Modal),
    C(u"AccSetting"_s, u"تنظيمات"_s).list(u"8"_s).opens(u"frmSettingAcc"_s, Show::Modal),
    C(u"AccTaraz"_s, u"ترازنامه"_s).list(u"9"_s).needs(16, 3).set(u"RequestCode"_s, 14).set(u"IsJournalReport"_s, 0).opens(u"FrmSelectRep"_s, Show::Modal).refusal(u"امكان ديدن گزارش تراز آزمايشي براي كاربر جاري وجود ندارد"_s),
    C(u"AccRoznameh"_s, u"دفتر روزنامه"_s).list(u"9"_s).needs(16, 3).set(u"RequestCode"_s, 14).set(u"IsJournalReport"_s, -1).opens(u"FrmSelectRep"_s, Show::Modal).touch(u"optMoeen"_s, Touch::Disable).touch(u"optTafsili"_s, Touch::Disable).refusal(u"امكان ديدن گزارش دفتر روزنامه براي كاربر جاري وجود ندارد"_s),
    C(u"AccDafater"_s, u"دفاتر"_s).list(u"9"_s).needs(16, 3).set(u"RequestCode"_s, 21).opens(u"FrmSelectRep"_s, Show::Modal).refusal(u"امكان ديدن گزارش دفتر كل براي كاربر جاري وجود ندارد"_s),
    C(u"AccRepPish"_s, u"گزارشگيري پيشرفته"_s).list(u"9"_s).opens(u"FrmAccSearch"_s, Show::Modal),
    C(u"AccRep6"_s, u"گزارش سطوح شناور"_s).list(u"9"_s).set(u"AccReportFormMode"_s, 1).opens(u"frmAccReport"_s, Show::Modal),
    C(u"AccSode"_s, u"سود و زيان"_s).list(u"9"_s).opens(u"FrmSelectSod"_s, Show::Modal),
    C(u"AccEmza"_s, u"امضا زير گزارشات"_s).list(u"9"_s).needs(16, 3).opens(u"FrmEmzaAcc"_s, Show::Modal).refusal(u"امكان تعريف امضاهاي زير اسناد براي كاربر جاري وجود ندارد"_s),
    C(u"DesignRep"_s, u"تنظيمات بخش سفارش"_s).list(u"10"_s).needs(9, 3).set(u"OrderFormKind"_s, 2).opens(u"frmSefaresh"_s, Show::Modeless),
    C(u"SetSoft"_s, u"تنظيمات نرم افزار"_s).list(u"10"_s).needs(9, 3).set(u"SettingFormMode"_s, 2).opens(u"FrmSetting"_s, Show::Modal),
    C(u"GroupWork"_s, u"تعريف گروه كاري"_s).list(u"10"_s).opens(u"FrmGroupWork"_s, Show::Modeless),
    C(u"Printer"_s, u"مديريت پرينتر"_s).list(u"10"_s).opens(u"FrmPrinter"_s, Show::Modal),
    C(u"CallerID"_s, u"تنظيمات كالر آي دي"_s).list(u"10"_s).needs(9, 3).set(u"CallerIdFormMode"_s, 2).opens(u"FrmCallerID"_s, Show::Modal),
    C(u"Moch"_s, u"تعريف مچ بند و كارت"_s).list(u"10"_s).set(u"BasicDataMode"_s, 10).opens(u"frmRizData"_s, Show::Modal),
    C(u"Company"_s, u"موسسات و اشخاص"_s).list(u"11"_s).needs(2, 3).opens(u"FrmCompany"_s, Show::Modal),
    C(u"Word"_s, u"عبارتهاي خاص"_s).list(u"11"_s).set(u"WordRequest"_s, 1).opens(u"frmWord"_s, Show::Modal),
    C(u"Note"_s, u"يادداشت و يادآوري"_s).list(u"11"_s).set(u"AghsatFormMode"_s, 2).opens(u"FrmAghsat"_s, Show::Modal),
    C(u"Jayezeh"_s, u"برنامه ريزي جوايز"_s).list(u"11"_s),
    C(u"SMS"_s, u"مديريت ارسال پيامک"_s).list(u"11"_s).opens(u"FrmSms"_s, Show::Modeless),
    C(u"MoshtariSMS"_s, u"فرم ليست مشترياني که در يک بازه زماني خاص تماس نگرفته اند"_s).list(u"11"_s).opens(u"FrmMoshtariSMS"_s, Show::Modeless),
    C(u"NewYear"_s, u"مديريت سال مالي"_s).list(u"11"_s).opens(u"frmYear"_s, Show::Modal),
    C(u"Jomleh"_s, u"مديريت جملات قصار"_s).list(u"11"_s).set(u"VersesFormMode"_s, 1).opens(u"frmEmkanat"_s, Show::Modeless),
    C(u"Sher"_s, u"مديريت اشعار"_s).list(u"11"_s).set(u"VersesFormMode"_s, 2).opens(u"frmEmkanat"_s, Show::Modeless),
    C(u"About"_s, u"...در باره برنامه"_s).list(u"11"_s).opens(u"FrmAbout"_s, Show::Modal),
    C(u"RozeKari"_s, u"تعيين روزکاري"_s).list(u"11"_s).needs(23, 3).set(u"CalendarMode"_s, 2).opens(u"FrmTalarTaqvim"_s, Show::Modal),
    C(u"UserAccess"_s, u"تعريف كاربر و دسترسي"_s).list(u"12"_s).needs(23, 3).opens(u"frmUserAccess"_s, Show::Modal),
    C(u"password"_s, u"ويرايش رمز و كلمه عبور"_s).list(u"12"_s).needs(22, 3).opens(u"frmPassChange"_s, Show::Modal),
    C(u"ExitMovaghat"_s, u"خروج موقت از برنامه"_s).menu(u"File"_s).shortcutKey(u"Shift+F12"_s).special(Special::TemporaryExit).separatorBefore(),
    C(u"Exit"_s, u"خروج كامل از برنامه"_s).menu(u"File"_s).shortcutKey(u"Ctrl+X"_s).special(Special::FullExit),
    C(u"Salon"_s, u"سفارش سالن"_s).graphic().needs(10, 3).special(Special::OrderForm),
    C(u"Biron"_s, u"سفارش بيرون بر"_s).graphic().needs(10, 3).special(Special::TakeawayForm),
    C(u"Menu"_s, u"تعريف منوي  فروش"_s).graphic().needs(4, 3).opens(u"FrmMenuNew"_s, Show::Modeless),
    C(u"Setting"_s, u"تنظيمات نرم افزار"_s).graphic().needs(9, 3).set(u"SettingFormMode"_s, 2).opens(u"FrmSetting"_s, Show::Modal),
    C(u"Backup"_s, u"پشتيبان گيري"_s).graphic(),
    C(u"Peyk"_s, u"مديريت پيک "_s).graphic(),
    C(u"Rep"_s, u"گزارش فروش"_s).graphic(),
    C(u"Rezerv"_s, u"ثبت رزرو"_s).graphic(),
    C(u"Exit"_s, {}).graphic().special(Special::FullExit),
    };
    // Ids have to be unique within a surface but may repeat across surfaces, and a repeated id
    // need not do the same thing. "Miz" opens frmRizData from the menu and FrmMizManage from the
    // list bar; "CallerID" leads to the caller id panel from the menu and to its settings from the
    // list bar; "RepForosh" is modal in one and modeless in the other. A change to one row
    // therefore does not carry over to its namesakes, and a lookup by id alone would be ambiguous.
    return table;
}

// Gives the caption of each place that a menu row can name. The key must match the text passed to
// menu() letter for letter, because commandsAt() compares the two as plain strings: a row whose
// place is missing here would have no caption to appear under. A slash marks a place inside
// another one, so "AccPish/AccRep" is a submenu of "AccPish". The full path is the key, not just
// its last part.
const QVector<MenuPlace> &menuPlaces()
{
    // The parent "AccPish" stands before its two nested places, so code that walks the list from
    // the start meets a parent before anything that belongs inside it; keep that order when adding
    // a nested place. No command row names "AccPish" alone: its thirteen commands are split
    // between the submenus, six under AccAmaliyat and seven under AccRep.
    static const QVector<MenuPlace> places = {
    {u"File"_s, u"فايل"_s},
    {u"InfoBase"_s, u"اطلاعات پايه"_s},
    {u"Forosh"_s, u"فروش و سفارش"_s},
    {u"Report"_s, u"گزارش فروش"_s},
    {u"Guest"_s, u"مديريت مهمان"_s},
    {u"Anbar"_s, u"انبارداري"_s},
    {u"Acc"_s, u"حسابداري"_s},
    {u"AccPish"_s, u"حسابداري دوبل"_s},
    {u"Setting"_s, u"تنظيمات"_s},
    {u"Emkanat"_s, u"امكانات و تعاريف"_s},
    {u"Security"_s, u"امنيت و دسترسي"_s},
    {u"Help"_s, u"راهنما"_s},
    {u"AccPish/AccAmaliyat"_s, u"عمليات حسابداري"_s},
    {u"AccPish/AccRep"_s, u"گزارشات حسابداري"_s},
    };
    // The list is a function-local static, so the reference stays valid for the rest of the run
    // and the first call may come from any thread. Callers share this one object and cannot change
    // it.
    return places;
}

// Describes the list bar groups in display order. The first value is the key that list() uses in
// the command table, and it is text, not a number: "1" and "10" are simply different strings, so
// group 1 never picks up the rows of group 10. The caption belongs to the group alone and can
// differ from the menu that holds similar commands.
const QVector<ListGroup> &listGroups()
{
    // The last number of each entry equals the count of command rows that carry the group's key.
    // Group "1" has nine such rows, from Moshtarek to DateGhaza, and group "12" has two,
    // UserAccess and password; over the twelve groups they add up to 95. Nothing here computes or
    // checks the number, so adding or removing a list() row means changing it by hand to keep the
    // two in step.
    static const QVector<ListGroup> groups = {
    {u"1"_s, u"اطلاعات پايه"_s, u""_s, 9},
    {u"2"_s, u"فروش و سفارش"_s, u"Key1"_s, 7},
    {u"3"_s, u"گزارش فروش"_s, u"RepForosh"_s, 11},
    {u"4"_s, u"مديريت تالار"_s, u"Talar"_s, 8},
    {u"5"_s, u"مديريت مهمان"_s, u""_s, 6},
    {u"6"_s, u"انبارداري"_s, u"AnbarG"_s, 9},
    {u"7"_s, u"حسابداري"_s, u"AccG"_s, 13},
    {u"8"_s, u"حسابداري دوبل"_s, u"AccPish"_s, 6},
    {u"9"_s, u"گزارشات حسابداري دوبل"_s, u"AccRep"_s, 7},
    {u"10"_s, u"تنظيمات"_s, u"Key4"_s, 6},
    {u"11"_s, u"امكانات و تعاريف"_s, u""_s, 11},
    {u"12"_s, u"امنيت و دسترسي"_s, u"Secu"_s, 2},
    };
    // Like the other tables this is built once and shared. The group order comes from this list,
    // while the order of the commands inside a group comes from the command table.
    return groups;
}

// Finds a row by surface and id together, since the id alone is not enough: "Menu" exists on all
// three surfaces and "Exit" on two. The pointer leads into the static table, so it stays valid
// until the program ends; the caller must not delete it and needs no copy.
const Command *findCommand(Surface surface, const QString &id)
{
    // A plain walk from the start that stops at the first match. If an id were entered twice on
    // one surface, the later row could never be reached this way, although commandsAt() would
    // still list both. The walk goes over the whole table, which is fine for a single click but
    // worth remembering before calling it in a loop.
    for (const Command &c : commandTable())
        if (c.surface == surface && c.id == id)
            return &c;
    // Null is the normal answer for an unknown id, so callers have to test it;
    // CommandRunner::run() does so and then does nothing.
    return nullptr;
}

// Collects the rows of one menu, submenu or list group, or of a whole surface when no place is
// given. The empty place is for surfaces without containers: the graphical main menu's rows name
// none, so asking for that surface with an empty place gives its nine rows. The result holds
// pointers into the static table, so it is cheap to copy and its entries outlive the vector
// itself.
QVector<const Command *> commandsAt(Surface surface, const QString &place)
{
    QVector<const Command *> out;
    // Rows keep their table order, so a command's position inside a menu is decided only by the
    // rows of the same place. For "File" the result is PathNetWork, ax, Test, ExitMovaghat and
    // Exit, although the last two stand far below the others, after the list bar rows. The place
    // has to match in full: asking for "AccPish" does not bring the rows of "AccPish/AccRep", so
    // each submenu needs a call of its own.
    for (const Command &c : commandTable())
        if (c.surface == surface && (place.isEmpty() || c.place == place))
            out.append(&c);
    // Empty when nothing matches, whether the place has no rows or its key is misspelt; the two
    // cases look the same to the caller.
    return out;
}

} // namespace tarvelo::app::shell
