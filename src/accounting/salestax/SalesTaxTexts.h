/*
 * Keeps the Persian wording of the sales-tax screen and its printout in one place. The constants
 * are inline, so the files that include this header share one object for each text instead of
 * defining their own.
 */
#pragma once
#include <QString>
#include <QStringList>

namespace tarvelo::accounting::salestax::texts {

inline const QString kCaption = QStringLiteral(u"فرم گزارش مکانيزه دارايي");
// Serves the printout twice, as its caption and as the heading on the page.
inline const QString kTitle = QStringLiteral(u"گزارش ماليات بر ارزش افزوده");
// The position is the quarter number: entry 0 belongs to the dates quarter() gives for index 0, so
// the order must not change.
inline const QStringList kQuarters = {QStringLiteral(u"سه ماهه اول"), QStringLiteral(u"سه ماهه دوم"), QStringLiteral(u"سه ماهه سوم"),
                                      QStringLiteral(u"سه ماهه چهارم")};
inline const QString kSale = QStringLiteral(u"فروش");
inline const QString kPurchase = QStringLiteral(u"خريد");
inline const QString kLblPeriod = QStringLiteral(u"تعيين دوره");
inline const QString kLblFrom = QStringLiteral(u"از تاريخ");
inline const QString kLblTo = QStringLiteral(u"تا تاريخ");
inline const QString kView = QStringLiteral(u"نمايش اطلاعات");
inline const QString kDaily = QStringLiteral(u"روزانه به تفکيک فاکتور");
inline const QString kByDay = QStringLiteral(u"تجميع به تفکيک روز");
inline const QString kByCustomer = QStringLiteral(u"تجميع به تفکيک مشتري");
inline const QString kPrint = QStringLiteral(u"چاپ اطلاعات");
inline const QString kTaxFile = QStringLiteral(u"ساخت فايل دارايي");
inline const QString kTotal = QStringLiteral(u"جمع");
inline const QString kTaxTotal = QStringLiteral(u"جمع ماليات");

inline const QString kNoPeriod = QStringLiteral(u"دوره را تعيين نماييد");
inline const QString kNothingFound = QStringLiteral(u"اطلاعاتي يافت نشد");
inline const QString kTaxFileIncomplete = QStringLiteral(u"اطلاعات براي ساخت فايل دارايي کامل نمي باشد");
// Shown by RepMaliyat01::noData when there is nothing to print.
inline const QString kNoRows = QStringLiteral(u"انتخاب شما فاقد ركورد در ديتا بيس ميباشد");

inline const QString kHeadDate = QStringLiteral(u"تاريخ");
inline const QString kHeadNumber = QStringLiteral(u"شماره");
inline const QString kHeadCustomerName = QStringLiteral(u"نام مشتري");
inline const QString kHeadTotal = QStringLiteral(u"مبلغ کل");
inline const QString kHeadTax = QStringLiteral(u"ماليات");
inline const QString kHeadCustomer = QStringLiteral(u"مشتري");
// Heads the printout's narrowest column, 780 wide, so a longer word may not fit.
inline const QString kHeadRank = QStringLiteral(u"رديف");
inline const QString kHeadAmount = QStringLiteral(u"مبلغ");
inline const QString kPage = QStringLiteral(u"صفحه");
inline const QString kOf = QStringLiteral(u"از");
// The colon is stored ahead of the words, so the side it appears on depends on the label's text
// direction.
inline const QString kReportDate = QStringLiteral(u":تاريخ گزارش");

} // namespace tarvelo::accounting::salestax::texts
