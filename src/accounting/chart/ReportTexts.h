/*
 * Holds the Persian captions and refusal messages of the chart report options as inline constants,
 * shared by the sources that include them.
 */
#pragma once
// Texts of the chart report options.
#include <QString>

namespace tarvelo::accounting::chart::txt {

inline const QString kRepHeadDesc = QStringLiteral(u"شرح");
inline const QString kRepHeadCode = QStringLiteral(u"كد ");
inline const QString kRepHeadMoeen = QStringLiteral(u"كد معين");
inline const QString kRepContents = QStringLiteral(u"گزارش شامل");
inline const QString kWithMoeen = QStringLiteral(u"كدهاي معين");
inline const QString kWithMoeenSel = QStringLiteral(u" كدهاي معين انتخابي");
inline const QString kWithTafsili = QStringLiteral(u"كدهاي تفصيلي");
inline const QString kSortFrame = QStringLiteral(u"مرتبسازي بر اساس");
inline const QString kSortCode = QStringLiteral(u"كد");
inline const QString kPrint = QStringLiteral(u"چاپ گزارش");
inline const QString kChooseMoeenOption = QStringLiteral(u"ابتدا يكي از گزينههاي مربوط به كد معين را انتخاب نمائيد");
inline const QString kNoColTicked = QStringLiteral(u"هيچ كد كلي انتخاب نشده است ");
inline const QString kNoMoeenTicked = QStringLiteral(u"هيچ كد معيني انتخاب نشده است ");
// Sorting by description reuses the heading of the description column. It has to stay below
// kRepHeadDesc, because these constants are initialised in the order they are defined.
inline const QString kSortDesc = kRepHeadDesc;

} // namespace tarvelo::accounting::chart::txt
