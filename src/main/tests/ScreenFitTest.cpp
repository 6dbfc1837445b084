// Every screen the start-up, definitions, settings, security, maintenance,
// cash and food-menu areas register, opened as the program opens it: it must
// fit a 1024x768 screen and carry its own caption.
#include "app/definitions/DefinitionScreens.h"
#include "app/security/Screens.h"
#include "app/settings/SettingsScreens.h"
#include "app/shell/FrmDateTime.h"
#include "app/shell/ShellScreens.h"
#include "app/shell/frmMaster.h"
#include "app/shell/frmPassword.h"
#include "cash/Screens.h"
#include "common/maintenance/Screens.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/ScreenRegistry.h"
#include "menu/Screens.h"

#include <QApplication>
#include <QScreen>
#include <QVariantMap>

#include <memory>

using namespace tarvelo;

namespace {

// A 1024x768 screen less a title bar.
constexpr int kWidth = 1024;
constexpr int kHeight = 768 - 40;

// The modes the command table and the other screens open a form in; a form
// not listed opens without a mode.
const std::map<QString, QVariantList> &modesOf()
{
    static const std::map<QString, QVariantList> m{
        {QStringLiteral("frmInterData"), {1, 2, 3, 5}},
        {QStringLiteral("frmRizData"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {QStringLiteral("FrmSetting"), {1, 2}},
        {QStringLiteral("FrmManageData"), {1, 2}},
        {QStringLiteral("frmEmkanat"), {1, 2}},
        {QStringLiteral("FrmInterItem"), {1}},
        {QStringLiteral("frmCode"), {104, 105, 106, 107, 108, 109, 110}},
    };
    return m;
}

// Embedded pages, not windows of their own.
bool isPage(const QString &form) { return form == QLatin1String("frmInterData.FoodTab"); }

// The lock screen covers whatever screen it is shown on.
bool fillsTheScreen(const QString &form) { return form == QLatin1String("FrmSecuPas"); }

// Windows whose Part gives no caption: the upgrade form and the goods picker
// have none, the lock screen covers the screen without a title bar.
bool hasNoCaption(const QString &form)
{
    return form == QLatin1String("frmChange") || form == QLatin1String("frmCode") || form == QLatin1String("FrmSecuPas");
}

class ScreenFitTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Path});
        session.cashBox = QStringLiteral("صندوق اصلي");
        maintenance::registerScreens();
        app::security::registerScreens();
        app::settings::registerScreens();
        app::definitions::registerScreens();
        app::shell::registerScreens();
        cash::registerScreens();
        menu::registerScreens();
    }

    // What is wrong with `w` as a window of a 1024x768 screen; empty when nothing.
    static QStringList faults(QWidget *w, bool captioned = true, bool sized = true)
    {
        QStringList out;
        const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
        if (least.width() > kWidth || least.height() > kHeight)
            out << QStringLiteral("needs %1x%2").arg(least.width()).arg(least.height());
        w->show();
        QApplication::processEvents();
        if (sized && (w->width() > kWidth || w->height() > kHeight))
            out << QStringLiteral("shown %1x%2").arg(w->width()).arg(w->height());
        const QString title = w->windowTitle();
        const bool placeholder = title.trimmed().isEmpty() || title == QLatin1String("Tarvelo") || title == QLatin1String("Form1");
        if (captioned && placeholder)
            out << QStringLiteral("title \"%1\"").arg(title);
        else if (captioned && title != title.trimmed())
            out << QStringLiteral("title with blanks \"%1\"").arg(title);
        w->hide();
        return out;
    }
};

TEST_F(ScreenFitTest, EveryRegisteredScreenFits1024x768AndCarriesItsCaption)
{
    // The offscreen screen stands in for a 1024x768 display.
    ASSERT_NE(QApplication::primaryScreen(), nullptr);
    const QStringList forms = ui::ScreenRegistry::instance().names();
    ASSERT_GT(forms.size(), 25);
    for (const QString &form : forms) {
        if (isPage(form))
            continue;
        const auto it = modesOf().find(form);
        const QVariantList modes = it == modesOf().end() ? QVariantList{QVariant()} : it->second;
        for (const QVariant &mode : modes) {
            SCOPED_TRACE((form + QLatin1Char(' ') + mode.toString()).toStdString());
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(form, session, nullptr, mode));
            ASSERT_NE(w, nullptr) << messages.lastText().toStdString();
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            const QStringList f = faults(w.get(), !hasNoCaption(form), !fillsTheScreen(form));
            EXPECT_TRUE(f.isEmpty()) << f.join(QStringLiteral("; ")).toStdString();
        }
    }
}

TEST_F(ScreenFitTest, StartUpWindowsFit1024x768AndCarryTheirCaption)
{
    {
        app::shell::frmPassword login(session, session.dataFolder);
        EXPECT_EQ(faults(&login).join(QStringLiteral("; ")), QString()) << "frmPassword";
    }
    {
        app::shell::FrmDateTime date(session);
        EXPECT_EQ(faults(&date).join(QStringLiteral("; ")), QString()) << "FrmDateTime";
    }
    {
        app::shell::frmMaster master(session);
        EXPECT_EQ(faults(&master).join(QStringLiteral("; ")), QString()) << "frmMaster";
    }
}

} // namespace
