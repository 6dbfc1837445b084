/*
 * Holds the command table to rows written out by hand and to its own rules, by running its
 * commands against a test database and fake screens. The usual cycle sets the session's access one
 * level below a command's need and expects one message and no screen, then grants the exact level
 * and expects one opened screen. CommandRunner is given just the session; what it opens is read
 * back from RecordingPresenter. Recorded screens, messages and ModeGlobals carry over from run to
 * run, so the loops clear them in between.
 */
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
        // This choice decides what the order commands open: FrmSefareshEsayBig, or
        // FrmSefareshEsayBigBiron for takeaway. expectedForm() states the same names, so the two
        // have to be changed together.
        shelltest::setOrderKind(mainDb(), session.userCode, texts::kKindTouchOne);
        shelltest::ensureTable(mainDb(), QStringLiteral("Res_CallerID"),
                             QStringLiteral("cmbCompanyCallerID VARCHAR(255), chkDel INTEGER, ChkHaveCallerID INTEGER, "
                                            "chkAutoRecNew INTEGER, chkSaveCall INTEGER, txtTelLong INTEGER"));
        mainDb().exec(QStringLiteral("DELETE FROM Res_CallerID")); // the tests write the one row
        ModeGlobals::clear();
        // Exit state is shared by the whole process, so it is reset before the test and again in
        // TearDown for the tests that follow.
        OrderlyExit::reset();
    }
    void TearDown() override { OrderlyExit::reset(); }

    // What a command opens when it passes: its own screen, or the order screen
    // the settings row chooses.
    static QString expectedForm(const Command &c)
    {
        // Order commands are answered first because their screen comes from the choice stored in
        // SetUp, not from c.form; the temporary exit likewise has a fixed screen of its own.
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
    // ChkHaveCallerID is 1 so that the menu's CallerID command passes its device check. With no
    // row, or with 0, it would answer with a message and open nothing, and the single opened
    // screen expected below would be missing.
    mainDb().insert(QStringLiteral("Res_CallerID"), {{QStringLiteral("cmbCompanyCallerID"), QStringLiteral("X")},
                                                     {QStringLiteral("chkDel"), 0},
                                                     {QStringLiteral("ChkHaveCallerID"), 1},
                                                     {QStringLiteral("chkAutoRecNew"), 0},
                                                     {QStringLiteral("chkSaveCall"), 1},
                                                     {QStringLiteral("txtTelLong"), 8}});
    RecordingExit exit;
    int guarded = 0;
    for (const Command &c : commandTable()) {
        // The place is added because keys repeat between surfaces: Menu is on the menu bar, in
        // list-bar group 1 and on the graphical menu.
        SCOPED_TRACE((c.id + QLatin1Char('@') + c.place).toStdString());
        if (c.specialKind == Special::FullExit || c.specialKind == Special::BackgroundPicture)
            continue; // the exit and the picture dialog are tested on their own
        if (c.checksAccess()) {
            ++guarded;
            // Every other feature stays at full, so a refusal can come from this one feature
            // alone. For AccSanad, which needs feature 16 at 4, that feature is set to 3.
            session.access = AccessLevels::all(AccessLevels::kFull);
            session.access.setLevel(c.feature, c.level - 1);
            messages.clear();
            presenter.clear();
            ModeGlobals::clear();
            runner.run(c);
            EXPECT_TRUE(presenter.opened().isEmpty());
            ASSERT_EQ(messages.count(), 1);
            // A row with its own refusal text shows it as an error; a row without one falls back
            // to the shared text, shown as information.
            const bool own = !c.refusalText.isEmpty();
            EXPECT_EQ(messages.lastText(), own ? c.refusalText : commonRefusal());
            EXPECT_EQ(messages.shown().last().kind, own ? Kind::Error : Kind::Information);
            // Reads c.modes, not modeMap(): the list bar's AccSanad has RequestCode 11 in its map
            // and keeps it set when refused, as VoucherCommandsLeaveRequestCodeSetWhenRefused
            // expects. A key that was not set comes back as the default text, which differs from a
            // mode number.
            for (const auto &m : c.modes)
                EXPECT_NE(ModeGlobals::value(m.first, QStringLiteral("unset")), m.second) << m.first.toStdString();
            // Raises the feature to exactly the need and no higher, which shows that the required
            // level itself is enough.
            session.access.setLevel(c.feature, c.level);
        } else {
            // A command without a check has to open with every feature at zero, so a check that
            // crept in would show up as a message.
            for (int f = 0; f < AccessLevels::kFeatureCount; ++f)
                session.access.setLevel(f, 0);
        }
        // The refusal above left a message, which the count below would include. Clearing the
        // presenter as well lets a modeless screen that an earlier command opened be recorded as
        // opened again.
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
        // The modes must arrive twice: in the argument given to the screen and in ModeGlobals. A
        // range loop over a QVariantMap yields values alone, so a std::map is used to get the
        // names too.
        for (const auto &m : c.modeMap().toStdMap())
            EXPECT_EQ(ModeGlobals::value(m.first), m.second) << m.first.toStdString();
        // Touches act on the opened screen's buttons, found by object name: Touch::Check must
        // leave the button checked, and anything else must leave it disabled.
        for (const auto &t : c.touches) {
            auto *b = o.screen->findChild<QAbstractButton *>(t.first);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(t.second == Touch::Check ? b->isChecked() : !b->isEnabled(), true);
        }
    }
    // Proves that the refusal branch ran for a good part of the table; if checksAccess() returned
    // false everywhere, the loop could otherwise pass without testing a single refusal.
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
    // Just the listed commands are checked, since this loop does not compare counts as
    // checkSurface() does; a new menu command needs a row added here by hand.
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
        {"SabtForoshSalon", -1, 0, Show::Modeless, "FrmSefareshEsayBigSalon"},
        {"ForoshKarti", -1, 0, Show::Modeless, "frmTablet600"},
        {"ViewFactor", 10, 3, Show::Modal, "frmViewFactor"},
        {"CloseSandogh", 11, 3, Show::Modal, "FrmReportForosh"},
        {"Tolid", -1, 0, Show::Modal, "frmTolid"},
        {"Gharardad", -1, 0, Show::Modal, "FrmGharardadNew"},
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
        {"GhateeAnbar", 14, 3, Show::Modeless, "FrmAnbarRep"},
        {"RialiAnbar", 14, 3, Show::Modeless, "FrmAnbarRep"},
        {"AccSabt", 16, 3, Show::Modal, "FrmHazineha"},
        {"RepAcc", 17, 3, Show::Modal, "FrmHazineha"},
        {"AccSode", -1, 0, Show::None, ""},
        {"RepPeyk", 19, 3, Show::Modeless, "frmPeyk"},
        {"RepChk", 16, 3, Show::Modal, "frmDaryaftany"},
        {"AccCode", 16, 3, Show::Modal, "FrmAccCode"},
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
        {"Aghsat", -1, 0, Show::Modal, "FrmAghsat"},
        {"CallerID", 9, 3, Show::Modeless, "FrmCallerID"},
        {"ManageYear", -1, 0, Show::Modal, "frmYear"},
        {"ManageYearChart", -1, 0, Show::Modal, "frmManageYear"},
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
        // The surface is part of the lookup because one key can mean two commands: CallerID is
        // modeless on the menu bar and modal on the list bar.
        const Command *c = findCommand(Surface::Menu, QLatin1String(e.id));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->feature, e.feature);
        EXPECT_EQ(c->level, e.level);
        const QString form = QLatin1String(e.form);
        // Rows with an empty form have had feature and level compared and stop here, so their show
        // value is not looked at and the command is not run. SabtForosh, for one, ends here after
        // 10 and 3 have matched.
        if (form.isEmpty())
            continue;
        EXPECT_EQ(c->form, form);
        EXPECT_EQ(c->show, e.show);
        if (e.feature >= 0) {
            // Reset to full for each guarded row, otherwise a level lowered for an earlier row
            // could cause the refusal. PathNetWork is refused with feature 23 at 2 and opens at 3.
            session.access = AccessLevels::all(AccessLevels::kFull);
            session.access.setLevel(e.feature, e.level - 1);
            presenter.clear();
            messages.clear();
            runner.run(*c);
            EXPECT_TRUE(presenter.opened().isEmpty());
            EXPECT_EQ(messages.count(), 1);
            session.access.setLevel(e.feature, e.level);
        } else {
            // Starts from a default object so that the full access given to an earlier row cannot
            // help this one open.
            session.access = AccessLevels();
        }
        // RepMasaraf, GhateeAnbar and RialiAnbar follow one another and share the modeless
        // FrmAnbarRep. If the presenter still held that screen as open, the next run would just
        // bring it to the front and add no entry.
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

