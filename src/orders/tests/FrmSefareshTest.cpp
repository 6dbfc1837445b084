// The classic order form: numbering period, checks, merge, save, load,
// edit, delete, printing, the key dispatcher and the order settings.
#include "common/testing/Signs.h"
#include "common/ui/NumberBoxes.h"
#include "common/testing/Typing.h"
#include "app/definitions/DefinitionScreens.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/definitions/FrmRizData.h"
#include "app/settings/FrmPrinter.h"
#include "app/settings/PrintRoutes.h"
#include "app/settings/SettingsScreens.h"
#include "app/shell/FrmHelp.h"
#include "app/shell/HelpTopics.h"
#include "app/shell/CommandRunner.h"
#include "app/shell/ShellTexts.h"
#include "common/testing/TimedKeys.h"
#include "common/text/Literal.h"
#include "common/ui/ProgramInput.h"
#include "orders/core/PaymentSplit.h"
#include "orders/Screens.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/print/Printers.h"
#include "common/ui/record/RecordController.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "orders/couriers/FrmPeyk.h"
#include "customers/register/frmMoshtari.h"
#include "invoices/fill/InvoiceJob.h"
#include "orders/classic/ClassicKeys.h"
#include "orders/classic/ClassicOrderService.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/FrmSefaresh.h"
#include "orders/classic/FrmSelect.h"
#include "orders/classic/OrderSettingsTab.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/OrderSettingsTexts.h"
#include "orders/tests/FormInput.h"
#include "orders/core/OrderTexts.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/LayoutRecorder.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSqlRecord>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::classic;
namespace ot = tarvelo::orders::texts;
namespace ct = tarvelo::orders::classic::texts;
namespace st = tarvelo::app::settings::texts;

namespace {

OrderLine line(qint32 code, double qty, double price)
{
    return OrderLine{code, QStringLiteral("item %1").arg(code), qty, price, qty * price, {}, 1};
}

class ClassicTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        session.access = AccessLevels::all(AccessLevels::kFull);
        addDish(12, lit(u"كباب"), 50000);
        addDish(13, lit(u"جوجه"), 30000);
        addDish(14, lit(u"ماهي"), 40000, {{lit(u"MablaghGhaza2"), 45000}});
    }
    void setPeriod(const QString &period, qint64 start)
    {
        mainDb().update(lit(u"Res_tblSefareshSet"), {{lit(u"SetDorehNum"), period}, {lit(u"SetStartNum"), start}}, lit(u"R_Code = ?"), {5});
    }
    void storedNumber(qint64 number, const QString &date, int cashBox = 9)
    {
        mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"NumberSefaresh"), number}, {lit(u"DateSefaresh"), date}, {lit(u"NumSandogh"), cashBox}});
    }
    ClassicHeader header()
    {
        ClassicHeader h;
        h.code = lit(u"0");
        h.name = lit(u"مهمان");
        h.servingPlace = ot::kDefaultServingPlace;
        h.placeCode = lit(u"3");
        h.placeName = lit(u"سالن بالا");
        h.table = lit(u"7");
        h.persons = lit(u"4");
        h.otherNote = lit(u"گل");
        h.registration = ot::kFinal;
        return h;
    }
    // The worked example: 80,000 of lines, service 10 %, VAT 9 %, delivery,
    // packaging, other costs, a discount and both kinds of receipt.
    OrderAmounts exampleAmounts(const QVector<OrderLine> &lines)
    {
        TotalsInput in;
        MenuSnapshot menu;
        in.menu = &menu;
        in.lines = lines;
        in.settings.servicePercent = 10;
        in.settings.applyTax = true;
        in.settings.taxPercent = 9;
        in.typed.delivery = 5000;
        in.typed.packaging = 2000;
        in.typed.other = 1000;
        in.typed.discount = 4640;
        in.typed.creditReceived = 20000;
        in.typed.cashReceived = 50000;
        return computeTotals(TotalsProfile::Classic, PriceMode::FixedAtAdd, in).amounts;
    }
    double col(qint64 id, const char *c)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(QString::fromLatin1(c))), {id}).toDouble();
    }
    QString text(qint64 id, const char *c)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QString::fromLatin1(c)), {id}).toString();
    }
    qint64 count(const QString &sql, const QVariantList &p = {}) { return mainDb().scalar(sql, p).toLongLong(); }
};

// ------------------------------------------------------------ numbering

TEST_F(ClassicTest, NumberingPeriodTable)
{
    struct Case {
        const char *name;
        QString period;
        QString workingDate;
        QVector<QPair<qint64, QString>> stored;
        qint64 start;
        std::optional<qint64> expected; // nothing: the form takes no orders
    };
    const QVector<Case> cases{
        {"daily: yesterday's 40 does not count", ot::kPeriodDaily, lit(u"1403/07/15"), {{40, lit(u"1403/07/14")}}, 100, 100},
        {"daily: today's 40 counts", ot::kPeriodDaily, lit(u"1403/07/15"), {{40, lit(u"1403/07/15")}}, 100, 41},
        {"monthly: 07/30 is in month 07", ot::kPeriodMonthly, lit(u"1403/07/02"), {{7, lit(u"1403/07/30")}}, 100, 8},
        {"monthly: 08/01 is not", ot::kPeriodMonthly, lit(u"1403/07/02"), {{7, lit(u"1403/08/01")}}, 100, 100},
        {"monthly: the working date's month, day 31 included", ot::kPeriodMonthly, lit(u"1403/08/01"), {{7, lit(u"1403/08/31")}, {50, lit(u"1403/07/30")}}, 100, 8},
        {"yearly: 12/30 is in the year", ot::kPeriodYearly, lit(u"1403/01/05"), {{9, lit(u"1403/12/30")}}, 100, 10},
        {"yearly: next year's 01/01 is not", ot::kPeriodYearly, lit(u"1403/01/05"), {{9, lit(u"1404/01/01")}}, 100, 100},
        {"start 500, not 501", ot::kPeriodDaily, lit(u"1403/07/15"), {}, 500, 500},
        {"weekly: no period, no orders", ot::kPeriodWeekly, lit(u"1403/07/15"), {{3, lit(u"1403/07/15")}}, 100, std::nullopt},
        {"unknown period text", lit(u"هفته"), lit(u"1403/07/15"), {}, 100, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        for (const auto &[n, d] : c.stored)
            storedNumber(n, d);
        setPeriod(c.period, c.start);
        session.workingDate = c.workingDate;
        const ClassicPeriod p = ClassicPeriod::of(c.period, c.workingDate);
        EXPECT_EQ(p.usable, c.expected.has_value());
        EXPECT_EQ(ClassicOrderService(session).proposedNumber(p), c.expected);
    }
}

TEST_F(ClassicTest, ProposedNumberIsAllocatedAgainInTheSave)
{
    ClassicOrderService service(session);
    const auto proposed = service.proposedNumber(ClassicPeriod::of(ot::kPeriodDaily, session.workingDate));
    ASSERT_EQ(proposed, 100);
    // Another workstation saves first: this order takes the next number.
    storedNumber(100, session.workingDate);
    const QVector<OrderLine> lines{line(12, 1, 50000)};
    const SaveResult r = service.save(ClassicOrderService::record(header(), lines, exampleAmounts(lines), session.workingDate), header(), nullptr);
    EXPECT_EQ(r.number, 101);
    EXPECT_EQ(count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh")), r.id);
}

TEST_F(ClassicTest, TwoConnectionsSavingAtOnceGetDistinctNumbersAndTheirOwnLines)
{
    constexpr int kEach = 25;
    std::atomic<int> failures{0};
    auto work = [&](int code) {
        try {
            Session s;
            for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Log})
                s.connections.open(role, fixture::testLocation(role, dataDir.path(), schemaPrefix));
            s.userCode = 5;
            s.userName = session.userName;
            s.cashBox = session.cashBox;
            s.fiscalYear = session.fiscalYear;
            s.workingDate = session.workingDate;
            s.access = AccessLevels::all(AccessLevels::kFull);
            ClassicOrderService service(s);
            for (int i = 0; i < kEach; ++i) {
                ClassicHeader h = header();
                h.name = QString::number(code);
                const QVector<OrderLine> lines{line(code, 1, 1000)};
                OrderAmounts a;
                a.linesTotal = a.payable = 1000;
                a.remaining = a.payable; // nothing received yet
                service.save(ClassicOrderService::record(h, lines, a, s.workingDate), h, nullptr);
            }
        } catch (...) {
            ++failures;
        }
    };
    QThread *a = QThread::create(work, 12);
    QThread *b = QThread::create(work, 13);
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(DISTINCT NumberSefaresh) FROM Res_tblSefaresh")), 2 * kEach);
    // Every header holds exactly its own line.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub l JOIN Res_tblSefaresh h ON h.IdSefaresh = l.R_Sefaresh "
                         u"WHERE CAST(h.NameMoshtari AS INTEGER) <> l.R_CodeGhaza")), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")), 2 * kEach);
}

// ------------------------------------------------------------ checks and merge

TEST_F(ClassicTest, SaveChecksInOrder)
{
    struct Case {
        const char *name;
        const char *setting; // ticked in the settings row, or nullptr
        std::function<void(ClassicHeader &)> change;
        QVector<OrderLine> lines;
        QString date;
        QString message;
        QString focus;
    };
    const QVector<OrderLine> one{line(12, 1, 50000), OrderLine{}};
    const QVector<Case> cases{
        {"code required", "SetCodeIsSure", [](ClassicHeader &h) { h.code.clear(); }, one, {}, ct::kCodeRequired, lit(u"cmbSabtCode")},
        {"name required: focus on the code", "SetNameIsSure", [](ClassicHeader &h) { h.name.clear(); }, one, {}, ct::kNameRequired, lit(u"cmbSabtCode")},
        {"place required", "SetCodeMahalIsSure", [](ClassicHeader &h) { h.placeCode.clear(); }, one, {}, ct::kPlaceRequired, lit(u"cmbSabtCodeMahal")},
        {"persons required", "SetNafaratIsSure", [](ClassicHeader &h) { h.persons.clear(); }, one, {}, ct::kPersonsRequired, lit(u"txtSabtTedad")},
        {"meal time required", "SetZamnSefaresh", [](ClassicHeader &h) { h.mealTime.clear(); }, one, {}, ct::kMealRequired, lit(u"cmbZamanSefaresh")},
        {"code and name empty", nullptr, [](ClassicHeader &h) { h.code.clear(); h.name.clear(); }, one, {}, ct::kCodeOrName, lit(u"cmbSabtCode")},
        {"a name without a code passes", nullptr, [](ClassicHeader &h) { h.code.clear(); }, one, {}, {}, {}},
        {"no serve place", nullptr, [](ClassicHeader &h) { h.servingPlace.clear(); }, one, {}, ct::kServeRequired, lit(u"cmbSabtServ")},
        {"only the empty row", nullptr, [](ClassicHeader &) {}, {OrderLine{}}, {}, ot::kEmptyOrder, lit(u"cmbSabtGridCode")},
        {"another year", nullptr, [](ClassicHeader &) {}, one, lit(u"1404/02/10"), ot::kWrongYear, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrderSettingsRow row = OrderSettingsRow::fresh(5, lit(u"x"));
        if (c.setting)
            row.values[QString::fromLatin1(c.setting)] = 1;
        ClassicHeader h = header();
        h.mealTime = ot::kMealLunch;
        c.change(h);
        const auto p = checkSave(row, h, c.lines, c.date.isEmpty() ? lit(u"1403/02/10") : c.date, lit(u"1403"));
        EXPECT_EQ(p ? p->message : QString(), c.message);
        EXPECT_EQ(p ? p->focus : QString(), c.focus);
    }
}

TEST_F(ClassicTest, EqualLinesMerge)
{
    const QVector<OrderLine> merged =
        mergeEqualLines({line(12, 1, 50000), line(13, 1, 30000), line(12, 2, 50000), line(12, 1, 60000), OrderLine{}, line(12, 1, 50000)});
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0].code, 12);
    EXPECT_EQ(merged[0].quantity, 4);
    EXPECT_EQ(merged[0].amount, 200000);
    EXPECT_EQ(merged[1].code, 13);
    EXPECT_EQ(merged[2].unitPrice, 60000); // another price stays apart
}

// ------------------------------------------------------------ writing

TEST_F(ClassicTest, NewOrderStoresTheClassicHeaderAndPayable)
{
    session.userName = lit(u"صندوقدار");
    const QVector<OrderLine> lines{line(12, 1, 50000), line(13, 1, 30000), OrderLine{}};
    const OrderAmounts a = exampleAmounts(lines);
    const SaveResult r = ClassicOrderService(session).save(ClassicOrderService::record(header(), lines, a, session.workingDate), header(), nullptr);
    EXPECT_EQ(text(r.id, "SefareshGirandeh"), lit(u"صندوقدار"));
    EXPECT_EQ(text(r.id, "CodeMahaleSefaresh"), lit(u"3"));
    EXPECT_EQ(text(r.id, "DescMahaleSefaresh"), lit(u"سالن بالا"));
    EXPECT_EQ(text(r.id, "NumberMiz"), lit(u"7"));
    EXPECT_EQ(col(r.id, "TedadNafarServise"), 4);
    EXPECT_EQ(text(r.id, "MahalServ"), ot::kDefaultServingPlace);
    EXPECT_EQ(text(r.id, "txtDescSayer"), lit(u"گل"));
    EXPECT_EQ(text(r.id, "TypeSabt"), ot::kFinal);
    // What the customer pays, and how: credit, cash and the rest add up.
    EXPECT_EQ(col(r.id, "CurTotal"), 100000);
    EXPECT_EQ(col(r.id, "CurTakhfif"), 4640);
    EXPECT_EQ(col(r.id, "3Maliyat"), 8640);
    EXPECT_EQ(col(r.id, "CurEtebari"), 20000);
    EXPECT_EQ(col(r.id, "CurDaryafti"), 50000);
    EXPECT_EQ(col(r.id, "CurBaghi"), 30000);
    EXPECT_EQ(col(r.id, "ChkTasvieh"), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {r.id}), 2);
}

