#pragma once
// Texts of the account code picker.
#include <QString>

namespace tarvelo::accounting::picker::txt {

inline const QString kCaption = QStringLiteral(u"انتخاب كد");
inline const QString kOptCode = QStringLiteral(u"كد");
inline const QString kOptDesc = QStringLiteral(u"شرح");
inline const QString kOptCol = QStringLiteral(u"كد كل");
inline const QString kOptMoeen = QStringLiteral(u"كد معين");
inline const QString kOptTafsili = QStringLiteral(u"كد تفصيلي");
inline const QString kOptJoze = QStringLiteral(u"كد جز شناور");
inline const QString kOptMarkaz = QStringLiteral(u"كد مركز هزينه");
inline const QString kOptColMoeen = QStringLiteral(u"كد كل و معين");
inline const QString kOptColMoeenTafsili = QStringLiteral(u"كد كل و معين و تفصيلي");
inline const QString kOk = QStringLiteral(u"تاييد");
inline const QString kCancel = QStringLiteral(u"انصراف");
inline const QString kHeadCol = QStringLiteral(u"كل");
inline const QString kHeadColDesc = QStringLiteral(u"شرح كل");
inline const QString kHeadMoeen = QStringLiteral(u"معين");
inline const QString kHeadMoeenDesc = QStringLiteral(u"شرح معين");
inline const QString kHeadTafsili = QStringLiteral(u"تفصيلي");
inline const QString kHeadTafsiliDesc = QStringLiteral(u"شرح تفصيلي");
inline const QString kHeadJoze = QStringLiteral(u"جز");
inline const QString kHeadJozeDesc = QStringLiteral(u"شرح جز");
inline const QString kHeadMarkaz = QStringLiteral(u"مركز");
inline const QString kHeadMarkazDesc = QStringLiteral(u"شرح مركز هزينه");
// Joined descriptions of a combined pick.
inline const QString kJoin = QStringLiteral(" - ");

} // namespace tarvelo::accounting::picker::txt
