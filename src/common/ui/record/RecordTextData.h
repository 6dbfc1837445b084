/*
 * Holds one inline copy of each Persian caption and question, so every file that includes it
 * shares the same QString objects. The words are spelled with the Arabic letters ي and ك, so a
 * search typed with the Persian forms misses them.
 */
#pragma once
#include <QString>

namespace tarvelo::ui::recordtext {

// Captions and questions shared by every record screen.
inline const QString kUndoQuestion = QStringLiteral("آيا از لغو عمليات انجام شده اطمينان داريد؟");
inline const QString kDeleteQuestion = QStringLiteral("آيا از حذف ركورد جاري اطمينان داريد؟");
inline const QString kDelete = QStringLiteral("حذف");
inline const QString kUndo = QStringLiteral("لغو");
inline const QString kUndoTip = QStringLiteral("لغو تغييرات");
inline const QString kSave = QStringLiteral("ثبت");
inline const QString kEdit = QStringLiteral("ويرايش");
inline const QString kNew = QStringLiteral("جديد");
inline const QString kPrint = QStringLiteral("چاپ");
inline const QString kPrevious = QStringLiteral("قبلي");
inline const QString kNext = QStringLiteral("بعدي");
inline const QString kExit = QStringLiteral("خروج");

} // namespace tarvelo::ui::recordtext
