/*
 * Registers a factory for each settings screen under its form name. A factory runs when the screen
 * is opened: it reads the mode, checks access where the screen needs it, and returns a new widget
 * or, after showing the refusal, null.
 */
#include "app/settings/SettingsScreens.h"
#include "app/settings/FrmPrinter.h"
#include "app/settings/FrmRestaurantName.h"
#include "app/settings/FrmSetting.h"
#include "app/settings/RestaurantName.h"
#include "app/settings/frmEmkanat.h"
#include "app/settings/frmWord.h"
#include "common/session/AccessLevels.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

namespace tarvelo::app::settings {

namespace {

// A mode given as a map of the old mode values, or as a bare number.
int modeValue(const QVariant &mode, const QString &name, int fallback)
{
    // For example, a map holding SettingFormMode = 1 gives 1, while a map without that name gives
    // the fallback.
    if (mode.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = mode.toMap();
        return m.contains(name) ? m.value(name).toInt() : fallback;
    }
    // An unset mode or text that is no number fails the conversion and also gives the fallback.
    bool ok = false;
    const int n = mode.toInt(&ok);
    return ok ? n : fallback;
}

} // namespace

void registerScreens()
{
    auto &r = ui::ScreenRegistry::instance();
    r.add(QStringLiteral("FrmSetting"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const int m = modeValue(mode, QStringLiteral("SettingFormMode"), FrmSetting::SoftwareMode);
        // Every opener of the software tab, the order screens' buttons included, is checked here.
        if (!FrmSetting::mayOpen(session, m)) {
            ui::Messages::info(AccessLevels::defaultRefusal());
            // Null stands for a refused screen, so whoever opens one must expect it.
            return nullptr;
        }
        return new FrmSetting(session, m, parent);
    });
    r.add(QStringLiteral("FrmPrinter"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmPrinter(session, parent);
    });
    r.add(QStringLiteral("frmEmkanat"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const int m = modeValue(mode, QStringLiteral("VersesFormMode"), 1);
        // Any mode other than 2 opens the sayings.
        return new frmEmkanat(session, m == 2 ? InvoiceTextKind::Verses : InvoiceTextKind::Sayings, parent);
    });
    r.add(QStringLiteral("frmWord"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // Evaluated at each opening, not at registration, so the default follows the list last
        // asked for.
        const int list = modeValue(mode, QStringLiteral("WordListCode"), Phrases::lastListCode());
        const int request = modeValue(mode, QStringLiteral("WordRequest"), int(PhraseRequest::Keep));
        return new frmWord(session, list, PhraseRequest(request), nullptr, parent);
    });
    auto restaurantName = [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        // Level 3 is enough to open the form, but RestaurantName::save() asks for level 4, so a
        // user may see the name and still be refused on saving.
        if (!session.access.allows(kRestaurantNameFeature, 3)) {
            ui::Messages::info(AccessLevels::defaultRefusal());
            return nullptr;
        }
        return new FrmRestaurantName(session, parent);
    };
    // Both names share one factory, so the access check holds whichever name is used.
    r.add(QStringLiteral("FrmRestaurantName"), restaurantName);
    r.add(QStringLiteral("frmInterCompany"), restaurantName);
}

} // namespace tarvelo::app::settings
