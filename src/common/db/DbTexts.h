#pragma once
#include <QString>
#include <QStringList>

// What the user reads when the database refuses or goes away.
namespace tarvelo::db::texts {
inline const QString kNothingSaved = QStringLiteral("هيچ تغييري ثبت نشد");
inline const QString kBusy = QStringLiteral("ايستگاه ديگري مشغول كار با اين ركورد است؛ لحظاتي بعد دوباره سعي نماييد");
inline const QString kLost = QStringLiteral("ارتباط با سرور ديتابيس قطع شد؛ با عمل بعدي دوباره برقرار ميشود");
inline const QString kOutcomeUnknown =
    QStringLiteral("ارتباط با سرور ديتابيس هنگام ثبت قطع شد؛ معلوم نيست تغيير ثبت شده باشد. پيش از تكرار آن را بررسي نماييد");
inline const QString kUnreachable = QStringLiteral("سرور ديتابيس در دسترس نيست");
inline const QString kReadOnly = QStringLiteral("ديتابيس فقط خواندني است");
inline const QString kDiskFull = QStringLiteral("فضاي ديسك پر است");
inline const QString kDamaged = QStringLiteral("ديتابيس آسيب ديده است");
inline const QString kConflict = QStringLiteral("ايستگاه ديگري همزمان همين ركورد را ثبت ميكرد؛ دوباره سعي نماييد");
// A save from a screen that loaded the record before another workstation
// changed it.
inline const QString kChangedElsewhere = QStringLiteral("ايستگاه ديگري اين ركورد را تغيير داده است؛ دوباره باز نماييد");
// A bulk action over rows a list showed, some of which another workstation
// changed or deleted since (or added to the range): nothing is done, and
// the refusal names them (`rows`, as the list names them).
inline QString changedElsewhereRows(const QStringList &rows)
{
    return QStringLiteral("ايستگاه ديگري اين رديف ها را پس از نمايش فهرست تغيير داده، حذف يا اضافه كرده است: ")
           + rows.join(QStringLiteral("، "))
           + QStringLiteral("؛ هيچ تغييري ثبت نشد");
}
inline const QString kOther = QStringLiteral("خطا در ديتابيس");
// The engine refused a delete of a row other rows still name, or a row naming
// one that is not there.
inline const QString kNamedElsewhere = QStringLiteral("ركوردي كه به آن اشاره شده وجود ندارد، يا ركورد در بخش ديگري از برنامه استفاده شده است");
// What no column holds, refused before the engine sees it: PostgreSQL
// refuses a NUL character with a bare error while SQLite stores it, and a
// NaN passes every comparison of a check.
inline const QString kUnstorableText = QStringLiteral("متن وارد شده نويسه نامعتبر دارد؛ آن را اصلاح نماييد");
inline const QString kUnstorableNumber = QStringLiteral("عدد وارد شده نامعتبر است");
// A text longer than its column: the refusal names it so.
inline const QString kTypedText = QStringLiteral("متن وارد شده");
inline const QString kTooLongNoLimit = QStringLiteral(" بيش از حد مجاز طولاني است");
// A write that reached the database without passing its right's check: a
// fault of the program, refused before anything is written.
inline const QString kWriteOutsideItsTransaction =
    QStringLiteral("اين تغيير ثبت نشد: بدون بررسي دسترسي كاربر به ديتابيس رسيده است");
} // namespace tarvelo::db::texts
