#include "hall/accounting/frmTalaAcc.h"
#include "common/text/Literal.h"
#include "hall/core/HallTexts.h"
#include "hall/core/TimeSlots.h"
#include "hall/tests/HallTestBase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class AccountingFormTest : public tests::HallTest {
protected:
    void SetUp() override
    {
        HallTest::SetUp();
        // The picker answers with a detail-level code for each slot's request.
        frmTalaAcc::setSlotPicker([this](QWidget *, int request) -> std::optional<PickedAccount> {
            requests << request;
            return PickedAccount{lit(u"1010001000") + QString::number(request), lit(u"نقد - بانك - ملت")};
        });
    }
    void TearDown() override
    {
        frmTalaAcc::setSlotPicker({});
        HallTest::TearDown();
    }
    QList<int> requests;
};

TEST_F(AccountingFormTest, AYearsSlotsAreEnteredOnceThenEditedAndUndone)
{
    frmTalaAcc form(session, 2);
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    // First entry: the year has no row.
    EXPECT_FALSE(form.cmdEdit->isEnabled());
    EXPECT_TRUE(form.cmdSave->isEnabled());
    for (int slot = 1; slot <= 12; ++slot)
        form.cmd[slot - 1]->click();
    EXPECT_EQ(requests.first(), 210);
    EXPECT_EQ(requests.last(), 221);
    EXPECT_EQ(form.txt[9]->text(), lit(u"1010001000219"));
    EXPECT_EQ(form.lbl[9]->text(), lit(u"نقد - بانك - ملت"));
    form.Label[0]->click(); // in first entry the caption empties its slot
    EXPECT_TRUE(form.txt[0]->text().isEmpty());
    form.cmdSave->click();
    HallAccountCodes stored = HallAccountCodeStore(session).load();
    EXPECT_TRUE(stored.codes[0].isEmpty());
    EXPECT_EQ(stored.codes[11], lit(u"1010001000221"));
    EXPECT_EQ(count(lit(u"Tal_AccCode")), 1);

    // Viewing: captions do nothing; Edit, a change, Undo brings the stored codes back.
    form.Label[11]->click();
    EXPECT_EQ(form.txt[11]->text(), lit(u"1010001000221"));
    EXPECT_FALSE(form.cmd[0]->isEnabled());
    form.cmdEdit->click();
    form.Label[11]->click();
    EXPECT_TRUE(form.txt[11]->text().isEmpty());
    form.cmdUndo->click();
    EXPECT_EQ(form.txt[11]->text(), lit(u"1010001000221"));
    // Edit and save updates the year's one row.
    form.cmdEdit->click();
    form.Label[11]->click();
    form.cmdSave->click();
    EXPECT_TRUE(HallAccountCodeStore(session).load().codes[11].isEmpty());
    EXPECT_EQ(count(lit(u"Tal_AccCode")), 1);

    // Another fiscal year starts without codes.
    session.fiscalYear = lit(u"1404");
    frmTalaAcc next(session, 2);
    EXPECT_TRUE(next.txt[9]->text().isEmpty());
    EXPECT_FALSE(next.cmdEdit->isEnabled());
}

TEST_F(AccountingFormTest, PostingTabWithoutContractsOrSettings)
{
    frmTalaAcc form(session, 1);
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(form.cmdAccRefresh->isEnabled()); // nothing to post
    EXPECT_FALSE(form.cmdSodorSanad->isEnabled());
    form.prepare();
    EXPECT_EQ(messages.lastText(), texts::kNoAccountingSettings);
    EXPECT_FALSE(form.cmdSodorSanad->isEnabled());
}

} // namespace
