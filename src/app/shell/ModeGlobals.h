#pragma once
// The mode values a command hands to the screen it opens (OrderFormKind,
// BasicDataMode, RequestCode, ...). Each opened screen receives the values of
// its command as the `mode` map of ui::ScreenRegistry::create; the last value
// of each name is also kept here, because a few screens and commands read what
// an earlier command left (RequestCode stays 11 after a refused voucher command).
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace tarvelo::app::shell {

class ModeGlobals {
public:
    static void set(const QString &name, const QVariant &value);
    static QVariant value(const QString &name, const QVariant &fallback = 0);
    static void clear();
};

} // namespace tarvelo::app::shell