TEST_F(ClassicTest, OverpaidOrderStoresChangeNotANegativeRemainder)
{
    const QVector<OrderLine> lines{line(12, 1, 50000)};
    OrderAmounts a;
    a.linesTotal = a.payable = 50000;
    a.cashReceived = 70000;
    const SaveResult r = ClassicOrderService(session).save(ClassicOrderService::record(header(), lines, a, session.workingDate), header(), nullptr);
    EXPECT_EQ(col(r.id, "CurDaryafti"), 50000);
    EXPECT_EQ(col(r.id, "CurBaghi"), 0);
    EXPECT_EQ(col(r.id, "ChkTasvieh"), 1);
}

TEST_F(ClassicTest, EditRemovesDroppedAndMergedAwayLinesAndKeepsTheFirstSavesFields)
{
    ClassicOrderService service(session);
    const QVector<OrderLine> lines{line(12, 1, 50000), line(13, 1, 30000)};
    OrderAmounts a;
    a.linesTotal = a.payable = 80000;
    a.remaining = a.payable; // nothing received yet
    ClassicHeader h = header();
    h.mealTime = ot::kMealLunch;
    const SaveResult r = service.save(ClassicOrderService::record(h, lines, a, session.workingDate), h, nullptr);
    auto loaded = service.load(r.id);
    ASSERT_TRUE(loaded);
    // Line 13 removed; a second 12 at the same price added.
    h.mealTime = ot::kMealDinner;
    h.registration = ot::kTemporary;
    h.table = lit(u"9");
    const QVector<OrderLine> edited{line(12, 1, 50000), line(12, 2, 50000)};
    a.linesTotal = a.payable = 150000;
    a.remaining = a.payable; // nothing received yet
    service.save(ClassicOrderService::record(h, edited, a, session.workingDate), h, &*loaded);
    const auto rows = mainDb().rows(lit(u"SELECT R_CodeGhaza, TedadSefaresh, MablaghCol FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {r.id});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(0).toInt(), 12);
    EXPECT_EQ(rows[0].value(1).toDouble(), 3);
    EXPECT_EQ(rows[0].value(2).toDouble(), 150000);
    EXPECT_EQ(text(r.id, "NumberMiz"), lit(u"9"));
    EXPECT_EQ(text(r.id, "ZamanSefaresh"), ot::kMealLunch);
    EXPECT_EQ(text(r.id, "TypeSabt"), ot::kFinal);
    EXPECT_EQ(col(r.id, "CurTotal"), 150000);
    // Nothing went to the scratch list of the voucher editor.
    EXPECT_EQ(database(db::Role::Scratch).scalar(lit(u"SELECT COUNT(*) FROM DelSanadItem")).toLongLong(), 0);
}

TEST_F(ClassicTest, EditAndDeleteFollowTheOrderRightsAndGuards)
{
    ClassicOrderService service(session);
    const QVector<OrderLine> lines{line(12, 1, 50000)};
    OrderAmounts a;
    a.linesTotal = a.payable = 50000;
    a.remaining = a.payable; // nothing received yet
    const SaveResult r = service.save(ClassicOrderService::record(header(), lines, a, session.workingDate), header(), nullptr);
    const auto loaded = service.load(r.id);
    ASSERT_TRUE(loaded);
    struct Case {
        int level;
        bool editAllowed;
        bool deleteAllowed;
    };
    for (const Case &c : {Case{3, false, false}, Case{4, true, false}, Case{5, true, true}}) {
        SCOPED_TRACE(c.level);
        session.access = AccessLevels::all(c.level);
        // As the form hands it: the store prices the doubled line itself.
        OrderRecord changed = ClassicOrderService::record(header(), {line(12, 2, 50000)}, {}, session.workingDate);
        changed.typed = TypedEntry{};
        if (c.editAllowed) {
            const auto fresh = service.load(r.id);
            EXPECT_NO_THROW(service.save(changed, header(), &*fresh));
        } else {
            EXPECT_THROW(service.save(changed, header(), &*loaded), UserRefusal);
            EXPECT_EQ(count(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {r.id}), 1);
        }
        if (!c.deleteAllowed)
            EXPECT_THROW(service.remove(*service.load(r.id)), UserRefusal);
    }
    // A settled order is not edited.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"ChkTasvieh"), 1}}, lit(u"IdSefaresh = ?"), {r.id});
    const auto settled = service.load(r.id);
    EXPECT_THROW(service.save(ClassicOrderService::record(header(), lines, a, session.workingDate), header(), &*settled), UserRefusal);
    // Deleting keeps a copy in the change log.
    const auto logged = [&] { return database(db::Role::Log).scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toLongLong(); };
    const qint64 before = logged();
    service.remove(*service.load(r.id));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {r.id}), 0);
    EXPECT_EQ(logged(), before + 1);
}

// ------------------------------------------------------------ keys

TEST(ClassicKeys, DispatcherTable)
{
    using A = KeyAction;
    struct Case {
        const char *name;
        KeyPress press;
        QVector<KeyAction> expected;
    };
    const KeyZone amounts = KeyZone::Amounts, editor = KeyZone::LineEditor, head = KeyZone::Header, none = KeyZone::None;
    const QVector<Case> cases{
        {"F6 in the amounts", {117, 0, amounts, false}, {{A::FocusItemCode, {}}}},
        {"F6 in the header", {117, 0, head, false}, {{A::FocusItemCode, {}}}},
        {"F6 in the line editor", {117, 0, editor, true}, {{A::FocusService, {}}}},
        {"F6 in the list before any zone", {117, 0, none, false}, {}},
        {"Ctrl+S", {83, 2, head, false}, {{A::Save, {}}}},
        {"Ctrl+F5", {116, 2, amounts, false}, {{A::Save, {}}}},
        {"F5 alone", {116, 0, head, false}, {}},
        {"Ctrl+Shift+S", {83, 3, head, false}, {}},
        {"Alt+S", {83, 4, head, false}, {}},
        {"Ctrl+S in the code box also looks up S", {83, 2, editor, true}, {{A::Save, {}}, {A::HotKey, lit(u"S")}}},
        {"F2 anywhere", {113, 0, none, false}, {{A::NewOrder, {}}}},
        {"a letter in the item combos", {75, 0, editor, true}, {{A::HotKey, lit(u"K")}}},
        {"a letter in the header", {75, 0, head, false}, {}},
        {"a letter with Shift still a hot key", {75, 1, editor, true}, {{A::HotKey, lit(u"K")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dispatchKey(c.press), c.expected);
    }
}

// ------------------------------------------------------------ settings

TEST_F(ClassicTest, SettingsChecksTable)
{
    struct Case {
        QString start;
        QString period;
        bool tax;
        QString percent;
        QString message;
    };
    const QVector<Case> cases{
        {lit(u"0"), ot::kPeriodDaily, false, lit(u"3"), ot::kBadStartNum},
        {lit(u""), ot::kPeriodDaily, false, lit(u"3"), ot::kBadStartNum},
        {lit(u"abc"), ot::kPeriodDaily, false, lit(u"3"), ot::kBadStartNum},
        // Each number box as the shared reader reads it: a letter or a
        // fraction is refused naming the box, never stored as its digits.
        {lit(u"12abc"), ot::kPeriodDaily, false, lit(u"3"), ot::kBadStartNum},
        {lit(u"1.500.000"), ot::kPeriodDaily, false, lit(u"3"), {}},
        {lit(u"۱۲"), ot::kPeriodDaily, false, lit(u"3"), {}},
        {lit(u"-10000"), ot::kPeriodDaily, false, lit(u"3"), ot::kBadStartNum},
        {lit(u"1000000000000000"), ot::kPeriodDaily, false, lit(u"3"), ot::kBadStartNum},
        {lit(u"1"), ot::kPeriodDaily, true, lit(u"12abc"), reader::texts::notANumber(ot::kBoxTax)},
        {lit(u"1"), ot::kPeriodDaily, true, lit(u"0.5"), reader::texts::fraction(ot::kBoxTax)},
        {lit(u"1"), ot::kPeriodDaily, true, lit(u"-9"), reader::texts::negative(ot::kBoxTax)},
        {lit(u"1"), ot::kPeriodDaily, true, lit(u""), ot::kBadTaxPercent},
        {lit(u"1"), ot::kPeriodDaily, true, lit(u"۹"), {}},
        {lit(u"1"), lit(u""), false, lit(u"3"), ot::kBadPeriod},
        {lit(u"1"), ot::kPeriodDaily, true, lit(u"0"), ot::kBadTaxPercent},
        {lit(u"1"), ot::kPeriodDaily, false, lit(u"0"), {}},
        {lit(u"1"), ot::kPeriodWeekly, false, lit(u"0"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start.toStdString() + " " + c.percent.toStdString());
        OrderSettingsRow row = OrderSettingsRow::fresh(8, lit(u"x"));
        row.values[lit(u"SetStartNum")] = c.start;
        row.values[lit(u"SetDorehNum")] = c.period;
        row.values[lit(u"chkMaliyat")] = c.tax ? 1 : 0;
        row.values[lit(u"txtDarsadMaliyat")] = c.percent;
        const auto p = OrderSettings::check(row);
        EXPECT_EQ(p ? p->message : QString(), c.message);
    }
}

TEST_F(ClassicTest, SettingsSaveNeedsTheEditLevelAndKeepsOneRowPerUser)
{
    database(db::Role::Security).insert(lit(u"UserMaster"), {{lit(u"MasterID"), 8}, {lit(u"UserNameSecu"), lit(u"علي")},
                                                          {lit(u"UserNameMaster"), lit(u"علي")}, {lit(u"UserNameKey"), lit(u"علي")}});
    OrderSettingsRow row = OrderSettingsRow::fresh(8, lit(u"علي"));
    row.values[lit(u"SetStartNum")] = lit(u"12abc");
    row.values[lit(u"SetServies")] = lit(u"12.5");
    InvoiceHeaderBlock h;
    h.address = lit(u"خيابان اول");
    h.message1 = lit(u"خوش آمديد");
    mainDb().exec(lit(u"DELETE FROM Res_Address"));
    const auto header = [&] { return OrderSettings::headerVersion(mainDb()); };
    session.access = AccessLevels::all(3);
    EXPECT_THROW(OrderSettings::insert(session, header(), row, h), UserRefusal);
    EXPECT_FALSE(OrderSettings::forUser(session, 8));
    session.access = AccessLevels::all(4);
    // A start number with letters is refused, not stored as its digits.
    EXPECT_THROW(OrderSettings::insert(session, header(), row, h), UserRefusal);
    EXPECT_FALSE(OrderSettings::forUser(session, 8));
    row.values[lit(u"SetStartNum")] = lit(u"1.200");
    OrderSettings::insert(session, header(), row, h);
    const auto stored = OrderSettings::forUser(session, 8);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->startNumber(), 1200);
    EXPECT_DOUBLE_EQ(stored->servicePercent(), 12.5);
    EXPECT_EQ(stored->userName(), lit(u"علي"));
    // The header block is added when the table has no row.
    EXPECT_EQ(InvoiceHeaderBlock::read(mainDb()).address, lit(u"خيابان اول"));
    // A second row for the same user is refused, in one piece: the header stays.
    h.address = lit(u"خيابان دوم");
    EXPECT_THROW(OrderSettings::insert(session, header(), row, h), UserRefusal);
    EXPECT_EQ(InvoiceHeaderBlock::read(mainDb()).address, lit(u"خيابان اول"));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSet WHERE R_Code = 8")), 1);
    // Editing the row keeps one row; readers find it by the code after a
    // rename, and the name stored is the user's login name, not a typed one.
    database(db::Role::Security).exec(lit(u"UPDATE UserMaster SET UserNameSecu = ? WHERE MasterID = 8"), {lit(u"علي رضا")});
    row.values[lit(u"R_Name")] = lit(u"تايپ شده");
    row.values[lit(u"SetDorehNum")] = ot::kPeriodMonthly;
    OrderSettings::update(session, OrderSettings::rowVersion(mainDb(), 8), header(), 8, row, h);
    EXPECT_EQ(OrderSettings::forUser(session, 8)->period(), ot::kPeriodMonthly);
    EXPECT_EQ(OrderSettings::forUser(session, 8)->userName(), lit(u"علي رضا"));
    // A row for no user (the empty box, a code no user has) is refused.
    for (int code : {0, 99}) {
        OrderSettingsRow none = OrderSettingsRow::fresh(code, lit(u"x"));
        none.values[lit(u"SetStartNum")] = lit(u"1");
        try {
            OrderSettings::insert(session, header(), none, h);
            ADD_FAILURE() << "stored settings for user " << code;
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), ot::kSettingsUserFirst);
        }
    }
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSet WHERE R_Code IN (0, 99)")), 0);
    EXPECT_EQ(InvoiceHeaderBlock::read(mainDb()).address, lit(u"خيابان دوم"));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSet WHERE R_Code = 8")), 1);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_Address")), 1);
}

// ------------------------------------------------------------ the form

