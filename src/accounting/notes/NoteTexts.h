/*
 * Holds the Persian words of the notes screen: refusals, labels, filter and sort choices and
 * column headings. Some of them are also data: NoteService recognises a filter, a sort order and a
 * level by comparing with these texts, so changing one changes what is matched as well as what is
 * shown.
 */
#pragma once
#include <QString>
#include <QStringList>

namespace tarvelo::accounting::notes::texts {

// An instalment of a loan, as a reminder names it.
inline const QString kInstalment = QStringLiteral("قسط");
// The refusals from here to kNewArchived are returned by NoteService::validate, which stops at the
// first that applies.
inline const QString kNoType = QStringLiteral(u"نوع يادداشت را تعينن نماييد");
inline const QString kNoTitle = QStringLiteral(u"عنوان يادداشت را تعيين نماييد");
inline const QString kNoAlarmDate = QStringLiteral(u"تاريخ هشدار وارد نشده است");
// Given when a note is marked as having a password, none was typed and none is stored.
inline const QString kNoPassword = QStringLiteral(u"كلمه عبور براي يادداشتهاي محرمانه وارد نشده است");
// Given for a new note only; an edit may set the archive mark.
inline const QString kNewArchived = QStringLiteral(u"يادداشت جديد نمي تواند علامت آرشيوي داشته باشد");
inline const QString kNothingFound = QStringLiteral(u"انتخاب هاي مورد نظر فاقد ركورد در ديتا بيس مي باشد");

inline const QString kCaption = QStringLiteral(u"يادداشت/يادآوري");
inline const QString kTabNotes = QStringLiteral(u"يادداشت ها");

// Importance levels 1 to 4; level 0 has no name.
inline const QStringList kLevels = {QStringLiteral(u"كم"), QStringLiteral(u"متوسط"), QStringLiteral(u"زياد"),
                                    QStringLiteral(u"خيلي زياد")};

// kLblDate and kLblHour also go to the date and time readers as the name of the box being read.
inline const QString kLblType = QStringLiteral(u"گروه بندي");
inline const QString kLblTitle = QStringLiteral(u"عنوان يادداشت");
inline const QString kLblDate = QStringLiteral(u"تاريخ يادداشت");
inline const QString kLblDesc = QStringLiteral(u"شرح يادداشت");
inline const QString kChkAlarm = QStringLiteral(u"سررسيد آن اعلام شود");
inline const QString kLblAlarmDate = QStringLiteral(u"تاريخ ");
inline const QString kLblHour = QStringLiteral(u"ساعت");
// How a refusal names the alarm's date box.
inline const QString kAlarmDateBox = QStringLiteral(u"تاريخ هشدار");
inline const QString kChkPass = QStringLiteral(u"داراي كلمه عبور");
inline const QString kChkArchive = QStringLiteral(u"آرشيو شود");
inline const QString kLblLevel = QStringLiteral(u"درجه اهميت");
inline const QString kChkWindows = QStringLiteral(u"اعلام هنگام شروع ويندوز");
inline const QString kChkBoard = QStringLiteral(u"در تابلوي اعلانات درج شود");

inline const QString kLblFilter = QStringLiteral(u"فيلتر براساس");
// The filter kinds must differ from one another, since filtered() takes the first that equals the
// chosen text. They are written with the Arabic yeh and kaf; the same word typed with the Persian
// letters is a different string and would match nothing.
inline const QString kFilterType = QStringLiteral(u"گروه بندي");
inline const QString kFilterTitle = QStringLiteral(u"عنوان");
inline const QString kFilterDate = QStringLiteral(u"تاريخ يادداشت");
inline const QString kFilterDesc = QStringLiteral(u"شرح يادداشت");
inline const QString kFilterAlarm = QStringLiteral(u"تاريخ هشدار");
inline const QString kFilterLevel = QStringLiteral(u"درجه اهميت");
inline const QString kLblSort = QStringLiteral(u"مرتب براساس");
// Compared apart from the filter kinds, so the two groups may share words, as kFilterType and
// kSortType do.
inline const QString kSortType = QStringLiteral(u"گروه بندي");
inline const QString kSortTitle = QStringLiteral(u"عنوان يادداشت");
inline const QString kSortDate = QStringLiteral(u"تاريخ يادداشت");
inline const QString kSortAlarm = QStringLiteral(u"تاريخ و ساعت هشدار");
inline const QString kSortLevel = QStringLiteral(u"درجه اهميت");
inline const QString kChkArchived = QStringLiteral(u"آرشيو شده ها");
inline const QString kUndoFilter = QStringLiteral(u"حذف فيلتر");
inline const QString kFrom = QStringLiteral(u"از");
inline const QString kTo = QStringLiteral(u"تا");

inline const QString kHeadDate = QStringLiteral(u"تاريخ");
inline const QString kHeadAlarmDate = QStringLiteral(u"تاريخ هشدار");
inline const QString kHeadAlarmHour = QStringLiteral(u"ساعت هشدار");

} // namespace tarvelo::accounting::notes::texts

namespace tarvelo::accounting::notes::texts {
// The system's password prompt and refusal, as the screen lock words them.
inline const QString kPasswordPrompt = QStringLiteral(u"كلمه عبور را وارد نمائيد");
// Thrown when an edit or delete does not give the stored password; reveal returns nothing instead.
inline const QString kWrongPassword = QStringLiteral(u"كلمه عبور صحيح نميباشد");
} // namespace tarvelo::accounting::notes::texts
