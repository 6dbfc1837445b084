/*
 * Turns a typed Jalali date into its stored form or a reason for refusing it, and ties that
 * reading to line edits and grid columns. One parser serves both kinds of caller: those that show
 * a message and those that only want the result. The interactive checks also record their outcome
 * in two file-wide variables, read through CheckedDateValid() and CheckedDateText(). The silent
 * readers leave these alone, and some callers get the refusal as a thrown UserRefusal instead.
 */
#include "common/calendar/DateCheck.h"
#include "common/ui/GridCells.h"

#include "common/calendar/CalendarTexts.h"
#include "common/calendar/Jalali.h"
#include "common/calendar/NumberText.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Fields.h"
#include "common/core/Reader.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/Screens.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace tarvelo::calendar {
namespace {

// Shared by all boxes, so it describes the latest interactive check only. After a refusal
// g_lastText still holds the last accepted date; test g_lastValid before using it.
bool g_lastValid = false;
QString g_lastText;

QString reject(const QString &message)
{
    ui::Messages::refuse(message);
    g_lastValid = false;
    return {};
}

// A run-time error other than an unreadable number: the format message, then
// a plain box naming the error.
QString rejectWithError(int number)
{
    reject(texts::kBadDateFormat);
    ui::Messages::current().show(ui::Messages::Kind::Information,
                                 detail::runtimeErrorDescription(number),
                                 ui::Messages::title());
    return {};
}

int digitCount(int v)
{
    // The sign is not counted, so -45 has two digits. Widening before the negation keeps the
    // smallest int from overflowing.
    return int(QString::number(v < 0 ? -qint64(v) : qint64(v)).size());
}

} // namespace

namespace {

enum class DateFault { None, Format, BelowOne, RuntimeError };

// The one reading of a typed date, shared by the screens' check and the
// services' silent one: the stored form, or what is wrong with it.
QString readJalaliDate(const QString &typed, DateFault &fault, int &errorNumber)
{
    // Format is assumed from here on, so a plain early return reports it; only the other outcomes
    // set the fault again.
    fault = DateFault::Format;
    // Persian and Arabic-Indic digits count as the digits they are.
    const QString text = toAsciiDigits(typed);
    const qsizetype length = text.size();
    // The limits admit "99/01/05" and "1399/1/5" with 8 characters and "1399/01/05" with 10, but
    // refuse "99/1/5" with 6.
    if (length > 10 || length < 8)
        return {};

    const bool longForm = length == 10;
    const int first = int(text.indexOf(QLatin1Char('/')));
    if (longForm && first != 4)
        return {};
    if (first < 0)
        return {};
    const int second = int(text.indexOf(QLatin1Char('/'), first + 1));
    if (second < 0) {
        // A missing second slash counts as a run-time error only at ten characters: "1399/01234"
        // gives one, while "1399/0105" is a plain format fault.
        if (longForm) {
            fault = DateFault::RuntimeError;
            errorNumber = detail::kInvalidCall;
        }
        return {};
    }

    int year = 0, month = 0, day = 0;
    for (auto [part, out] : {std::pair{text.left(first), &year},
                             std::pair{text.mid(first + 1, second - first - 1), &month},
                             std::pair{text.mid(second + 1), &day}}) {
        switch (detail::readInt16(part, out)) {
        case detail::ReadError::None: break;
        case detail::ReadError::TypeMismatch: return {};
        case detail::ReadError::Overflow:
            fault = DateFault::RuntimeError;
            errorNumber = int(detail::ReadError::Overflow);
            return {};
        }
    }

    // Only texts of 8 or 9 characters get the century added: 99 becomes 1399, while a year of one
    // or three digits is refused. The ten-character form keeps its year as typed.
    if (!longForm) {
        if (year < 0)
            return {};
        const int digits = digitCount(year);
        if (digits == 2)
            year += 1300;
        else if (digits != 4)
            return {};
    }
    if (month > 12)
        return {};
    // The month must be in range before its length is looked up. A month of 0 skips this test and
    // is caught below, so "1399/00/05" ends as BelowOne and not as Format.
    if (month >= 1 && month <= 12 && day > jalaliMonthLength(year, month))
        return {};
    if (year < 1 || month < 1 || day < 1) {
        fault = DateFault::BelowOne;
        return {};
    }

    fault = DateFault::None;
    return twoDigits(year) + QLatin1Char('/') + twoDigits(month) + QLatin1Char('/') + twoDigits(day);
}

} // namespace

QString CheckJalaliDate(const QString &typed)
{
    DateFault fault = DateFault::None;
    int errorNumber = 0;
    // The text goes in untrimmed, so surrounding spaces count towards the length;
    // storedJalaliDate() trims first.
    const QString stored = readJalaliDate(typed, fault, errorNumber);
    switch (fault) {
    case DateFault::None:
        g_lastValid = true;
        g_lastText = stored;
        return g_lastText;
    case DateFault::Format: return reject(texts::kBadDateFormat);
    case DateFault::BelowOne: return reject(texts::kBadDateBelowOne);
    case DateFault::RuntimeError: return rejectWithError(errorNumber);
    }
    return {};
}

