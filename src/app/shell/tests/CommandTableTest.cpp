#include "app/shell/CommandRunner.h"
#include "app/shell/Commands.h"
#include "app/shell/ModeGlobals.h"
#include "app/shell/OrderlyExit.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "common/core/ProgramExit.h"
#include "common/testing/TestDatabase.h"
#include "ShellTestSupport.h"

#include <QAbstractButton>
#include <QSet>

using namespace tarvelo;
using namespace tarvelo::app::shell;
using Kind = ui::Messages::Kind;

namespace {

class CommandTableTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        shelltest::registerFakeScreens(registry);
        shelltest::setOrderKind(mainDb(), session.userCode, texts::kKindTouchOne);
        shelltest::ensureTable(mainDb(), QStringLiteral("Res_CallerID"),
                             QStringLiteral("cmbCompanyCallerID VARCHAR(255), chkDel INTEGER, ChkHaveCallerID INTEGER, "
                                            "chkAutoRecNew INTEGER, chkSaveCall INTEGER, txtTelLong INTEGER"));
        ModeGlobals::clear();
        OrderlyExit::reset();
    }
    void TearDown() override { OrderlyExit::reset(); }

    // What a command opens when it passes: its own screen, or the order screen
    // the settings row chooses.
    static QString expectedForm(const Command &c)
    {
        if (c.specialKind == Special::OrderForm || c.specialKind == Special::TakeawayForm)
            return c.specialKind == Special::TakeawayForm ? QStringLiteral("FrmSefareshEsayBigBiron")
                                                          : QStringLiteral("FrmSefareshEsayBig");
        if (c.specialKind == Special::TemporaryExit)
            return QStringLiteral("FrmMasterNew");
        return c.form;
    }

    ui::ScreenRegistry registry;
    RecordingPresenter presenter{&registry};
    CommandRunner runner{session};
};

TEST_F(CommandTableTest, EveryCommandRefusesBelowItsLevelWithItsTextAndOpensItsScreenAtIt)
{
    mainDb().insert(QStringLiteral("Res_CallerID"), {{QStringLiteral("cmbCompanyCallerID"), QStringLiteral("X")},
                                                     {QStringLiteral("chkDel"), 0},
                                                     {QStringLiteral("ChkHaveCallerID"), 1},
                                                     {QStringLiteral("chkAutoRecNew"), 0},
                                                     {QStringLiteral("chkSaveCall"), 1},
                                                     {QStringLiteral("txtTelLong"), 8}});
    RecordingExit exit;
    int guarded = 0;
    for (const Command &c : commandTable()) {
        SCOPED_TRACE((c.id + QLatin1Char('@') + c.place).toStdString());
        if (c.specialKind == Special::FullExit || c.specialKind == Special::BackgroundPicture)
            continue; // the exit and the picture dialog are tested on their own
        if (c.checksAccess()) {
            ++guarded;
            session.access = AccessLevels::all(AccessLevels::kFull);
            session.access.setLevel(c.feature, c.level - 1);
            messages.clear();
            presenter.clear();
            ModeGlobals::clear();
            runner.run(c);
            EXPECT_TRUE(presenter.opened().isEmpty());
            ASSERT_EQ(messages.count(), 1);
            const bool own = !c.refusalText.isEmpty();
            EXPECT_EQ(messages.lastText(), own ? c.refusalText : commonRefusal());
            EXPECT_EQ(messages.shown().last().kind, own ? Kind::Error : Kind::Information);
            for (const auto &m : c.modes)
                EXPECT_NE(ModeGlobals::value(m.first, QStringLiteral("unset")), m.second) << m.first.toStdString();
            session.access.setLevel(c.feature, c.level);
        } else {
            for (int f = 0; f < AccessLevels::kFeatureCount; ++f)
                session.access.setLevel(f, 0);
        }
        messages.clear();
        presenter.clear();
        ModeGlobals::clear();
        runner.run(c);
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
        if (c.doesNothing()) {
            EXPECT_TRUE(presenter.opened().isEmpty());
            continue;
        }
        ASSERT_EQ(presenter.opened().size(), 1);
        const auto &o = presenter.opened().first();
        EXPECT_EQ(o.form, expectedForm(c));
        if (c.specialKind == Special::OrderForm || c.specialKind == Special::TakeawayForm) {
            EXPECT_EQ(o.mode.value(QStringLiteral("OrderFormKind")).toInt(), 2);
            EXPECT_EQ(o.show, Show::Modeless);
            continue;
        }
        if (c.specialKind == Special::TemporaryExit)
            continue;
        EXPECT_EQ(o.show, c.show);
        EXPECT_EQ(o.mode, c.modeMap());
        for (const auto &m : c.modeMap().toStdMap())
            EXPECT_EQ(ModeGlobals::value(m.first), m.second) << m.first.toStdString();
        for (const auto &t : c.touches) {
            auto *b = o.screen->findChild<QAbstractButton *>(t.first);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(t.second == Touch::Check ? b->isChecked() : !b->isEnabled(), true);
        }
    }
    EXPECT_GT(guarded, 60);
    EXPECT_FALSE(exit.requested());
}

