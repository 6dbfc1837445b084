#include "customers/callerpanel/CallerPanelRules.h"

#include "callerid/core/CallerLookup.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "customers/callerpanel/CallerPanelTexts.h"

namespace tarvelo::customers {

namespace pt = callerpanel_texts;
using callerid::BoxKind;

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
    bool ok = false;
    const int n = line.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= pt::kLineWords.size() ? pt::kLineWords.at(n - 1) : QString();
}

PanelCall listCaller(const db::Database &main, const QString &line, const QString &number,
                     const callerid::NumberRules &rules)
{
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

callerid::CallerIdSettings savePanelSettings(const db::Database &main, const AccessLevels &access,
                                             callerid::CallerIdSettings row, const PanelSettingsInput &input)
{
    access.require(9, 4);
    switch (checkSettings(input)) {
    case SettingsCheck::NoTelLong:
        throw UserRefusal(pt::kNoTelLong);
    case SettingsCheck::NoMaker:
        throw UserRefusal(pt::kNoMaker);
    case SettingsCheck::Ok:
        break;
    }
    const auto number = [](const QString &text) { return qint64(leadingInteger(text)); };
    row.haveCallerId = input.haveCallerId;
    row.autoRecordNew = input.autoRecordNew;
    row.deleteTaken = input.deleteTaken;
    row.saveCalls = input.saveCalls;
    row.telLong = int(number(input.telLong));
    row.maker = input.maker;
    row.countryCode = QString::number(number(input.countryCode));
    row.cityCode = QString::number(number(input.cityCode));
    row.localDigits = int(number(input.localDigits));
    row.port1 = int(number(input.port));
    row.save(main);
    return row;
}

} // namespace tarvelo::customers
