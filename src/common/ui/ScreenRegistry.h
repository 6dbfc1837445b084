#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

namespace tarvelo {
class Session;
}

namespace tarvelo::ui {

// Screens by form name. Each area registers the screens it builds; the
// command table and any area that must open a screen of an area above it
// open it by name, so libraries never include each other's screens.
class ScreenRegistry {
public:
    // Builds the screen for the opener's session; `mode` carries what the old
    // callers set in mode globals.
    using Factory = std::function<QWidget *(QWidget *parent, const QVariant &mode, Session &session)>;

    static ScreenRegistry &instance();
    void add(const QString &formName, Factory factory);
    bool has(const QString &formName) const;
    // The form names registered so far, in name order.
    QStringList names() const;
    // A new instance of the screen, or nullptr when no area built it.
    QWidget *create(const QString &formName, Session &session, QWidget *parent = nullptr, const QVariant &mode = {}) const;

private:
    std::map<QString, Factory> m_factories;
};

// Said (as a tip or a message) by a control whose screen is not built.
inline const QString kNotAvailable = QStringLiteral("اين بخش در اين نسخه از برنامه در دسترس نيست");

// A control that opens `formName` is disabled, with the tip above, while no
// area has built that screen, instead of doing nothing or failing on a click.
void requireScreen(QWidget *control, const QString &formName);

} // namespace tarvelo::ui
