/*
 * Follows print routes from their layout names to their stored rows: which layout a screen gives a
 * name, what survives insert and find, how the editor checks and saves a typed draft, and which
 * routes the lists return. Routes are stored in Main and name their user by a code from Security,
 * so the database cases open both. PrintRouteEditing checks a RouteDraft of typed text, then
 * writes it over a base PrintRoute. Updating and removing take the stamp of the stored row.
 */
#include "app/settings/PrintRoutes.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/testing/NamedRows.h"
#include "common/testing/TestDatabase.h"
#include "SettingsTestSupport.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;
namespace t = tarvelo::app::settings::testing;

namespace {

class PrintRoutesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        ali = t::addUser(security(), QStringLiteral("علي"));
        quoted = t::addUser(security(), QStringLiteral("O'Neil"));
        // Routes refer to their work group and print group by text, so the names used below have
        // to match these rows.
        fixture::ensureRows(mainDb(), QStringLiteral("Res_GroupWork"), QStringLiteral("GroupName"), {QStringLiteral("سالن")});
        fixture::ensureRows(mainDb(), QStringLiteral("Res_tblVahedServ"), QStringLiteral("VahedServ"), {QStringLiteral("كباب")});
    }
    const db::Database &security() const { return database(db::Role::Security); }

    // Returns a draft that passes the checks, so a test can spoil a field and know that the
    // problem comes from that change. Copies and margins are text here, as typed, and become
    // numbers on saving.
    RouteDraft draft() const
    {
        RouteDraft d;
        d.userName = QStringLiteral("علي");
        d.workGroup = QStringLiteral("سالن");
        d.description = QStringLiteral("صندوق");
        d.printerName = QStringLiteral("Kitchen");
        d.layoutName = texts::kLayout09;
        d.copies = QStringLiteral("1");
        d.leftMargin = QStringLiteral("100");
        d.topMargin = QStringLiteral("100");
        return d;
    }

    // User codes given by addUser. They are what a route stores in userCode and what the editor's
    // check hands back for a login name.
    qint64 ali = 0;
    qint64 quoted = 0;
};

TEST(LayoutNames, TwentyThreeNamesKeptToTheCodePoint)
{
    EXPECT_EQ(layoutNames().size(), 23);
    EXPECT_EQ(layoutNameList().first(), QStringLiteral("A4"));
    EXPECT_TRUE(isKnownLayoutName(adjustableLayoutName()));
    // The same name with Arabic kaf in place of Persian keheh is another name.
    QString arabic = adjustableLayoutName();
    arabic.replace(QChar(0x06A9), QChar(0x0643));
    // If the name held no Persian keheh, the replacement would change nothing and the next check
    // would test the correct name, so the test stops here in that case.
    ASSERT_NE(arabic, adjustableLayoutName());
    EXPECT_FALSE(isKnownLayoutName(arabic));
    // Names are compared without trimming: one trailing blank already makes the name unknown.
    EXPECT_FALSE(isKnownLayoutName(adjustableLayoutName() + QLatin1Char(' ')));
}

TEST(LayoutNames, EachScreenHonoursItsOwnNames)
{
    const struct {
        PrintScreen screen;
        const QString &name;
        const char *layout; // empty: not honoured
    } cases[] = {
        {PrintScreen::OrderForms, texts::kLayout17, "RptFactorHot8Big1"},
        {PrintScreen::OrderForms, texts::kLayout14, "RptFactorHot8Big1"},
        {PrintScreen::Tablet, texts::kLayout17, ""},
        {PrintScreen::Simple, texts::kLayout03, ""},
        {PrintScreen::Classic, texts::kLayout09, "RptFactorHot"},
        {PrintScreen::Classic, texts::kLayout18, ""},
        {PrintScreen::Canteen, texts::kLayout21, "RptFactorHot1"},
        {PrintScreen::CreditWithdrawal, texts::kLayout23, "RepKasrEtebar"},
        {PrintScreen::CreditWithdrawal, texts::kLayout09, ""},
        {PrintScreen::OrderForms, texts::kLayout01, ""}, // "A4" selects no layout anywhere
        {PrintScreen::OrderForms, texts::kLayout22, ""},
        {PrintScreen::Classic, texts::kLayout22, "RptFactorA5VF"},
        {PrintScreen::Simple, texts::kLayout22, "RptFactorA5VF"},
    };
    for (const auto &c : cases) {
        const auto layouts = layoutsFor(c.screen);
        // A name the screen does not honour gives an empty string from value(). Qt treats null and
        // empty strings as equal, so it matches the "" in the table.
        EXPECT_EQ(layouts.value(c.name), QString::fromLatin1(c.layout)) << c.name.toStdString();
    }
}

