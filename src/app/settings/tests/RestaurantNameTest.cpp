#include "app/settings/FrmRestaurantName.h"
#include "common/ui/NumberBoxes.h"
#include "app/settings/RestaurantName.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>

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
    RestaurantName::save(session, QStringLiteral("رستوران 'سنتي'"), RestaurantName::stampOf(security()));
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("رستوران 'سنتي'"));
    EXPECT_EQ(session.restaurantName, QStringLiteral("رستوران 'سنتي'"));
    EXPECT_EQ(security().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_CompanyNameRes")).toInt(), 1);

    // A security database that lost its row gets it back.
    security().exec(QStringLiteral("DELETE FROM tbl_CompanyNameRes"));
    RestaurantName::save(session, QStringLiteral("باغ"), RestaurantName::stampOf(security()));
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ"));
}

TEST_F(RestaurantNameTest, RefusesAnEmptyNameAndUsersBelowEditLevel)
{
    RestaurantName::save(session, QStringLiteral("باغ"), RestaurantName::stampOf(security()));
    try {
        RestaurantName::save(session, QStringLiteral("  "), RestaurantName::stampOf(security()));
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kRestaurantNameEmpty);
    }
    session.access.setLevel(kRestaurantNameFeature, 3);
    EXPECT_THROW(RestaurantName::save(session, QStringLiteral("ديگر"), RestaurantName::stampOf(security())), UserRefusal);
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ"));
}

// A pasted name longer than the column was cut at 255 letters without a
// word: the box keeps the whole paste and the save refuses it saying the length.
TEST_F(RestaurantNameTest, ALongPastedNameIsRefusedSayingTheLengthNotCut)
{
    RestaurantName::save(session, QStringLiteral("باغ"), RestaurantName::stampOf(security()));
    FrmRestaurantName form(session);
    const QString pasted(300, QChar(0x0645));
    form.txtName->clear();
    // The box holds what its column does: a longer paste is refused whole
    // with the sign saying how long the name may be, never cut.
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(form.txtName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.txtName->text(), QString());
    EXPECT_EQ(ui::lastRefusedKey(form.txtName), reader::texts::tooLong(ui::boxName(form.txtName), kLongestRestaurantName));
    // The service refuses it as well, for a caller that skips the box.
    try {
        RestaurantName::save(session, pasted, RestaurantName::stampOf(security()));
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), reader::texts::tooLong(texts::kRestaurantNameLabel.trimmed(), kLongestRestaurantName));
    }
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ"));
    RestaurantName::save(session, QString(255, QChar(0x0645)), RestaurantName::stampOf(security()));
    EXPECT_EQ(RestaurantName::load(security()).size(), 255);
}

// Two workstations, the second's form opened first: the first's name is
// kept, the older form's OK is refused and shows the name as stored; OK
// again stores what it holds.
TEST_F(RestaurantNameTest, AnOlderFormNeverPutsBackTheNameAnotherWorkstationStored)
{
    RestaurantName::save(session, QStringLiteral("باغ"), RestaurantName::stampOf(security()));
    Session other = session;
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    FrmRestaurantName here(session), there(other);

    there.txtName->setText(QStringLiteral("باغ سنتي"));
    there.cmdOk->click();
    ASSERT_EQ(RestaurantName::load(security()), QStringLiteral("باغ سنتي")) << messages.lastText().toStdString();

    here.txtName->setText(QStringLiteral("باغ ايراني"));
    messages.clear();
    here.cmdOk->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ سنتي"));
    EXPECT_EQ(session.restaurantName, QStringLiteral("باغ"));
    EXPECT_EQ(here.txtName->text(), QStringLiteral("باغ سنتي"));

    here.txtName->setText(QStringLiteral("باغ ايراني"));
    messages.clear();
    here.cmdOk->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(RestaurantName::load(security()), QStringLiteral("باغ ايراني"));
}

} // namespace
