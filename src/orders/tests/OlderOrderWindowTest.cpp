// Two workstations on one database, the second one's order window opened
// first: what it shows is what it writes, or nothing. Every order form built
// on the main one (main, takeaway, simple, dining hall) is driven alike.
#include "common/text/Literal.h"
#include "orders/core/OrderTexts.h"
#include "orders/dining/FrmSefareshEsayBigSalon.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"
#include "orders/tests/FormInput.h"
#include "orders/tests/LayoutRecorder.h"
#include "orders/tests/OrderFormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

using MakeForm = std::function<std::unique_ptr<FrmSefareshEsayBig>(Session &)>;

struct FormKind {
    const char *name;
    MakeForm make;
};

std::unique_ptr<FrmSefareshEsayBig> simpleForm(Session &s)
{
    auto f = std::make_unique<FrmSefareshEsay>(s, FrmSefareshEsay::kTouchKind);
    // The simple form saves nothing without a serving place.
    child<QComboBox>(f.get(), "cmbSabtServ")->setEditText(QStringLiteral("سالن"));
    return f;
}

const FormKind kMain{"main", [](Session &s) { return std::make_unique<FrmSefareshEsayBig>(s, 2); }};
const FormKind kTakeaway{"takeaway", [](Session &s) { return std::make_unique<FrmSefareshEsayBigBiron>(s, 4); }};
const FormKind kSimple{"simple", simpleForm};
const FormKind kDining{"dining hall", [](Session &s) { return std::make_unique<FrmSefareshEsayBigSalon>(s, 4); }};

class OlderOrderWindowTest : public OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        // 3 lines: 137,885; with the fourth: 155,870.
        addDish(1, lit(u"كباب برگ"), 50000);
        addDish(2, lit(u"جوجه كباب"), 45000);
        addDish(3, lit(u"ماهي"), 42885);
        addDish(4, lit(u"دوغ"), 17985);
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 1}, {lit(u"LastName"), lit(u"مشتري عمومي")}});
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 83},
                                                  {lit(u"LastName"), lit(u"حسين زاده اصفهاني فرد")},
                                                  {lit(u"Address"), lit(u"خيابان وليعصر، كوچه ياس، پلاك 12")},
                                                  {lit(u"txtHazinehPeyk"), 20000}});
        otherWorkstation(other);
    }

    std::unique_ptr<FrmSefareshEsayBig> open(const FormKind &kind, Session &on)
    {
        auto f = kind.make(on);
        EXPECT_TRUE(f->isReady()) << kind.name;
        f->setPrintOutput(&printed);
        child<QCheckBox>(f.get(), "chkNoPrint")->setChecked(true);
        return f;
    }
    static void typeCode(QWidget *f, const QString &code)
    {
        auto *box = child<QComboBox>(f, "cmbSabtCode");
        box->setEditText(QString());
        QTest::keyClicks(box->lineEdit(), code);
        key(box->lineEdit(), Qt::Key_Return);
    }
    QVariant stored(const char *column, qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(db::quoteIdent(QString::fromLatin1(column))),
                               {id});
    }
    int lines(qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}).toInt();
    }
    static qint64 shownId(const FrmSefareshEsayBig &f) { return f.shownInvoice() ? f.shownInvoice()->record.header.id : 0; }

    Session other;
    LayoutRecorder printed;
};

