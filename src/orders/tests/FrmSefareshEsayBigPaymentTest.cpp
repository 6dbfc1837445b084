#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "orders/core/PaymentSplit.h"
#include "common/db/DbTexts.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/tests/OrderFormFixture.h"
#include "orders/tests/FormInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

// Stands in for the cash area's split dialog: enters its parts as the
// cashier would and closes.
class SplitStandIn : public QDialog {
public:
    static inline QVector<QPair<QString, double>> parts;
    static inline qint64 openedFor = 0;
    static inline int refused = 0;
    SplitStandIn(Session &session, const QVariantMap &mode) : m_session(session), m_mode(mode) {}
    int exec() override
    {
        const orders::SplitInvoice invoice{m_mode.value(lit(u"SelectedFactorId")).toLongLong(),
                                         m_mode.value(lit(u"SplitInvoiceNumber")).toLongLong(),
                                         m_mode.value(lit(u"SplitInvoiceDate")).toString(),
                                         m_mode.value(lit(u"SplitInvoiceAmount")).toDouble(),
                                         m_mode.value(lit(u"SplitInvoicePayable"), -1).toDouble()};
        openedFor = invoice.id;
        // As the dialog does: a refused part is said and the next one typed.
        refused = 0;
        for (const auto &p : parts) {
            try {
                orders::PaymentSplit(m_session).add(invoice, p.first, lit(u"ملت"), p.second);
            } catch (const UserRefusal &) {
                ++refused;
            }
        }
        return Accepted;
    }

private:
    Session &m_session;
    QVariantMap m_mode;
};

// A cashier paying saved invoices on the invoice tab.
class FrmSefareshEsayBigPaymentTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"صندوقدار"));
        addDish(1, lit(u"كباب"), 250000);
        for (const char *t : {"ملت", "ملي"})
            mainDb().insert(lit(u"Res_tblPoz"), {{lit(u"NamePoz"), QString::fromUtf8(t)}});
        ui::ScreenRegistry::instance().add(lit(u"FrmInterItem"), [](QWidget *, const QVariant &mode, Session &s) -> QWidget * {
            return new SplitStandIn(s, mode.toMap());
        });
    }
    std::unique_ptr<FrmSefareshEsayBig> form() { return std::make_unique<FrmSefareshEsayBig>(session, 2); }
    // One order of one item saved in `f`, printed nowhere; returns its identity.
    qint64 savedOrder(FrmSefareshEsayBig &f)
    {
        key(&f, Qt::Key_F2);
        EXPECT_TRUE(f.addItemToOrder(1));
        key(&f, Qt::Key_F4);
        return f.shownInvoice()->record.header.id;
    }
    InvoiceMoney money(qint64 id) { return Settlement(session).money(id); }
    // Workstation `other` opens invoice `id` in its own order form, adds
    // `dish` and saves.
    static void addOnAnotherWorkstation(Session &other, qint64 id, int dish)
    {
        auto a = std::make_unique<FrmSefareshEsayBig>(other, 2);
        a->loadInvoice(id);
        a->editInvoice();
        ASSERT_TRUE(a->controller().isEdit());
        EXPECT_TRUE(a->addItemToOrder(dish));
        a->saveOrder();
    }
    QString terminalOf(qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT ZamanSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString();
    }
};