class FrmSefareshTest : public ClassicTest {
protected:
    void SetUp() override
    {
        ClassicTest::SetUp();
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 21}, {lit(u"LastName"), lit(u"رضايي")}, {lit(u"Address"), lit(u"كوچه گل")},
                                               {lit(u"TelMahal"), lit(u"123")}, {lit(u"txtHazinehPeyk"), 5000}, {lit(u"EtebarTakhsisi"), 90000}});
        mainDb().update(lit(u"Res_tblSefareshSet"), {{lit(u"SetServ"), ot::kDefaultServingPlace}, {lit(u"SetServies"), 10}}, lit(u"R_Code = 5"));
    }
    qint64 route(const QString &name, const QString &printer, qint64 user = 5, const QString &group = lit(u"سالن"))
    {
        app::settings::PrintRoute r;
        r.layoutName = name;
        r.printerName = printer;
        r.copies = 1;
        r.userCode = user;
        r.workGroup = group;
        return app::settings::PrintRoutes::insert(mainDb(), r);
    }
    static void key(QWidget *w, int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString &t = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, m, t);
        QApplication::sendEvent(w, &e);
    }
    template <typename T> static T *child(QWidget *f, const char *name) { return f->findChild<T *>(QString::fromLatin1(name)); }
    // Types a line into the line editor as the order taker does: the keys go
    // to the combo boxes, which hold the focus.
    // The menu picker over a new order, its first item chosen.
    FrmSelect *pickOnANewOrder(FrmSefaresh &f)
    {
        f.openPicker();
        auto *picker = static_cast<FrmSelect *>(f.findChild<QWidget *>(lit(u"FrmSelect")));
        if (!picker)
            return nullptr;
        f.pressNew();
        picker->chooseRow(0);
        return picker;
    }
    void typeLine(FrmSefaresh &f, const QString &code, const QString &qty)
    {
        auto *c = child<QComboBox>(&f, "cmbSabtGridCode");
        c->setEditText(code);
        key(c, Qt::Key_Return);
        auto *q = child<QComboBox>(&f, "cmbSabtGridTedad");
        q->setEditText(qty);
        key(q, Qt::Key_Return);
    }
};

TEST_F(FrmSefareshTest, NewOrderSavedPrintedAndEdited)
{
    route(st::kLayout09, lit(u"counter"));
    route(st::kLayout09, lit(u"bar"), 5, lit(u"بيرون"));
    route(st::kLayout09, lit(u"other user"), 6);
    formtest::LayoutRecorder out;
    FrmSefaresh f(session, 1);
    ASSERT_TRUE(f.isReady());
    f.setPrintOutput(&out);
    EXPECT_TRUE(f.action(lit(u"New"))->isEnabled());
    EXPECT_FALSE(f.action(lit(u"Edit"))->isEnabled());

    key(child<QTableWidget>(&f, "GridMaster"), Qt::Key_F2);
    ASSERT_TRUE(f.isEntering());
    EXPECT_EQ(child<QLabel>(&f, "lblSabtNumSefaresh")->text(), lit(u"100"));
    EXPECT_EQ(child<QComboBox>(&f, "cmbSabtServ")->currentText(), ot::kDefaultServingPlace);
    auto *code = child<QComboBox>(&f, "cmbSabtCode");
    ASSERT_TRUE(fixture::pickFromList(code, lit(u"21"))); // chosen from the list
    EXPECT_EQ(child<QComboBox>(&f, "cmbSabtName")->currentText(), lit(u"رضايي"));

    typeLine(f, lit(u"12"), lit(u"2"));
    typeLine(f, lit(u"13"), lit(u"1"));
    ASSERT_EQ(f.lines().size(), 3);
    EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghSefaresh")->text(), lit(u"130,000"));
    // The cash caption copies what the customer pays.
    child<QLineEdit>(&f, "txtSabtTakhfif")->setText(lit(u"3000"));
    f.recalculate();
    child<QPushButton>(&f, "lblNaghdi")->click();
    EXPECT_EQ(child<QLineEdit>(&f, "txtSabtBaghi")->text(), lit(u"0"));

    key(child<QComboBox>(&f, "cmbSabtGridCode")->lineEdit(), Qt::Key_S, Qt::ControlModifier, lit(u"s"));
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    const qint64 id = count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    EXPECT_EQ(col(id, "NumberSefaresh"), 100);
    // 130,000 + 13,000 service + 5,000 courier - 3,000 discount, all in cash.
    EXPECT_EQ(col(id, "CurTotal"), 145000);
    EXPECT_EQ(col(id, "CurDaryafti"), 145000);
    EXPECT_EQ(col(id, "ChkTasvieh"), 1);
    EXPECT_EQ(out.calls, QStringList({lit(u"RptFactorHot @ counter"), lit(u"RptFactorHot @ bar")}));
    EXPECT_EQ(invoices::InvoiceJob::from(out.jobs.first()).orderId, id);
    EXPECT_EQ(invoices::InvoiceJob::from(out.jobs.first()).printSource, 1);

    // A settled order is not edited; an open one is.
    f.pressEdit();
    EXPECT_FALSE(f.isEntering());
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"ChkTasvieh"), 0}, {lit(u"CurDaryafti"), 0}, {lit(u"CurBaghi"), 145000}}, lit(u"IdSefaresh = ?"), {id});
    // Changed since it was shown: Edit shows it as stored, the next Edit opens it.
    f.pressEdit();
    EXPECT_FALSE(f.isEntering());
    EXPECT_EQ(messages.lastText(), ot::kChangedElsewhere);
    f.pressEdit();
    ASSERT_TRUE(f.isEntering());
    typeLine(f, lit(u"12"), lit(u"1"));
    f.pressUpdate();
    EXPECT_FALSE(f.isEntering());
    EXPECT_EQ(count(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ? AND R_CodeGhaza = 12"), {id}), 3);
}

// What is still in an amount or persons box at the save is read by the shared
// reader: a text it refuses is refused naming the box, and nothing is stored.
// A letter in the line editor's code box is the hot key of a dish; one no
// dish answers to is refused with the sign, the box as it was.
TEST_F(FrmSefareshTest, ALetterNoDishAnswersToIsRefusedWithASign)
{
    mainDb().exec(lit(u"UPDATE Res_tblGhaza SET NameMenu = 'K' WHERE CodeGhaza = 13"));
    FrmSefaresh f(session, 1);
    ASSERT_TRUE(f.isReady());
    key(child<QTableWidget>(&f, "GridMaster"), Qt::Key_F2);
    ASSERT_TRUE(f.isEntering());
    auto *code = child<QComboBox>(&f, "cmbSabtGridCode");
    fixture::Signs signs;
    key(code, Qt::Key_K, Qt::NoModifier, lit(u"k"));
    EXPECT_TRUE(signs.last.isEmpty()) << signs.last.toStdString();
    code->setEditText(lit(u"12"));
    key(code, Qt::Key_Q, Qt::NoModifier, lit(u"q"));
    EXPECT_EQ(code->currentText(), lit(u"12"));
    EXPECT_EQ(signs.last, ui::texts::refusedKey(ui::boxName(code), lit(u"q")));
    // Ctrl with a letter is a command, not a typed key.
    signs.last.clear();
    key(code, Qt::Key_Q, Qt::ControlModifier, QString(QChar(17)));
    EXPECT_TRUE(signs.last.isEmpty()) << signs.last.toStdString();
}

TEST_F(FrmSefareshTest, ATextStillInItsBoxAtTheSaveIsRefusedNamingTheBox)
{
    FrmSefaresh f(session, 1);
    ASSERT_TRUE(f.isReady());
    key(child<QTableWidget>(&f, "GridMaster"), Qt::Key_F2);
    ASSERT_TRUE(f.isEntering());
    typeLine(f, lit(u"12"), lit(u"2"));
    const struct {
        const char *box;
        QString pasted;
        QString refusal;
    } cases[] = {
        {"txtSabtHamle", lit(u"-10000"), reader::texts::negative(ct::kCapDelivery)},
        {"CurSayer", lit(u"0.5"), reader::texts::fraction(ct::kCapOther.trimmed())},
        {"txtSabtTakhfif", lit(u"12abc"), reader::texts::notANumber(ct::kCapDiscount)},
        {"txtSabtTedad", lit(u"12abc"), reader::texts::notANumber(ot::kCapPersons)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        auto *box = child<QLineEdit>(&f, c.box);
        box->setText(c.pasted); // pasted past the box's key filter
        key(child<QComboBox>(&f, "cmbSabtGridCode")->lineEdit(), Qt::Key_S, Qt::ControlModifier, lit(u"s"));
        EXPECT_TRUE(f.isEntering());
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);
        box->setText(lit(u"1.500"));
    }
}

// The price chooser takes the keyboard: the arrows move between the two
// prices and Enter writes the line with the chosen one.
TEST_F(FrmSefareshTest, ThePriceChooserTakesTheArrowsAndEnter)
{
    FrmSefaresh f(session, 1);
    f.show();
    QApplication::setActiveWindow(&f);
    key(child<QTableWidget>(&f, "GridMaster"), Qt::Key_F2);
    ASSERT_TRUE(f.isEntering());
    auto *chooser = child<QTableWidget>(&f, "GridPrice");
    const struct {
        std::vector<Qt::Key> keys;
        double price;
    } cases[] = {{{Qt::Key_Down}, 45000}, {{Qt::Key_Down, Qt::Key_Up}, 40000}, {{}, 40000}, {{Qt::Key_Down}, 45000}};
    int line = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(line);
        typeLine(f, lit(u"14"), lit(u"1"));
        ASSERT_TRUE(chooser->isVisible());
        for (Qt::Key k : c.keys)
            QTest::keyClick(chooser, k);
        QTest::keyClick(chooser, c.keys.empty() ? Qt::Key_Enter : Qt::Key_Return);
        EXPECT_FALSE(chooser->isVisible());
        ASSERT_GT(f.lines().size(), line);
        EXPECT_EQ(f.lines()[line].unitPrice, c.price);
        ++line;
    }
}

// A text the reader refuses is said when its box is left, naming the box,
// not first at the save; it stays as typed.
TEST_F(FrmSefareshTest, AnAmountTheReaderRefusesIsRefusedWhenItsBoxIsLeft)
{
    FrmSefaresh f(session, 1);
    ASSERT_TRUE(f.isReady());
    key(child<QTableWidget>(&f, "GridMaster"), Qt::Key_F2);
    ASSERT_TRUE(f.isEntering());
    typeLine(f, lit(u"12"), lit(u"2"));
    const struct {
        const char *box;
        const char *typed;
        QString refusal;
    } cases[] = {
        {"txtSabtTakhfif", "0.5", reader::texts::fraction(ct::kCapDiscount)},
        {"txtSabtHamle", "-500", reader::texts::negative(ct::kCapDelivery)},
        {"txtSabtTakhfif", "1,5", reader::texts::notANumber(ct::kCapDiscount)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        auto *box = child<QLineEdit>(&f, c.box);
        box->clear();
        messages.clear();
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.typed));
        box->setText(lit(u"0"));
    }
    messages.clear();
    auto *discount = child<QLineEdit>(&f, "txtSabtTakhfif");
    discount->clear();
    QTest::keyClicks(discount, lit(u"5000"));
    QTest::keyClick(discount, Qt::Key_Return);
    EXPECT_TRUE(messages.lastText().isEmpty()) << messages.lastText().toStdString();
}

// The classic form shows no debts or credits, yet an invoice it edits may
// carry some (saved on the main form): an edit that keeps the amount keeps
// the debt settled; one that clears "ساير مبالغ" opens it again for the
// customer's next order, and says so.
TEST_F(FrmSefareshTest, AnEditThatNoLongerCarriesTheCustomersDebtOpensItAgain)
{
    const qint64 debt = mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 21}, {lit(u"OptNoe"), 1}, {lit(u"txtCurFactor"), 20000}},
                                        lit(u"IDBedBes"));
    ClassicHeader h = header();
    h.code = lit(u"21");
    h.name = lit(u"رضايي");
    OrderAmounts a;
    a.linesTotal = 50000;
    a.other = 20000;
    a.payable = 70000;
    a.remaining = 70000;
    OrderStore store(session, ScreenPolicy::classic());
    store.typedReceipts = true;
    store.appliedEntries = CustomerLookup(session).find(21, session.workingDate)->openEntries;
    const qint64 id = store.insert(ClassicOrderService::record(h, {line(12, 1, 50000)}, a, session.workingDate), false).id;
    const auto carrier = [&] {
        return mainDb().scalar(lit(u"SELECT NumberFP FROM Res_tblBedBes WHERE IDBedBes = ? AND chkPardakhtShod <> 0"), {debt}).toLongLong();
    };
    ASSERT_EQ(carrier(), id);

    FrmSefaresh f(session, 1);
    f.chooseListRow(0, false);
    f.pressEdit();
    ASSERT_TRUE(f.isEntering());
    f.pressUpdate();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(carrier(), id);

    f.pressEdit();
    auto *other = child<QLineEdit>(&f, "CurSayer");
    other->setText(lit(u"0"));
    emit other->editingFinished();
    messages.clear();
    f.pressUpdate();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(col(id, "CurSayer"), 0);
    EXPECT_EQ(carrier(), 0);
    EXPECT_TRUE(messages.contains(ot::entryReopened(1, 20000))) << messages.lastText().toStdString();
}

