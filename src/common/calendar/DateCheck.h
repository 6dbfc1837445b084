#pragma once
#include <QLineEdit>
#include <QString>
#include <functional>

class QAbstractItemView;

namespace tarvelo::calendar {

// Checks a typed Jalali date: "yyyy/mm/dd" with "/" in fifth place, or a text
// of 8 or 9 characters with a four- or two-digit year (yy means 13yy).
// Accepted: the date in its stored form "yyyy/mm/dd". Rejected: the format
// message has been shown and the result is empty. Month 12 has day 30 only in
// a leap year.
QString CheckJalaliDate(const QString &text);

// The same reading without a message and without touching the last check's
// outcome, for services that validate what they store: the stored form
// "yyyy/mm/dd" of a real Jalali date, or an empty text.
QString storedJalaliDate(const QString &text);

// The date reader of the boxes and write services: a real Jalali date in
// its stored form, or a Persian refusal naming the box. An empty text is
// refused when the date is required, else read as no date.
struct DateReading {
    QString stored;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
    // The stored form, or a UserRefusal with the refusal.
    QString orRefuse() const;
};
DateReading readDate(const QString &text, const QString &name, bool required = true);
QString badDateRefusal(const QString &name);

// The outcome of the last check, as callers of the old module read it:
// whether it accepted, and the last accepted date (a rejection keeps it).
bool CheckedDateValid();
QString CheckedDateText();

// A date box: the shared reading box (ui/NumberBoxes) reading its text with
// readDate. `name` is how its refusals name it; empty: its caption.
void dateBox(QLineEdit *box, const QString &name = {}, bool required = false);
// The date in a box where a screen acts on it (Enter, a step key): its stored
// form, or empty once the refusal naming the box has been shown.
QString checkDateBox(const QLineEdit *box);
// The stored form of the date in the box ("" for an empty box that may be
// empty), or a UserRefusal naming the box with the focus back in it.
QString readDateBox(QLineEdit *box, bool required = true);

// The cells of `column` of `grid` hold a date: each editor a date box named
// by the column's heading.
void dateColumn(QAbstractItemView *grid, int column);

class DateEdit : public QLineEdit {
public:
    explicit DateEdit(const QString &name = {}, QWidget *parent = nullptr);
};

// The date-box behaviour every screen shares: when the box loses the focus
// with a text in it, the text is checked; a rejected box gets the focus back
// (with its whole text selected when `selectAllOnReject`), an accepted one
// shows the stored form and `onAccepted` runs with it. An empty box is left
// alone.
void attachDateCheck(QLineEdit *box, bool selectAllOnReject = false,
                     std::function<void(const QString &)> onAccepted = {});

} // namespace tarvelo::calendar