QString storedJalaliDate(const QString &typed)
{
    // Fault and error number are dropped: callers see an empty string for every kind of fault, and
    // no message is shown.
    DateFault fault = DateFault::None;
    int errorNumber = 0;
    return readJalaliDate(typed.trimmed(), fault, errorNumber);
}

QString badDateRefusal(const QString &name)
{
    return name + QStringLiteral(" وارد شده تاريخ صحيح (سال/ماه/روز) نمي باشد");
}

DateReading readDate(const QString &text, const QString &name, bool required)
{
    DateReading r;
    // Blank text that is not required leaves both fields empty, so a reading without a refusal
    // does not prove there is a date.
    if (text.trimmed().isEmpty()) {
        if (required)
            r.refusal = reader::texts::empty(name);
        return r;
    }
    r.stored = storedJalaliDate(text);
    if (r.stored.isEmpty())
        r.refusal = badDateRefusal(name);
    return r;
}

QString DateReading::orRefuse() const
{
    if (!ok())
        throw UserRefusal(refusal);
    return stored;
}

bool CheckedDateValid() { return g_lastValid; }
QString CheckedDateText() { return g_lastText; }

namespace {

// Checks a date box after the focus has left it, rewriting the accepted date in its stored form or
// refusing it and bringing the focus back. It is a child of the box and is deleted with it.
class DateBoxFilter : public QObject {
public:
    DateBoxFilter(QLineEdit *box, bool selectAll, std::function<void(const QString &)> onAccepted)
        : QObject(box), m_box(box), m_selectAll(selectAll), m_onAccepted(std::move(onAccepted))
    {
        ui::watchFocusChanges();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Leaving the box: not a message box over the window taking the focus
        // a while, nor another refused box taking it back. Checked once the
        // focus has gone where it was going: the check writes the date whole
        // or refuses it.
        if (watched == m_box && ui::leavesTheBox(watched, event) && !m_busy && !m_box->text().isEmpty())
            ui::afterLeaving(m_box, [this] {
                // Tested again because this runs later than the event, and the box may have been
                // emptied in between.
                if (m_busy || m_box->text().isEmpty())
                    return;
                // Held during the check, so that focus changes caused by its message do not start
                // a second one.
                m_busy = true;
                ui::guarded(QStringLiteral(" %1_LostFocus ").arg(m_box->objectName()), [this] { check(); });
                m_busy = false;
            });
        // The event is only observed; the box still has to handle its own focus change.
        return false;
    }

private:
    void check()
    {
        // The refusal names the box, as the save's and the service's do.
        const QString stored = storedJalaliDate(m_box->text());
        g_lastValid = !stored.isEmpty();
        if (stored.isEmpty()) {
            ui::Messages::refuse(badDateRefusal(ui::boxName(m_box)));
            // After the box's own focus-out handling, which would drop a selection.
            QTimer::singleShot(0, m_box, [box = m_box, selectAll = m_selectAll] { ui::focusBackAfterRefusal(box, selectAll); });
            return;
        }
        g_lastText = stored;
        // The box is rewritten before the callback runs, so a callback that reads the box sees the
        // stored form.
        m_box->setText(stored);
        if (m_onAccepted)
            m_onAccepted(stored);
    }

    QLineEdit *m_box;
    bool m_selectAll;
    std::function<void(const QString &)> m_onAccepted;
    bool m_busy = false;
};

} // namespace

void dateBox(QLineEdit *box, const QString &name, bool required)
{
    ui::readingBox(box, name, {}, [required](const QString &text, const QString &n) { return readDate(text, n, required).refusal; });
    // A date reads whole however its row shares out the room.
    ui::keepFigureWhole(box, fields::longestText(fields::Kind::Date));
}

void dateColumn(QAbstractItemView *grid, int column)
{
    ui::madeColumn(grid, column, ui::BoxKind::Date, [](QLineEdit *box, const QString &heading) { dateBox(box, heading); });
}

QString checkDateBox(const QLineEdit *box)
{
    // An empty box passes here and returns an empty string, as a refusal does; only
    // CheckedDateValid() tells the two apart.
    const DateReading r = readDate(box->text(), ui::boxName(box));
    g_lastValid = r.ok();
    if (!r.ok()) {
        ui::Messages::refuse(r.refusal);
        return {};
    }
    g_lastText = r.stored;
    return r.stored;
}

QString readDateBox(QLineEdit *box, bool required)
{
    const DateReading r = readDate(box->text(), ui::boxName(box), required);
    if (!r.ok()) {
        // A hidden or disabled box cannot take the focus, but its refusal is thrown all the same.
        // This path shows no message itself and does not touch the last-check variables.
        if (box->isVisible() && box->isEnabled()) {
            box->setFocus();
            box->selectAll();
        }
        throw UserRefusal(r.refusal);
    }
    return r.stored;
}

DateEdit::DateEdit(const QString &name, QWidget *parent) : QLineEdit(parent) { dateBox(this, name); }

void attachDateCheck(QLineEdit *box, bool selectAllOnReject, std::function<void(const QString &)> onAccepted)
{
    // A box that was already set up keeps its name and its required setting; setting it up again
    // would replace them with the defaults.
    if (!ui::isReadingBox(box))
        dateBox(box);
    box->installEventFilter(new DateBoxFilter(box, selectAllOnReject, std::move(onAccepted)));
}

} // namespace tarvelo::calendar