TEST_F(FrmSefareshTest, LoadedOrderShowsItsStoredAmounts)
{
    const QVector<OrderLine> lines{line(12, 1, 50000)};
    OrderAmounts a;
    a.linesTotal = 50000;
    a.service = 5000;
    a.payable = 55000;
    a.remaining = 55000;
    ClassicOrderService(session).save(ClassicOrderService::record(header(), lines, a, session.workingDate), header(), nullptr);
    // The service percent changes afterwards: the stored order still shows its own.
    mainDb().update(lit(u"Res_tblSefareshSet"), {{lit(u"SetServies"), 20}}, lit(u"R_Code = 5"));
    FrmSefaresh f(session, 1);
    f.chooseListRow(0, false);
    EXPECT_EQ(child<QLineEdit>(&f, "txtSabtServis")->text(), lit(u"5,000"));
    EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghCol")->text(), lit(u"55,000"));
    EXPECT_EQ(child<QLineEdit>(&f, "txtSabtBaghi")->text(), lit(u"55,000"));
}

TEST_F(FrmSefareshTest, WeeklyPeriodKeepsTheFormLockedAndSettingsModeShowsOnlyTheSettings)
{
    setPeriod(ot::kPeriodWeekly, 1);
    {
        FrmSefaresh f(session, 1);
        EXPECT_TRUE(messages.contains(ot::kNoSettingsPeriod));
        key(child<QTableWidget>(&f, "GridMaster"), Qt::Key_F2);
        EXPECT_FALSE(f.isEntering());
    }
    mainDb().exec(lit(u"DELETE FROM Res_tblGhaza"));
    FrmSefaresh settings(session, 2);
    EXPECT_TRUE(settings.isReady());
    auto *tabs = child<QTabWidget>(&settings, "SSTab1");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), ct::kSettingsTab);
}

TEST_F(FrmSefareshTest, PickerWritesOnlyIntoAnOpenOrderWithTheFormsOwnTotals)
{
    FrmSefaresh f(session, 1);
    f.openPicker();
    auto *picker = static_cast<FrmSelect *>(f.findChild<QWidget *>(lit(u"FrmSelect")));
    ASSERT_TRUE(picker);
    auto *grid = child<QTableWidget>(picker, "GridView");
    ASSERT_EQ(grid->rowCount(), 3);
    // Sorted by code at first; the search narrows the list.
    EXPECT_EQ(grid->item(0, 0)->text(), lit(u"12"));
    child<QLineEdit>(picker, "txtSearch")->setText(lit(u"جوجه"));
    ASSERT_EQ(grid->rowCount(), 1);
    picker->chooseRow(0);
    // No order open: nothing is written.
    picker->writePick();
    EXPECT_FALSE(f.lines().first().code);
    f.pressNew();
    child<QComboBox>(picker, "cmbTedad")->setEditText(lit(u" 2"));
    child<QPushButton>(picker, "lblCur2")->click(); // the special price is empty: 0
    child<QLineEdit>(picker, "txtCur")->setText(lit(u"35000"));
    picker->writePick();
    ASSERT_EQ(f.lines().size(), 2);
    EXPECT_EQ(f.lines()[0].code, 13);
    EXPECT_EQ(f.lines()[0].quantity, 2);
    EXPECT_EQ(f.currentLine(), 1);
    // 70,000 with 10 % service by the form's rule.
    EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghCol")->text(), lit(u"77,000"));
}

// A price that is not a number above 0 never becomes a line.
TEST_F(FrmSefareshTest, PickerRefusesAPriceThatIsNotANumberAboveZero)
{
    FrmSefaresh f(session, 1);
    FrmSelect *picker = pickOnANewOrder(f);
    ASSERT_TRUE(picker);
    child<QComboBox>(picker, "cmbTedad")->setEditText(lit(u"2"));
    for (const char *typed : {"-5000", "abc", "12abc", "0", "", "1e5"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        child<QLineEdit>(picker, "txtCur")->setText(QString::fromUtf8(typed));
        picker->writePick();
        EXPECT_EQ(messages.lastText(), ct::kWrongPrice);
        EXPECT_FALSE(f.lines().first().code);
    }
    child<QLineEdit>(picker, "txtCur")->setText(lit(u"۳۵,۰۰۰"));
    picker->writePick();
    EXPECT_EQ(f.lines()[0].unitPrice, 35000);
}

// A code read key by key into the picker's price box (an invoice of
// 6,834,300,013,445 rials) or into the delivery box is no figure: refused
// naming the box and its largest, no line and no invoice stored, the box
// keeping the text. The largest price itself makes a line.
TEST_F(FrmSefareshTest, AFigureAboveItsLargestIsRefusedNamingItsBox)
{
    FrmSefaresh f(session, 1);
    FrmSelect *picker = pickOnANewOrder(f);
    ASSERT_TRUE(picker);
    auto *price = child<QLineEdit>(picker, "txtCur");
    price->clear();
    QTest::keyClicks(price, lit(u"6834300013445"));
    messages.clear();
    picker->writePick();
    EXPECT_EQ(messages.lastText(), tarvelo::reader::texts::above(ot::kHeadPrice, 999'999'999));
    EXPECT_FALSE(f.lines().first().code);
    EXPECT_EQ(price->text(), lit(u"6834300013445"));
    // Handed over past the box, the form refuses it all the same.
    messages.clear();
    f.writePickedLine(12, lit(u"1"), 6834300013445);
    EXPECT_EQ(messages.lastText(), tarvelo::reader::texts::above(ot::kHeadPrice, 999'999'999));
    EXPECT_FALSE(f.lines().first().code);
    price->clear();
    QTest::keyClicks(price, lit(u"999999999"));
    picker->writePick();
    EXPECT_EQ(f.lines()[0].unitPrice, 999'999'999);

    auto *delivery = child<QLineEdit>(&f, "txtSabtHamle");
    const QString total = child<QLabel>(&f, "lblSabtMablaghCol")->text();
    delivery->selectAll();
    QTest::keyClicks(delivery, lit(u"6260100012345"));
    messages.clear();
    key(child<QComboBox>(&f, "cmbSabtGridCode")->lineEdit(), Qt::Key_S, Qt::ControlModifier, lit(u"s"));
    EXPECT_EQ(messages.lastText(), tarvelo::reader::texts::above(ct::kCapDelivery, 999'999'999));
    EXPECT_TRUE(f.isEntering());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);
    EXPECT_EQ(delivery->text(), lit(u"6260100012345"));
    EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghCol")->text(), total);
}

TEST_F(FrmSefareshTest, SalesAndOrderSettingsCommandsOpenTheClassicForm)
{
    registerScreens();
    mainDb().update(lit(u"Res_tblSefareshSet"), {{lit(u"SetNoeSefaresh"), app::shell::texts::kKindClassic}}, lit(u"R_Code = 5"));
    app::shell::CommandRunner runner(session);
    const auto openForm = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == lit(u"frmSefaresh") && w->isVisible())
                return qobject_cast<FrmSefaresh *>(w);
        return static_cast<FrmSefaresh *>(nullptr);
    };
    runner.run(app::shell::Surface::Menu, lit(u"SabtForosh"));
    FrmSefaresh *sales = openForm();
    ASSERT_TRUE(sales);
    EXPECT_EQ(child<QTabWidget>(sales, "SSTab1")->tabText(0), ct::kCaption);
    sales->close();
    delete sales;
    runner.run(app::shell::Surface::ListBar, lit(u"DesignRep"));
    FrmSefaresh *settings = openForm();
    ASSERT_TRUE(settings);
    EXPECT_EQ(child<QTabWidget>(settings, "SSTab1")->tabText(0), ct::kSettingsTab);
    delete settings;
}

TEST_F(FrmSefareshTest, ClosingAnOrderWithLinesAsksFirst)
{
    FrmSefaresh f(session, 1);
    f.pressNew();
    typeLine(f, lit(u"12"), lit(u"1"));
    messages.answerNext(false);
    EXPECT_FALSE(f.close());
    messages.answerNext(true);
    EXPECT_TRUE(f.close());
}

// ثبت pressed while a dish and its quantity are still in the line editor
// (typed, Enter not pressed): the order stored is the one the grid and the
// editor show, or the save is refused naming the line and stores nothing.
TEST_F(FrmSefareshTest, ALineStillInTheEditorAtTheSaveIsStoredOrRefusedNamingIt)
{
    struct Case {
        const char *what;
        bool edit;             // the order of 12 x 3 is edited, else a new one
        QString code, qty;     // left in the editor, on the last row or, editing, on the first
        QString refusal;       // empty: stored
        QVector<QPair<int, double>> stored; // code and quantity of each stored line
    };
    const Case cases[] = {
        {"a new line typed and not committed", false, lit(u"13"), lit(u"4"), {}, {{12, 3}, {13, 4}}},
        {"a quantity picked from the list", false, lit(u"13"), lit(u" 2"), {}, {{12, 3}, {13, 2}}},
        {"a quantity without a dish", false, {}, lit(u"4"), ct::kNoItem + ct::kLineNumber + lit(u"2"), {}},
        {"a dish without a quantity", false, lit(u"13"), {}, ct::kBadQuantity + ct::kLineNumber + lit(u"2"), {}},
        {"a dish not on the menu", false, lit(u"99"), lit(u"1"), ct::kUnknownItemCode + ct::kLineNumber + lit(u"2"), {}},
        {"a stored line's quantity typed over", true, lit(u"12"), lit(u"5"), {}, {{12, 5}}},
        {"a stored line's dish typed over", true, lit(u"13"), lit(u"3"), {}, {{13, 3}}},
        {"a stored line's quantity emptied", true, lit(u"12"), {}, ct::kBadQuantity + ct::kLineNumber + lit(u"1"), {{12, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        FrmSefaresh f(session, 1);
        f.show();
        child<QCheckBox>(&f, "chkNoPrint")->setChecked(true);
        f.pressNew();
        child<QComboBox>(&f, "cmbSabtName")->setEditText(lit(u"مهمان"));
        typeLine(f, lit(u"12"), lit(u"3"));
        if (c.edit) {
            f.pressUpdate();
            ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
            f.pressEdit();
            ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
            // A click on the stored line brings the editor to it.
            auto *grid = child<QTableWidget>(&f, "GridMasterSub");
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
            ASSERT_EQ(f.currentLine(), 0);
        }
        child<QComboBox>(&f, "cmbSabtGridCode")->setEditText(c.code);
        child<QComboBox>(&f, "cmbSabtGridTedad")->setEditText(c.qty);
        messages.clear();
        key(child<QComboBox>(&f, "cmbSabtGridTedad")->lineEdit(), Qt::Key_S, Qt::ControlModifier, lit(u"s"));
        QVector<QPair<int, double>> stored;
        QSqlQuery q = mainDb().exec(lit(u"SELECT R_CodeGhaza, TedadSefaresh FROM Res_tblSefareshSub ORDER BY RadifSefaresh"));
        while (q.next())
            stored.append({q.value(0).toInt(), q.value(1).toDouble()});
        EXPECT_EQ(stored, c.stored);
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(f.isEntering()) << messages.lastText().toStdString();
        } else {
            EXPECT_TRUE(f.isEntering());
            EXPECT_EQ(messages.lastText(), c.refusal);
        }
    }
}

// A dish with a special price left in the editor: the save stops at the
// price chooser beside the line; once a price is chosen the save stores it.
TEST_F(FrmSefareshTest, ADishWithTwoPricesLeftInTheEditorAsksItsPriceBeforeTheSave)
{
    FrmSefaresh f(session, 1);
    f.show();
    child<QCheckBox>(&f, "chkNoPrint")->setChecked(true);
    f.pressNew();
    child<QComboBox>(&f, "cmbSabtName")->setEditText(lit(u"مهمان"));
    child<QComboBox>(&f, "cmbSabtGridCode")->setEditText(lit(u"14"));
    child<QComboBox>(&f, "cmbSabtGridTedad")->setEditText(lit(u"2"));
    f.pressUpdate();
    EXPECT_TRUE(f.isEntering());
    EXPECT_TRUE(child<QTableWidget>(&f, "GridPrice")->isVisible());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);
    f.choosePrice(1);
    f.pressUpdate();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_CodeGhaza = 14 AND TedadSefaresh = 2 AND MablaghVahesd = 45000")), 1);
}

// Only a line in the editor, none committed: closing asks before dropping it.
TEST_F(FrmSefareshTest, ClosingWithALineOnlyInTheEditorAsksFirst)
{
    FrmSefaresh f(session, 1);
    f.pressNew();
    EXPECT_TRUE(f.close()) << "nothing typed: closes without a question";
    EXPECT_EQ(messages.count(), 0);
    FrmSefaresh g(session, 1);
    g.pressNew();
    child<QComboBox>(&g, "cmbSabtGridCode")->setEditText(lit(u"12"));
    messages.answerNext(false);
    EXPECT_FALSE(g.close());
    EXPECT_EQ(messages.lastText(), ct::kAskUndo);
}

// Only the header typed (a customer's name, a table), no line yet: every way
// out asks before dropping it, and Cancel keeps what was typed.
TEST_F(FrmSefareshTest, ClosingWithOnlyATypedHeaderAsksFirst)
{
    FrmSefaresh f(session, 1);
    f.show();
    f.pressNew();
    auto *name = child<QComboBox>(&f, "cmbSabtName");
    name->lineEdit()->setFocus();
    fixture::typeKeys(name->lineEdit(), lit(u"مهمان ميز پنج"));
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        messages.clear();
        messages.answerNext(false);
        if (escape)
            QTest::keyClick(name->lineEdit(), Qt::Key_Escape);
        else
            EXPECT_FALSE(f.close());
        EXPECT_EQ(messages.lastText(), ct::kAskUndo);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(name->currentText(), lit(u"مهمان ميز پنج"));
    }
    messages.answerNext(true);
    EXPECT_TRUE(f.close());
}


// ------------------------------------------------------------ buttons to other screens

