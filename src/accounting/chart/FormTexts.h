/*
 * Holds the words the chart-of-accounts form shows, as inline QString constants, so each name is
 * one object shared by the whole program. The constants at the end copy ones above them, and since
 * such variables in one header are initialised in the order they are written, a source has to stay
 * above its copies. FrmAccCode joins some captions with descriptions from its shared state to make
 * panel titles.
 */
#pragma once
// Texts of the chart-of-accounts form.
#include <QString>

namespace tarvelo::accounting::chart::txt {

inline const QString kFormCaption = QStringLiteral(u"كدينگ");
inline const QString kTabCodes = QStringLiteral(u"كدينگ مرتبط");
inline const QString kTabCentres = QStringLiteral(u"مراكز");
inline const QString kTabReports = QStringLiteral(u"گزارشات");
inline const QString kTabFloating = QStringLiteral(u"کد شناور");
inline const QString kGroupCode = QStringLiteral(u"تعريف كد");
inline const QString kItemCol = QStringLiteral(u"كل");
inline const QString kItemMoeen = QStringLiteral(u"معين");
inline const QString kItemTafsili = QStringLiteral(u"تفصيلي");
inline const QString kItemMahiyat = QStringLiteral(u"ماهيت كدينگ");
inline const QString kGroupCentres = QStringLiteral(u"تعريف مراكز");
inline const QString kItemMarkaz = QStringLiteral(u"مركز هزينه");
inline const QString kItemJoze = QStringLiteral(u"تفصيلي شناور");
inline const QString kOptCode = QStringLiteral(u"كد");
inline const QString kOptDesc = QStringLiteral(u"شرح");
inline const QString kNew = QStringLiteral(u"ايجاد");
inline const QString kEdit = QStringLiteral(u"ويرايش");
inline const QString kSave = QStringLiteral(u"ثبت");
inline const QString kUndo = QStringLiteral(u"لغو");
inline const QString kDelete = QStringLiteral(u"حذف");
inline const QString kFrameCol = QStringLiteral(u"كد كل");
inline const QString kFrameMoeen = QStringLiteral(u"كد معين");
inline const QString kCaptionCol = QStringLiteral(u"كل: ");
inline const QString kFrameTafsili = QStringLiteral(u"كد تفصيلي");
// Starts with a space because it follows a description in the same title. With the descriptions
// Assets and Bank, the Tafsili title is kCaptionCol, Assets, this caption, Bank, and no other
// separator is added.
inline const QString kCaptionMoeen = QStringLiteral(u" معين: ");
inline const QString kFrameJoze = QStringLiteral(u"كد جز (تفصيلي) شناور");
inline const QString kNoAccessCol = QStringLiteral(u"امكان دسترسي به كد كل براي كاربر جاري وجود ندارد");
// This text and the next are for the list bar, where a lower level is opened through the levels
// above it, so they also tell the user that a level above cannot be seen.
inline const QString kNoAccessMoeenItem = QStringLiteral(u"امكان دسترسي به كد معين براي كاربر جاري وجود ندارد، زيرا امكان ديدن كد كل تعيين نشده است");
inline const QString kNoAccessTafsiliItem = QStringLiteral(u"امكان دسترسي به كد تفصيلي براي كاربر جاري وجود ندارد، زيرا امكان ديدن كد كل و يا معين تعيين نشده است");
inline const QString kNoAccessMarkaz = QStringLiteral(u"امكان دسترسي به مركز هزينه براي كاربر جاري وجود ندارد");
inline const QString kNoAccessMahiyat = QStringLiteral(u"امكان دسترسي به تعيين ماهيت كدينگ براي كاربر جاري وجود ندارد");
inline const QString kNoAccessRepCol = QStringLiteral(u"امكان دسترسي به گزارش كدينگ براي كاربر جاري وجود ندارد");
inline const QString kNoAccessRepMarkaz = QStringLiteral(u"امكان دسترسي به گزارش مركز هزينه براي كاربر جاري وجود ندارد");
inline const QString kHeadCol = QStringLiteral(u"كدکل");
inline const QString kHeadMoeen = QStringLiteral(u"كدمعين");
inline const QString kHeadTafsili = QStringLiteral(u"كدتفصيلي");
inline const QString kHeadMarkaz = QStringLiteral(u"مركزهزينه");
inline const QString kHeadJoze = QStringLiteral(u"كد جز");
// The count texts carry their own spaces at both ends, so whatever is joined to either side is
// already set apart.
inline const QString kCountMoeen = QStringLiteral(u" تعداد كد معين ثبت شده: ");
inline const QString kCountTafsili = QStringLiteral(u" تعداد كد تفصيلي ثبت شده: ");
inline const QString kCountEnd = QStringLiteral(u" مورد ");
inline const QString kHeadListCode = QStringLiteral(u"كد ");
inline const QString kNoAccessMoeen = QStringLiteral(u"امكان دسترسي به كد معين براي كاربر جاري وجود ندارد");
inline const QString kNoAccessTafsili = QStringLiteral(u"امكان دسترسي به كد تفصيلي براي كاربر جاري وجود ندارد");
// The limits in these five texts are typed in by hand and match the widths in info(): 3, 4, 6, 6
// and 6. A change of width there has to be made here too, or the user is told the old limit.
inline const QString kTooLongCol = QStringLiteral(u"كد كل نميتواند بيش از 3 كاركتر باشد");
inline const QString kTooLongMoeen = QStringLiteral(u"كد معين نميتواند بيش از 4 كاركتر باشد");
inline const QString kTooLongTafsili = QStringLiteral(u"كد تفصيلي نميتواند بيش از 6 كاركتر باشد");
inline const QString kTooLongMarkaz = QStringLiteral(u"كد مركز نميتواند بيش از 6 كاركتر باشد");
inline const QString kTooLongJoze = QStringLiteral(u"كد جز نميتواند بيش از 6 كاركتر باشد");
inline const QString kNoCode = QStringLiteral(u"بدون تعيين كد ادامه كار امكان پذير نميباشد");
inline const QString kNoDescription = QStringLiteral(u"بدون ورود شرح ادامه كار امكان پذير نميباشد");
inline const QString kCodeNotFound = QStringLiteral(u"كد مورد نظر ايجاد نشده است");
// The list bar and its groups.
inline const QString kGroupReports = kTabReports;
// The report items borrow the words of the form's caption and of the cost centre item, so
// RepMarkaz and MarkazHazineh read alike in the list bar and only their keys tell them apart.
inline const QString kItemRepCol = kFormCaption;
inline const QString kItemRepMarkaz = kItemMarkaz;
inline const QString kGroupFloating = kTabFloating;
inline const QString kFrameMarkaz = kItemMarkaz;
inline const QString kHeadParentCol = kItemCol;
inline const QString kHeadParentMoeen = kItemMoeen;
inline const QString kHeadDesc = kOptDesc;

} // namespace tarvelo::accounting::chart::txt
