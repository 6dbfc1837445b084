/*
 * Checks that the customer form, opened from outside its own area, lands in the right mode and
 * hands its choice back. One test goes through the screen registry with the values a caller
 * passes, the other through the button that a console window gets. The fixture registers the
 * screens before each test, so the form can be created by its name alone.
 */
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "customers/Screens.h"
#include "callerid/console/ConsoleRegister.h"
#include "callerid/core/ConsoleTexts.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/CustomerTexts.h"
#include "customers/register/frmMoshtari.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class CustomerScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        registerScreens();
    }
};

// Other areas open the form by name and read its result back.
TEST_F(CustomerScreensTest, FormByNameTakesItsModeFromTheCallersValues)
{
    CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"120")}, {lit(u"LastName"), lit(u"الف")}});
    auto &registry = ui::ScreenRegistry::instance();
    // A bare number and a map both choose the mode. Caller 10 with an incoming number and a
    // customer code gives CallIn, while caller 11 with a number but no code gives the plain
    // Register.
    struct Case {
        QVariant mode;
        frmMoshtari::Mode expected;
    } cases[] = {
        {0, frmMoshtari::Mode::Register},
        {-1, frmMoshtari::Mode::Picker},
        {QVariantMap{{lit(u"CustomerPickMode"), -1}}, frmMoshtari::Mode::Picker},
        {QVariantMap{{lit(u"CustomerFormCaller"), 10}, {lit(u"IncomingTelNumber"), lit(u"021")}, {lit(u"CallerCustomerCode"), 120}},
         frmMoshtari::Mode::CallIn},
        {QVariantMap{{lit(u"CustomerFormCaller"), 11}, {lit(u"IncomingTelNumber"), lit(u"021")}}, frmMoshtari::Mode::Register},
    };
    for (const Case &c : cases) {
        // No parent is passed, so the unique_ptr owns the form and frees it at the end of each
        // pass.
        std::unique_ptr<QWidget> w(registry.create(lit(u"frmMoshtari"), session, nullptr, c.mode));
        auto *f = qobject_cast<frmMoshtari *>(w.get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->mode(), c.expected) << c.mode.toString().toStdString();
    }
    std::unique_ptr<QWidget> picker(registry.create(lit(u"frmMoshtari"), session, nullptr, -1));
    auto *f = static_cast<frmMoshtari *>(picker.get());
    // selectPicked() takes the current row, and row 0 is the one customer inserted above. The
    // choice comes back as widget properties, so a caller can read it without knowing the form's
    // type.
    f->GridSearch->setCurrentCell(0, 1);
    f->selectPicked();
    EXPECT_EQ(picker->property("PickedCustomerCode").toLongLong(), 120);
    EXPECT_EQ(picker->property("PickedCustomerName").toString(), lit(u"الف"));
    EXPECT_TRUE(registry.has(lit(u"FrmBedBes")));
}

TEST_F(CustomerScreensTest, ConsoleButtonOpensOneRegisterOnTheConsolesDatabase)
{
    open({db::Role::CallerId});
    // Opening the console's register changes the message title for the whole process, so the old
    // one is kept here and put back at the end.
    const QString title = ui::Messages::title();
    QMainWindow window;
    QPushButton *button = callerid::addConsoleRegisterButton(&window, database(db::Role::CallerId));
    EXPECT_EQ(button->text(), callerid::console_texts::kRegisterButton);
    button->click();
    // The second click must find the form the first one opened: two forms under the window would
    // fail the size check.
    button->click();
    const auto forms = window.findChildren<frmMoshtari *>();
    ASSERT_EQ(forms.size(), 1);
    EXPECT_EQ(forms[0]->mode(), frmMoshtari::Mode::Console);
    EXPECT_TRUE(forms[0]->isVisible());
    EXPECT_FALSE(forms[0]->cmdSelectB->isEnabled());
    EXPECT_FALSE(forms[0]->cmdType->isEnabled());
    forms[0]->close();
    EXPECT_EQ(ui::Messages::title(), callerid::console_texts::kTitle);
    ui::Messages::setTitle(title);
}

} // namespace
