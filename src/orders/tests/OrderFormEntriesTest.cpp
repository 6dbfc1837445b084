// A customer's debts and credits on the main order form as a cashier meets
// them: what the boxes show and say, and what the save settles.
#include "common/text/Literal.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"
#include "orders/tests/FormInput.h"
#include "orders/tests/OrderFormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

class OrderFormEntriesTest : public OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        addDish(1, lit(u"كباب"), 100000);
        addDish(2, lit(u"جوجه"), 100000);
        for (const auto &[code, name] : {std::pair{5, lit(u"رضايي نژاد اصفهاني")}, {6, lit(u"كريمي")}})
            mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), code}, {lit(u"LastName"), name}});
    }
    qint64 entry(qint64 code, int kind, double amount)
    {
        return mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), code}, {lit(u"OptNoe"), kind}, {lit(u"txtCurFactor"), amount}},
                               lit(u"IDBedBes"));
    }
    // The order that settled the entry, 0 while it is open.
    qint64 carrier(qint64 id)
    {
        const auto r = mainDb().row(lit(u"SELECT chkPardakhtShod, NumberFP FROM Res_tblBedBes WHERE IDBedBes = ?"), {id});
        return r->value(0).toInt() != 0 ? r->value(1).toLongLong() : 0;
    }
    double stored(const char *column, qint64 id)
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QString::fromLatin1(column)), {id}).toDouble();
    }
    std::unique_ptr<FrmSefareshEsayBig> form()
    {
        auto f = std::make_unique<FrmSefareshEsayBig>(session, 1);
        child<QCheckBox>(f.get(), "chkNoPrint")->setChecked(true);
        return f;
    }
    // The code typed key by key, then Enter and the box left.
    static void code(FrmSefareshEsayBig &f, const QString &code)
    {
        auto *box = child<QComboBox>(&f, "cmbSabtCode");
        box->setEditText(QString());
        QTest::keyClicks(box->lineEdit(), code);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        enter(box->lineEdit());
        leave(box->lineEdit());
    }
    static QString box(FrmSefareshEsayBig &f, const char *name) { return child(&f, name)->text(); }
};

// At the till the code comes first: the customer's credit cannot be taken
// off an order with nothing on it, so the form says it waits, and the first
// dish brings it in. F4 stores the debt in "ساير مبالغ" and the credit in
// "مبلغ تخفيف" and settles both; a credit larger than the order stays open,
// whole, and the form says so.
TEST_F(OrderFormEntriesTest, ACreditWaitsForTheOrderThatTakesItWhole)
{
    const qint64 debt = entry(5, 1, 20000), credit = entry(5, 2, 5000);
    auto f = form();
    f->newOrder();
    code(*f, lit(u"5"));
    EXPECT_TRUE(messages.contains(orders::texts::entryWaitsForOrder(2, 5000))) << messages.lastText().toStdString();
    EXPECT_FALSE(messages.contains(orders::texts::kDiscountCapped.arg(lit(u"0"))));
    EXPECT_EQ(box(*f, "CurSayer"), lit(u"20,000"));
    EXPECT_EQ(box(*f, "txtSabtTakhfif"), lit(u"0"));
    ASSERT_TRUE(f->addItemToOrder(1));
    EXPECT_EQ(box(*f, "txtSabtTakhfif"), lit(u"5,000"));
    EXPECT_EQ(box(*f, "txtSabtBaghi"), lit(u"115,000"));
    f->runKey(Qt::Key_F4);
    ASSERT_TRUE(f->shownInvoice()) << messages.lastText().toStdString();
    const qint64 id = f->shownInvoice()->record.header.id;
    EXPECT_EQ(stored("CurSayer", id), 20000);
    EXPECT_EQ(stored("CurTakhfif", id), 5000);
    EXPECT_EQ(carrier(debt), id);
    EXPECT_EQ(carrier(credit), id);

    // Switching customers never takes off a credit the box never held.
    const qint64 large = entry(6, 2, 500000);
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(1));
    messages.clear();
    code(*f, lit(u"6"));
    EXPECT_EQ(messages.lastText(), orders::texts::entryWaitsForOrder(2, 500000));
    code(*f, lit(u"5"));
    EXPECT_EQ(box(*f, "txtSabtTakhfif"), lit(u"0"));
    code(*f, lit(u"6"));
    f->runKey(Qt::Key_F4);
    ASSERT_TRUE(f->shownInvoice()) << messages.lastText().toStdString();
    EXPECT_EQ(stored("CurTakhfif", f->shownInvoice()->record.header.id), 0);
    EXPECT_EQ(carrier(large), 0);
}