// Acts on the modal screen the next step opens, then closes it; `opened`
// says whether one opened.
void whenModal(bool *opened, std::function<void(QWidget *)> act)
{
    *opened = false;
    QTimer::singleShot(0, [opened, act] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        *opened = true;
        act(w);
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            d->reject();
    });
}

TEST_F(FrmSefareshTest, DefinitionButtonsOpenTheDefinitionsAndRefreshTheirList)
{
    app::definitions::registerScreens();
    struct Case {
        const char *name;
        const char *button;
        const char *box;
        int mode;
        int feature;
        int level;
        bool stored;
    };
    const Case cases[]{
        {"order places", "cmdSabtCodeMahal", "cmbSabtCodeMahal", 1, 6, AccessLevels::kFull, true},
        {"tables", "cmdSabtNumMiz", "cmbSabtNumMiz", 2, 7, AccessLevels::kFull, true},
        {"order places at the view level", "cmdSabtCodeMahal", "cmbSabtCodeMahal", 1, 6, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblMahalSefaresh"));
        mainDb().exec(lit(u"DELETE FROM Res_tblMiz"));
        session.access = AccessLevels::all(AccessLevels::kFull);
        session.access.setLevel(c.feature, c.level);
        FrmSefaresh f(session, 1);
        auto *button = child<QPushButton>(&f, c.button);
        EXPECT_FALSE(button->isEnabled()); // with the order fields
        f.pressNew();
        ASSERT_TRUE(button->isEnabled());
        auto *box = child<QComboBox>(&f, c.box);
        box->setEditText(lit(u"5"));
        bool opened = false;
        int mode = 0;
        whenModal(&opened, [&](QWidget *w) {
            auto *screen = qobject_cast<app::definitions::frmRizData *>(w);
            ASSERT_TRUE(screen);
            mode = screen->mode();
            screen->tlbRize->byKey(lit(u"New"))->trigger();
            screen->txtCode->setText(lit(u"8"));
            screen->txtDesc->setText(lit(u"حياط"));
            screen->tlbRize->byKey(lit(u"Update"))->trigger();
        });
        button->click();
        ASSERT_TRUE(opened);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(box->findText(lit(u"8")) >= 0, c.stored);
        EXPECT_EQ(box->currentText(), lit(u"5")); // what was typed stays
        if (!c.stored)
            EXPECT_TRUE(messages.contains(app::definitions::text::kNoAccess));
    }
}

TEST_F(FrmSefareshTest, CustomerPickerAndRegisterFillTheCustomerBoxes)
{
    FrmSefaresh f(session, 1);
    f.pressNew();
    auto *code = child<QComboBox>(&f, "cmbSabtCode");
    auto *name = child<QComboBox>(&f, "cmbSabtName");
    bool opened = false;
    // F12 in the name box: the picker's choice goes into the code box.
    whenModal(&opened, [](QWidget *w) {
        auto *picker = qobject_cast<customers::frmMoshtari *>(w);
        ASSERT_TRUE(picker);
        picker->GridSearch->setCurrentCell(0, 0);
        picker->selectPicked();
    });
    key(name, Qt::Key_F12);
    ASSERT_TRUE(opened);
    EXPECT_EQ(code->currentText(), lit(u"21"));
    // Closed without a choice from the button: the code stays.
    whenModal(&opened, [](QWidget *) {});
    child<QPushButton>(&f, "cmdSabtCode")->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(code->currentText(), lit(u"21"));

    // The register adds a customer: the lists show it, the boxes keep the order's customer.
    QVector<QVariant> modes;
    ui::ScreenRegistry::instance().add(lit(u"frmMoshtari"), [&](QWidget *parent, const QVariant &mode, Session &) -> QWidget * {
        modes << mode;
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 30}, {lit(u"LastName"), lit(u"كريمي")}});
        auto *d = new QDialog(parent);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    name->setEditText(lit(u"رضايي"));
    child<QPushButton>(&f, "cmdSabtMoshtarek")->click();
    ASSERT_EQ(modes.size(), 1);
    EXPECT_FALSE(modes[0].isValid()); // the register itself, not its picker
    EXPECT_GE(code->findText(lit(u"30")), 0);
    EXPECT_GE(name->findText(lit(u"كريمي")), 0);
    EXPECT_EQ(code->currentText(), lit(u"21"));
    EXPECT_EQ(name->currentText(), lit(u"رضايي"));
}

TEST_F(FrmSefareshTest, CourierTripsOpenOnTheShownOrderWithWhatTheCustomerPays)
{
    ui::ScreenRegistry::instance().add(lit(u"frmPeyk"), [](QWidget *parent, const QVariant &mode, Session &s) -> QWidget * {
        return new couriers::FrmPeyk(s, mode.toMap(), parent);
    });
    ClassicHeader h = header();
    h.code = lit(u"21");
    h.name = lit(u"رضايي");
    OrderAmounts a;
    a.linesTotal = 60000;
    a.discount = 5000;
    a.payable = 55000;
    a.remaining = 55000;
    ClassicOrderService(session).save(ClassicOrderService::record(h, {line(12, 1, 60000)}, a, session.workingDate), h, nullptr);
    FrmSefaresh f(session, 1);
    child<QPushButton>(&f, "cmdSabtPeyk")->click(); // no customer name shown: refused before any screen
    EXPECT_EQ(messages.lastText(), ct::kCourierNoName);
    bool opened = false;

    f.chooseListRow(0, false);
    QString date, number, customer, amount;
    whenModal(&opened, [&](QWidget *w) {
        auto *trips = qobject_cast<couriers::FrmPeyk *>(w);
        ASSERT_TRUE(trips);
        EXPECT_EQ(trips->mode(), 1);
        date = trips->txtDate->text();
        number = trips->cmbNumSefaresh->currentText();
        customer = trips->lblMoshtariName->text();
        amount = trips->txtMablagh->text();
    });
    child<QPushButton>(&f, "cmdSabtPeyk")->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(date, session.workingDate);
    EXPECT_EQ(number, child<QLabel>(&f, "lblSabtNumSefaresh")->text());
    EXPECT_EQ(customer, lit(u"رضايي"));
    EXPECT_EQ(parseAmount(amount), 55000);
}

TEST_F(FrmSefareshTest, CallerIdPanelFollowsTheRecordedBox)
{
    QVector<QVariant> opened;
    ui::ScreenRegistry::instance().add(lit(u"FrmCallerID"), [&](QWidget *parent, const QVariant &mode, Session &) -> QWidget * {
        opened << mode;
        return new QDialog(parent);
    });
    struct Case {
        const char *name;
        std::optional<int> haveCallerId; // nothing: no settings row
        bool panel;
    };
    const Case cases[]{{"no settings row", std::nullopt, false}, {"no box", 0, false}, {"a box", 1, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
        if (c.haveCallerId)
            mainDb().insert(lit(u"Res_CallerID"), {{lit(u"ChkHaveCallerID"), *c.haveCallerId}});
        opened.clear();
        FrmSefaresh f(session, 1);
        auto *button = child<QPushButton>(&f, "cmdCallerID");
        EXPECT_EQ(button->isEnabled(), c.panel);
        ASSERT_EQ(opened.size(), c.panel ? 1 : 0);
        if (!c.panel)
            continue;
        EXPECT_EQ(opened[0].toMap().value(lit(u"CallerIdFormMode")).toInt(), 1);
        // The button brings the open panel back rather than a second one.
        button->click();
        EXPECT_EQ(opened.size(), 1);
    }
}

// The panel the main window opened holds the port and the waiting calls: the
// form brings that one to the front rather than opening a second, empty one.
TEST_F(FrmSefareshTest, CallerIdPanelAlreadyOpenIsTheOneBroughtBack)
{
    int opened = 0;
    ui::ScreenRegistry::instance().add(lit(u"FrmCallerID"), [&](QWidget *parent, const QVariant &, Session &) -> QWidget * {
        ++opened;
        auto *panel = new QDialog(parent);
        panel->setObjectName(lit(u"FrmCallerID"));
        return panel;
    });
    mainDb().exec(lit(u"DELETE FROM Res_CallerID"));
    mainDb().insert(lit(u"Res_CallerID"), {{lit(u"ChkHaveCallerID"), 1}});
    auto mainWindowPanel = std::make_unique<QDialog>();
    mainWindowPanel->setObjectName(lit(u"FrmCallerID"));
    mainWindowPanel->showMinimized();
    {
        FrmSefaresh f(session, 1);
        EXPECT_EQ(opened, 0);
        EXPECT_TRUE(mainWindowPanel->isVisible());
        EXPECT_FALSE(mainWindowPanel->isMinimized());
        mainWindowPanel->showMinimized();
        child<QPushButton>(&f, "cmdCallerID")->click();
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(mainWindowPanel->isMinimized());
    }
    // Once that panel is closed the form opens its own.
    mainWindowPanel.reset();
    FrmSefaresh f(session, 1);
    EXPECT_EQ(opened, 1);
}

TEST_F(FrmSefareshTest, PrintRouteButtonAndPrinterNames)
{
    app::settings::registerScreens();
    {
        FrmSefaresh f(session, 1);
        auto *button = child<QPushButton>(&f, "cmdSetPrinter");
        EXPECT_TRUE(button->isEnabled()); // not one of the order fields
        bool opened = false;
        bool routes = false;
        whenModal(&opened, [&](QWidget *w) { routes = dynamic_cast<app::settings::FrmPrinter *>(w) != nullptr; });
        button->click();
        ASSERT_TRUE(opened);
        EXPECT_TRUE(routes);
    }

    print::FakePrinters printers({lit(u"counter"), lit(u"kitchen")}, dataDir.path());
    FrmSefaresh f(session, 2);
    OrderSettingsTab *tab = f.settingsTab();
    auto *second = child<QLineEdit>(tab, "NamePrinterTwo");
    auto *third = child<QLineEdit>(tab, "NamePrinterThree");
    auto *index = child<QLineEdit>(tab, "txtIndexPrinter");
    EXPECT_FALSE(child<QPushButton>(tab, "cmdAddP2")->isEnabled());
    // The saving frame's boxes are stored with the row: locked while browsing.
    for (QWidget *w : std::initializer_list<QWidget *>{child<QCheckBox>(tab, "chkSetTypeSabt"), child<QCheckBox>(tab, "chkSetPikIsSure"),
                                                       child<QLineEdit>(tab, "Text1")})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(index->text(), lit(u"0"));
    tab->pressEdit();
    EXPECT_TRUE(child<QCheckBox>(tab, "chkSetTypeSabt")->isEnabled());
    // One list walked by both buttons; past its end nothing changes.
    child<QPushButton>(tab, "cmdAddP2")->click();
    child<QPushButton>(tab, "cmdAddP3")->click();
    EXPECT_EQ(second->text(), lit(u"counter"));
    EXPECT_EQ(third->text(), lit(u"kitchen"));
    EXPECT_EQ(index->text(), lit(u"2"));
    messages.clear();
    child<QPushButton>(tab, "cmdAddP3")->click();
    EXPECT_EQ(messages.lastText(), ct::kNoMorePrinters);
    EXPECT_EQ(third->text(), lit(u"kitchen"));
    EXPECT_EQ(index->text(), lit(u"2"));
    tab->pressUpdate();
    EXPECT_FALSE(tab->isPending()) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NamePrinterThree FROM Res_tblSefareshSet WHERE R_Code = 5")).toString(), lit(u"kitchen"));
}

// Two workstations' settings tabs on the same user's row, the second opened
// first: the first stores a start number and an invoice address; the
// second's Update from its older copy is refused, both changes are kept and
// the second shows them; its next Update goes through with them.
TEST_F(FrmSefareshTest, SettingsFromAnOlderTabAreRefusedAndTheStoredRowShown)
{
    Session other;
    otherWorkstation(other);
    FrmSefaresh older(other, 2);
    OrderSettingsTab *b = older.settingsTab();
    FrmSefaresh first(session, 2);
    OrderSettingsTab *a = first.settingsTab();
    a->pressEdit();
    child<QLineEdit>(a, "txtSetStartNum")->setText(lit(u"200"));
    child<QLineEdit>(a, "txtAddress")->setText(lit(u"خيابان وليعصر، كوچه ياس، پلاك 12"));
    a->pressUpdate();
    ASSERT_FALSE(a->isPending()) << messages.lastText().toStdString();

    b->pressEdit();
    child<QCheckBox>(b, "chkSetTypeSabt")->setChecked(true);
    messages.clear();
    b->pressUpdate();
    EXPECT_EQ(messages.lastText(), ot::kChangedElsewhere);
    EXPECT_FALSE(b->isPending());
    EXPECT_EQ(count(lit(u"SELECT SetStartNum FROM Res_tblSefareshSet WHERE R_Code = 5")), 200);
    EXPECT_EQ(count(lit(u"SELECT SetTypeSabt FROM Res_tblSefareshSet WHERE R_Code = 5")), 0);
    EXPECT_EQ(child<QLineEdit>(b, "txtSetStartNum")->text(), lit(u"200"));
    EXPECT_EQ(child<QLineEdit>(b, "txtAddress")->text(), lit(u"خيابان وليعصر، كوچه ياس، پلاك 12"));

    b->pressEdit();
    child<QCheckBox>(b, "chkSetTypeSabt")->setChecked(true);
    b->pressUpdate();
    EXPECT_FALSE(b->isPending()) << messages.lastText().toStdString();
    EXPECT_EQ(count(lit(u"SELECT SetTypeSabt FROM Res_tblSefareshSet WHERE R_Code = 5")), 1);
    EXPECT_EQ(count(lit(u"SELECT SetStartNum FROM Res_tblSefareshSet WHERE R_Code = 5")), 200);
    EXPECT_EQ(InvoiceHeaderBlock::read(mainDb()).address, lit(u"خيابان وليعصر، كوچه ياس، پلاك 12"));
}

// The user pair offers the users who take orders; a row for no user is refused.
TEST_F(FrmSefareshTest, SettingsRowIsForAUserChosenFromTheList)
{
    const db::Database &security = database(db::Role::Security);
    security.insert(lit(u"UserMaster"), {{lit(u"MasterID"), 6}, {lit(u"UserNameSecu"), lit(u"دوم")}, {lit(u"UserNameMaster"), lit(u"دوم")}, {lit(u"UserNameKey"), lit(u"دوم")}});
    for (int user : {5, 6})
        security.insert(lit(u"UserMasterSub"), {{lit(u"KeySub"), 900 + user}, {lit(u"R_UserMaster"), user}, {lit(u"CodeSoftWare"), 6}, {lit(u"SortAccess"), 10},
                                            {lit(u"TypeSelect"), 1}, {lit(u"TypeAccess"), 1}});
    FrmSefaresh f(session, 2);
    OrderSettingsTab *tab = f.settingsTab();
    auto *code = child<QComboBox>(tab, "cmbSetCode");
    auto *name = child<QComboBox>(tab, "cmdSetName");
    tab->pressNew();
    const int second = code->findText(lit(u"6"));
    ASSERT_GE(second, 0);
    EXPECT_EQ(name->itemText(second), lit(u"دوم"));
    EXPECT_GE(code->findText(lit(u"5")), 0);
    child<QLineEdit>(tab, "txtSetStartNum")->setText(lit(u"1"));
    auto *update = tab->findChild<QAction *>(lit(u"Update"));
    ASSERT_NE(update, nullptr);
    messages.clear();
    update->trigger();
    EXPECT_EQ(messages.lastText(), ot::kSettingsUserFirst);
    EXPECT_TRUE(tab->isPending());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSet WHERE R_Code = 0")), 0);
    code->setCurrentIndex(second);
    emit code->activated(second);
    EXPECT_EQ(name->currentText(), lit(u"دوم"));
    update->trigger();
    EXPECT_FALSE(tab->isPending()) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT R_Name FROM Res_tblSefareshSet WHERE R_Code = 6")).toString(), lit(u"دوم"));
}

TEST_F(FrmSefareshTest, OrderOfAnotherYearIsRefusedWithItsHelpTopic)
{
    app::shell::HelpTopics::insert(mainDb(), {0, 1, lit(u"شروع"), lit(u"ورود به برنامه")});
    app::shell::HelpTopics::insert(mainDb(), {0, 4, lit(u"سال مالي"), lit(u"تاريخ كاري و سال مالي")});
    session.workingDate = lit(u"1404/01/05");
    FrmSefaresh f(session, 1);
    f.pressNew();
    child<QComboBox>(&f, "cmbSabtName")->setEditText(lit(u"مهمان"));
    typeLine(f, lit(u"12"), lit(u"1"));
    bool opened = false;
    QString topic;
    whenModal(&opened, [&](QWidget *w) {
        if (auto *help = qobject_cast<app::shell::FrmHelp *>(w))
            topic = help->txtHelp->toPlainText();
    });
    f.pressUpdate();
    EXPECT_TRUE(messages.contains(ot::kWrongYear));
    ASSERT_TRUE(opened);
    EXPECT_EQ(topic, lit(u"تاريخ كاري و سال مالي"));
    EXPECT_TRUE(f.isEntering());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);
}

