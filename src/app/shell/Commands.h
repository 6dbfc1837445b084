#pragma once
// The one table of the main program's commands. The menu bar, the list bar
// and the graphical main menu are all built from it, and every command runs
// through CommandRunner, so a command's access check, mode values and screen
// are written in exactly one place.
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace tarvelo::app::shell {

enum class Surface { Menu, ListBar, Graphic };
enum class Show { None, Modal, Modeless };

// Commands that do more than "check, set modes, open a screen".
enum class Special {
    None,
    OrderForm,         // the user's order form, chosen by the order settings
    TakeawayForm,      // the takeaway screen on the tab the order settings choose
    BackgroundPicture, // choose the main window's background picture
    CallerIdPanel,     // read the caller-ID settings, then the waiting-calls panel
    CloseOthersFirst,  // close every other screen before opening this one
    TemporaryExit,     // the graphical main menu over the main window
    FullExit,          // end the program (through the orderly exit)
};

// What a command does to a control of its screen before showing it.
enum class Touch { Check, Disable };

struct Command {
    QString id;       // the item's key (menu item name, list-bar key, picture name)
    QString caption;
    Surface surface = Surface::Menu;
    QString place;    // menu: "File" or "AccPish/AccRep"; list bar: the group number
    QString shortcut; // QKeySequence text
    int feature = -1; // -1: no access check
    int level = 0;
    QString refusalText; // empty: the common refusal with the information icon
    QVector<QPair<QString, QVariant>> modesBeforeCheck;
    QVector<QPair<QString, QVariant>> modes;
    QVector<QPair<QString, Touch>> touches;
    QString form;     // the screen opened; empty: none
    Show show = Show::None;
    Special specialKind = Special::None;
    bool separator = false; // a menu separator stands before the item

    bool checksAccess() const { return feature >= 0; }
    bool doesNothing() const { return form.isEmpty() && specialKind == Special::None; }
    QVariantMap modeMap() const;

    // Builders, so that the table reads row by row.
    Command &menu(const QString &p) { surface = Surface::Menu; place = p; return *this; }
    Command &list(const QString &group) { surface = Surface::ListBar; place = group; return *this; }
    Command &graphic() { surface = Surface::Graphic; return *this; }
    Command &shortcutKey(const QString &s) { shortcut = s; return *this; }
    Command &needs(int f, int l) { feature = f; level = l; return *this; }
    Command &refusal(const QString &t) { refusalText = t; return *this; }
    Command &setBeforeCheck(const QString &n, const QVariant &v) { modesBeforeCheck.append({n, v}); return *this; }
    Command &set(const QString &n, const QVariant &v) { modes.append({n, v}); return *this; }
    Command &touch(const QString &control, Touch t) { touches.append({control, t}); return *this; }
    Command &opens(const QString &f, Show s) { form = f; show = s; return *this; }
    Command &special(Special s) { specialKind = s; return *this; }
    Command &separatorBefore() { separator = true; return *this; }
};

struct MenuPlace {
    QString id;      // "File", or "AccPish/AccRep" for a submenu
    QString caption;
};

struct ListGroup {
    QString number;  // "1".."12"
    QString caption;
    QString key;
    int items = 0;
};

const QVector<Command> &commandTable();
const QVector<MenuPlace> &menuPlaces();
const QVector<ListGroup> &listGroups();

// The command of `id` on `surface`, or nullptr.
const Command *findCommand(Surface surface, const QString &id);
QVector<const Command *> commandsAt(Surface surface, const QString &place = {});

// The refusal every command without a text of its own shows.
QString commonRefusal();

} // namespace tarvelo::app::shell