// F8 and "بله" in a window that shows 3 lines (137,885) while another desk
// has added a fourth (155,870): refused, the other desk's invoice kept with
// all its lines, the window shows it as stored, and its next F8 deletes it.
// Edit from that window is refused the same way before anything is typed.
TEST_F(OlderOrderWindowTest, DeleteAndEditFromAWindowShowingAnOlderInvoiceAreRefused)
{
    for (const FormKind &kind : {kMain, kTakeaway, kSimple, kDining}) {
        SCOPED_TRACE(kind.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        auto b = open(kind, other); // the older window, opened first
        auto a = open(kind, session);
        a->newOrder();
        for (int dish : {1, 2, 3})
            ASSERT_TRUE(a->addItemToOrder(dish));
        typeCode(a.get(), lit(u"1"));
        a->saveOrder();
        const qint64 id = shownId(*a);
        ASSERT_GT(id, 0) << messages.lastText().toStdString();
        ASSERT_EQ(stored("CurTotal", id).toDouble(), 137885);

        b->loadInvoice(id);
        ASSERT_EQ(b->shownInvoice()->record.amounts.payable, 137885);

        a->editInvoice();
        ASSERT_TRUE(a->controller().isEdit()) << messages.lastText().toStdString();
        ASSERT_TRUE(a->addItemToOrder(4));
        a->saveOrder();
        ASSERT_EQ(stored("CurTotal", id).toDouble(), 155870);

        messages.clear();
        messages.answerNext(true);
        key(b.get(), Qt::Key_F8);
        EXPECT_EQ(messages.lastText(), orders::texts::kChangedElsewhere);
        EXPECT_EQ(stored("CurTotal", id).toDouble(), 155870);
        EXPECT_EQ(lines(id), 4);
        ASSERT_TRUE(b->shownInvoice().has_value());
        EXPECT_EQ(b->shownInvoice()->record.amounts.payable, 155870);

        // Edit from an older window: refused before anything is typed, the
        // invoice shown as stored; the next Edit goes on from it.
        a->editInvoice();
        ASSERT_TRUE(a->addItemToOrder(1));
        a->saveOrder();
        ASSERT_EQ(stored("CurTotal", id).toDouble(), 205870);
        messages.clear();
        b->editInvoice();
        EXPECT_EQ(messages.lastText(), orders::texts::kChangedElsewhere);
        EXPECT_FALSE(b->controller().isEdit());
        EXPECT_EQ(b->shownInvoice()->record.amounts.payable, 205870);
        b->editInvoice();
        ASSERT_TRUE(b->controller().isEdit()) << messages.lastText().toStdString();
        ASSERT_TRUE(b->addItemToOrder(4));
        b->saveOrder();
        EXPECT_EQ(stored("CurTotal", id).toDouble(), 223855);
        EXPECT_EQ(lines(id), 4);

        // A deletes what it no longer shows: refused; then B's F8 deletes.
        messages.answerNext(true);
        key(a.get(), Qt::Key_F8);
        EXPECT_EQ(messages.lastText(), orders::texts::kChangedElsewhere);
        EXPECT_EQ(lines(id), 4);
        messages.answerNext(true);
        key(b.get(), Qt::Key_F8);
        EXPECT_EQ(stored("CurTotal", id), QVariant());
        EXPECT_EQ(lines(id), 0);

        // Deleted meanwhile: F8 in the window still showing it says so and
        // empties the window.
        messages.clear();
        messages.answerNext(true);
        key(a.get(), Qt::Key_F8);
        EXPECT_EQ(messages.lastText(), orders::texts::kInvoiceNotFound);
        EXPECT_FALSE(a->shownInvoice().has_value());
    }
}

// The customer's address and delivery charge changed in the register while
// an order window shows him: F4 is refused in Persian and stores nothing,
// the window shows him as stored and the payable for him, and the next F4
// stores that.
TEST_F(OlderOrderWindowTest, ACustomerChangedInTheRegisterSinceTheLookupIsShownBeforeTheSave)
{
    const QString newAddress = lit(u"خيابان آزادي، نبش كوچه سوم، ساختمان نگين، طبقه دوم");
    for (const FormKind &kind : {kMain, kTakeaway, kSimple, kDining}) {
        SCOPED_TRACE(kind.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        mainDb().update(lit(u"Res_tblMoshtari"), {{lit(u"Address"), lit(u"خيابان وليعصر، كوچه ياس، پلاك 12")}, {lit(u"txtHazinehPeyk"), 20000}},
                        lit(u"NumberEshterak = 83"), {});
        auto f = open(kind, session);
        f->newOrder();
        typeCode(f.get(), lit(u"83"));
        ASSERT_TRUE(f->addItemToOrder(1));
        ASSERT_EQ(child(f.get(), "txtSabtHamle")->text(), lit(u"20,000"));

        // The register, at another desk.
        other.main().unguarded().update(lit(u"Res_tblMoshtari"), {{lit(u"Address"), newAddress}, {lit(u"txtHazinehPeyk"), 40000}},
                            lit(u"NumberEshterak = 83"), {});
        messages.clear();
        key(f.get(), Qt::Key_F4);
        EXPECT_EQ(messages.lastText(), orders::texts::kCustomerChanged);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 0);
        EXPECT_TRUE(child(f.get(), "txtAddress")->text().startsWith(newAddress));
        EXPECT_EQ(child(f.get(), "txtSabtHamle")->text(), lit(u"40,000"));
        EXPECT_EQ(f->draft().totals().amounts.payable, 90000);

        key(f.get(), Qt::Key_F4);
        const qint64 id = mainDb().scalar(lit(u"SELECT MAX(IdSefaresh) FROM Res_tblSefaresh")).toLongLong();
        ASSERT_GT(id, 0) << messages.lastText().toStdString();
        EXPECT_TRUE(stored("AddressMoshtari", id).toString().startsWith(newAddress));
        EXPECT_EQ(stored("CurHamle", id).toDouble(), 40000);
        EXPECT_EQ(stored("CurTotal", id).toDouble(), 90000);
    }
}

} // namespace
