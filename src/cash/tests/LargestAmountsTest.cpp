// An amount of the cash box (a deposit, a ledger row, an expense and the
// withdrawal it makes) takes the largest receipt: a code read off a label
// (6,260,100,012,345) is refused naming the box and nothing is stored, in
// the service and in the box at the save; the largest itself is stored.
#include "cash/Screens.h"
#include "cash/core/Deposits.h"
#include "cash/core/Ledger.h"
#include "cash/core/SandoqInsert.h"
#include "cash/core/Texts.h"
#include "cash/expenses/ExpenseEntryTab.h"
#include "cash/expenses/FrmHazineha.h"
#include "cash/tests/ExpenseFixture.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/Transaction.h"
#include "common/testing/TestGrant.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace tarvelo::cash::testing {

namespace {

constexpr double kLargest = 99'999'999'999;

class LargestAmountsTest : public ExpenseFixture {
protected:
    int rows(const char *table) { return count(u8s("SELECT COUNT(*) FROM ") + u8s(table)); }
    // Each bad amount refused naming `box`, the largest stored: one row more
    // in each of `tables`.
    void expectBounded(const char *what, const QString &box, std::initializer_list<const char *> tables,
                       const std::function<void(const QString &)> &write)
    {
        const QString above = reader::texts::above(box, kLargest);
        const struct {
            QString typed, refusal;
        } cases[] = {{u8s("100000000000"), above}, {u8s("6260100012345"), above}, {u8s("99999999999"), {}}};
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(what) + " " + c.typed.toStdString());
            std::vector<int> before;
            for (const char *t : tables)
                before.push_back(rows(t));
            EXPECT_EQ(refusal([&] { write(c.typed); }), c.refusal);
            int i = 0;
            for (const char *t : tables)
                EXPECT_EQ(rows(t), before[i++] + (c.refusal.isEmpty() ? 1 : 0)) << t;
        }
    }
};

TEST_F(LargestAmountsTest, EachCashServiceRefusesAnAmountAboveTheLargestReceipt)
{
    expectBounded("cash-box deposit", txt::kLblCurVariz, {"Res_tblVariz"}, [&](const QString &typed) {
        Deposits(session).add({u8s("1403/02/14"), u8s("واريز"), typed, QString(), QString(), session.cashBox});
    });
    for (const QString &kind : {txt::kKindVariz, txt::kKindBardasht})
        expectBounded("ledger row", txt::kLblMablagh.trimmed(), {"Res_tblVariz"}, [&](const QString &typed) {
            Ledger(session).add({u8s("1403/02/14"), kind, typed, QString(), QString(), u8s("شرح"), session.cashBox});
        });
    // An expense and its withdrawal from the cash box, both or neither.
    expectBounded("expense", expensetxt::kLblAmount, {"Res_tblHazineh", "Res_tblVariz"}, [&](const QString &typed) {
        Expenses(session).add(entry(u8s("1403/03/10"), typed));
    });
    EXPECT_EQ(count(u8s("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurBardasht = 99999999999")), 2);

    // Another area's movement handed to the ledger past every box.
    const db::Database &d = mainDb();
    EXPECT_EQ(refusal([&] {
                  db::inTransaction(d, fixture::testGrant(), [&] {
                      return InsertSandoqRow(d, session, {u8s("1403/02/14"), u8s("x"), 6260100012345, 0, QString(), true, 1, u8s("x")});
                  });
              }),
              reader::texts::above(txt::kLblMablagh.trimmed(), kLargest));
}

// Typed key by key into the expense's amount box, a code read off a label is
// refused at the save naming the box: no expense and no withdrawal, the box
// keeping the text.
TEST_F(LargestAmountsTest, AnExpenseAboveTheLargestIsRefusedInItsBox)
{
    registerScreens();
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(u8s("FrmHazineha"), session, nullptr,
                                                                      QVariantMap{{u8s("HazinehaFormMode"), 1}}));
    auto *form = qobject_cast<FrmHazineha *>(w.get());
    ASSERT_TRUE(form);
    ExpenseEntryTab *tab = form->entry;
    tab->tlbRize->press(u8s("New"));
    tab->txtHazinehDate->setText(u8s("1403/03/10"));
    tab->cmbDasteBandi->setCurrentText(kFood);
    tab->txtHazinehCur->clear();
    QTest::keyClicks(tab->txtHazinehCur, u8s("6260100012345"));
    tab->tlbRize->press(u8s("Update"));
    EXPECT_EQ(messages.lastText(), reader::texts::above(expensetxt::kLblAmount, kLargest));
    EXPECT_EQ(tab->record()->state(), ui::RecordState::New);
    EXPECT_EQ(tab->txtHazinehCur->text(), u8s("6260100012345"));
    EXPECT_EQ(rows("Res_tblHazineh"), 0);
    EXPECT_EQ(rows("Res_tblVariz"), 0);
}

} // namespace

} // namespace tarvelo::cash::testing