TEST_F(FrmSefareshEsayBigPaymentTest, F10WithNoOrderOpenSettlesAndUndoesTheInvoiceOfThisWindow)
{
    auto a = form();
    auto b = form();
    const qint64 first = savedOrder(*a);
    const qint64 second = savedOrder(*b);
    QSignalSpy changed(a.get(), &FrmSefareshEsayBig::invoiceMoneyChanged);
    EXPECT_EQ(child<QPushButton>(a.get(), "cmdTasviyeh1")->text(), texts::kCapSettle);
    EXPECT_TRUE(child<QPushButton>(a.get(), "cmdEtebari")->isEnabled());

    key(a.get(), Qt::Key_F10);
    EXPECT_EQ(money(first).cash, 250000);
    EXPECT_EQ(money(first).remaining, 0);
    EXPECT_TRUE(money(first).settled);
    EXPECT_EQ(money(second).remaining, 250000); // the other window's invoice is untouched
    EXPECT_EQ(child<QPushButton>(a.get(), "cmdTasviyeh1")->text(), texts::kCapNoSettle);
    EXPECT_FALSE(child<QPushButton>(a.get(), "cmdEtebari")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(a.get(), "cmdNoeDaryaftCur")->isEnabled());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toLongLong(), first);

    child<QPushButton>(a.get(), "cmdTasviyeh1")->click();
    EXPECT_EQ(money(first).cash, 0);
    EXPECT_EQ(money(first).remaining, 250000);
    EXPECT_FALSE(money(first).settled);
    EXPECT_EQ(child<QPushButton>(a.get(), "cmdTasviyeh1")->text(), texts::kCapSettle);

    // A new window has nothing chosen yet.
    auto c = form();
    key(c.get(), Qt::Key_F10);
    EXPECT_EQ(messages.lastText(), texts::kNothingToSettle);
}

TEST_F(FrmSefareshEsayBigPaymentTest, LevelTwoMaySaveButNotSettleByAnyWay)
{
    auto f = form();
    const qint64 id = savedOrder(*f);
    // Settling needs a level above 2.
    session.access.setLevel(kSettlementFeature, 2);
    struct Case {
        const char *name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"F10 on the invoice", [&] { key(f.get(), Qt::Key_F10); }},
        {"card terminal", [&] {
             child<QComboBox>(f.get(), "cmbEtebari")->setCurrentText(lit(u"ملت"));
             child<QPushButton>(f.get(), "cmdEtebari")->click();
         }},
        {"split", [&] { child<QPushButton>(f.get(), "cmdNoeDaryaftCur")->click(); }},
    };
    SplitStandIn::parts = {{texts::kKindCash, 250000}};
    SplitStandIn::openedFor = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        c.act();
        EXPECT_EQ(messages.lastText(), texts::kNoSettleRight);
        EXPECT_EQ(money(id).remaining, 250000);
    }
    EXPECT_EQ(SplitStandIn::openedFor, 0); // the split never opened

    // The settle-on-save toggle is refused too, and its caption stays.
    key(f.get(), Qt::Key_F2);
    messages.clear();
    key(f.get(), Qt::Key_F10);
    EXPECT_EQ(messages.lastText(), texts::kNoSettleRight);
    EXPECT_EQ(child<QPushButton>(f.get(), "cmdTasviyeh")->text(), texts::kCapSettle);
}

// The view level of settlement settles: F10 on the picked invoice pays it.
TEST_F(FrmSefareshEsayBigPaymentTest, TheViewLevelSettles)
{
    auto f = form();
    const qint64 id = savedOrder(*f);
    session.access.setLevel(kSettlementFeature, 3);
    messages.clear();
    key(f.get(), Qt::Key_F10);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(lit(u" / ")).toStdString();
    EXPECT_EQ(money(id).remaining, 0);
}

TEST_F(FrmSefareshEsayBigPaymentTest, CardTerminalPaysWhatRemainsOnThePickedTerminal)
{
    auto f = form();
    const qint64 id = savedOrder(*f);
    auto *terminal = child<QComboBox>(f.get(), "cmbEtebari");
    EXPECT_EQ(terminal->count(), 3); // an empty choice and the two terminals

    child<QPushButton>(f.get(), "cmdEtebari")->click();
    EXPECT_EQ(messages.lastText(), texts::kPickTerminal);
    EXPECT_EQ(money(id).card, 0);

    // Part of it was paid in cash elsewhere; the card pays the rest only.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 50000}, {lit(u"CurBaghi"), 200000}}, lit(u"IdSefaresh = ?"), {id});
    f->loadInvoice(id);
    terminal->setCurrentText(lit(u"ملي"));
    child<QPushButton>(f.get(), "cmdEtebari")->click();
    EXPECT_EQ(money(id).cash, 50000);
    EXPECT_EQ(money(id).card, 200000);
    EXPECT_EQ(money(id).remaining, 0);
    EXPECT_EQ(terminalOf(id), lit(u"ملي"));
    EXPECT_TRUE(terminal->currentText().isEmpty());

    // The terminal box takes no typing, and while an order is open it refuses.
    key(f.get(), Qt::Key_F2);
    messages.clear();
    key(terminal, Qt::Key_Down);
    EXPECT_EQ(messages.lastText(), texts::kCardAfterSave);
}

