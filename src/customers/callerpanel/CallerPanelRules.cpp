/*
 * Decides what the caller-ID panel may do and what its inputs mean, leaving widgets and message
 * boxes to the panel. An announced call passes through listCaller() to become a grid row, and
 * later through handOverAccess() and handOverCheck() before it reaches the order form. Settings
 * pass through checkSettings() and readPanelNumber(), which the panel also calls itself to place
 * the focus; savePanelSettings() repeats both before it writes. The functions keep no state
 * between calls.
 */
#include "customers/callerpanel/CallerPanelRules.h"
#include "common/db/WholeNumbers.h"

#include "callerid/core/CallerLookup.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/session/AccessLevels.h"
#include "customers/callerpanel/CallerPanelTexts.h"

#include <limits>

namespace tarvelo::customers {

namespace pt = callerpanel_texts;
using callerid::BoxKind;

// An empty or unlisted maker falls through to the last line instead of being refused, so the port
// can still be opened, at "9600,n,8,1".
PanelLine panelLine(const QString &maker)
{
    if (maker == pt::kMakerSegal)
        return {BoxKind::Segal, 1200};
    if (maker == pt::kMakerCaspian)
        return {BoxKind::Caspian, 115200};
    if (maker == pt::kMakerDanzheh)
        return {BoxKind::Danzheh, 57600};
    return {BoxKind::Caspian, 9600};
}

QString panelLineWord(const QString &line)
{
    // Lines count from 1 and the word list from 0: " 3 " becomes 3 and takes entry 2, while "0",
    // "5" and "A" give an empty word.
    bool ok = false;
    const int n = line.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= pt::kLineWords.size() ? pt::kLineWords.at(n - 1) : QString();
}

PanelCall listCaller(const db::Database &main, const QString &line, const QString &number,
                     const callerid::NumberRules &rules)
{
    // Line and number are filled before the search, so a failing database still leaves a row the
    // user can read. The catch takes AppError; other exceptions pass on to the caller.
    PanelCall call;
    call.line = line;
    call.lineWord = panelLineWord(line);
    call.number = number;
    try {
        if (const auto customer = callerid::findCaller(main, number, rules)) {
            call.code = QString::number(qint64(customer->code));
            call.name = customer->fullName();
        }
    } catch (const AppError &) {
        // The reader reports nothing: the caller is listed without a customer.
    }
    return call;
}

HandOver handOverAccess(const AccessLevels &access)
{
    return access.allows(10, 3) ? HandOver::Allowed : HandOver::NotAllowed;
}

// The first refusal wins, so a caller without a code is reported before the state of the form. The
// form's texts are compared untrimmed: a single blank already counts as busy.
HandOver handOverCheck(const PanelCall &call, const OrderFormBoxes &form)
{
    if (call.code.trimmed().isEmpty())
        return HandOver::NotSubscriber;
    if (!form.codeEnabled)
        return HandOver::OrderFormNotNew;
    if (!form.code.isEmpty() || !form.name.isEmpty())
        return HandOver::OrderFormBusy;
    return HandOver::Allowed;
}

QString handOverText(HandOver refusal)
{
    // Allowed has no message and gives an empty string. Without a default branch, a compiler can
    // warn when a new verdict has no text.
    switch (refusal) {
    case HandOver::NotAllowed:
        return pt::kNotAllowed;
    case HandOver::NotSubscriber:
        return pt::kNotSubscriber;
    case HandOver::OrderFormNotNew:
        return pt::kOrderFormNotNew + QLatin1Char('\r') + pt::kOrderFormNewFirst;
    case HandOver::OrderFormBusy:
        return pt::kOrderFormBusy;
    case HandOver::Allowed:
        break;
    }
    return {};
}

SettingsCheck checkSettings(const PanelSettingsInput &input)
{
    if (input.telLong.trimmed().isEmpty())
        return SettingsCheck::NoTelLong;
    if (input.maker.trimmed().isEmpty())
        return SettingsCheck::NoMaker;
    return SettingsCheck::Ok;
}

QString panelNumberName(PanelNumber box)
{
    switch (box) {
    case PanelNumber::Country: return pt::kCaptionCountry.trimmed();
    case PanelNumber::City: return pt::kCaptionCity.trimmed();
    case PanelNumber::LocalDigits: return pt::kCaptionLocalDigits.trimmed();
    case PanelNumber::Port: break;
    }
    // Trimmed because the port's caption ends in a blank that would otherwise land inside a
    // refusal.
    return pt::kCaptionPort.trimmed();
}

reader::Field panelCountField(PanelNumber box) { return figures::field(figures::Kind::Long, panelNumberName(box), false); }

reader::CodeReading readPanelNumber(PanelNumber box, const QString &text)
{
    const QString name = panelNumberName(box);
    if (box == PanelNumber::LocalDigits || box == PanelNumber::Port) {
        // A refused count carries value 0 next to its refusal, so check ok() or use orRefuse()
        // before trusting the value.
        const reader::Reading count = reader::amount(text, panelCountField(box));
        reader::CodeReading r;
        r.value = count.ok() ? qint64(count.value) : 0;
        r.empty = count.empty;
        r.refusal = count.refusal;
        return r;
    }
    // The country's and the city's codes as their columns hold them.
    return db::columnCode(QStringLiteral("Res_CallerID"), box == PanelNumber::Country ? QStringLiteral("Text1") : QStringLiteral("Text2"), text, name);
}

namespace {
// The caller-ID settings are the software settings' feature: its edit level.
const WriteRight kPanelSettings{"customers.CallerPanel.saveSettings", 9, 4, AccessLevels::defaultRefusal()};
} // namespace

callerid::CallerIdSettings savePanelSettings(const db::Database &main, const AccessLevels &access,
                                             callerid::CallerIdSettings row, const PanelSettingsInput &input)
{
    // The right is asked for before the values are looked at, and the transaction below needs the
    // grant.
    const Grant grant = access.grant(kPanelSettings);
    switch (checkSettings(input)) {
    case SettingsCheck::NoTelLong:
        throw UserRefusal(pt::kNoTelLong);
    case SettingsCheck::NoMaker:
        throw UserRefusal(pt::kNoMaker);
    case SettingsCheck::Ok:
        break;
    }
    // The numbers are read before the row is changed, and the first bad one throws. The row is a
    // local copy, so a throw leaves the caller's row as it was.
    const qint64 country = readPanelNumber(PanelNumber::Country, input.countryCode).orRefuse();
    const qint64 city = readPanelNumber(PanelNumber::City, input.cityCode).orRefuse();
    const qint64 localDigits = readPanelNumber(PanelNumber::LocalDigits, input.localDigits).orRefuse();
    const qint64 port = readPanelNumber(PanelNumber::Port, input.port).orRefuse();
    // The digit count is a choice from its list ("4" to "9"); anything else is no count.
    const reader::CodeReading telLong = reader::code(input.telLong, pt::kCaptionTelLong.trimmed(), true);
    // A stored count outside the list can arrive here: 3 or 12 passes, 100 is refused with the
    // text of a missing choice.
    if (!telLong.ok() || telLong.value > 99)
        throw UserRefusal(pt::kNoTelLong);
    row.haveCallerId = input.haveCallerId;
    row.autoRecordNew = input.autoRecordNew;
    row.deleteTaken = input.deleteTaken;
    row.saveCalls = input.saveCalls;
    row.telLong = int(telLong.value);
    row.maker = input.maker;
    // Stored as the text of the number: "021" was read as 21 and is saved as "21".
    row.countryCode = QString::number(country);
    row.cityCode = QString::number(city);
    row.localDigits = int(localDigits);
    row.port1 = int(port);
    // The row that save() worked on is the one returned, so the caller should replace its own copy
    // with the result.
    db::inTransaction(main, grant, [&] { row.save(main); });
    return row;
}

} // namespace tarvelo::customers
