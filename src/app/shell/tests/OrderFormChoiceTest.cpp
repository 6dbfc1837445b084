#include "app/shell/CommandRunner.h"
#include "app/shell/ModeGlobals.h"
#include "app/shell/OrderFormChoice.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "common/testing/TestDatabase.h"
#include "ShellTestSupport.h"

using namespace tarvelo;
using namespace tarvelo::app::shell;
using Kind = ui::Messages::Kind;

namespace {

class OrderFormChoiceTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        shelltest::ensureOrderSettings(mainDb());
        shelltest::registerFakeScreens(registry);
        ModeGlobals::clear();
    }
    ui::ScreenRegistry registry;
    RecordingPresenter presenter{&registry};
    CommandRunner runner{session};
};

TEST_F(OrderFormChoiceTest, KindTextChoosesTheScreenLetterForLetter)
{
    struct Case {
        QString kind;
        int diningKind;
        QString dining;
        int takeawayKind;
        QString takeaway;
    };
    const QString none;
    const Case cases[] = {
        {texts::kKindClassic, 1, QStringLiteral("frmSefaresh"), 0, none},
        {texts::kKindTouchOne, 2, QStringLiteral("FrmSefareshEsayBig"), 2, QStringLiteral("FrmSefareshEsayBigBiron")},
        {texts::kKindTouchTwo, 3, QStringLiteral("FrmSefareshEsay"), 0, none},
        {texts::kKindGridOne, 4, QStringLiteral("FrmSefareshEsayBig"), 4, QStringLiteral("FrmSefareshEsayBigBiron")},
        {texts::kKindGridTwo, 5, QStringLiteral("FrmSefareshEsay"), 0, none},
        {texts::kKindTablet, 0, none, 0, none},
        {texts::kKindTouchOne + QLatin1Char(' '), 0, none, 0, none},
        // the Persian kaf where the stored kinds have the Arabic one
        {QString(texts::kKindTouchOne).replace(QChar(0x0643), QChar(0x06A9)), 0, none, 0, none},
        {QString(), 0, none, 0, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        const auto dining = OrderFormChoice::match(c.kind, false);
        const auto takeaway = OrderFormChoice::match(c.kind, true);
        EXPECT_EQ(dining.outcome == OrderFormChoice::Outcome::Form, !c.dining.isEmpty());
        EXPECT_EQ(dining.form, c.dining);
        EXPECT_EQ(dining.formKind, c.diningKind);
        EXPECT_EQ(takeaway.outcome == OrderFormChoice::Outcome::Form, !c.takeaway.isEmpty());
        EXPECT_EQ(takeaway.form, c.takeaway);
        EXPECT_EQ(takeaway.formKind, c.takeawayKind);
    }
}

TEST_F(OrderFormChoiceTest, MissingSettingsAreToldBeforeTheAccessCheck)
{
    session.access.setLevel(10, 0);
    runner.run(Surface::ListBar, QStringLiteral("Forosh"));
    runner.run(Surface::Menu, QStringLiteral("ForoshBiron"));
    ASSERT_EQ(messages.count(), 2);
    for (const auto &m : messages.shown()) {
        EXPECT_EQ(m.text, texts::kNoOrderSettings);
        EXPECT_EQ(m.kind, Kind::Information);
    }

    messages.clear();
    shelltest::setOrderKind(mainDb(), session.userCode, QVariant(QMetaType(QMetaType::QString)));
    runner.run(Surface::Graphic, QStringLiteral("Salon"));
    EXPECT_EQ(messages.lastText(), texts::kNoOrderKind);

    messages.clear();
    shelltest::setOrderKind(mainDb(), session.userCode, texts::kKindTouchTwo);
    runner.run(Surface::Graphic, QStringLiteral("Salon"));
    EXPECT_EQ(messages.lastText(), commonRefusal());
    EXPECT_TRUE(presenter.opened().isEmpty());
}

TEST_F(OrderFormChoiceTest, UnmatchedKindRefusesWithErrorIconAndKeepsTheFormKind)
{
    ModeGlobals::set(QStringLiteral("OrderFormKind"), 4);
    shelltest::setOrderKind(mainDb(), session.userCode, texts::kKindTouchTwo);
    runner.run(Surface::Menu, QStringLiteral("ForoshBiron"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), texts::kNoOrderForm);
    EXPECT_EQ(messages.shown().last().kind, Kind::Error);
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("OrderFormKind")).toInt(), 4);
    EXPECT_TRUE(presenter.opened().isEmpty());

    runner.run(Surface::Menu, QStringLiteral("SabtForosh"));
    ASSERT_EQ(presenter.opened().size(), 1);
    EXPECT_EQ(presenter.opened().first().form, QStringLiteral("FrmSefareshEsay"));
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("OrderFormKind")).toInt(), 3);
}

TEST_F(OrderFormChoiceTest, OtherUsersRowIsNotRead)
{
    shelltest::setOrderKind(mainDb(), session.userCode + 1, texts::kKindClassic);
    runner.run(Surface::ListBar, QStringLiteral("Forosh"));
    EXPECT_EQ(messages.lastText(), texts::kNoOrderSettings);
}

} // namespace
