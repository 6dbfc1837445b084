#include "hall/core/Contracts.h"
#include "common/testing/Typing.h"
#include "common/testing/Paper.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"
#include "hall/receipts/FrmTalarCur.h"
#include "hall/tests/HallTestBase.h"

#include "common/core/Figures.h"
#include "common/report/Output.h"

#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class ReceiptsFormTest : public tests::HallTest {
protected:
    // A contract of 5,000,000 rials' menu, stored.
    ContractRecord storedContract(bool chargeVat = false)
    {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = QStringLiteral("1403/03/15");
        c.party = QStringLiteral("علي رضايي");
        c.partyCode = 12;
        c.hall = QStringLiteral("تالار يك");
        c.menu = QStringLiteral("منوي طلايي");
        c.menuAmount = 5000000;
        c.chargeVat = chargeVat;
        ContractService(session).insert(c);
        return c;
    }
};

// A contract priced, then paid twice on the receipts form, as a user does it.
TEST_F(ReceiptsFormTest, PaidTwiceTheContractAndTheCashBoxAgree)
{
    const ContractRecord c = storedContract(true);
    ContractService contracts(session);
    EXPECT_EQ(c.amounts.payable, 5450000);

    FrmTalarCur form(session, {c.id, 12, c.party, QString::number(c.number), c.runDate, shareContract(c.id, contractAsShown(c.id))});
    EXPECT_EQ(form.lblDesc->text(), QStringLiteral("شماره قرارداد: 1 - تاريخ اجراء: 1403/03/15"));
    for (const char *amount : {"1,500,000", "۵۰۰۰۰۰"}) {
        form.cmdNew->click();
        EXPECT_EQ(form.NameMoshtari->text(), c.party);
        EXPECT_EQ(form.DateCurTalar->text(), session.workingDate);
        EXPECT_EQ(form.TypeDaryaft->currentText(), texts::kCash);
        form.CurTalar->setText(QString::fromUtf8(amount));
        form.cmdSabt->click();
    }
    EXPECT_EQ(form.GridCur->rowCount(), 2);
    EXPECT_EQ(form.lblCurTotal->text(), QStringLiteral("2,000,000"));
    const ContractRecord stored = *contracts.load(c.id);
    EXPECT_EQ(stored.received, 2000000);
    EXPECT_EQ(stored.amounts.remaining, 3450000);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(txtCurVariz) FROM Res_tblVariz")).toDouble(), 2000000);

    // An empty amount is refused and writes nothing.
    form.cmdNew->click();
    form.CurTalar->clear();
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), texts::kReceiptAmountMissing);
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 2);
    // A typo is said, not stored as the digits before it.
    form.CurTalar->setText(QStringLiteral("5000abc"));
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), checks::wrong(texts::kReceiptAmountBox));
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 2);
    form.cmdUndo->click();

    // A 130,000,000 payment shows grouped.
    form.cmdNew->click();
    QTest::keyClicks(form.CurTalar, QStringLiteral("130000000"));
    form.cmdSabt->click();
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 3);
    EXPECT_EQ(form.CurTalar->text(), QStringLiteral("130,000,000"));
    // Below the contract form's level a payment is refused before anything
    // is typed, and nothing is written.
    session.access.setLevel(kContractFeature, 2);
    form.cmdNew->click();
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    EXPECT_FALSE(form.cmdSabt->isEnabled());
    EXPECT_FALSE(form.CurTalar->isEnabled());
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 3);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(txtCurVariz) FROM Res_tblVariz")).toDouble(), 132000000);
    // The view level takes a payment, typed key by key, but corrects none.
    session.access.setLevel(kContractFeature, 3);
    messages.clear();
    form.cmdNew->click();
    QTest::keyClicks(form.CurTalar, QStringLiteral("999999999"));
    form.cmdSabt->click();
    EXPECT_FALSE(messages.texts().contains(texts::kNoEditRight));
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 4);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(txtCurVariz) FROM Res_tblVariz")).toDouble(), 132000000 + 999999999.0);
    fixture::clickRow(form.GridCur, 0, 1);
    EXPECT_EQ(form.CurTalar->text(), QStringLiteral("1,500,000"));
    form.cmdEdit->click();
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
}

// A barcode read into the amount, typed key by key: the save refuses it
// naming the box, which keeps it, and the contract's remaining stays.
TEST_F(ReceiptsFormTest, AnAmountAboveTheLargestReceiptIsRefusedNamingTheBox)
{
    const ContractRecord c = storedContract();
    ContractService contracts(session);
    FrmTalarCur form(session, {c.id, 12, c.party, QString::number(c.number), c.runDate, shareContract(c.id, contractAsShown(c.id))});
    form.QWidget::show();
    form.cmdNew->click();
    form.CurTalar->clear();
    QTest::keyClicks(form.CurTalar, QStringLiteral("6260100012345"));
    form.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kReceiptAmountBox, figures::largest(figures::Kind::Receipt)));
    EXPECT_EQ(form.CurTalar->text(), QStringLiteral("6260100012345"));
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 0);
    EXPECT_EQ(contracts.load(c.id)->amounts.remaining, c.amounts.remaining);
}

// The receipt prints the boxes as they stand and the user who prints it;
// the payments sheet's table stays empty whatever was paid.
TEST_F(ReceiptsFormTest, TheReceiptAndThePaymentsSheet)
{
    const ContractRecord c = storedContract();
    session.restaurantName = QStringLiteral("رستوران نمونه");
    report::RecordingViewer viewer;
    FrmTalarCur form(session, {c.id, 12, c.party, QString::number(c.number), c.runDate, shareContract(c.id, contractAsShown(c.id))});
    form.cmdNew->click();
    form.CurTalar->setText(QStringLiteral("2500000"));
    form.DescDaryaft->setPlainText(QStringLiteral("بيعانه"));
    form.cmdGhabz->click(); // not saved yet: printed as typed
    ASSERT_EQ(viewer.shown.size(), 1);
    const report::Document &receipt = viewer.shown.last();
    tarvelo::fixture::expectReadsOnPaper(receipt);
    EXPECT_EQ(receipt.texts(QStringLiteral("lblCur")), QStringList{QStringLiteral("2,500,000")});
    EXPECT_EQ(receipt.texts(QStringLiteral("lblName")), QStringList{session.restaurantName});
    EXPECT_EQ(receipt.texts(QStringLiteral("lblDescQ")), QStringList{form.lblDesc->text()});
    EXPECT_EQ(receipt.texts(QStringLiteral("lblMoshtari")), QStringList{c.party});
    EXPECT_EQ(receipt.texts(QStringLiteral("lblUser")), QStringList{session.userName});
    EXPECT_EQ(receipt.texts(QStringLiteral("lblDesc")), QStringList{QStringLiteral("بيعانه")});
    form.cmdSabt->click();
    form.CurTalar->clear();
    form.cmdPrint->click();
    ASSERT_EQ(viewer.shown.size(), 2);
    const report::Document &sheet = viewer.shown.last();
    tarvelo::fixture::expectReadsOnPaper(sheet);
    EXPECT_EQ(sheet.texts(QStringLiteral("lblHead1")), QStringList{QStringLiteral("تاريخ دريافت")});
    EXPECT_EQ(sheet.texts(QStringLiteral("lblCell6_8")), QStringList{QString()});
}

} // namespace
