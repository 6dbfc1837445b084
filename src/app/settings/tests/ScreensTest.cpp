/*
 * Opens the settings screens through the screen registry, by form name and mode, and checks which
 * tab each mode shows and which users are refused. SetUp opens the main and security databases
 * before it registers the screens. The cases then work on the fixture's session: the access levels
 * set on it decide whether a form is created, and refusals are read back from the recorded
 * messages. The restaurant name dialog is built directly, so that its buttons can be clicked and
 * the stored name compared.
 */
#include "app/settings/FrmRestaurantName.h"
#include "app/settings/FrmSetting.h"
#include "app/settings/RestaurantName.h"
#include "app/settings/SettingsScreens.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/frmEmkanat.h"
#include "app/settings/frmWord.h"
#include "common/session/AccessLevels.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/ScreenRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class SettingsScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        registerScreens();
    }
    std::unique_ptr<QWidget> create(const QString &form, const QVariant &mode = {})
    {
        // The form gets a null parent, so the returned pointer is its only owner. A refused form
        // comes back as null.
        return std::unique_ptr<QWidget>(ui::ScreenRegistry::instance().create(form, session, nullptr, mode));
    }
};

TEST_F(SettingsScreensTest, FormsOpenByNameWithTheirModes)
{
    // The mode may come as a map with a named entry or, as for the next form, as a bare number.
    // Mode 1 gives tab 0 and mode 2 gives tab 1.
    auto warehouse = create(QStringLiteral("FrmSetting"), QVariantMap{{QStringLiteral("SettingFormMode"), 1}});
    ASSERT_TRUE(warehouse);
    EXPECT_EQ(static_cast<FrmSetting *>(warehouse.get())->SSTab1->currentIndex(), 0);
    auto software = create(QStringLiteral("FrmSetting"), 2);
    EXPECT_EQ(static_cast<FrmSetting *>(software.get())->SSTab1->currentIndex(), 1);

    // Here the numbers run the other way: 1 opens tab 1, the sayings, and 2 opens the other tab.
    auto verses = create(QStringLiteral("frmEmkanat"), QVariantMap{{QStringLiteral("VersesFormMode"), 2}});
    EXPECT_NE(static_cast<frmEmkanat *>(verses.get())->SSTab1->currentIndex(), 1);
    auto sayings = create(QStringLiteral("frmEmkanat"), QVariantMap{{QStringLiteral("VersesFormMode"), 1}});
    EXPECT_EQ(static_cast<frmEmkanat *>(sayings.get())->SSTab1->currentIndex(), 1);
    // No saying stored yet: the list still carries its headings.
    QTableWidget *grid = static_cast<frmEmkanat *>(sayings.get())->GridJomleh;
    EXPECT_EQ(grid->rowCount(), 0);
    QStringList heads;
    // Hidden columns are left out, so the heading has to be one the user can see.
    for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && grid->horizontalHeaderItem(c))
            heads << grid->horizontalHeaderItem(c)->text();
    EXPECT_TRUE(heads.contains(texts::kEH_Text)) << heads.join(QLatin1Char('|')).toStdString();

    // The code is set to 2 while the form is asked for 1, so a form that overwrote it would be
    // noticed.
    Phrases::setLastListCode(2);
    auto words = create(QStringLiteral("frmWord"), QVariantMap{{QStringLiteral("WordRequest"), 1}});
    ASSERT_TRUE(words);
    EXPECT_EQ(Phrases::lastListCode(), 2); // the keeper leaves the list code as it was
    for (const char *form : {"FrmPrinter", "FrmRestaurantName", "frmInterCompany"})
        EXPECT_TRUE(create(QString::fromLatin1(form))) << form;
}

TEST_F(SettingsScreensTest, RefusedUsersGetTheMessageAndNoForm)
{
    // Level 2 is refused for the software tab. The same level still opens the warehouse tab, so
    // the check depends on the mode, not on the form alone.
    session.access.setLevel(kSettingsFeature, 2);
    EXPECT_FALSE(create(QStringLiteral("FrmSetting"), 2));
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
    EXPECT_TRUE(create(QStringLiteral("FrmSetting"), 1)); // the warehouse tab needs no right

    messages.clear();
    session.access.setLevel(kRestaurantNameFeature, 2);
    EXPECT_FALSE(create(QStringLiteral("FrmRestaurantName")));
    EXPECT_EQ(messages.lastText(), AccessLevels::defaultRefusal());
}

TEST_F(SettingsScreensTest, RestaurantNameFormShowsAndStoresTheName)
{
    // Starting from NULL shows that a missing name appears as an empty box, and that Cancel stores
    // nothing of what was typed.
    database(db::Role::Security).exec(QStringLiteral("UPDATE tbl_CompanyNameRes SET CompanyName = NULL"));
    {
        FrmRestaurantName f(session);
        EXPECT_TRUE(f.txtName->text().isEmpty());
        f.txtName->setText(QStringLiteral("كافه"));
        f.cmdCancel->click();
    }
    EXPECT_EQ(RestaurantName::load(database(db::Role::Security)), QString());
    FrmRestaurantName f(session);
    f.txtName->setText(QStringLiteral("كافه"));
    f.cmdOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(RestaurantName::load(database(db::Role::Security)), QStringLiteral("كافه"));

    // An empty name is refused with a message, and the name saved just before has to survive.
    FrmRestaurantName empty(session);
    empty.txtName->clear();
    empty.cmdOk->click();
    EXPECT_EQ(messages.lastText(), texts::kRestaurantNameEmpty);
    EXPECT_EQ(RestaurantName::load(database(db::Role::Security)), QStringLiteral("كافه"));
}

} // namespace