TEST_F(PrintRoutesTest, RouteKeepsEveryColumn)
{
    PrintRoute r;
    r.description = QStringLiteral("آشپزخانه");
    r.layoutName = adjustableLayoutName();
    r.printerName = QStringLiteral("Kitchen");
    r.copies = 2;
    r.byPrintGroup = true;
    r.printGroup = QStringLiteral("كباب");
    r.switchedOff = true;
    r.userCode = ali;
    r.leftMargin = 0;
    r.topMargin = 250;
    r.workGroup = QStringLiteral("سالن");
    r.hideAmounts = true;
    r.hideUser = true;
    r.titleFont = {QStringLiteral("Vazir"), 12.5, QStringLiteral("Bold")};
    r.textFont = {QStringLiteral("Tahoma"), 9, QStringLiteral("Regular")};
    r.itemFont = {QStringLiteral("Nazanin"), 10, QStringLiteral("Regular")};
    // The apostrophes must come back unchanged, which would fail if the text were pasted unescaped
    // into an SQL literal.
    r.lineUnderName = QStringLiteral("شعبه 'مركزي'");
    r.id = PrintRoutes::insert(mainDb(), r);

    // find returns an optional that is empty when the id is not stored; dereferencing it here
    // relies on the insert just above.
    const PrintRoute back = *PrintRoutes::find(mainDb(), r.id);
    EXPECT_EQ(back.description, r.description);
    EXPECT_EQ(back.layoutName, r.layoutName);
    EXPECT_EQ(back.copies, 2);
    EXPECT_TRUE(back.byPrintGroup);
    EXPECT_EQ(back.printGroup, r.printGroup);
    EXPECT_TRUE(back.switchedOff);
    EXPECT_EQ(back.userCode, ali);
    EXPECT_EQ(back.leftMargin, 0);
    EXPECT_EQ(back.topMargin, 250);
    EXPECT_TRUE(back.hideAmounts);
    EXPECT_TRUE(back.hideUser);
    // hideName was left unset between two flags that are true, so a mix-up of the three hide
    // columns would show here.
    EXPECT_FALSE(back.hideName);
    // A fractional size has to survive storage; a whole-number column or reader would turn 12.5
    // into 12 or 13.
    EXPECT_DOUBLE_EQ(back.titleFont.size, 12.5);
    // bold() follows the stored style text: "Bold" for the title font gives true, "Regular" for
    // the item font gives false.
    EXPECT_TRUE(back.titleFont.bold());
    EXPECT_FALSE(back.itemFont.bold());
    EXPECT_EQ(back.itemFont.name, QStringLiteral("Nazanin"));
    EXPECT_EQ(back.lineUnderName, r.lineUnderName);
    // The two margins no screen edits stay empty.
    EXPECT_TRUE(mainDb().scalar(QStringLiteral("SELECT RightM FROM Res_Printer WHERE IdPrint = ?"), {r.id}).isNull());

    // The stamp is read right before the removal so that it belongs to the row as now stored.
    PrintRoutes::remove(mainDb(), r.id, PrintRoutes::stampOf(mainDb(), r.id));
    EXPECT_FALSE(PrintRoutes::find(mainDb(), r.id).has_value());
}