TEST_F(FrmSefareshTest, LineEditorLiesOverTheCurrentRowAndThePriceChooserBesideIt)
{
    FrmSefaresh f(session, 1);
    f.resize(1400, 900);
    f.show();
    f.pressNew();
    child<QCheckBox>(&f, "chkNoPrint")->setChecked(true);
    child<QComboBox>(&f, "cmbSabtName")->setEditText(lit(u"مهمان"));
    auto *grid = child<QTableWidget>(&f, "GridMasterSub");
    const auto cell = [&](int row, int column) { return grid->visualRect(grid->model()->index(row, column)); };
    const auto editorOver = [&](int row) {
        QApplication::processEvents();
        SCOPED_TRACE(row);
        int column = 1;
        for (const char *name : {"cmbSabtGridCode", "cmbSabtGridName", "cmbSabtGridTedad"}) {
            auto *box = child<QComboBox>(&f, name);
            EXPECT_EQ(box->parentWidget(), grid->viewport());
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->geometry(), cell(row, column++)) << name;
        }
        EXPECT_TRUE(grid->viewport()->rect().contains(cell(row, 3)));
    };
    editorOver(0);
    typeLine(f, lit(u"12"), lit(u"1"));
    editorOver(1);

    // A dish with a special price: the chooser at the quantity cell's height, beside it.
    typeLine(f, lit(u"14"), lit(u"1"));
    auto *chooser = child<QTableWidget>(&f, "GridPrice");
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->geometry().top(), cell(1, 3).top());
    EXPECT_FALSE(chooser->geometry().intersects(cell(1, 3)));
    EXPECT_TRUE(grid->viewport()->rect().contains(chooser->geometry()));
    f.choosePrice(1);
    EXPECT_EQ(f.lines()[1].unitPrice, 45000);
    editorOver(2);

    // Past the rows the grid shows, the editor follows the row in entry.
    for (int i = 0; i < 18; ++i)
        typeLine(f, lit(u"13"), lit(u"1"));
    ASSERT_EQ(f.currentLine(), 20);
    editorOver(20);
    // A click on a line brings the editor to it.
    fixture::clickRow(grid, 0, 1);
    editorOver(0);

    f.pressUpdate();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    EXPECT_TRUE(child<QComboBox>(&f, "cmbSabtGridCode")->isHidden());
    f.pressEdit();
    ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
    editorOver(f.currentLine());
}

} // namespace

namespace {

// Enter typed into the header boxes (the combo boxes hold the focus) walks
// them in the order taker's order.
TEST_F(FrmSefareshTest, EnterInTheHeaderBoxesMovesToTheNext)
{
    FrmSefaresh f(session, 1);
    f.show();
    QApplication::setActiveWindow(&f);
    f.pressNew();
    const char *walk[] = {"cmbSabtCode", "txtSabtDesc", "cmbSabtServ", "cmbSabtCodeMahal", "cmbSabtNumMiz", "txtSabtTedad"};
    QWidget *box = child<QWidget>(&f, walk[0]);
    box->setFocus();
    for (int i = 1; i < int(std::size(walk)); ++i) {
        SCOPED_TRACE(walk[i - 1]);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Return);
        box = child<QWidget>(&f, walk[i]);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

} // namespace

namespace {

// Every panel of the order header has its caption above it.
TEST_F(FrmSefareshTest, EveryHeaderPanelHasItsCaption)
{
    FrmSefaresh f(session, 1);
    auto *head = f.findChild<QWidget *>(lit(u"SSFrame2"));
    auto *grid = qobject_cast<QGridLayout *>(head->layout());
    ASSERT_NE(grid, nullptr);
    const struct {
        const char *panel;
        QString caption;
    } cases[] = {{"lblSabtSandogh", ct::kCapCashBox}, {"lblSefareshGirandeh", ct::kCapTaker}, {"lblDate", ct::kCapDate},
                 {"lblTime", ct::kCapClock},          {"lblSabtNumSefaresh", ct::kCapNumber}, {"lblSabtType", ct::kCapType},
                 {"lblTimeSabt", ct::kCapRegTime}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.panel);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(child<QLabel>(&f, c.panel)), &row, &column, &rows, &columns);
        ASSERT_GT(row, 0);
        auto *caption = qobject_cast<QLabel *>(grid->itemAtPosition(row - 1, column)->widget());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), c.caption);
    }
}

// The order lines are the form's main list: on a 1024x768 screen each shown
// column holds its value whole, the amount up to 999,999,999, and the grid
// never scrolls sideways.
TEST_F(FrmSefareshTest, LinesGridShowsEveryColumnWholeOnA1024PixelScreen)
{
    addDish(77777, lit(u"كباب كوبيده مخصوص"), 99999999);
    FrmSefaresh f(session, 1);
    ui::fitToDesktop(&f);
    f.show();
    f.pressNew();
    typeLine(f, lit(u"77777"), lit(u"9"));
    QApplication::processEvents();
    EXPECT_LE(f.frameGeometry().width(), 1024);
    auto *grid = child<QTableWidget>(&f, "GridMasterSub");
    ASSERT_GE(grid->rowCount(), 1);
    ASSERT_EQ(grid->item(0, 5)->text(), lit(u"899,999,991"));
    const int shown = formtest::expectColumnsHoldRow(grid, 0);
    EXPECT_GE(grid->columnWidth(5), grid->fontMetrics().horizontalAdvance(formatGrouped(999999999)));
    EXPECT_LE(shown, grid->viewport()->width());
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    // The editor's combos show what is typed in them.
    for (const auto &[name, widest] : {std::pair{"cmbSabtGridCode", "99999"}, std::pair{"cmbSabtGridTedad", "999.5"}}) {
        SCOPED_TRACE(name);
        auto *box = child<QComboBox>(&f, name);
        EXPECT_GE(box->lineEdit()->width(), box->fontMetrics().horizontalAdvance(QString::fromUtf8(widest)) + 4);
    }
}

// The payment rows of an invoice paid in parts on another workstation follow
// what the classic form types as received: more becomes one more row, card
// money on the terminal the invoice's card rows name; less, or card money
// with no terminal to put it on, is refused and leaves rows and header as
// they were.
TEST_F(FrmSefareshTest, TypedReceiptsOfASplitInvoiceKeepItsRowsEqualToTheHeader)
{
    FrmSefaresh f(session, 1);
    f.pressNew();
    auto *code = child<QComboBox>(&f, "cmbSabtCode");
    ASSERT_TRUE(fixture::pickFromList(code, lit(u"21")));
    child<QLineEdit>(&f, "txtSabtHamle")->setText(lit(u"0"));
    typeLine(f, lit(u"12"), lit(u"3")); // 150,000 and 10 % service: 165,000
    f.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    const qint64 id = count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    ASSERT_EQ(col(id, "CurTotal"), 165000);

    // The second workstation takes 150,000 in cash through the split.
    Session other;
    otherWorkstation(other);
    const orders::SplitInvoice invoice{id, qint64(col(id, "NumberSefaresh")), session.workingDate, 0};
    orders::PaymentSplit(other).add(invoice, ot::kKindCash, QString(), 150000);
    ASSERT_EQ(col(id, "CurDaryafti"), 150000);
    // Paid in part since it was shown: Edit shows it as stored first.
    f.action(lit(u"Edit"))->trigger();
    EXPECT_EQ(messages.lastText(), ot::kChangedElsewhere);
    EXPECT_FALSE(f.isEntering());
    const auto rows = [&](const QString &kind) {
        return mainDb().scalar(lit(u"SELECT COALESCE(SUM(Mablagh), 0) FROM Res_tblPozFact WHERE R_IdFact = ? AND TypeDaryaft = ?"),
                               {id, kind}).toDouble();
    };

    struct Case {
        const char *cash;
        const char *card;
        QString refusal;
    } refused[] = {{"150000", "15000", ot::kCardNeedsTerminal}, {"100000", "0", ot::kBelowSplitRows}};
    for (const Case &c : refused) {
        SCOPED_TRACE(c.cash);
        messages.clear();
        f.action(lit(u"Edit"))->trigger();
        ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
        child<QLineEdit>(&f, "txtSabtDaryafti")->setText(QString::fromUtf8(c.cash));
        child<QLineEdit>(&f, "txtSabtEtebari")->setText(QString::fromUtf8(c.card));
        f.action(lit(u"Update"))->trigger();
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(col(id, "CurDaryafti"), 150000);
        EXPECT_EQ(col(id, "CurEtebari"), 0);
        EXPECT_EQ(rows(ot::kKindCash), 150000);
        EXPECT_EQ(rows(ot::kKindCard), 0);
        messages.answerNext(true);
        f.action(lit(u"Undo"))->trigger();
    }

    // A card part on a terminal, then the rest typed as card on the form.
    orders::PaymentSplit(other).add(invoice, ot::kKindCard, lit(u"ملت"), 10000);
    f.action(lit(u"Edit"))->trigger();
    EXPECT_EQ(messages.lastText(), ot::kChangedElsewhere);
    f.action(lit(u"Edit"))->trigger();
    ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
    child<QLineEdit>(&f, "txtSabtDaryafti")->setText(lit(u"150000"));
    child<QLineEdit>(&f, "txtSabtEtebari")->setText(lit(u"15000"));
    f.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(col(id, "CurEtebari"), 15000);
    EXPECT_EQ(col(id, "CurDaryafti"), 150000);
    EXPECT_EQ(col(id, "ChkTasvieh"), 1);
    EXPECT_EQ(rows(ot::kKindCard), 15000);
    EXPECT_EQ(rows(ot::kKindCash), 150000);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ? AND TypeDaryaft = ? AND NamePoz = ?"),
                    {id, ot::kKindCard, lit(u"ملت")}),
              2);
}

