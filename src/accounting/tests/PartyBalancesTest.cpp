#include "accounting/partyreports/PartyBalances.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::accounting::partyreports;

namespace {

class PartyBalancesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.fiscalYear = QStringLiteral("1402");
        mainDb().insert(QStringLiteral("AccCodeJoze"), {{QStringLiteral("Joze"), QStringLiteral("000001")},
                                                        {QStringLiteral("DescriptionJoze"), QStringLiteral("Debtor")}});
        line(QStringLiteral("000001"), 500, 0, QStringLiteral("1402/01/10"), 1);
        line(QStringLiteral("000001"), 0, 200, QStringLiteral("1402/03/10"), 2);
        line(QStringLiteral("000002"), 0, 300, QStringLiteral("1402/02/10"), 3);
        line(QStringLiteral("000003"), 100, 100, QStringLiteral("1402/02/10"), 4);
        line(QString(), 999, 0, QStringLiteral("1402/02/10"), 5);
        line(QStringLiteral("000001"), 7000, 0, QStringLiteral("1401/02/10"), 6, 1401);
    }
    void line(const QString &etf, double debit, double credit, const QString &date, int number, int year = 1402)
    {
        mainDb().insert(QStringLiteral("AccSubMaster"), {{QStringLiteral("YearWork"), year}, {QStringLiteral("Etf"), etf},
                                                         {QStringLiteral("Bedehkar"), debit}, {QStringLiteral("Bestankar"), credit},
                                                         {QStringLiteral("DateAsnad"), date}, {QStringLiteral("R_NumberSanad"), number}});
    }
};

TEST_F(PartyBalancesTest, DebtorsCreditorsAndBalancedParties)
{
    struct Case {
        bool debtors, creditors;
        QStringList codes;
    } cases[] = {
        {false, false, {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}},
        {true, true, {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}},
        {true, false, {QStringLiteral("000001")}},
        {false, true, {QStringLiteral("000002")}},
    };
    for (const Case &c : cases) {
        PartyFilter f;
        f.debtors = c.debtors;
        f.creditors = c.creditors;
        QStringList codes;
        for (const PartyBalance &b : PartyBalances(session).list(f))
            codes << b.code;
        EXPECT_EQ(codes, c.codes) << c.debtors << c.creditors;
    }
    const auto all = PartyBalances(session).list({});
    EXPECT_EQ(all[0].name, QStringLiteral("Debtor"));
    EXPECT_EQ(all[0].debit, 500); // the other year's line does not count
    EXPECT_EQ(all[0].side(), QStringLiteral(u"بد"));
    EXPECT_EQ(all[1].name, QString());
    EXPECT_EQ(all[2].side(), QString());
    EXPECT_EQ(all[2].balance(), 0);
}

TEST_F(PartyBalancesTest, APartysLinesAddUpToItsRow)
{
    for (const PartyFilter &f : {PartyFilter{}, PartyFilter{QStringLiteral("1402/01/01"), QStringLiteral("1402/02/30"), false, false},
                                 PartyFilter{QStringLiteral("1402/01/01"), QString(), false, false}}) {
        const auto rows = PartyBalances(session).list(f);
        const auto lines = PartyBalances(session).lines(QStringLiteral("000001"), f);
        double debit = 0, credit = 0;
        for (const PartyLine &l : lines) {
            debit += l.debit;
            credit += l.credit;
        }
        EXPECT_EQ(debit, rows[0].debit) << f.fromDate.toStdString();
        EXPECT_EQ(credit, rows[0].credit) << f.fromDate.toStdString();
    }
}

} // namespace

#include "accounting/partyreports/FrmAccReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

TEST_F(PartyBalancesTest, ScreenListsBalancesAndOpensAPartysLines)
{
    FrmAccReport screen(session);
    screen.chkMandeh->setChecked(true);
    screen.fillter();
    ASSERT_EQ(screen.GridView->rowCount(), 3);
    EXPECT_EQ(screen.GridView->columnCount(), 7);
    EXPECT_EQ(screen.GridView->item(0, 5)->text(), QStringLiteral("300"));
    EXPECT_EQ(screen.GridView->item(2, 5)->text(), QStringLiteral("0"));
    EXPECT_EQ(screen.GridView->item(2, 3)->text(), QStringLiteral("100"));
    screen.openDetail(0);
    EXPECT_EQ(screen.lblDescRizAcc->text(), QStringLiteral("Debtor"));
    EXPECT_EQ(screen.GridRizAcc->rowCount(), 2);
    EXPECT_TRUE(screen.FraRizAcc->isVisibleTo(&screen));
    screen.cmdGoBack_Click();
    EXPECT_TRUE(screen.GridView->isVisibleTo(&screen));

    // Nobody in the result: a header and one empty row.
    screen.chkBed->setChecked(true);
    screen.txtDateAz->setText(QStringLiteral("1402/03/01"));
    screen.txtDateTa->setText(QStringLiteral("1402/03/30"));
    screen.fillter();
    EXPECT_EQ(screen.GridView->rowCount(), 1);
    EXPECT_EQ(screen.GridView->item(0, 1), nullptr);
}

} // namespace