// An edit shows the entries the invoice carries in its boxes. Given to
// another customer, they come off and the new customer's come in; the save
// opens the first customer's again. A dish removed under the credit the
// invoice carried takes it off, said, and the save opens it.
TEST_F(OrderFormEntriesTest, AnEditTakesTheEntriesItCarriedOffWithTheirCustomer)
{
    const qint64 debt = entry(5, 1, 20000), credit = entry(5, 2, 5000), other = entry(6, 2, 150000);
    auto f = form();
    f->newOrder();
    ASSERT_TRUE(f->addItemToOrder(1));
    code(*f, lit(u"5"));
    f->runKey(Qt::Key_F4);
    ASSERT_TRUE(f->shownInvoice());
    const qint64 id = f->shownInvoice()->record.header.id;
    ASSERT_EQ(carrier(debt), id);

    f->loadInvoice(id);
    f->editInvoice();
    ASSERT_TRUE(f->controller().isEdit());
    child(f.get(), "CurSayer")->setText(lit(u"21000")); // typed beside the debt
    code(*f, lit(u"5"));                                 // his own code again: nothing moves
    EXPECT_EQ(box(*f, "CurSayer"), lit(u"21,000"));
    EXPECT_EQ(box(*f, "txtSabtTakhfif"), lit(u"5,000"));
    ASSERT_TRUE(f->addItemToOrder(2));
    code(*f, lit(u"6"));
    EXPECT_EQ(box(*f, "CurSayer"), lit(u"1,000"));
    EXPECT_EQ(box(*f, "txtSabtTakhfif"), lit(u"150,000"));
    f->runKey(Qt::Key_F4);
    EXPECT_EQ(carrier(debt), 0);
    EXPECT_EQ(carrier(credit), 0);
    EXPECT_EQ(carrier(other), id);
    EXPECT_EQ(stored("CurTakhfif", id), 150000);

    f->loadInvoice(id);
    f->editInvoice();
    auto *grid = child<QTableWidget>(f.get(), "GridMaster");
    grid->setCurrentCell(1, 0);
    messages.clear();
    f->runKey(Qt::Key_F8);
    EXPECT_TRUE(messages.contains(orders::texts::entryWaitsForOrder(2, 150000))) << messages.lastText().toStdString();
    f->runKey(Qt::Key_F4);
    EXPECT_EQ(carrier(other), 0);
    EXPECT_EQ(stored("CurTakhfif", id), 0);
}

// The takeaway form takes an emptied code as an order without a
// subscription: the customer looked up before takes his debt with him.
TEST_F(OrderFormEntriesTest, AnOrderWithoutASubscriptionCarriesNoOnesEntries)
{
    const qint64 debt = entry(5, 1, 20000);
    FrmSefareshEsayBigBiron f(session, 1);
    child<QCheckBox>(&f, "chkNoPrint")->setChecked(true);
    f.newOrder();
    ASSERT_TRUE(f.addItemToOrder(1));
    code(f, lit(u"5"));
    ASSERT_EQ(box(f, "CurSayer"), lit(u"20,000"));
    code(f, QString());
    EXPECT_EQ(child<QComboBox>(&f, "cmbSabtCode")->currentText(), lit(u"0"));
    EXPECT_EQ(box(f, "CurSayer"), lit(u"0"));
    f.runKey(Qt::Key_F4);
    ASSERT_TRUE(f.shownInvoice()) << messages.lastText().toStdString();
    EXPECT_EQ(stored("CurSayer", f.shownInvoice()->record.header.id), 0);
    EXPECT_EQ(carrier(debt), 0);
}

} // namespace
