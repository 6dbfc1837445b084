/*
 * Holds the Persian labels, captions, questions and refusals of the party register as shared
 * constants. The variables are inline, so sources that include the header use the same QString
 * objects instead of a copy each. Two of the lists are more than display text: PersonFilter
 * carries its column and sort as entries of kFilterColumns and kSortColumns, so those words also
 * act as keys. Spelling therefore counts down to the letter, since the texts mix the Arabic and
 * the Persian kaf and QString comparison treats them as different characters.
 */
#pragma once
// Texts of the register of companies and persons.
#include <QString>
#include <QStringList>

namespace tarvelo::accounting::parties::txt {

inline const QString kHeadCode = QStringLiteral(u"كد");
inline const QString kTitle = QStringLiteral(u"عنوان");
inline const QString kName = QStringLiteral(u"نام");
inline const QString kHeadKind = QStringLiteral(u"نوع موسسه");
inline const QString kEconomicCode = QStringLiteral(u"كد اقتصادي");
inline const QString kLatinFrame = QStringLiteral(u"معادل لاتين");
inline const QString kShortName = QStringLiteral(u"نام اختصاري");
inline const QString kAddress = QStringLiteral(u"نشاني");
inline const QString kPostCode = QStringLiteral(u"كد پستي");
inline const QString kPostBox = QStringLiteral(u"صندوق پستي");
inline const QString kPhone = QStringLiteral(u"تلفن");
inline const QString kMobile = QStringLiteral(u"تلفن همراه");
inline const QString kFax = QStringLiteral(u"فاكس");
inline const QString kModem = QStringLiteral(u"مودم");
inline const QString kEmail = QStringLiteral(u"پست الكترونيكي");
inline const QString kWebSite = QStringLiteral(u"نشاني سايت");
inline const QString kFloatingCode = QStringLiteral(u"کد جز شناور");
inline const QString kCreditOut = QStringLiteral(u"اعتبار داده شده");
inline const QString kRial = QStringLiteral(u"ريال");
inline const QString kCreditIn = QStringLiteral(u"اعتبار گرفته شده");
inline const QString kLastName = QStringLiteral(u"نام خانوادگي");
inline const QString kFatherName = QStringLiteral(u"نام پدر");
inline const QString kIdNumber = QStringLiteral(u"شماره شناسنامه");
// Written with the Persian kaf, as is the matching entry in kFilterColumns; kHeadCode and
// kEconomicCode use the Arabic one. Retyping one of the two places with the other letter would
// make them unequal though they look alike.
inline const QString kNationalCode = QStringLiteral(u"کد ملي");
inline const QString kBirthDate = QStringLiteral(u"تاريخ تولد");
inline const QString kGender = QStringLiteral(u"جنسيت");
inline const QString kInactive = QStringLiteral(u"غير فعال");
// Eleven kinds of institution, ending with the catch-all "other".
inline const QStringList kKinds = {QStringLiteral(u"سهامي عام"), QStringLiteral(u"سهامي خاص"), QStringLiteral(u"با مسئوليت محدود"), QStringLiteral(u"تعاوني"), QStringLiteral(u"سازمان"), QStringLiteral(u"اداره كل"), QStringLiteral(u"ارگان دولتي"), QStringLiteral(u"وزارتخانه"), QStringLiteral(u"تضامني"), QStringLiteral(u"موسسه"), QStringLiteral(u"ساير")};
inline const QStringList kGenders = {QStringLiteral(u"مرد"), QStringLiteral(u"زن")};
// The filter-column box of the persons, in its order.
inline const QStringList kFilterColumns = {QStringLiteral(u"جنسيت"), QStringLiteral(u"شماره شناسنامه"), QStringLiteral(u"عنوان"), QStringLiteral(u"کد ملي"), QStringLiteral(u"نام"), QStringLiteral(u"نام خانوادگي")};
// A subset of kFilterColumns: identity number and national code can be filtered on but not sorted
// by. PersonFilter treats a sort text outside these four as no order, so a changed word loses the
// sorting without an error.
inline const QStringList kSortColumns = {QStringLiteral(u"جنسيت"), QStringLiteral(u"عنوان"), QStringLiteral(u"نام"), QStringLiteral(u"نام خانوادگي")};
inline const QString kCaption = QStringLiteral(u"موسسات، شركتها و اشخاص");
inline const QString kExit = QStringLiteral(u"خروج");
inline const QString kPageGeneral = QStringLiteral(u"مشخصات کلي");
inline const QString kSelect = QStringLiteral(u"انتخاب");
inline const QString kPageMore = QStringLiteral(u"مشخصات بيشتر");
inline const QString kTabInstitutions = QStringLiteral(u"اشخاص حقوقي");
inline const QString kSearch = QStringLiteral(u"جستجو");
// Ends in a blank, so that text can be appended directly.
inline const QString kSortedByName = QStringLiteral(u"مرتب بر حسب نام ");
inline const QString kReport = QStringLiteral(u"گزارش");
inline const QString kTabPersons = QStringLiteral(u"اشخاص حقيقي");
inline const QString kFilterBy = QStringLiteral(u"فيلتر بر اساس");
inline const QString kSortBy = QStringLiteral(u"مرتب بر اساس");
inline const QString kHeadInstitution = QStringLiteral(u"نام موسسه");
// Goes in front of a number and kCountEnd behind it; the blanks are part of the two texts, so 12
// gives the count phrase with one blank on either side of the figure.
inline const QString kCountStart = QStringLiteral(u"تعداد رکورد: ");
inline const QString kCountEnd = QStringLiteral(u" مورد");
inline const QString kCaptionInstitutions = QStringLiteral(u"موسسات؛ شرکتها");
inline const QString kCaptionPersons = QStringLiteral(u"اشخاص");
// Says that no choice was made for the filter at all, while kNoFilterColumn says that the column
// to filter on is missing.
inline const QString kNoFilterChoice = QStringLiteral(u"هيچ انتخابي براي فيلتر اطلاعات انجام نشده است");
inline const QString kNoFilterColumn = QStringLiteral(u"عنواني براي فيلتر اطلاعات انتخاب نشده است");
inline const QString kDelete = QStringLiteral(u"حذف");
inline const QString kUndo = QStringLiteral(u"لغو");
inline const QString kPrev = QStringLiteral(u"قبلي");
inline const QString kNext = QStringLiteral(u"بعدي");
inline const QString kSave = QStringLiteral(u"ثبت");
inline const QString kEdit = QStringLiteral(u"ويرايش");
inline const QString kNew = QStringLiteral(u"جديد");
inline const QString kNoCompanyName = QStringLiteral(u"نام شركت وارد نشده است");
inline const QString kNoPersonName = QStringLiteral(u"نام شخص وارد نشده است");
// Asks whether the new record should also get a floating code, the choice that PartyService::add
// takes as its floatingCode flag.
inline const QString kOfferFloating = QStringLiteral(u"آيا ميخواهيد براي ركورد ايجاد شده در سيستم حسابداري كد شناور ايجاد نمائيد؟");
// Undo has two questions: this one drops changes to an existing record, kUndoNew drops a record
// just being created.
inline const QString kUndoEdit = QStringLiteral(u"آيا نسبت به لغو تغييرات انجام شده اطمينان داريد؟");
inline const QString kUndoNew = QStringLiteral(u"آيا نسبت به لغو ركورد ايجاد شده اطمينان داريد؟");
// This text, kUsedByWarehouse and kUsedByUser name the three kinds of use for which
// deletionRefusal turns down a delete.
inline const QString kUsedByExpense = QStringLiteral(u"براي ركورد انتخابي در بخش اسناد حسابداري هزينه ثبت گرديده است و امكان حذف وجود ندارد");
inline const QString kUsedByWarehouse = QStringLiteral(u"براي ركورد انتخابي در بخش اسناد انبار سند ثبت گرديده است و امكان حذف وجود ندارد");
inline const QString kDeleteAsk = QStringLiteral(u"آيا نسبت به حذف ركورد ايجاد شده اطمينان داريد؟");
inline const QString kCaptionSeparator = QStringLiteral(" ----- ");

// Ours: the user link, and a floating code that no longer fits six digits.
inline const QString kUsedByUser = QStringLiteral(u"براي ركورد انتخابي كاربر تعريف گرديده است و امكان حذف وجود ندارد");
// Same words as kFloatingCode but with the Arabic kaf, so the two constants do not compare equal.
// The six-digit limit is reached after 999999, where the highest code plus one would be 1000000.
inline const QString kFloatingCodes = QStringLiteral(u"كد جز شناور");

} // namespace tarvelo::accounting::parties::txt
