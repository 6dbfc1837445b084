/*
 * Holds the Persian messages of the chart screens, many of them as fragments that the service
 * joins around codes, descriptions and voucher numbers. The spaces at the ends of fragments
 * separate those parts, so trimming one would run words and codes together. The constants are
 * inline, so all sources including the header share one object for each. The words are spelled
 * with Arabic kaf (U+0643) and yeh (U+064A); a search typed with the Persian letters will not find
 * them.
 */
#pragma once
// Texts of the chart-of-accounts screens, exactly as the users know them.
// The floating-code texts and those marked "ours" are built the same way as
// the other levels' texts.
#include <QString>

namespace tarvelo::accounting::chart::txt {

inline const QString kDelRefuseCol = QStringLiteral(u"امكان حذف كد كل براي كاربر جاري وجود ندارد");
// Opens the delete question for four levels, followed by the codes and the level's own ending.
// Cost centres have an opening of their own, with one space at its end instead of two.
inline const QString kDelAskOpen = QStringLiteral(u"آيا از حذف كد  ");
inline const QString kDelAskColEnd = QStringLiteral(u"  كل اطمينان داريد؟");
inline const QString kDelRefuseMoeen = QStringLiteral(u"امكان حذف كد معين براي كاربر جاري وجود ندارد");
inline const QString kDelAskMoeenEnd = QStringLiteral(u"  معين اطمينان داريد؟");
inline const QString kDelRefuseTafsili = QStringLiteral(u"امكان حذف كد تفصيلي براي كاربر جاري وجود ندارد");
inline const QString kDelAskTafsiliEnd = QStringLiteral(u"  تفصيلي اطمينان داريد؟");
inline const QString kDelRefuseMarkaz = QStringLiteral(u"امكان حذف مركز هزينه براي كاربر جاري وجود ندارد");
inline const QString kDelAskMarkazOpen = QStringLiteral(u"آيا از حذف كد ");
inline const QString kDelAskMarkazEnd = QStringLiteral(u" مركز هزينه اطمينان داريد؟");
// Stands between the code's words and the voucher number, with kUsedEnd after the number. For
// general code 11 in temporary voucher 12 the parts are kWordsCol, 11, this text, 12, kUsedEnd.
inline const QString kUsedTemporary = QStringLiteral(u" در سند موقت شماره ");
inline const QString kUsedEnd = QStringLiteral(u"  استفاده شده است");
inline const QString kUsedFinal = QStringLiteral(u" در سند قطعي شماره  ");
// The trailing space is there for the code that follows; where the words are passed on without a
// code joined to them, savePanel trims it.
inline const QString kWordsCol = QStringLiteral(u"كد كل ");
inline const QString kChildrenCol = QStringLiteral(u"كد كل انتخاب شده در كد معين داراي ركورد ميباشد، براي حذف آن ابتدا كدهاي معين مرتبط را حذف نمائيد");
inline const QString kWordsMoeen = QStringLiteral(u"كد معين ");
inline const QString kChildrenMoeen = QStringLiteral(u"كد معين انتخاب شده در كد تفصيلي داراي ركورد ميباشد، براي حذف آن ابتدا كدهاي تفصيلي مرتبط را حذف نمائيد");
inline const QString kWordsTafsili = QStringLiteral(u"كد تفصيلي ");
inline const QString kWordsMarkaz = QStringLiteral(u"كد مركز هزينه ");
inline const QString kInUseMarkaz = QStringLiteral(u"مركز هزينه انتخاب شده در سند استفاده شده است، براي حذف آن ابتدا مركز هزينه مربوطه را حذف نمائيد");
inline const QString kFloatingName = QStringLiteral(u"تفصيلي شناور");
inline const QString kDelRefuseJoze = QStringLiteral(u"امكان حذف كد تفصيلي شناور براي كاربر جاري وجود ندارد");
inline const QString kDelAskJozeEnd = QStringLiteral(u"  تفصيلي شناور اطمينان داريد؟");
inline const QString kWordsJoze = QStringLiteral(u"كد تفصيلي شناور ");
inline const QString kNewRefuseTafsili = QStringLiteral(u"امكان ايجاد كد تفصيلي براي كاربر جاري وجود ندارد");
inline const QString kEditRefuseTafsili = QStringLiteral(u"امكان ويرايش كد تفصيلي براي كاربر جاري وجود ندارد");
inline const QString kNewRefuseCol = QStringLiteral(u"امكان ايجاد كد كل براي كاربر جاري وجود ندارد");
inline const QString kNewRefuseMoeen = QStringLiteral(u"امكان ايجاد كد معين براي كاربر جاري وجود ندارد");
inline const QString kNewRefuseMarkaz = QStringLiteral(u"امكان ايجاد مركز هزينه براي كاربر جاري وجود ندارد");
inline const QString kNewRefuseJoze = QStringLiteral(u"امكان ايجاد كد شناور براي كاربر جاري وجود ندارد");
inline const QString kEditRefuseCol = QStringLiteral(u"امكان ويرايش كد كل براي كاربر جاري وجود ندارد");
inline const QString kEditRefuseMoeen = QStringLiteral(u"امكان ويرايش كد معين براي كاربر جاري وجود ندارد");
inline const QString kEditRefuseMarkaz = QStringLiteral(u"امكان ويرايش مركز هزينه براي كاربر جاري وجود ندارد");
inline const QString kEditRefuseJoze = QStringLiteral(u"امكان ويرايش كد شناور براي كاربر جاري وجود ندارد");
// Begins two messages: a duplicate continues with the code, kDupWith, the existing description and
// kDupEnd, while a malformed code continues with the code and kBadCodeEnd.
inline const QString kDupCode = QStringLiteral(u"كد ");
inline const QString kDupWith = QStringLiteral(u" با شرح ");
inline const QString kDupEnd = QStringLiteral(u" قبلاً ايجاد گرديده است");
// First part of a yes/no question, followed by kSameDescCode, the code found, kSameDescDesc, the
// description and kSameDescEnd.
inline const QString kSameDesc = QStringLiteral(u"با شرح وارد شده قبلا كد ايجاد شده است ");
inline const QString kSameDescCode = QStringLiteral(u" كد:");
inline const QString kSameDescDesc = QStringLiteral(u"   شرح: ");
inline const QString kSameDescEnd = QStringLiteral(u"     آيا تمايل به ايجاد كد با شرح مشابه داريد؟");
inline const QString kUndoAsk = QStringLiteral(u"آيا از لغو تغييرات انجام شده اطمينان داريد؟");

// Ours: the save checks what the cell entry normally guarantees.
inline const QString kBadCodeEnd = QStringLiteral(u" معتبر نمي باشد");
// Shown when new rows are saved at a lower level with no general account chosen; this is tested
// before the missing subsidiary.
inline const QString kNoParentCol = QStringLiteral(u"ابتدا كد كل را انتخاب نمائيد");
inline const QString kNoParentMoeen = QStringLiteral(u"ابتدا كد معين را انتخاب نمائيد");
inline const QString kStoredCodeFixed = QStringLiteral(u"كد ذخيره شده قابل تغيير نمي باشد");

} // namespace tarvelo::accounting::chart::txt