// A quantity no line can hold is refused in its box: the line is not
// written and the totals never show it.
TEST_F(FrmSefareshTest, AQuantityBeyondWhatALineHoldsIsRefusedInItsBox)
{
    FrmSefaresh f(session, 1);
    f.pressNew();
    typeLine(f, lit(u"12"), lit(u"1000000000000000"));
    EXPECT_EQ(messages.lastText(), tarvelo::reader::texts::tooLarge(ot::kHeadQuantity));
    EXPECT_FALSE(f.lines().first().code);
    EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghSefaresh")->text(), QString());
    EXPECT_TRUE(child<QComboBox>(&f, "cmbSabtGridTedad")->hasFocus() || !f.isVisible());
    typeLine(f, lit(u"12"), lit(u"2"));
    EXPECT_EQ(f.lines().first().quantity, 2);
    EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghSefaresh")->text(), lit(u"100,000"));
}

// Typed key by key with its Enter, a barcode, or a quantity one past the
// line's bound (1,000 unless set), is refused saying so: the line is not
// written and the totals never show it; the bound itself is taken.
TEST_F(FrmSefareshTest, AScannedBarcodeOrAQuantityPastTheBoundIsRefusedInItsBox)
{
    const struct {
        const char *typed;
        QString refusal; // empty: written
    } cases[] = {{"6260100000000", tarvelo::reader::texts::above(ot::kHeadQuantity, kDefaultLargestLineQuantity)},
                 {"1001", tarvelo::reader::texts::above(ot::kHeadQuantity, kDefaultLargestLineQuantity)},
                 {"1000", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        FrmSefaresh f(session, 1);
        f.pressNew();
        auto *code = child<QComboBox>(&f, "cmbSabtGridCode");
        code->setEditText(lit(u"12"));
        key(code, Qt::Key_Return);
        auto *q = child<QComboBox>(&f, "cmbSabtGridTedad");
        q->lineEdit()->selectAll();
        messages.clear();
        QTest::keyClicks(q->lineEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.count(), 0);
        key(q, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(f.lines().first().code != 0, c.refusal.isEmpty());
        EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghSefaresh")->text(), c.refusal.isEmpty() ? lit(u"50,000,000") : QString());
    }
}

// A customer's card and a dish's code read into the code boxes by a reader
// (its keys a few milliseconds apart, then Enter), or typed key by key, are
// codes: taken as read and looked up, so the till takes an order by scan;
// a reader's code read into the quantity is refused there.
TEST_F(FrmSefareshTest, ACardAndADishCodeReadIntoTheirBoxesTakeTheOrder)
{
    const QString card = lit(u"6260100012345");
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 6260100012345.0}, {lit(u"LastName"), lit(u"كارتي")},
                                           {lit(u"Address"), lit(u"ميدان انقلاب")}});
    addDish(4321, lit(u"دوغ"), 20000);
    for (const bool scanned : {true, false}) {
        SCOPED_TRACE(scanned ? "read by a reader" : "typed key by key");
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        ui::ProgramInput input;
        fixture::TimedKeys keys;
        FrmSefaresh f(session, 1);
        f.show();
        QApplication::setActiveWindow(&f);
        child<QCheckBox>(&f, "chkNoPrint")->setChecked(true);
        f.pressNew();
        const auto enter = [&](QComboBox *box, const QString &text) {
            box->setFocus();
            box->lineEdit()->selectAll();
            if (scanned) {
                keys.run(box, text, fixture::TimedKeys::kReader);
                keys.enter(box, fixture::TimedKeys::kReader);
            } else {
                QTest::keyClicks(box->lineEdit(), text);
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            }
        };
        auto *code = child<QComboBox>(&f, "cmbSabtCode");
        enter(code, card);
        EXPECT_EQ(code->currentText(), card);
        EXPECT_EQ(child<QComboBox>(&f, "cmbSabtName")->currentText(), lit(u"كارتي"));
        EXPECT_TRUE(child<QLineEdit>(&f, "lblSabtAddress")->text().startsWith(lit(u"ميدان انقلاب")));
        auto *dish = child<QComboBox>(&f, "cmbSabtGridCode");
        enter(dish, lit(u"4321"));
        EXPECT_EQ(dish->currentText(), lit(u"4321"));
        EXPECT_EQ(child<QComboBox>(&f, "cmbSabtGridName")->currentText(), lit(u"دوغ"));
        auto *qty = child<QComboBox>(&f, "cmbSabtGridTedad");
        if (scanned) {
            // A reader's code is no quantity: the box keeps what it held.
            enter(qty, card);
            EXPECT_EQ(qty->currentText(), QString());
            EXPECT_FALSE(f.lines().first().code);
        }
        qty->setFocus();
        keys.type(qty, lit(u"2"), fixture::TimedKeys::kPerson);
        keys.enter(qty, fixture::TimedKeys::kPerson);
        ASSERT_EQ(f.lines().first().code, 4321);
        f.pressUpdate();
        ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
        const auto row = mainDb().row(lit(u"SELECT CodeMoshtari, NameMoshtari FROM Res_tblSefaresh"));
        ASSERT_TRUE(row);
        EXPECT_EQ(qint64(row->value(0).toDouble()), 6260100012345);
        EXPECT_EQ(row->value(1).toString(), lit(u"كارتي"));
        EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_CodeGhaza = 4321 AND TedadSefaresh = 2")), 1);
    }
}

// Customer 21 picked (delivery 5,000), then code 22 typed over the box and
// saved before leaving it: nothing is stored at the figures shown for 21;
// the form fills 22's boxes and payable, and the next save stores them.
TEST_F(FrmSefareshTest, ACodeTypedOverBeforeLeavingTheBoxIsStoredWithItsOwnCustomer)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 22}, {lit(u"LastName"), lit(u"كاظمي")}, {lit(u"Address"), lit(u"كوچه بيد")}});
    FrmSefaresh f(session, 1);
    f.pressNew();
    auto *code = child<QComboBox>(&f, "cmbSabtCode");
    ASSERT_TRUE(fixture::pickFromList(code, lit(u"21")));
    typeLine(f, lit(u"12"), lit(u"1"));
    ASSERT_EQ(child<QLineEdit>(&f, "txtSabtHamle")->text(), lit(u"5,000"));
    code->setEditText(lit(u"22"));
    messages.clear();
    f.action(lit(u"Update"))->trigger();
    EXPECT_EQ(messages.lastText(), ot::kRepricedForCode);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);
    EXPECT_EQ(child<QComboBox>(&f, "cmbSabtName")->currentText(), lit(u"كاظمي"));
    EXPECT_EQ(child<QLineEdit>(&f, "txtSabtHamle")->text(), lit(u"0"));
    f.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    const auto row = mainDb().row(lit(u"SELECT CodeMoshtari, NameMoshtari, CurHamle FROM Res_tblSefaresh"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(0).toInt(), 22);
    EXPECT_EQ(row->value(1).toString(), lit(u"كاظمي"));
    EXPECT_EQ(row->value(2).toDouble(), 0);
}

// The order as a second workstation's form showed it before another desk
// added a fourth portion: its Edit and Delete do not act on the older copy.
// Edit is refused and shows the order as stored; the next Edit and Update
// keep the other desk's portion and the invoice's address; Delete from a
// form showing an older copy is refused too, and the next one deletes.
TEST_F(FrmSefareshTest, EditAndDeleteFromAFormShowingAnOlderOrderKeepTheOtherDesksChange)
{
    const QString address = lit(u"خيابان وليعصر، كوچه ياس، پلاك 12");
    FrmSefaresh a(session, 1);
    a.pressNew();
    auto *code = child<QComboBox>(&a, "cmbSabtCode");
    ASSERT_TRUE(fixture::pickFromList(code, lit(u"21")));
    child<QLineEdit>(&a, "txtSabtHamle")->setText(lit(u"0"));
    typeLine(a, lit(u"12"), lit(u"3"));
    a.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(a.isEntering()) << messages.lastText().toStdString();
    const qint64 id = count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    ASSERT_EQ(col(id, "CurTotal"), 165000);
    // The address another form of the shop stored with it.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"AddressMoshtari"), address}}, lit(u"IdSefaresh = ?"), {id});

    Session other;
    otherWorkstation(other);
    FrmSefaresh b(other, 1);
    b.chooseListRow(0, false);
    ASSERT_EQ(b.lines().value(0).quantity, 3);

    // The first desk: a fourth portion.
    a.chooseListRow(0, false);
    a.action(lit(u"Edit"))->trigger();
    ASSERT_TRUE(a.isEntering()) << messages.lastText().toStdString();
    typeLine(a, lit(u"12"), lit(u"1"));
    a.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(a.isEntering()) << messages.lastText().toStdString();
    ASSERT_EQ(col(id, "CurTotal"), 220000);

    messages.clear();
    b.action(lit(u"Edit"))->trigger();
    EXPECT_EQ(messages.lastText(), ot::kChangedElsewhere);
    EXPECT_FALSE(b.isEntering());
    EXPECT_EQ(b.lines().value(0).quantity, 4); // shown as stored
    b.action(lit(u"Edit"))->trigger();
    ASSERT_TRUE(b.isEntering()) << messages.lastText().toStdString();
    typeLine(b, lit(u"13"), lit(u"1"));
    b.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(b.isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(count(lit(u"SELECT TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ? AND R_CodeGhaza = 12"), {id}), 4);
    EXPECT_EQ(col(id, "CurTotal"), 253000);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT AddressMoshtari FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString(), address);

    // The first desk still shows the order before the second's line.
    messages.clear();
    messages.answerNext(true);
    a.action(lit(u"Del"))->trigger();
    EXPECT_EQ(messages.lastText(), ot::kChangedElsewhere);
    EXPECT_EQ(col(id, "CurTotal"), 253000);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}), 2);
    EXPECT_EQ(a.lines().size() >= 2 ? a.lines()[1].code : 0, 13); // shown as stored
    messages.answerNext(true);
    a.action(lit(u"Del"))->trigger();
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}), 0);
}

// The customer's address and delivery charge changed in the register while
// the form shows him: the save is refused in Persian and stores nothing, the
// form shows him as stored and the amounts for him, the next save stores it.
TEST_F(FrmSefareshTest, ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave)
{
    FrmSefaresh f(session, 1);
    f.pressNew();
    auto *code = child<QComboBox>(&f, "cmbSabtCode");
    ASSERT_TRUE(fixture::pickFromList(code, lit(u"21")));
    typeLine(f, lit(u"12"), lit(u"1"));
    ASSERT_EQ(child<QLineEdit>(&f, "txtSabtHamle")->text(), lit(u"5,000"));
    openAnother(db::Role::Main).update(lit(u"Res_tblMoshtari"), {{lit(u"Address"), lit(u"خيابان آزادي، نبش كوچه سوم")}, {lit(u"txtHazinehPeyk"), 40000}},
                                       lit(u"NumberEshterak = 21"), {});
    messages.clear();
    f.action(lit(u"Update"))->trigger();
    EXPECT_EQ(messages.lastText(), ot::kCustomerChanged);
    EXPECT_TRUE(f.isEntering());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);
    EXPECT_TRUE(child<QLineEdit>(&f, "lblSabtAddress")->text().startsWith(lit(u"خيابان آزادي، نبش كوچه سوم")));
    EXPECT_EQ(child<QLineEdit>(&f, "txtSabtHamle")->text(), lit(u"40,000"));
    f.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    const qint64 id = count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    EXPECT_EQ(col(id, "CurHamle"), 40000);
    EXPECT_EQ(col(id, "CurTotal"), 95000); // 50,000, 10 % service, 40,000 delivery
}

// An edit opened before another workstation changed the invoice is refused
// in Persian, and the form then shows the invoice as stored.
TEST_F(FrmSefareshTest, AStaleEditIsRefusedAndTheStoredInvoiceShown)
{
    FrmSefaresh f(session, 1);
    f.pressNew();
    auto *code = child<QComboBox>(&f, "cmbSabtCode");
    ASSERT_TRUE(fixture::pickFromList(code, lit(u"21")));
    typeLine(f, lit(u"12"), lit(u"1"));
    f.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    const qint64 id = count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    f.action(lit(u"Edit"))->trigger();
    ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
    const db::Database other = openAnother(db::Role::Main);
    other.update(lit(u"Res_tblSefareshSub"), {{lit(u"TedadSefaresh"), 4}, {lit(u"MablaghCol"), 200000}}, lit(u"R_Sefaresh = ?"), {id});
    other.update(lit(u"Res_tblSefaresh"), {{lit(u"CurSefaresh"), 200000}}, lit(u"IdSefaresh = ?"), {id});
    typeLine(f, lit(u"13"), lit(u"1"));
    messages.clear();
    f.action(lit(u"Update"))->trigger();
    EXPECT_EQ(messages.lastText(), ot::kChangedElsewhere);
    EXPECT_FALSE(f.isEntering());
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}), 1);
    // The lines total as the other workstation stored it.
    EXPECT_EQ(child<QLabel>(&f, "lblSabtMablaghSefaresh")->text(), lit(u"200,000"));
}

} // namespace