TEST_F(FrmSefareshEsayBigPaymentTest, SplitWritesTheHeaderFromItsPartsWithThisWindowsTerminal)
{
    struct Case {
        const char *name;
        QVector<QPair<QString, double>> parts;
        double cash, card, remaining;
        bool settled;
    };
    const Case cases[] = {
        {"cash and card", {{texts::kKindCash, 100000}, {texts::kKindCard, 150000}}, 100000, 150000, 0, true},
        {"short", {{texts::kKindCash, 60000}}, 60000, 0, 190000, false},
        {"a part above the invoice is refused", {{texts::kKindCard, 300000}, {texts::kKindCard, 250000}}, 0, 250000, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto f = form();
        const qint64 id = savedOrder(*f);
        child<QComboBox>(f.get(), "cmbEtebari")->setCurrentText(lit(u"ملت"));
        SplitStandIn::parts = c.parts;
        child<QPushButton>(f.get(), "cmdNoeDaryaftCur")->click();
        EXPECT_EQ(SplitStandIn::openedFor, id);
        EXPECT_EQ(SplitStandIn::refused, c.cash + c.card < [&] {
            double typed = 0;
            for (const auto &p : c.parts)
                typed += p.second;
            return typed;
        }() ? 1 : 0);
        EXPECT_EQ(money(id).cash, c.cash);
        EXPECT_EQ(money(id).card, c.card);
        EXPECT_EQ(money(id).remaining, c.remaining);
        EXPECT_EQ(money(id).settled, c.settled);
        EXPECT_EQ(terminalOf(id), lit(u"ملت"));
        EXPECT_EQ(child<QPushButton>(f.get(), "cmdTasviyeh1")->text(), c.settled ? texts::kCapNoSettle : texts::kCapSettle);
    }
}

// Workstation B shows an invoice owing 250,000; A adds a line to it. B's
// F10, card payment and split act on figures B never showed: each is
// refused in Persian, nothing is received, and B then shows what is stored.
TEST_F(FrmSefareshEsayBigPaymentTest, AnInvoiceAnotherWorkstationChangedIsNotPaidAtTheAmountThisWindowShowed)
{
    addDish(2, lit(u"دوغ"), 35970);
    Session other;
    otherWorkstation(other);
    auto b = form();
    const qint64 id = savedOrder(*b);
    const std::function<void()> payments[] = {
        [&] { key(b.get(), Qt::Key_F10); },
        [&] {
            child<QComboBox>(b.get(), "cmbEtebari")->setCurrentText(lit(u"ملت"));
            child<QPushButton>(b.get(), "cmdEtebari")->click();
        },
        [&] {
            SplitStandIn::openedFor = 0;
            SplitStandIn::parts = {{texts::kKindCash, 250000}};
            child<QPushButton>(b.get(), "cmdNoeDaryaftCur")->click();
            EXPECT_EQ(SplitStandIn::openedFor, 0);
        },
    };
    double owed = 250000;
    for (const auto &pay : payments) {
        addOnAnotherWorkstation(other, id, 2);
        owed += 35970;
        ASSERT_EQ(money(id).remaining, owed);
        messages.clear();
        pay();
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(money(id).cash, 0);
        EXPECT_EQ(money(id).card, 0);
        EXPECT_EQ(money(id).remaining, owed);
        // B now shows the invoice as stored.
        ASSERT_TRUE(b->shownInvoice().has_value());
        EXPECT_EQ(b->shownInvoice()->record.amounts.remaining, owed);
        EXPECT_EQ(child(b.get(), "txtSabtBaghi")->text(), formatGroupedZero(owed));
    }
    // Shown again, F10 settles what the window shows.
    key(b.get(), Qt::Key_F10);
    EXPECT_EQ(money(id).cash, owed);
    EXPECT_TRUE(money(id).settled);
}

// A split opened on B stops taking parts once A changed the invoice.
TEST_F(FrmSefareshEsayBigPaymentTest, ASplitOpenWhileAnotherWorkstationChangesTheInvoiceTakesNoPart)
{
    addDish(2, lit(u"دوغ"), 35970);
    Session other;
    otherWorkstation(other);
    auto b = form();
    const qint64 id = savedOrder(*b);
    // The stand-in's parts arrive after A's edit.
    ui::ScreenRegistry::instance().add(lit(u"FrmInterItem"), [&](QWidget *, const QVariant &mode, Session &s) -> QWidget * {
        addOnAnotherWorkstation(other, id, 2);
        return new SplitStandIn(s, mode.toMap());
    });
    SplitStandIn::parts = {{texts::kKindCash, 250000}};
    child<QPushButton>(b.get(), "cmdNoeDaryaftCur")->click();
    EXPECT_EQ(SplitStandIn::refused, 1);
    EXPECT_EQ(money(id).cash, 0);
    EXPECT_EQ(money(id).remaining, 250000 + 35970);
}

} // namespace

