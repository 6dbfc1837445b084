#include "common/ui/ScreenRegistry.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/Screens.h"
#include "common/ui/Teardown.h"

namespace tarvelo::ui {

ScreenRegistry &ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const QString &formName, Factory factory) { m_factories[formName] = std::move(factory); }

bool ScreenRegistry::has(const QString &formName) const { return m_factories.count(formName) > 0; }

QStringList ScreenRegistry::names() const
{
    QStringList out;
    for (const auto &[name, factory] : m_factories)
        out << name;
    return out;
}

QWidget *ScreenRegistry::create(const QString &formName, Session &session, QWidget *parent, const QVariant &mode) const
{
    auto it = m_factories.find(formName);
    if (it == m_factories.end())
        return nullptr;
    QWidget *w = it->second(parent, mode, session);
    fitToDesktop(w); // every window opens within the desktop; embedded pages are left alone
    closeOnEscape(w);
    // Deleted while shown, it takes no focus-out from its base classes' destructors.
    watchTeardown(w);
    return w;
}

void requireScreen(QWidget *control, const QString &formName)
{
    if (!control || ScreenRegistry::instance().has(formName))
        return;
    control->setEnabled(false);
    control->setToolTip(kNotAvailable);
}

} // namespace tarvelo::ui