TEST_F(PrintRoutesTest, EditorChecksInItsOrder)
{
    struct Case {
        const char *what;
        std::function<void(RouteDraft &)> change;
        const QString &message;
        const char *field;
    };
    // Each case spoils a valid draft and names the first problem expected. "no work group" clears
    // the description as well, yet expects the work group message, which fixes the order of those
    // two checks. Margins must be whole numbers from 0 up, so "-1", "0.5" and "12abc" are refused;
    // copies must be at least 1, so "0" is refused too.
    const Case cases[] = {
        {"no user", [](RouteDraft &d) { d.userName.clear(); }, texts::kPMsg01, "txtUserName"},
        {"unknown user", [](RouteDraft &d) { d.userName = QStringLiteral("حسن"); }, texts::kPMsg02, "txtUserName"},
        {"no work group", [](RouteDraft &d) { d.workGroup.clear(); d.description.clear(); }, texts::kPMsg03, "GroupWork"},
        {"no description", [](RouteDraft &d) { d.description.clear(); }, texts::kPMsg04, "txtDescPrint"},
        {"no printer", [](RouteDraft &d) { d.printerName.clear(); }, texts::kPMsg05, "txtNamePrinter"},
        {"no layout", [](RouteDraft &d) { d.layoutName.clear(); }, texts::kPMsg06, "txtNameRep"},
        {"empty left margin", [](RouteDraft &d) { d.leftMargin.clear(); }, texts::kPMsg07, "LeftM"},
        {"negative left margin", [](RouteDraft &d) { d.leftMargin = QStringLiteral("-1"); }, texts::kPMsg07, "LeftM"},
        {"empty top margin", [](RouteDraft &d) { d.topMargin.clear(); }, texts::kPMsg08, "TopM"},
        {"letters after the left margin", [](RouteDraft &d) { d.leftMargin = QStringLiteral("12abc"); }, texts::kPMsg07, "LeftM"},
        {"a fraction of a top margin", [](RouteDraft &d) { d.topMargin = QStringLiteral("0.5"); }, texts::kPMsg08, "TopM"},
        {"copies that are no number", [](RouteDraft &d) { d.copies = QStringLiteral("abc"); }, texts::kPMsg09, "txtNumberCopy"},
        {"negative copies", [](RouteDraft &d) { d.copies = QStringLiteral("-10000"); }, texts::kPMsg09, "txtNumberCopy"},
        {"no copies", [](RouteDraft &d) { d.copies = QStringLiteral("0"); }, texts::kPMsg09, "txtNumberCopy"},
        {"empty copies", [](RouteDraft &d) { d.copies.clear(); }, texts::kPMsg09, "txtNumberCopy"},
        {"print group missing", [](RouteDraft &d) { d.byPrintGroup = true; }, texts::kPMsg10, "TypeDasteBandi"},
    };
    for (const Case &c : cases) {
        RouteDraft d = draft();
        c.change(d);
        // The last argument receives the user code and may be null when just the problem is of
        // interest.
        const auto problem = PrintRouteEditing::check(security(), d, nullptr);
        // Stops the test if the draft was accepted, because the next lines dereference the
        // optional.
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_EQ(problem->message, c.message) << c.what;
        EXPECT_EQ(problem->field, QString::fromLatin1(c.field)) << c.what;
    }

    // Accepted: zero margins, a print group without its tick, a quoted login name.
    RouteDraft d = draft();
    d.leftMargin = QStringLiteral("0");
    d.topMargin = QStringLiteral("0");
    // A Persian digit typed for the copies counts as a number.
    d.copies = QStringLiteral("۲");
    d.printGroup = QStringLiteral("كباب");
    d.userName = QStringLiteral("O'Neil");
    qint64 user = 0;
    EXPECT_FALSE(PrintRouteEditing::check(security(), d, &user).has_value());
    // The accepted check also resolves the login name: the apostrophe in O'Neil does not disturb
    // the lookup, and the code of that user is returned.
    EXPECT_EQ(user, quoted);
}

