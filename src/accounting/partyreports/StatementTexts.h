/*
 * Holds the Persian wording of the party statement: the labels of its controls, the descriptions
 * of its groups and lines, its messages and the texts of the printed page. Each text is a single
 * inline constant shared by the sources that include the header, so a change here reaches every
 * place that uses the constant.
 */
#pragma once
#include <QString>

namespace tarvelo::accounting::partyreports::texts {

inline const QString kTabStatement = QStringLiteral(u"گزارش تجمعي از طرف حسابها");
inline const QString kCalc = QStringLiteral(u"محاسبه و نمايش");
inline const QString kRange = QStringLiteral(u"تعيين محدوده");
// The text says party code, while kPartyCode below says only party; kNeedCustomer is the one that
// speaks of a customer code.
inline const QString kCustomerCode = QStringLiteral(u"كد طرف حساب");
inline const QString kPartyCode = QStringLiteral(u"طرف حساب");
inline const QString kStatementDates = QStringLiteral(u"محدوده تاريخي اسناد");
inline const QString kSources = QStringLiteral(u"گزارش  شامل");
inline const QString kSales = QStringLiteral(u"حسابهاي فروش");
inline const QString kPurchases = QStringLiteral(u"خريدهاي انبار");
inline const QString kExpenses = QStringLiteral(u"پرداخت در هزينه ها");
inline const QString kReceipts = QStringLiteral(u"واريز به صندوق");
// The kaf here is the Persian ک, while the other texts use the Arabic ك, so a plain comparison or
// search across them has to allow for both letters.
inline const QString kCheques = QStringLiteral(u"چک ها");
inline const QString kSummary = QStringLiteral(u"نمايش كلي حسابها");
inline const QString kDetail = QStringLiteral(u"نمايش گردش ريز حسابها");
inline const QString kGroupSales = QStringLiteral(u"فروش كالا");
inline const QString kGroupPurchases = QStringLiteral(u"خريد كالا");
inline const QString kGroupExpenses = QStringLiteral(u"پرداخت/هزينه");
inline const QString kGroupReceipts = QStringLiteral(u"دريافت ها");
// The groups come in pairs: the kSum text opens with the words for grand total, and the kLine text
// of the same group leaves them out.
inline const QString kSumSales = QStringLiteral(u"جمع كل فروش به طرف حساب در محدوده تاريخ");
inline const QString kLineSales = QStringLiteral(u"فروش به طرف حساب در محدوده تاريخ");
inline const QString kSumPurchases = QStringLiteral(u"جمع كل خريد كالا از طرف حساب در محدوده تاريخ");
inline const QString kLinePurchases = QStringLiteral(u"خريد كالا از طرف حساب در تاريخ");
inline const QString kSumExpenses = QStringLiteral(u"جمع كل مبلغ پرداختي/هزينه طرف حساب در محدوده تاريخ");
inline const QString kLineExpenses = QStringLiteral(u"مبلغ پرداختي/هزينه طرف حساب در تاريخ");
inline const QString kSumReceipts = QStringLiteral(u"جمع كل مبلغ دريافتي از طرف حساب در محدوده تاريخ");
inline const QString kLineReceipts = QStringLiteral(u"مبلغ دريافتي از طرف حساب در تاريخ");
// kNeedRange and kNeedCustomer ask for missing input, kNothing reports an empty result and
// kBadCode rejects an entered code.
inline const QString kNeedRange = QStringLiteral(u"محدوده تاريخ را مشخص نماييد");
inline const QString kNeedCustomer = QStringLiteral(u"كد مشتري را مشخص نماييد");
inline const QString kNothing = QStringLiteral(u"هيچ ركوردي براي نمايش يافت نشد");
inline const QString kBadCode = QStringLiteral(u"كد وارد شده صحيح نمي باشد");
inline const QString kHeadGroup = QStringLiteral(u"گروه");
inline const QString kHeadGroupText = QStringLiteral(u"شرح گروه");
inline const QString kHeadStatementDate = QStringLiteral(u"تاريخ");
inline const QString kPrintTitle = QStringLiteral(u"گزارش گردش حساب افراد");
inline const QString kPrintDate = QStringLiteral(u":تاريخ گزارش");
inline const QString kPrintRow = QStringLiteral(u"رديف");
inline const QString kPrintDateHead = QStringLiteral(u"تاريخ");
inline const QString kPrintKind = QStringLiteral(u"نوع هزينه");
inline const QString kPrintText = QStringLiteral(u"شرح هزينه");
inline const QString kPrintTotal = QStringLiteral(u"جمع كل");
// The first two name the side of the balance; kBalance names neither.
inline const QString kBalanceDebit = QStringLiteral(u"مانده بدهكار");
inline const QString kBalanceCredit = QStringLiteral(u"مانده بستانكار");
inline const QString kBalance = QStringLiteral(u"مانده");

} // namespace tarvelo::accounting::partyreports::texts