namespace {

// A credit customer's invoice saved owed in the hall, shown on the cashier's
// invoice tab (his screen opened first, at the view level of settlement)
// while his credit of 300,000 covered it; meanwhile the first desk saved him
// an order of 250,000 on credit. F10 is refused naming the invoice and the
// 200,000 short, nothing is received, and the invoice shows as stored; a
// card, which spends no credit, still pays it.
TEST_F(FrmSefareshEsayBigPaymentTest, F10BeyondACreditCustomersCreditLeftIsRefusedNamingWhatIsShort)
{
    session.settings.set(lit(u"chk16"), 1);
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 60}, {lit(u"LastName"), lit(u"اعتباري")}, {lit(u"chkCur"), 1}});
    const auto orderOf = [](double amount, const QString &date) {
        OrderRecord r = orders::testing::order({orders::testing::line(1, 1, amount)}, date);
        r.header.subscriptionCode = lit(u"60");
        return r;
    };
    const SaveResult owed = OrderStore(session, ScreenPolicy::diningHall()).insert(orderOf(250000, lit(u"1403/01/01")), false);
    ASSERT_EQ(money(owed.id).remaining, 250000);
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 300000}, {lit(u"SaleMali"), 1403}});

    Session other;
    otherWorkstation(other);
    other.access.setLevel(kSettlementFeature, 3);
    auto b = std::make_unique<FrmSefareshEsayBig>(other, 2);
    b->loadInvoice(owed.id);
    ASSERT_EQ(child<QPushButton>(b.get(), "cmdTasviyeh1")->text(), texts::kCapSettle);

    const SaveResult drawn = OrderStore(session, ScreenPolicy::mainForm()).insert(orderOf(250000, lit(u"1403/01/02")), false);
    ASSERT_EQ(money(drawn.id).cash, 250000);
    messages.clear();
    key(b.get(), Qt::Key_F10);
    EXPECT_EQ(messages.lastText(), texts::creditShort(owed.number, 250000, 50000));
    EXPECT_EQ(money(owed.id).cash, 0);
    EXPECT_EQ(money(owed.id).remaining, 250000);
    ASSERT_TRUE(b->shownInvoice().has_value());
    EXPECT_EQ(b->shownInvoice()->record.amounts.remaining, 250000);

    child<QComboBox>(b.get(), "cmbEtebari")->setCurrentText(lit(u"ملت"));
    child<QPushButton>(b.get(), "cmdEtebari")->click();
    EXPECT_EQ(money(owed.id).card, 250000);
    EXPECT_TRUE(money(owed.id).settled);
}

} // namespace