namespace {

// A stored invoice shown afresh and edited keeps what it was stored with when
// the order taker only passes through its header boxes: leaving a box by Tab
// or by a click, with its text as shown, looks nothing up. Here the invoice
// was stored with a delivery charge typed by hand (5,000) for a customer whose
// register holds another (customer 23: none; customer 21: 5,000 now 3,000),
// and with a place whose name was changed since.
TEST_F(FrmSefareshTest, PassingThroughTheHeaderOfAShownInvoiceChangesNothingStored)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 23}, {lit(u"LastName"), lit(u"كاظمي")}});
    mainDb().insert(lit(u"Res_tblMahalSefaresh"), {{lit(u"CodeMahal"), 3}, {lit(u"MahalSefaresh"), lit(u"سالن بالا")}});
    const auto storeFor = [&](const QString &code) {
        FrmSefaresh f(session, 1);
        f.pressNew();
        auto *box = child<QComboBox>(&f, "cmbSabtCode");
        EXPECT_TRUE(fixture::pickFromList(box, code));
        child<QComboBox>(&f, "cmbSabtCodeMahal")->setEditText(lit(u"3"));
        child<QLineEdit>(&f, "txtSabtNameMahal")->setText(lit(u"سالن بالا"));
        child<QLineEdit>(&f, "txtSabtHamle")->setText(lit(u"5000"));
        typeLine(f, lit(u"12"), lit(u"1"));
        f.pressUpdate();
        EXPECT_FALSE(f.isEntering()) << messages.lastText().toStdString();
        return count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    };
    const qint64 for23 = storeFor(lit(u"23")), for21 = storeFor(lit(u"21"));
    ASSERT_EQ(col(for23, "CurHamle"), 5000);
    mainDb().update(lit(u"Res_tblMoshtari"), {{lit(u"txtHazinehPeyk"), 3000}}, lit(u"NumberEshterak = 21"), {});
    mainDb().update(lit(u"Res_tblMahalSefaresh"), {{lit(u"MahalSefaresh"), lit(u"تراس")}}, lit(u"CodeMahal = 3"), {});
    const char *boxes[] = {"cmbSabtCode", "cmbSabtName", "txtSabtDesc", "cmbSabtServ", "cmbSabtCodeMahal", "cmbSabtNumMiz", "txtSabtTedad", "txtSabtServis", "txtSabtHamle", "txtSabtTakhfif"};
    for (const qint64 id : {for23, for21})
        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(byClick ? "left by a click" : "left by Tab");
            SCOPED_TRACE(id == for23 ? "customer without a charge" : "customer whose charge changed");
            const auto before = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
            FrmSefaresh f(session, 1);
            f.show();
            QApplication::setActiveWindow(&f);
            f.chooseListRow(id == for23 ? 1 : 0, false);
            ASSERT_EQ(child<QLabel>(&f, "lblSabtNumSefaresh")->text().isEmpty(), false);
            f.pressEdit();
            ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
            messages.clear();
            for (const char *name : boxes) {
                QWidget *box = child<QWidget>(&f, name);
                fixture::clickWhereShown(box);
                QWidget *focus = QApplication::focusWidget();
                ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << name;
                if (byClick)
                    fixture::clickWhereShown(child<QWidget>(&f, "txtSabtDesc") == box ? child<QWidget>(&f, "txtSabtTedad")
                                                                                       : child<QWidget>(&f, "txtSabtDesc"));
                else
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            EXPECT_EQ(child<QLineEdit>(&f, "txtSabtHamle")->text(), lit(u"5,000"));
            f.pressUpdate();
            ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(lit(u" / ")).toStdString();
            const auto after = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
            for (int c = 0; c < before->count(); ++c)
                EXPECT_EQ(after->value(c).toString(), before->value(c).toString()) << before->fieldName(c).toStdString();
        }
}

// An order stored at a service of 10 % and edited once the user's settings
// say 20 % and tax: saved with no box touched it keeps every figure; a dish
// added brings the service to 10 % of the new amount, with no tax.
TEST_F(FrmSefareshTest, AnEditChargesTheServiceAtThePercentTheOrderWasStoredAt)
{
    qint64 id = 0;
    {
        FrmSefaresh f(session, 1);
        f.pressNew();
        ASSERT_TRUE(fixture::pickFromList(child<QComboBox>(&f, "cmbSabtCode"), lit(u"21")));
        typeLine(f, lit(u"12"), lit(u"1"));
        f.pressUpdate();
        ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
        id = count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    }
    ASSERT_EQ(col(id, "CurServies"), 5000);
    ASSERT_EQ(col(id, "CurTotal"), 60000); // and 5,000 of the customer's delivery
    mainDb().update(lit(u"Res_tblSefareshSet"), {{lit(u"SetServies"), 20}, {lit(u"chkMaliyat"), 1}, {lit(u"txtDarsadMaliyat"), 9}},
                    lit(u"R_Code = 5"));
    mainDb().update(lit(u"Res_tblGhaza"), {{lit(u"MablaghGhaza"), 70000}}, lit(u"CodeGhaza = 12"));
    const auto before = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    FrmSefaresh f(session, 1);
    f.chooseListRow(0, false);
    f.pressEdit();
    ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
    f.pressUpdate();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    const auto after = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    for (int c = 0; c < before->count(); ++c)
        EXPECT_EQ(after->value(c).toString(), before->value(c).toString()) << before->fieldName(c).toStdString();

    f.pressEdit();
    ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
    typeLine(f, lit(u"13"), lit(u"1"));
    EXPECT_EQ(child<QLineEdit>(&f, "txtSabtServis")->text(), lit(u"8,000"));
    f.pressUpdate();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    EXPECT_EQ(col(id, "CurSefaresh"), 80000);
    EXPECT_EQ(col(id, "CurServies"), 8000);
    EXPECT_EQ(col(id, "3Maliyat"), 0);
    EXPECT_EQ(col(id, "CurTotal"), 93000);
    EXPECT_EQ(col(id, "DarsadServies"), 10);
}

} // namespace

namespace {

// A table number not in the list, left by Tab: the warning is shown once
// and the box keeps the focus. A message box taking the focus a while is no
// leaving of the box: one shown while the box holds the focus (its own
// warning among them) does not check it again, and again without end.
TEST_F(FrmSefareshTest, ATableNotInTheListIsWarnedOnceWhenItsBoxIsLeft)
{
    FrmSefaresh f(session, 1);
    f.show();
    QApplication::setActiveWindow(&f);
    f.pressNew();
    auto *table = child<QComboBox>(&f, "cmbSabtNumMiz");
    table->setFocus(Qt::MouseFocusReason);
    table->setEditText(lit(u"77"));
    messages.clear();
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(messages.texts(), QStringList{ct::kUnknownTable});
    ASSERT_TRUE(table->hasFocus());
    messages.clear();
    ui::Messages::info(lit(u"پيام"));
    EXPECT_EQ(messages.texts(), QStringList{lit(u"پيام")});
    EXPECT_TRUE(table->hasFocus());
}

} // namespace

namespace {

// Two open invoices with figures of their own: a tax and a packaging charge
// typed by hand (the user's settings work out no tax), the service at the
// user's percent, the customer's delivery charge, other amounts with their
// note, a discount and both kinds of receipt. Opened for an edit each way the
// form shows a stored invoice, each shows its stored figures, and saved with
// nothing touched stores what it loaded, its lines too.
TEST_F(FrmSefareshTest, AnEditOpenedAnyWayAndSavedUntouchedStoresWhatItLoaded)
{
    const auto store = [&](const QString &dish, const QString &tax) {
        FrmSefaresh f(session, 1);
        f.show();
        QApplication::setActiveWindow(&f);
        f.pressNew();
        EXPECT_TRUE(fixture::pickFromList(child<QComboBox>(&f, "cmbSabtCode"), lit(u"21")));
        typeLine(f, dish, lit(u"2"));
        const std::pair<const char *, QString> typed[] = {{"txtSabtBastehBandi", lit(u"2000")}, {"CurSayer", lit(u"1000")},
                                                          {"txtDescSayer", lit(u"ظرف يكبار مصرف")}, {"txt3Maliyat", tax},
                                                          {"txtSabtTakhfif", lit(u"3000")}, {"txtSabtEtebari", lit(u"20000")},
                                                          {"txtSabtDaryafti", lit(u"10000")}};
        for (const auto &[name, text] : typed) {
            auto *box = child<QLineEdit>(&f, name);
            box->setFocus();
            box->selectAll();
            fixture::typeKeys(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        f.pressUpdate();
        EXPECT_FALSE(f.isEntering()) << messages.lastText().toStdString();
        return count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    };
    const qint64 first = store(lit(u"12"), lit(u"7777")), second = store(lit(u"13"), lit(u"4321"));
    // 100,000 of lines, 10,000 of service, 5,000 of delivery, 2,000, 1,000, the tax, less 3,000.
    ASSERT_EQ(col(first, "3Maliyat"), 7777);
    ASSERT_EQ(col(first, "CurTotal"), 122777);
    ASSERT_EQ(col(second, "3Maliyat"), 4321);
    ASSERT_EQ(col(second, "CurBaghi"), 75321 - 30000);
    const auto header = [&](qint64 id) { return *mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}); };
    const auto lines = [&](qint64 id) {
        QStringList out;
        for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT R_CodeGhaza, TedadSefaresh, MablaghVahesd, MablaghCol FROM Res_tblSefareshSub "
                                                     u"WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"),
                                                 {id}))
            out << lit(u"%1 x%2 @%3 = %4").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString());
        return out;
    };
    const std::map<qint64, QSqlRecord> headers{{first, header(first)}, {second, header(second)}};
    const std::map<qint64, QStringList> stored{{first, lines(first)}, {second, lines(second)}};

    const auto periodRow = [&](int row) {
        return [&, row](FrmSefaresh &f) { fixture::clickRow(child<QTableWidget>(&f, "GridMaster"), row, 1); };
    };
    const auto yearRow = [&](int row) {
        return [&, row](FrmSefaresh &f) {
            child<QTabWidget>(&f, "SSTab2")->setCurrentIndex(1);
            fixture::clickRow(child<QTableWidget>(&f, "GridMasterTotal"), row, 1);
        };
    };
    struct Way {
        const char *name;
        std::function<void(FrmSefaresh &)> open;
        qint64 shows;
    };
    // The day's list lists the highest number first, the year's the lowest;
    // Undo lists the day's lowest first.
    const Way ways[] = {
        {"the day's list, its second row", periodRow(1), first},
        {"the day's list, back to its first row", [&](FrmSefaresh &f) { periodRow(1)(f); periodRow(0)(f); }, second},
        {"the year's list, its first row", yearRow(0), first},
        {"the year's list, its second row", yearRow(1), second},
        {"the year's list after the day's", [&](FrmSefaresh &f) { periodRow(0)(f); yearRow(0)(f); }, first},
        {"next", [](FrmSefaresh &f) { f.pressNext(); }, first},
        {"next, then previous", [](FrmSefaresh &f) { f.pressNext(); f.pressPrev(); }, second},
        {"after an undone edit", [&](FrmSefaresh &f) {
             yearRow(0)(f);
             f.pressEdit();
             messages.answerNext(true);
             f.pressUndo();
         }, first},
        {"after its own untouched save from the year's list", [&](FrmSefaresh &f) {
             yearRow(0)(f);
             f.pressEdit();
             f.pressUpdate();
         }, first},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        FrmSefaresh f(session, 1);
        f.show();
        QApplication::setActiveWindow(&f);
        messages.clear();
        way.open(f);
        ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
        ASSERT_EQ(child<QLabel>(&f, "lblSabtNumSefaresh")->text(), headers.at(way.shows).value(lit(u"NumberSefaresh")).toString());
        EXPECT_EQ(child<QLineEdit>(&f, "txt3Maliyat")->text(), way.shows == first ? lit(u"7,777") : lit(u"4,321"));
        EXPECT_EQ(child<QLineEdit>(&f, "txtSabtBastehBandi")->text(), lit(u"2,000"));
        EXPECT_EQ(child<QLineEdit>(&f, "txtDescSayer")->text(), lit(u"ظرف يكبار مصرف"));
        f.pressEdit();
        ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
        f.pressUpdate();
        ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
        for (const auto &[id, before] : headers) {
            const QSqlRecord after = header(id);
            for (int c = 0; c < before.count(); ++c)
                EXPECT_EQ(after.value(c).toString(), before.value(c).toString()) << id << " " << before.fieldName(c).toStdString();
            EXPECT_EQ(lines(id), stored.at(id));
        }
    }
}

// Cash typed as received on a credit customer's order is spent of his
// credit where orders are judged by it: the classic form, whose own save
// judges no credit, stores no more of it than his credit left. Paying all in
// cash is refused naming what is short, nothing stored; cash within his
// credit, the rest left owed, is stored.
TEST_F(FrmSefareshTest, CashTypedOnACreditCustomersOrderIsStoredOnlyWithinHisCredit)
{
    session.settings.set(lit(u"chk16"), 1);
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 31}, {lit(u"LastName"), lit(u"اعتباري")}, {lit(u"chkCur"), 1}});
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 31}, {lit(u"CurVariz"), 50000}, {lit(u"SaleMali"), 1403}});
    FrmSefaresh f(session, 1);
    f.show();
    QApplication::setActiveWindow(&f);
    f.pressNew();
    ASSERT_TRUE(fixture::pickFromList(child<QComboBox>(&f, "cmbSabtCode"), lit(u"31")));
    typeLine(f, lit(u"12"), lit(u"1"));
    // 50,000 and the service of 10 %, all in cash.
    child<QPushButton>(&f, "lblNaghdi")->click();
    ASSERT_EQ(child<QLineEdit>(&f, "txtSabtDaryafti")->text(), lit(u"55,000"));
    messages.clear();
    f.action(lit(u"Update"))->trigger();
    EXPECT_TRUE(f.isEntering());
    EXPECT_EQ(messages.lastText(), ot::creditShort(0, 55000, 50000));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 0);

    auto *cash = child<QLineEdit>(&f, "txtSabtDaryafti");
    cash->setFocus();
    cash->selectAll();
    fixture::typeKeys(cash, lit(u"50000"));
    QTest::keyClick(cash, Qt::Key_Tab);
    f.action(lit(u"Update"))->trigger();
    ASSERT_FALSE(f.isEntering()) << messages.lastText().toStdString();
    const qint64 id = count(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh"));
    EXPECT_EQ(col(id, "CurDaryafti"), 50000);
    EXPECT_EQ(col(id, "CurBaghi"), 5000);
}

} // namespace
