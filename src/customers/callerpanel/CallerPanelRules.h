#pragma once
// What the main program's caller-ID panel decides, without widgets: how a
// maker's box is read, how an announced caller is listed, when a caller may
// be handed to the order form, and how the settings row is checked and saved.
#include "callerid/core/CallerIdParser.h"
#include "callerid/core/CallerIdSettings.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

namespace tarvelo::customers {

// The grammar and line speed of a maker's box (the text compared exactly):
// the short-frame boxes keep their own grammar, every other box sends the
// "EEE" messages; a maker the panel does not know is read at 9600.
struct PanelLine {
    callerid::BoxKind kind = callerid::BoxKind::Caspian;
    int bps = 9600;
    QString portSettings() const { return QStringLiteral("%1,n,8,1").arg(bps); }
};
PanelLine panelLine(const QString &maker);

// One announced call as the panel lists it.
struct PanelCall {
    QString line;
    QString lineWord; // lines 1 to 4 only
    QString number;
    QString code;     // NumberEshterak; empty when the caller is no customer
    QString name;
};
QString panelLineWord(const QString &line);

// The caller of `number` (already cleaned by the box's grammar) in the main
// customer register. A search that fails lists the caller without a customer.
PanelCall listCaller(const db::Database &main, const QString &line, const QString &number,
                     const callerid::NumberRules &rules);

// Taking a listed caller into the classic order form.
enum class HandOver {
    Allowed,
    NotAllowed,       // order taking (feature 10) below level 3
    NotSubscriber,    // the chosen row has no subscription code
    OrderFormNotNew,  // the form is not creating or editing an order
    OrderFormBusy,    // its customer boxes already hold text
};
// What the order form shows of its customer: its subscription and name boxes.
struct OrderFormBoxes {
    bool codeEnabled = false; // enabled only while an order is created or edited
    QString code;
    QString name;
};
HandOver handOverAccess(const AccessLevels &access);
HandOver handOverCheck(const PanelCall &call, const OrderFormBoxes &form);
// The message of a refusal (two lines for a form that is not taking an order).
QString handOverText(HandOver refusal);

// The settings tab as typed.
struct PanelSettingsInput {
    bool haveCallerId = false;
    bool autoRecordNew = false;
    bool deleteTaken = false;
    bool saveCalls = false;
    QString telLong;
    QString maker;
    QString countryCode;
    QString cityCode;
    QString localDigits;
    QString port;
};
enum class SettingsCheck { Ok, NoTelLong, NoMaker };
SettingsCheck checkSettings(const PanelSettingsInput &input);

// The number boxes of the settings tab (`Text1` to `Text4`) as the shared
// reader reads them, an empty box 0: the country's and the city's codes
// digits only ("021" is 21, "98x" refused); the local digits and the port
// whole numbers their Long columns hold ("COM3" refused), each by the box's
// caption.
enum class PanelNumber { Country, City, LocalDigits, Port };
reader::CodeReading readPanelNumber(PanelNumber box, const QString &text);
// The box's caption, as its refusals name it.
QString panelNumberName(PanelNumber box);
// The field of the local digits' and the port's boxes (a count of Kind::Long).
reader::Field panelCountField(PanelNumber box);

// Saving the row changes the installation's settings: the panel opens at
// level 3 of feature 9, saving needs 4. Codes and counts are stored as
// readPanelNumber reads them ("021" becomes 21); the columns the panel does
// not show keep the loaded row's values. A row changed at another
// workstation since `row` was loaded is refused (changed elsewhere), and so
// is a first save when another workstation stored a row meanwhile.
// Throws UserRefusal (level, or a check that failed) and AppError.
callerid::CallerIdSettings savePanelSettings(const db::Database &main, const AccessLevels &access,
                                             callerid::CallerIdSettings row, const PanelSettingsInput &input);

} // namespace tarvelo::customers