TEST_F(CommandTableTest, MenuCommandsMatchTheirExpectedRowsAndAreCheckedByThem)
{
    // What each menu item needs and opens, written here rather than read from
    // the table under test: a wrong level or screen in the table fails here.
    struct Expected {
        const char *id;
        int feature; // -1: no check
        int level;
        Show show;
        const char *form; // empty: a dialog, the chosen order form, or nothing
    };
    mainDb().insert(QStringLiteral("Res_CallerID"), {{QStringLiteral("cmbCompanyCallerID"), QStringLiteral("X")},
                                                     {QStringLiteral("chkDel"), 0},
                                                     {QStringLiteral("ChkHaveCallerID"), 1},
                                                     {QStringLiteral("chkAutoRecNew"), 0},
                                                     {QStringLiteral("chkSaveCall"), 1},
                                                     {QStringLiteral("txtTelLong"), 8}});
    RecordingExit exit;
    const Expected rows[] = {
        {"PathNetWork", 23, 3, Show::Modal, "frmPathData"},
        {"ax", -1, 0, Show::None, ""},
        {"Test", 23, 3, Show::Modeless, "FrmDelSort"},
        {"Moshtari", 2, 3, Show::Modal, "frmMoshtari"},
        {"Sandogh", 3, 3, Show::Modal, "frmInterData"},
        {"Menu", 4, 3, Show::Modeless, "FrmMenuNew"},
        {"Personel", 5, 3, Show::Modal, "frmInterData"},
        {"Mahal", 6, 3, Show::Modal, "frmRizData"},
        {"Miz", 7, 3, Show::Modal, "frmRizData"},
        {"SabtForosh", 10, 3, Show::Modeless, ""},
        // Opened through the per-user order-form choice (tested below), not a fixed form.
        {"ForoshBiron", 10, 3, Show::Modeless, ""},
        {"CloseSandogh", 11, 3, Show::Modal, "FrmReportForosh"},
        {"Tolid", -1, 0, Show::Modal, "frmTolid"},
        {"Gharardad", -1, 0, Show::None, ""},
        {"RepForosh", 11, 3, Show::Modal, "FrmReportForosh"},
        {"RepAmar", 11, 3, Show::Modal, "FrmReportForosh"},
        {"RepMaliyat", -1, 0, Show::Modeless, "FrmRepMaliyat"},
        {"MahalEs", 6, 3, Show::Modal, "frmRizData"},
        {"Inter", -1, 0, Show::Modal, "FrmGuest"},
        {"RepInter", -1, 0, Show::Modal, "FrmGuest"},
        {"sabtGuest", -1, 0, Show::Modal, "FrmGuest"},
        {"RepHazineh", -1, 0, Show::Modal, "FrmGuest"},
        {"Tasviyeh", -1, 0, Show::None, ""},
        {"AnbarT", -1, 0, Show::Modal, "frmRizData"},
        {"kala", 12, 3, Show::Modal, "frmAnbarKala"},
        {"Kharid", 13, 3, Show::Modal, "frmAnbarAsnad"},
        {"Masraf", 14, 3, Show::Modal, "frmAnbarAsnad"},
        {"RepMasaraf", 15, 3, Show::Modeless, "FrmAnbarRep"},
        {"GhateeAnbar", -1, 0, Show::Modeless, "FrmAnbarRep"},
        {"RialiAnbar", -1, 0, Show::Modeless, "FrmAnbarRep"},
        {"AccSabt", 16, 3, Show::Modal, "FrmHazineha"},
        {"RepAcc", 17, 3, Show::Modal, "FrmHazineha"},
        {"AccSode", -1, 0, Show::None, ""},
        {"RepPeyk", 19, 3, Show::Modeless, "frmPeyk"},
        {"RepChk", -1, 0, Show::None, ""},
        {"AccCode", -1, 0, Show::None, ""},
        {"AccSanad", 16, 4, Show::Modal, "frmSanad"},
        {"AccSelect", 16, 3, Show::Modal, "FrmSelectSanad"},
        {"AccGhatee", -1, 0, Show::Modal, "FrmSelectGhatee"},
        {"AccStart", -1, 0, Show::Modal, "FrmStartAndEnd"},
        {"AccSetting", -1, 0, Show::Modal, "frmSettingAcc"},
        {"AccTaraz", 16, 3, Show::Modal, "FrmSelectRep"},
        {"AccRoznameh", 16, 3, Show::Modal, "FrmSelectRep"},
        {"AccDafater", 16, 3, Show::Modal, "FrmSelectRep"},
        {"AccRepPish", -1, 0, Show::Modal, "FrmAccSearch"},
        {"Acc5", -1, 0, Show::Modal, "frmAccReport"},
        {"AccSodePish", -1, 0, Show::Modal, "FrmSelectSod"},
        {"AccEmza", 16, 3, Show::Modal, "FrmEmzaAcc"},
        {"Tansim", 9, 3, Show::Modeless, "frmSefaresh"},
        {"SetSoft", 9, 3, Show::Modal, "FrmSetting"},
        {"ManagePrint", -1, 0, Show::Modal, "FrmPrinter"},
        {"SetCaller", 9, 3, Show::Modal, "FrmCallerID"},
        {"ChangeName", 23, 3, Show::Modal, "frmInterCompany"},
        {"Company", 2, 3, Show::Modal, "FrmCompany"},
        {"Word", -1, 0, Show::Modal, "frmWord"},
        {"Note", -1, 0, Show::Modal, "FrmAghsat"},
        {"CallerID", 9, 3, Show::Modeless, "FrmCallerID"},
        {"ManageYear", -1, 0, Show::Modal, "frmYear"},
        {"Pocket", -1, 0, Show::Modeless, "FrmManageData"},
        {"Backup", -1, 0, Show::Modal, "FrmZip"},
        {"DelData", 23, 3, Show::Modal, "FrmManageData"},
        {"FactorManage", 23, 3, Show::Modal, "FrmDelSort"},
        {"ChangeTable", -1, 0, Show::Modal, "frmChange"},
        {"User", 23, 3, Show::Modal, "frmUserAccess"},
        {"Pass", 22, 3, Show::Modal, "frmPassChange"},
        {"HelpSoftWare", -1, 0, Show::Modeless, "FrmHelpPDF"},
        {"About", -1, 0, Show::Modal, "FrmAbout"},
    };
    for (const Expected &e : rows) {
        SCOPED_TRACE(e.id);
        const Command *c = findCommand(Surface::Menu, QLatin1String(e.id));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->feature, e.feature);
        EXPECT_EQ(c->level, e.level);
        const QString form = QLatin1String(e.form);
        if (form.isEmpty())
            continue;
        EXPECT_EQ(c->form, form);
        EXPECT_EQ(c->show, e.show);
        if (e.feature >= 0) {
            session.access = AccessLevels::all(AccessLevels::kFull);
            session.access.setLevel(e.feature, e.level - 1);
            presenter.clear();
            messages.clear();
            runner.run(*c);
            EXPECT_TRUE(presenter.opened().isEmpty());
            EXPECT_EQ(messages.count(), 1);
            session.access.setLevel(e.feature, e.level);
        } else {
            session.access = AccessLevels();
        }
        presenter.clear();
        messages.clear();
        ModeGlobals::clear();
        runner.run(*c);
        ASSERT_EQ(presenter.opened().size(), 1) << messages.lastText().toStdString();
        EXPECT_EQ(presenter.opened().first().form, form);
        EXPECT_EQ(presenter.opened().first().show, e.show);
        presenter.clear();
    }
}

