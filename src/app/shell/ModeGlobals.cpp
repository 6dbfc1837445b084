/*
 * Keeps one map of named values for the whole process: setting a name again replaces its value,
 * and an absent name gives the fallback.
 */
#include "app/shell/ModeGlobals.h"

namespace tarvelo::app::shell {
namespace {
QVariantMap &store()
{
    static QVariantMap values;
    return values;
}
} // namespace

void ModeGlobals::set(const QString &name, const QVariant &value) { store().insert(name, value); }
QVariant ModeGlobals::value(const QString &name, const QVariant &fallback) { return store().value(name, fallback); }
void ModeGlobals::clear() { store().clear(); }

} // namespace tarvelo::app::shell
