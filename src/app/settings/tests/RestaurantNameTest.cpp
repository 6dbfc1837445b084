#include "app/settings/FrmRestaurantName.h"
#include "app/settings/RestaurantName.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class RestaurantNameTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Security}); }
    const db::Database &security() const { return database(db::Role::Security); }
};

TEST_F(RestaurantNameTest, NewDatabaseHasOneRowWithoutAName)
{
    EXPECT_EQ(security().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_CompanyNameRes")).toInt(), 1);
    EXPECT_EQ(RestaurantName::load(security()), QString());
    security().exec(QStringLiteral("UPDATE tbl_CompanyNameRes SET CompanyName = NULL"));
    EXPECT_EQ(RestaurantName::load(security()), QString());
}

TEST_F(RestaurantNameTest, SaveStoresTheNameForTheNextStart)
{
    RestaurantName::save(session, QStringLiteral("رستوران 'سنتي'"));
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("رستوران 'سنتي'"));
    EXPECT_EQ(session.restaurantName, QStringLiteral("رستوران 'سنتي'"));
    EXPECT_EQ(security().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_CompanyNameRes")).toInt(), 1);

    // A security database that lost its row gets it back.
    security().exec(QStringLiteral("DELETE FROM tbl_CompanyNameRes"));
    RestaurantName::save(session, QStringLiteral("باغ"));
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ"));
}

TEST_F(RestaurantNameTest, RefusesAnEmptyNameAndUsersBelowEditLevel)
{
    RestaurantName::save(session, QStringLiteral("باغ"));
    try {
        RestaurantName::save(session, QStringLiteral("  "));
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kRestaurantNameEmpty);
    }
    session.access.setLevel(kRestaurantNameFeature, 3);
    EXPECT_THROW(RestaurantName::save(session, QStringLiteral("ديگر")), UserRefusal);
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ"));
}

// A pasted name longer than the column was cut at 255 letters without a
// word: the box keeps the whole paste and the save refuses it saying the length.
TEST_F(RestaurantNameTest, ALongPastedNameIsRefusedSayingTheLengthNotCut)
{
    RestaurantName::save(session, QStringLiteral("باغ"));
    FrmRestaurantName form(session);
    const QString pasted(300, QChar(0x0645));
    form.txtName->clear();
    form.txtName->insert(pasted);
    EXPECT_EQ(form.txtName->text(), pasted);
    try {
        RestaurantName::save(session, form.txtName->text());
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), reader::texts::tooLong(texts::kRestaurantNameLabel.trimmed(), kLongestRestaurantName));
    }
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ"));
    RestaurantName::save(session, QString(255, QChar(0x0645)));
    EXPECT_EQ(RestaurantName::load(security()).size(), 255);
}

} // namespace
