// What the last check before the engine calls each whole-number column when
// a write carries on a number an older row holds past what the column holds
// (a wrapped voucher number, a seventeen-digit code kept as its neighbour):
// the field as its box or list names it. A column name alone names it in
// every table; "Table.Column" names one table's.
#include "common/db/WholeNumbers.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

// Hands db::nameWholeNumbers one list of pairs: a column key and the text a message shows for it.
// Texts that several columns share are locals, so rewording one rewords it for each column that
// uses it. The keys follow the columns' own spelling, odd ones included (NumberSanasAcc,
// CodeSandgh, relativenSub); tidying a key here would part the text from its column.
void nameWholeNumbers()
{
    // Six entries share this text, CodeEshterak and CodeMoshtarek among them. Those two therefore
    // read as a customer code, while txtCode and txtHCode take the subscription text and
    // NumberEshterak has one of its own.
    const QString customer = QStringLiteral("كد مشتري");
    const QString year = QStringLiteral("سال مالي");
    // R_Code, R_UserMaster and the CodeUser columns all take this one text, so a message about a
    // table with several of them does not tell which one holds the number.
    const QString user = QStringLiteral("كد كاربر");
    const QString userMark = QStringLiteral("نشانه آخرين ركورد كاربر");
    // Used for one qualified entry besides the general ones: Tal_QarardadSubMenu.CodeKala holds a
    // dish, where the plain CodeKala entry would call it a goods code.
    const QString dish = QStringLiteral("كد غذا");
    // CodeKalaInAnbar is kept apart from this text with its own wording, so the two codes can be
    // told from each other in a message.
    const QString goods = QStringLiteral("كد كالا");
    // The number of an invoice, not the key of its row. R_NumFact and txtNumFactor belong here;
    // columns that hold the row's key take invoiceRecord.
    const QString invoice = QStringLiteral("شماره فاكتور");
    // For the key that links rows to their invoice: the cost price query, for one, joins
    // IdSefaresh to R_Sefaresh. Naming such a column with the invoice text would send the user
    // looking for a number that is not on the invoice.
    const QString invoiceRecord = QStringLiteral("شماره ركورد فاكتور");
    // The general text for R_NumberSanad. The same column in Res_tblAnbarSanadSub has a qualified
    // entry further down and reads as a stock document number there.
    const QString voucher = QStringLiteral("شماره سند");
    // Final numbers have their own text because a table may hold them next to the plain voucher
    // number; with one text for both, the message could not say which of the two is meant.
    const QString finalVoucher = QStringLiteral("شماره سند قطعي");
    const QString accountingVoucher = QStringLiteral("شماره سند حسابداري");
    // txtNumberSanad takes this text in every table, but R_NumberSanad takes it for
    // Res_tblAnbarSanadSub alone, where it points at a stock document rather than a voucher.
    const QString stockDocument = QStringLiteral("شماره سند انبار");
    // A box's code, against cashRow below, which is the key of one record: NumSandogh and
    // CodeSandgh are the former, R_ID_Sandoq the latter.
    const QString cashBox = QStringLiteral("كد صندوق");
    const QString cashRow = QStringLiteral("شماره ركورد صندوق");
    // CodeAnbarMaghsad has a separate text for the destination warehouse, so a row that carries
    // two warehouses shows which of them is refused.
    const QString warehouse = QStringLiteral("كد انبار");
    const QString agent = QStringLiteral("كد عامل");
    // IdCompany shares this text, whereas R_CompanyId is named as a company code. R_CodeTaraf and
    // txtCodeTalar are also worded separately, so a new column of this family needs its box looked
    // up before it joins this text.
    const QString party = QStringLiteral("كد طرف حساب");
    // The key of a contract's record. The contract's own number, NumQar, has a different text in
    // the list.
    const QString contractRecord = QStringLiteral("شماره ركورد قرارداد");
    // Holds for CodeMahal in general; Tal_TalarName.CodeMahal is named as a hall code by its
    // qualified entry.
    const QString place = QStringLiteral("كد محل");
    const QString stayPlace = QStringLiteral("كد محل اقامت");
    const QString subscription = QStringLiteral("كد اشتراك");
    // R_PerCode reads as a courier code, although the similar CodePer is named as a personnel
    // code.
    const QString courier = QStringLiteral("كد پيك");
    const QString priority = QStringLiteral("اولويت نمايش");
    const QString access = QStringLiteral("دسترسي");

    // The db:: prefix is needed: without it the name would find this function itself, which takes
    // no argument. A qualified key is for a column name that means different things by table:
    // NumTolid is a production order number in Res_tblTolid and a reservation number in
    // Res_tblRezerv. Radif has qualified entries only, so a Radif column of a further table gets
    // no name from this list until it is added.
    db::nameWholeNumbers({
        // Every table's.
        {"SaleMali", year},
        {"YearWork", year},
        {"YearAccount", year},
        {"SaleMaliAcc", year},
        {"CodeUser", user},
        {"CodeUserModify", user},
        {"CodeUserEnd", user},
        {"CodeUserGhatee", user},
        {"CodeUserModifyGhatee", user},
        {"UserCode", user},
        {"R_UserMaster", user},
        {"R_Code", user},
        {"CodeSefareshGir", QStringLiteral("كد سفارش گيرنده")},
        {"FindRec", userMark},
        {"CodeMoshtari", customer},
        {"R_CodeMoshtari", customer},
        {"txtR_CodeMoshtari", customer},
        {"CodeEshterak", customer},
        {"CodeMoshtarek", customer},
        {"CodeMoshtarekB", customer},
        {"NumberEshterak", QStringLiteral("شماره اشتراک")},
        {"CodeGhaza", dish},
        {"R_CodeGhaza", dish},
        {"R_Ghaza", dish},
        {"CodeKala", goods},
        {"txtCodeKala", goods},
        {"CodeKalaInAnbar", QStringLiteral("كد كالا در انبار")},
        {"NumberSefaresh", invoice},
        {"NumSefaresh", invoice},
        {"R_NumFact", invoice},
        {"txtNumFactor", invoice},
        {"R_Sefaresh", invoiceRecord},
        {"R_IdSefaresh", invoiceRecord},
        {"R_IdFact", invoiceRecord},
        {"NumberFP", invoiceRecord},
        {"IdSefaresh", invoiceRecord},
        {"RadifSefaresh", QStringLiteral("رديف سفارش")},
        {"ValNoeCur", QStringLiteral("نوع قيمت")},
        {"NumberSanad", voucher},
        {"R_NumberSanad", voucher},
        {"NumberSanadOpen", voucher},
        {"NumberSanadGhatee", finalVoucher},
        {"NumberGhatee", finalVoucher},
        {"R_NumberGhatee", finalVoucher},
        {"NumberAccSanad", accountingVoucher},
        {"NumberSanasAcc", accountingVoucher},
        {"NumberRadif", QStringLiteral("رديف سند")},
        {"TypeSanad", QStringLiteral("نوع سند")},
        {"NumSandogh", cashBox},
        {"R_CodeSandogh", cashBox},
        {"CodeSandgh", cashBox},
        {"R_ID_Sandoq", cashRow},
        {"IdInsert", QStringLiteral("شماره ركورد مبدا")},
        {"txtNumberSanad", stockDocument},
        {"txtCodeAnbar", warehouse},
        {"CodeAnbar", warehouse},
        {"R_IdAnbar", warehouse},
        {"CodeAnbarMaghsad", QStringLiteral("كد انبار مقصد")},
        {"txtCodeAmel", agent},
        {"CodeAmel", agent},
        {"NoeVahed", QStringLiteral("نوع واحد")},
        {"txtCodeTaraf", party},
        {"CodeHazinehTaraf", party},
        {"IdCompany", party},
        {"txtCodedaryaft", QStringLiteral("طرف حساب")},
        {"IdNameVagozar", QStringLiteral("شخصي كه چك به او واگذار شده")},
        {"txtCodeTalar", QStringLiteral("كد طرف حساب تالار")},
        {"R_CodeTaraf", QStringLiteral("كد طرف قرارداد")},
        {"R_Qar", contractRecord},
        {"R_IdGhardad", contractRecord},
        {"R_ID_QTalar", contractRecord},
        {"NumQar", QStringLiteral("شماره قرارداد")},
        {"VazeyatQaradad", QStringLiteral("وضعيت قرارداد")},
        {"CodeRadirada", QStringLiteral("كد خدمات")},
        {"CodeKhQar", QStringLiteral("كد خدمات")},
        {"NumMenu", QStringLiteral("شماره منوي تالار")},
        {"NumGharardad", QStringLiteral("شماره قرارداد تامين غذا")},
        {"R_Num_Gharardad", QStringLiteral("شماره قرارداد تامين غذا")},
        {"CodeMahal", place},
        {"R_CodeMahal", place},
        {"txtCode", subscription},
        {"txtHCode", subscription},
        {"cmbMahal", stayPlace},
        {"cmbHMahal", stayPlace},
        {"R_IdGuest", QStringLiteral("شماره ركورد اقامت")},
        {"PeykCode", courier},
        {"R_PerCode", courier},
        {"CodePer", QStringLiteral("كد پرسنلي")},
        {"CodeVariz", QStringLiteral("شماره فيش")},
        {"txtHazinehPeyk", QStringLiteral("هزينه پيك")},
        {"Takafol", QStringLiteral("تكفل")},
        {"OlaviyatGhaza", priority},
        {"OlaviyatDaste", priority},
        {"ResTalar", QStringLiteral("محل فروش غذا")},
        {"NumberMiz", QStringLiteral("كد ميز")},
        {"NumSandali", QStringLiteral("تعداد صندلي")},
        {"ZamanMin", QStringLiteral("زمان")},
        {"CodeGroupMiz", QStringLiteral("كد گروه ميز")},
        {"CodeDasteBusy", QStringLiteral("كد گروه ميز")},
        {"CodeMizBusy", QStringLiteral("كد ميز")},
        {"CodeMaqdar", QStringLiteral("كد")},
        {"CodeTafkik", QStringLiteral("كد تفكيك")},
        {"CodeGroupH", QStringLiteral("گروه هزينه")},
        {"CodeHazinehCalc", QStringLiteral("نوع محاسبه هزينه")},
        {"CodeTypePardakht", QStringLiteral("نوع پرداخت")},
        {"OptNoe", QStringLiteral("نوع بدهكاري يا بستانكاري")},
        {"SaghfeEtebarOut", QStringLiteral("اعتبار داده شده")},
        {"SaghfeEtebarIn", QStringLiteral("اعتبار گرفته شده")},
        {"MahiyatBedAndBes", QStringLiteral("ماهيت حساب")},
        {"MahiyatMablagh", QStringLiteral("ماهيت مانده")},
        {"txtNumberCopy", QStringLiteral("تعداد كپي")},
        {"LeftM", QStringLiteral("فاصله از چپ")},
        {"TopM", QStringLiteral("فاصله از بالا")},
        {"RightM", QStringLiteral("فاصله از راست")},
        {"BottomM", QStringLiteral("فاصله از پايين")},
        {"SetStartNum", QStringLiteral("شروع شماره سفارش")},
        {"MRight", QStringLiteral("شماره كاربر براي كالرآي دي")},
        {"MLeft", QStringLiteral("شماره كاربر براي كالرآي دي")},
        {"txtDarsadMaliyat", QStringLiteral("درصد ماليات")},
        {"txtCodeGroup", QStringLiteral("كد گروه")},
        {"txtNumRadif", QStringLiteral("رديف قرارگيري")},
        {"ValDorehGhest", QStringLiteral("شماره وام")},
        {"TedadAghsat", QStringLiteral("تعداد اقساط")},
        {"txtMabna", QStringLiteral("تعداد روز")},
        {"R_IDAghsat", QStringLiteral("شماره ركورد وام")},
        {"R_IDAghsatSub", QStringLiteral("شماره ركورد قسط")},
        {"DarajeAlarm", QStringLiteral("درجه هشدار")},
        {"IdBank", QStringLiteral("كد بانك")},
        {"IdHelp", QStringLiteral("شماره موضوع")},
        {"R_CompanyId", QStringLiteral("كد شركت")},
        {"R_GroupCode", QStringLiteral("كد گروه كاربري")},
        {"KeySub", access},
        {"relativenSub", access},
        {"SortAccess", QStringLiteral("ترتيب دسترسي")},
        {"TypeAccess", QStringLiteral("سطح دسترسي")},
        {"CodeSoftWare", QStringLiteral("كد نرم افزار")},
        {"txtTelLong", QStringLiteral("تعداد ارقام شماره تلفن شهري")},
        {"BPS", QStringLiteral("Bits per second")},
        // One table's.
        {"Res_CallerID.Text3", QStringLiteral("تعداد ارقام تلفن محلي")},
        {"Res_CallerID.Text4", QStringLiteral("پورت دستگاه اول")},
        {"Res_CallerID.Text5", QStringLiteral("پورت دستگاه دوم")},
        {"Res_tblAnbarSanadSub.Radif", QStringLiteral("رديف سند انبار")},
        {"Res_tblAnbarSanadSub.R_NumberSanad", stockDocument},
        {"Tal_QarardadSubMenu.Radif", QStringLiteral("رديف منوي قرارداد")},
        {"Tal_QarardadSubMenu.CodeKala", dish},
        {"Tal_TalarName.CodeMahal", QStringLiteral("كد تالار")},
        {"Res_tblTolid.NumTolid", QStringLiteral("شماره سفارش توليد")},
        {"Res_tblTolidSub.R_Num_Tolid", QStringLiteral("شماره سفارش توليد")},
        {"Res_tblRezerv.NumTolid", QStringLiteral("شماره رزرو")},
        {"Res_tblRezervSub.R_Num_Tolid", QStringLiteral("شماره رزرو")},
        {"Tal_MenuSub.R_Num_Tolid", QStringLiteral("شماره ركورد منوي تالار")},
        {"Res_tblSefareshSub.MablaghVahesd", QStringLiteral("مبلغ واحد")},
        {"Res_tblSefareshSub.MablaghCol", QStringLiteral("مبلغ كل")},
        {"SodoZiyan.txtCodeGroup", QStringLiteral("كد گروه")},
        {"SodoZiyan.txtNumRadif", QStringLiteral("رديف قرارگيري")},
        {"SodoZiyan.cmbTasir", QStringLiteral("تاثير")},
    });
}

} // namespace tarvelo::schema