TEST_F(CommandTableTest, TableHasTheMenusGroupsAndItemCountsOfTheScreens)
{
    // Every list-bar group holds as many items as it announces, keys are unique
    // per surface, and every menu item sits in a known menu.
    int listItems = 0;
    for (const ListGroup &g : listGroups()) {
        EXPECT_EQ(commandsAt(Surface::ListBar, g.number).size(), g.items) << g.number.toStdString();
        listItems += g.items;
    }
    EXPECT_EQ(listItems, 93);
    QSet<QString> places;
    for (const MenuPlace &p : menuPlaces())
        places.insert(p.id);
    for (Surface s : {Surface::Menu, Surface::ListBar, Surface::Graphic}) {
        QSet<QString> ids;
        for (const Command *c : commandsAt(s)) {
            EXPECT_FALSE(ids.contains(c->id)) << c->id.toStdString();
            ids.insert(c->id);
            if (s == Surface::Menu)
                EXPECT_TRUE(places.contains(c->place)) << c->id.toStdString();
        }
    }
}

TEST_F(CommandTableTest, CommandWhoseScreenIsNotRegisteredIsUnavailable)
{
    ui::ScreenRegistry empty;
    RecordingPresenter bare(&empty);
    const Command *menu = findCommand(Surface::Menu, QStringLiteral("Moshtari"));
    const Command *nothing = findCommand(Surface::Menu, QStringLiteral("Gharardad"));
    const Command *order = findCommand(Surface::ListBar, QStringLiteral("Forosh"));
    ASSERT_TRUE(menu && nothing && order);
    EXPECT_FALSE(CommandRunner::isAvailable(*menu));
    EXPECT_FALSE(CommandRunner::isAvailable(*order));
    EXPECT_TRUE(CommandRunner::isAvailable(*nothing)); // an item that does nothing stays clickable
    empty.add(QStringLiteral("frmMoshtari"), [](QWidget *, const QVariant &) { return new QWidget; });
    empty.add(QStringLiteral("FrmSefareshEsay"), [](QWidget *, const QVariant &) { return new QWidget; });
    EXPECT_TRUE(CommandRunner::isAvailable(*menu));
    EXPECT_TRUE(CommandRunner::isAvailable(*order));
}

TEST_F(CommandTableTest, VoucherCommandsLeaveRequestCodeSetWhenRefused)
{
    for (const char *id : {"AccSanad", "AccAmaliyat"}) {
        const Command *c = findCommand(Surface::ListBar, QLatin1String(id));
        ASSERT_NE(c, nullptr);
        ModeGlobals::clear();
        session.access.setLevel(16, 3);
        runner.run(*c);
        const bool refused = QLatin1String(id) == QLatin1String("AccSanad");
        EXPECT_EQ(presenter.opened().isEmpty(), refused) << id;
        EXPECT_EQ(ModeGlobals::value(QStringLiteral("RequestCode")).toInt(), 11) << id;
        presenter.clear();
    }
}

TEST_F(CommandTableTest, ModelessScreenAlreadyOpenIsOnlyBroughtToFrontInItsFirstMode)
{
    runner.run(Surface::Menu, QStringLiteral("RepMasaraf"));   // stock tab
    runner.run(Surface::Menu, QStringLiteral("GhateeAnbar"));  // finalising tab, same screen
    ASSERT_EQ(presenter.opened().size(), 1);
    EXPECT_EQ(presenter.opened().first().mode.value(QStringLiteral("AnbarRepFormMode")).toInt(), 1);
}

} // namespace