TEST_F(PrintRoutesTest, SaveGivesEmptyFontsTheirDefaultsAndKeepsTheRest)
{
    // The base supplies what the draft does not carry. hideName, the text font and the line under
    // the name must reach the stored route from here, while the title and item fonts are left
    // empty on purpose.
    PrintRoute base;
    base.hideName = true;
    base.textFont = {QStringLiteral("Vazir"), 11, QStringLiteral("Bold")};
    base.lineUnderName = QStringLiteral("زير نام");
    RouteDraft d = draft();
    d.copies = QStringLiteral("۳");
    const qint64 id = PrintRouteEditing::insert(mainDb(), security(), d, base);

    const PrintRoute r = *PrintRoutes::find(mainDb(), id);
    EXPECT_EQ(r.userCode, ali);
    EXPECT_EQ(r.copies, 3);
    EXPECT_TRUE(r.hideName);
    EXPECT_EQ(r.lineUnderName, QStringLiteral("زير نام"));
    // An empty font is filled in on saving: both get a default style, bold for the title and
    // regular for the items. The text font has a name, so it stays Vazir.
    EXPECT_EQ(r.titleFont.name, texts::kDefaultFont);
    EXPECT_DOUBLE_EQ(r.titleFont.size, 8);
    EXPECT_EQ(r.titleFont.style, texts::kStyleBold);
    EXPECT_EQ(r.itemFont.style, texts::kStyleRegular);
    EXPECT_EQ(r.textFont.name, QStringLiteral("Vazir"));

    // Saving onto a stored route rewrites it; a refused draft writes nothing.
    d.description = QStringLiteral("بار");
    // The route just read serves as the base, so the update lands on the same row and keeps the
    // fields the draft lacks.
    PrintRouteEditing::update(mainDb(), security(), d, r, PrintRoutes::stampOf(mainDb(), id));
    EXPECT_EQ(PrintRoutes::find(mainDb(), id)->description, QStringLiteral("بار"));
    d.printerName.clear();
    // The stamp is read again after the first update, so the refusal can only come from the empty
    // printer name and not from an outdated stamp.
    EXPECT_THROW(PrintRouteEditing::update(mainDb(), security(), d, r, PrintRoutes::stampOf(mainDb(), id)), UserRefusal);
    // Still one row: the update rewrote the route instead of adding another, and the refused draft
    // left nothing behind.
    EXPECT_EQ(PrintRoutes::list(mainDb()).size(), 1);
}

TEST_F(PrintRoutesTest, ListsAndWorkGroupChoices)
{
    // Three groups are offered, but ali gets routes in two of them, so his choices must leave out
    // the third. He has two routes in one group, which must still be listed once.
    t::ensureWorkGroups(mainDb());
    for (const char *g : {"سالن", "بيرون بر", "آشپزخانه"})
        t::addWorkGroup(mainDb(), QString::fromUtf8(g));
    // Stores a route with just the fields the lists look at and returns its id.
    auto add = [&](qint64 user, const char *group, bool off) {
        PrintRoute r;
        r.userCode = user;
        r.workGroup = QString::fromUtf8(group);
        r.switchedOff = off;
        r.layoutName = texts::kLayout09;
        return PrintRoutes::insert(mainDb(), r);
    };
    const qint64 a = add(ali, "سالن", false);
    add(quoted, "سالن", false);
    const qint64 c = add(ali, "آشپزخانه", true);
    // A route an older database kept for a work group that no longer exists.
    mainDb().insert(QStringLiteral("Res_Printer"), {{QStringLiteral("CodeUser"), ali},
                                                    {QStringLiteral("GroupWork"), QStringLiteral("گروه حذف شده")},
                                                    {QStringLiteral("txtNameRep"), texts::kLayout09},
                                                    {QStringLiteral("FlagIsCurrent"), 0}});
    add(ali, "سالن", false);

    // The plain list filters nothing: it includes the switched-off route and the one whose work
    // group is gone.
    EXPECT_EQ(PrintRoutes::list(mainDb()).size(), 5);
    const auto mine = PrintRoutes::list(mainDb(), ali);
    ASSERT_EQ(mine.size(), 4);
    EXPECT_EQ(mine.first().id, a);
    // Of ali's four routes, the first and the last match: one of the others is switched off and
    // the other belongs to the removed group.
    EXPECT_EQ(PrintRoutes::active(mainDb(), ali, QStringLiteral("سالن")).size(), 2);
    EXPECT_TRUE(PrintRoutes::active(mainDb(), ali, QStringLiteral("آشپزخانه")).isEmpty());
    // Just the switched-off route is missing from the five. The row written directly with
    // FlagIsCurrent 0 counts as active, so 0 in that column means switched on.
    EXPECT_EQ(PrintRoutes::allActive(mainDb()).size(), 4);

    // Switched-off routes still offer their work group; unknown groups are left out.
    EXPECT_EQ(PrintRoutes::workGroupChoices(mainDb(), ali), (QStringList{QStringLiteral("آشپزخانه"), QStringLiteral("سالن")}));
    Q_UNUSED(c);
}

} // namespace