// One surface's expected row: what the item needs, sets and opens, written
// here rather than read from the table under test.
struct ExpectedItem {
    const char *place; // list-bar group; empty on the graphical menu
    const char *id;
    int feature; // -1: no check
    int level;
    Show show;
    const char *form; // empty: the chosen order form, the exit, or nothing
    // Modes the command must carry, checked as a subset: extra modes in the table are not
    // reported. An absent key reads as 0, and since the rows list nonzero values, it fails the
    // comparison.
    std::vector<std::pair<const char *, int>> modes;
};

// Checks each command of `surface` against `rows` (all of them, none more),
// refuses it one level below its need and opens its screen at the need.
void checkSurface(Surface surface, const std::vector<ExpectedItem> &rows, Session &session, CommandRunner &runner,
                  RecordingPresenter &presenter, ui::ScriptedMessages &messages)
{
    // With every row found by a unique key, equal counts mean that no command on the surface lacks
    // a row. The check is an EXPECT, so the rows are still gone through after a mismatch.
    EXPECT_EQ(commandsAt(surface).size(), rows.size());
    for (const ExpectedItem &e : rows) {
        SCOPED_TRACE(e.id);
        const Command *c = findCommand(surface, QLatin1String(e.id));
        ASSERT_NE(c, nullptr);
        if (*e.place)
            EXPECT_EQ(c->place, QLatin1String(e.place));
        EXPECT_EQ(c->feature, e.feature);
        EXPECT_EQ(c->level, e.level);
        const QVariantMap modes = c->modeMap();
        for (const auto &[name, value] : e.modes)
            EXPECT_EQ(modes.value(QLatin1String(name)).toInt(), value) << name;
        const QString form = QLatin1String(e.form);
        if (form.isEmpty()) {
            // An empty form covers two cases. Show::None marks an item that must do nothing, such
            // as Jayezeh; with another show value it is an order or exit command, which is not run
            // here because the row fixes no screen for it.
            if (e.show == Show::None)
                EXPECT_TRUE(c->doesNothing());
            continue;
        }
        EXPECT_EQ(c->form, form);
        EXPECT_EQ(c->show, e.show);
        if (e.feature >= 0) {
            // The row's own numbers drive the refusal, not the table's: if the table asked for
            // level 2 where the row says 3, the command would open at 2 and fail here.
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

TEST_F(CommandTableTest, ListBarItemsMatchTheirExpectedRowsAndAreCheckedByThem)
{
    // Keys are unique over the whole bar, not per group: group 4 has Company1 beside Company in
    // group 11, and group 5 has Mahal1 beside Mahal in group 1. A key shared with the menu bar can
    // still behave differently; Tasviyeh does nothing there and opens FrmGuest here.
    const std::vector<ExpectedItem> rows = {
        {"1", "Moshtarek", 2, 3, Show::Modeless, "frmMoshtari", {}},
        {"1", "Daste", -1, 0, Show::Modeless, "frmRizData", {{"BasicDataMode", 4}}},
        {"1", "Menu", 4, 3, Show::Modeless, "FrmMenuNew", {}},
        {"1", "Per", 5, 3, Show::Modeless, "frmInterData", {{"InterDataFormMode", 3}}},
        {"1", "Miz", 7, 3, Show::Modeless, "FrmMizManage", {}},
        {"1", "Sandogh", 3, 3, Show::Modeless, "frmInterData", {{"InterDataFormMode", 1}}},
        {"1", "Mahal", 6, 3, Show::Modeless, "frmRizData", {{"BasicDataMode", 1}}},
        {"1", "Poz", -1, 0, Show::Modal, "FrmInterItem", {{"InterItemFormMode", 1}}},
        {"1", "DateGhaza", -1, 0, Show::Modal, "FrmDateGhaza", {}},
        {"2", "Forosh", 10, 3, Show::Modeless, "", {}},
        {"2", "ForoshBiron", 10, 3, Show::Modeless, "", {}},
        {"2", "Tolid", -1, 0, Show::Modal, "frmTolid", {}},
        {"2", "Rezerv", -1, 0, Show::Modal, "frmRezerv", {}},
        {"2", "Gharardad", -1, 0, Show::Modal, "FrmGharardadNew", {}},
        {"2", "Tablet", -1, 0, Show::Modal, "frmTablet600New", {}},
        {"2", "PaykBar", -1, 0, Show::Modeless, "FrmPeykBarCodeNew", {}},
        {"3", "RepForosh", 11, 3, Show::Modeless, "FrmReportForosh", {{"ReportForoshFormMode", 2}}},
        {"3", "RepNew", 11, 3, Show::Modeless, "frmRepNew", {}},
        {"3", "RepAmar", 11, 3, Show::Modeless, "FrmReportForosh", {{"ReportForoshFormMode", 3}}},
        {"3", "PaykTasviyeh", 19, 3, Show::Modeless, "frmPeyk", {{"PeykFormMode", 2}}},
        {"3", "PaykGroup", 19, 3, Show::Modeless, "frmPeyk", {{"PeykFormMode", 4}}},
        {"3", "PaykBarTrips", -1, 0, Show::Modeless, "frmPeyk", {{"PeykFormMode", 5}}},
        {"3", "ViewAcc", -1, 0, Show::Modal, "frmRizData", {{"BasicDataMode", 11}}},
        {"3", "Log", -1, 0, Show::Modal, "FrmViewLog", {}},
        {"3", "RepEtebar", -1, 0, Show::Modal, "frmRizData", {{"BasicDataMode", 13}}},
        {"3", "PoyaView", -1, 0, Show::Modal, "frmViewRepPoya", {}},
        {"3", "PoyaRep", -1, 0, Show::Modal, "frmCrateReport", {}},
        {"4", "Taqvim", -1, 0, Show::Modeless, "FrmTalarTaqvim", {}},
        {"4", "ManageQarardad", -1, 0, Show::Modeless, "FrmTalaQarardad", {{"HallContractFormMode", 1}}},
        {"4", "Company1", 2, 3, Show::Modeless, "FrmCompany", {}},
        {"4", "MenuTalar", -1, 0, Show::Modeless, "frmTalarMenu", {}},
        {"4", "TalarName", 6, 3, Show::Modal, "frmRizData", {{"BasicDataMode", 8}}},
        {"4", "Radirada", -1, 0, Show::Modeless, "FrmTalaRadirada", {{"HallServicesFormMode", 1}}},
        {"4", "AccTalarSanad", -1, 0, Show::Modeless, "frmTalaAcc", {{"HallAccountingFormMode", 1}}},
        {"4", "AccTalarSet", -1, 0, Show::Modeless, "frmTalaAcc", {{"HallAccountingFormMode", 2}}},
        {"5", "Enter", -1, 0, Show::Modal, "FrmGuest", {{"GuestFormMode", 1}}},
        {"5", "RepInter", -1, 0, Show::Modal, "FrmGuest", {{"GuestFormMode", 3}}},
        {"5", "Hazineh", -1, 0, Show::Modal, "FrmGuest", {{"GuestFormMode", 2}}},
        {"5", "RepHazineha", -1, 0, Show::Modal, "FrmGuest", {{"GuestFormMode", 4}}},
        {"5", "Tasviyeh", -1, 0, Show::Modal, "FrmGuest", {{"GuestFormMode", 5}}},
        {"5", "Mahal1", 6, 3, Show::Modal, "frmRizData", {{"BasicDataMode", 1}}},
        {"6", "Anbar", -1, 0, Show::Modal, "frmRizData", {{"BasicDataMode", 6}}},
        {"6", "Kala", 12, 3, Show::Modal, "frmAnbarKala", {}},
        {"6", "Kharid", 13, 3, Show::Modal, "frmAnbarAsnad", {}},
        {"6", "ExitKala", 14, 3, Show::Modal, "frmAnbarAsnad", {}},
        {"6", "RepAnbar", 15, 3, Show::Modeless, "FrmAnbarRep", {{"AnbarRepFormMode", 1}}},
        {"6", "Analiz", -1, 0, Show::Modeless, "FrmAnaliz", {}},
        {"6", "GhateeAnbar", 14, 3, Show::Modeless, "FrmAnbarRep", {{"AnbarRepFormMode", 2}}},
        {"6", "SetSoftAnb", -1, 0, Show::Modal, "FrmSetting", {{"SettingFormMode", 1}}},
        {"6", "AlarmKala", -1, 0, Show::Modeless, "frmAnbarKala", {{"AnbarKalaFormMode", 2}}},
        {"7", "ManageSandoq", 3, 3, Show::Modeless, "frmSandoq", {}},
        {"7", "SabtHazineh", 16, 3, Show::Modeless, "FrmHazineha", {{"HazinehaFormMode", 1}}},
        {"7", "RepAcc", 17, 3, Show::Modal, "FrmHazineha", {{"HazinehaFormMode", 2}}},
        {"7", "RepPayk", 19, 3, Show::Modeless, "frmPeyk", {{"PeykFormMode", 2}}},
        {"7", "Etebar", 2, 3, Show::Modal, "FrmEtebar", {}},
        {"7", "KasrEtebar", 10, 3, Show::Modeless, "FrmEtebarSabt", {}},
        {"7", "InterCash", 3, 3, Show::Modal, "frmInterData", {{"InterDataFormMode", 5}}},
        {"7", "RepTaraf", -1, 0, Show::Modal, "frmAccReport", {{"AccReportFormMode", 2}}},
        {"7", "Close", 11, 3, Show::Modeless, "FrmReportForosh", {{"ReportForoshFormMode", 1}}},
        {"7", "Check", 16, 3, Show::Modal, "frmDaryaftany", {}},
        {"7", "SodoZiyan", -1, 0, Show::Modal, "FrmHazineha", {{"HazinehaFormMode", 3}}},
        {"7", "Gheyamat", 17, 3, Show::Modeless, "FrmGheaymat", {}},
        {"7", "SodorAcc", 17, 3, Show::Modal, "FrmHazineha", {{"HazinehaFormMode", 4}}},
        {"8", "AccCode", 16, 3, Show::Modal, "FrmAccCode", {}},
        {"8", "AccSanad", 16, 4, Show::Modal, "frmSanad", {{"RequestCode", 11}}},
        {"8", "AccAmaliyat", 16, 3, Show::Modal, "FrmSelectSanad", {{"RequestCode", 11}}},
        {"8", "AccGhatee", -1, 0, Show::Modal, "FrmSelectGhatee", {}},
        {"8", "AccStartEnd", -1, 0, Show::Modal, "FrmStartAndEnd", {}},
        {"8", "AccSetting", -1, 0, Show::Modal, "frmSettingAcc", {}},
        {"9", "AccTaraz", 16, 3, Show::Modal, "FrmSelectRep", {{"RequestCode", 14}}},
        {"9", "AccRoznameh", 16, 3, Show::Modal, "FrmSelectRep", {{"RequestCode", 14}}},
        {"9", "AccDafater", 16, 3, Show::Modal, "FrmSelectRep", {{"RequestCode", 21}}},
        {"9", "AccRepPish", -1, 0, Show::Modal, "FrmAccSearch", {}},
        {"9", "AccRep6", -1, 0, Show::Modal, "frmAccReport", {{"AccReportFormMode", 1}}},
        {"9", "AccSode", -1, 0, Show::Modal, "FrmSelectSod", {}},
        {"9", "AccEmza", 16, 3, Show::Modal, "FrmEmzaAcc", {}},
        {"10", "DesignRep", 9, 3, Show::Modeless, "frmSefaresh", {{"OrderFormKind", 2}}},
        {"10", "SetSoft", 9, 3, Show::Modal, "FrmSetting", {{"SettingFormMode", 2}}},
        {"10", "GroupWork", -1, 0, Show::Modeless, "FrmGroupWork", {}},
        {"10", "Printer", -1, 0, Show::Modal, "FrmPrinter", {}},
        {"10", "CallerID", 9, 3, Show::Modal, "FrmCallerID", {{"CallerIdFormMode", 2}}},
        {"10", "Moch", -1, 0, Show::Modal, "frmRizData", {{"BasicDataMode", 10}}},
        {"11", "Company", 2, 3, Show::Modal, "FrmCompany", {}},
        {"11", "Word", -1, 0, Show::Modal, "frmWord", {{"WordRequest", 1}}},
        {"11", "Note", -1, 0, Show::Modal, "FrmAghsat", {{"AghsatFormMode", 2}}},
        {"11", "Jayezeh", -1, 0, Show::None, "", {}},
        {"11", "SMS", -1, 0, Show::Modeless, "FrmSms", {}},
        {"11", "MoshtariSMS", -1, 0, Show::Modeless, "FrmMoshtariSMS", {}},
        {"11", "NewYear", -1, 0, Show::Modal, "frmYear", {}},
        {"11", "Jomleh", -1, 0, Show::Modeless, "frmEmkanat", {{"VersesFormMode", 1}}},
        {"11", "Sher", -1, 0, Show::Modeless, "frmEmkanat", {{"VersesFormMode", 2}}},
        {"11", "About", -1, 0, Show::Modal, "FrmAbout", {}},
        {"11", "RozeKari", 23, 3, Show::Modal, "FrmTalarTaqvim", {{"CalendarMode", 2}}},
        {"12", "UserAccess", 23, 3, Show::Modal, "frmUserAccess", {}},
        {"12", "password", 22, 3, Show::Modal, "frmPassChange", {}},
    };
    // No Res_CallerID row is written in this test: the list bar's CallerID opens the settings form
    // and does not need one, unlike the menu bar's command of the same key.
    checkSurface(Surface::ListBar, rows, session, runner, presenter, messages);
}

TEST_F(CommandTableTest, GraphicalMenuItemsMatchTheirExpectedRowsAndAreCheckedByThem)
{
    // Just Menu and Setting are run by checkSurface(). The other rows have an empty form, so Exit
    // is not carried out and no RecordingExit is set up; the lines after the call check its kind
    // instead.
    const std::vector<ExpectedItem> rows = {
        {"", "Salon", 10, 3, Show::Modeless, "", {}},
        {"", "Biron", 10, 3, Show::Modeless, "", {}},
        {"", "Menu", 4, 3, Show::Modeless, "FrmMenuNew", {}},
        {"", "Setting", 9, 3, Show::Modal, "FrmSetting", {{"SettingFormMode", 2}}},
        {"", "Backup", -1, 0, Show::None, "", {}},
        {"", "Peyk", -1, 0, Show::None, "", {}},
        {"", "Rep", -1, 0, Show::None, "", {}},
        {"", "Rezerv", -1, 0, Show::None, "", {}},
        {"", "Exit", -1, 0, Show::Modeless, "", {}},
    };
    checkSurface(Surface::Graphic, rows, session, runner, presenter, messages);
    // The two order items run the order-form choice, the exit ends the program.
    EXPECT_EQ(findCommand(Surface::Graphic, QStringLiteral("Salon"))->specialKind, Special::OrderForm);
    EXPECT_EQ(findCommand(Surface::Graphic, QStringLiteral("Biron"))->specialKind, Special::TakeawayForm);
    EXPECT_EQ(findCommand(Surface::Graphic, QStringLiteral("Exit"))->specialKind, Special::FullExit);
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
    // The same 95 is the number of rows in the list-bar test, since checkSurface() compares those
    // with the surface's commands. A new item changes its group's count, this total and those
    // rows.
    EXPECT_EQ(listItems, 95);
    QSet<QString> places;
    for (const MenuPlace &p : menuPlaces())
        places.insert(p.id);
    for (Surface s : {Surface::Menu, Surface::ListBar, Surface::Graphic}) {
        // A fresh set for each surface, because the same key may be used on several of them; Menu
        // is on all three.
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
    // This second presenter takes over from the fixture's: isAvailable() is static and is handed
    // no presenter, yet its answers follow the registry given here.
    RecordingPresenter bare(&empty);
    // The three picks cover the three cases: a row with its own form, one that does nothing, and
    // one whose form is chosen at run time.
    const Command *menu = findCommand(Surface::Menu, QStringLiteral("Moshtari"));
    const Command *nothing = findCommand(Surface::Menu, QStringLiteral("Tasviyeh"));
    const Command *order = findCommand(Surface::ListBar, QStringLiteral("Forosh"));
    ASSERT_TRUE(menu && nothing && order);
    EXPECT_FALSE(CommandRunner::isAvailable(*menu));
    EXPECT_FALSE(CommandRunner::isAvailable(*order));
    EXPECT_TRUE(CommandRunner::isAvailable(*nothing)); // an item that does nothing stays clickable
    // Added to the registry already in use: the answers below change at once, so availability is
    // worked out at each call and not remembered.
    empty.add(QStringLiteral("frmMoshtari"), [](QWidget *, const QVariant &, Session &) { return new QWidget; });
    // The order command becomes available through FrmSefareshEsay, although the kind stored in
    // SetUp opens FrmSefareshEsayBig, which is not registered here. Availability of an order
    // command does not follow the stored choice.
    empty.add(QStringLiteral("FrmSefareshEsay"), [](QWidget *, const QVariant &, Session &) { return new QWidget; });
    EXPECT_TRUE(CommandRunner::isAvailable(*menu));
    EXPECT_TRUE(CommandRunner::isAvailable(*order));
}

TEST_F(CommandTableTest, VoucherCommandsLeaveRequestCodeSetWhenRefused)
{
    for (const char *id : {"AccSanad", "AccAmaliyat"}) {
        const Command *c = findCommand(Surface::ListBar, QLatin1String(id));
        ASSERT_NE(c, nullptr);
        // Cleared in each pass, otherwise the 11 left by AccSanad would satisfy the check for
        // AccAmaliyat.
        ModeGlobals::clear();
        // Level 3 on feature 16 splits the pair: AccSanad needs 4 and is refused, AccAmaliyat
        // needs 3 and opens. RequestCode must be 11 after both, so it has to be set even when the
        // access check fails, unlike the ordinary modes.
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
    // The second run adds no entry because both commands open FrmAnbarRep modeless and nothing is
    // cleared in between. The loops above avoid this by clearing the presenter for each row.
    ASSERT_EQ(presenter.opened().size(), 1);
    // The mode is fixed when the screen opens: the entry keeps the first command's 1, while the
    // list bar's row for GhateeAnbar carries 2 for the same form.
    EXPECT_EQ(presenter.opened().first().mode.value(QStringLiteral("AnbarRepFormMode")).toInt(), 1);
}

} // namespace
