#include "hall/core/Contracts.h"
#include "hall/core/HallTexts.h"
#include "hall/services/FrmTalaRadirada.h"
#include "hall/tests/HallTestBase.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class ServicesFormTest : public tests::HallTest {
protected:
    void TearDown() override { FrmTalaRadirada::setAccountPicker({}); }
};

TEST_F(ServicesFormTest, CatalogueEntryWithTheAccountPickerAndContractLinesThatPriceTheContract)
{
    FrmTalaRadirada::setAccountPicker([](QWidget *) { return std::optional<PickedAccount>({QStringLiteral("1010001"), QStringLiteral("درآمد - خدمات")}); });
    {
        FrmTalaRadirada catalogue(session, FrmTalaRadirada::Catalogue);
        EXPECT_FALSE(catalogue.cmdEdit->isEnabled()); // empty catalogue: only New
        catalogue.cmdNew->click();
        catalogue.cmdCode->click();
        EXPECT_EQ(catalogue.CodeRadirada->text(), QStringLiteral("1"));
        catalogue.cmdSave->click();
        EXPECT_EQ(messages.lastText(), texts::kServiceNameMissing);
        catalogue.NameKhQar->setText(QStringLiteral("موسيقي"));
        catalogue.MablaqRadirada->setText(QStringLiteral("300000"));
        catalogue.ShameleService->setChecked(true);
        catalogue.ShameleMaliat->setChecked(true);
        catalogue.cmdCodeAcc->click();
        EXPECT_EQ(catalogue.txtcode->text(), QStringLiteral("1010001"));
        catalogue.cmdSave->click();
        EXPECT_EQ(catalogue.GridKh->rowCount(), 1);
        EXPECT_TRUE(catalogue.cmdEdit->isEnabled());
        EXPECT_FALSE(catalogue.NameKhQar->isEnabled());
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT txtCode FROM Tal_Radirada WHERE CodeRadirada = 1")).toString(), QStringLiteral("1010001"));

    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("علي رضايي");
    c.hall = QStringLiteral("تالار يك");
    c.menu = QStringLiteral("منو");
    c.menuAmount = 1000000;
    c.servicePercent = 10;
    ContractService(session).insert(c);
    FrmTalaRadirada lines(session, FrmTalaRadirada::ContractLines, c.id);
    ASSERT_TRUE(lines.usable());
    lines.GridKhS->cellClicked(0, 2); // outside New: nothing
    EXPECT_TRUE(lines.CodeKhQar->text().isEmpty());
    lines.cmdNew->click();
    lines.GridKhS->cellClicked(0, 2);
    EXPECT_EQ(lines.NameKhQarSub->text(), QStringLiteral("موسيقي"));
    EXPECT_EQ(lines.MablaqKhQar->text(), QStringLiteral("300,000"));
    lines.TedadKhQar->setText(QStringLiteral("2"));
    emit lines.TedadKhQar->editingFinished();
    EXPECT_EQ(lines.MablaqKhColQar->text(), QStringLiteral("600,000"));
    lines.cmdSave->click();
    EXPECT_EQ(lines.GridKhSub->rowCount(), 1);
    const ContractRecord stored = *ContractService(session).load(c.id);
    EXPECT_EQ(stored.amounts.servicesTotal, 600000);
    EXPECT_EQ(stored.amounts.serviceCharge, 160000);
}

// A clerk with view rights on contracts opens a contract's services: adding
// a decoration line is refused before anything is typed, with the words the
// contract's own save uses, and the payable stays; so is a caller that skips
// the screen. At 4 the line is added key by key and the contract priced
// again; deleting it then needs 5.
TEST_F(ServicesFormTest, AtViewLevelTheContractsServicesAreRefusedAndItsPayableStays)
{
    HallService decoration{0, 7, QStringLiteral("تزئينات و گل آرايي سالن و ميز عقد"), 10000000, false, false, true};
    ServiceCatalogue(session).insert(decoration);
    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("علي رضايي");
    c.hall = QStringLiteral("تالار يك");
    c.menu = QStringLiteral("منوي طلايي");
    c.guests = 100;
    c.menuAmount = 150000000;
    c.chargeVat = true;
    ContractService(session).insert(c);
    const auto payable = [&] { return ContractService(session).load(c.id)->amounts.payable; };
    ASSERT_EQ(payable(), 163500000);

    session.access.setLevel(kContractFeature, 3);
    FrmTalaRadirada lines(session, FrmTalaRadirada::ContractLines, c.id);
    ASSERT_TRUE(lines.usable());
    messages.clear();
    lines.cmdNew->click();
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    EXPECT_FALSE(lines.cmdSave->isEnabled());
    EXPECT_FALSE(lines.TedadKhQar->isEnabled());
    lines.GridKhS->cellClicked(0, 2); // outside New: nothing picked
    EXPECT_TRUE(lines.CodeKhQar->text().isEmpty());
    ContractServiceLine skipped{0, c.id, 7, decoration.name, 3, 10000000, 30000000, {}};
    try {
        ContractServices(session).insert(skipped);
        ADD_FAILURE() << "a view-level insert went through";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kNoEditRight);
    }
    EXPECT_EQ(count(QStringLiteral("Tal_QararKh")), 0);
    EXPECT_EQ(payable(), 163500000);

    session.access.setLevel(kContractFeature, 4);
    lines.cmdNew->click();
    lines.GridKhS->cellClicked(0, 2);
    QTest::keyClicks(lines.TedadKhQar, QStringLiteral("3"));
    emit lines.TedadKhQar->editingFinished();
    EXPECT_EQ(lines.MablaqKhColQar->text(), QStringLiteral("30,000,000"));
    lines.cmdSave->click();
    ASSERT_EQ(lines.GridKhSub->rowCount(), 1);
    EXPECT_EQ(payable(), 196200000);

    messages.clear();
    lines.cmdDel->click();
    EXPECT_EQ(messages.lastText(), texts::kNoDeleteRight);
    EXPECT_EQ(messages.count(), 1); // refused before the question
    EXPECT_EQ(lines.GridKhSub->rowCount(), 1);
    EXPECT_EQ(payable(), 196200000);
    session.access.setLevel(kContractFeature, 5);
    lines.cmdDel->click();
    EXPECT_EQ(lines.GridKhSub->rowCount(), 0);
    EXPECT_EQ(payable(), 163500000);
}

TEST_F(ServicesFormTest, ACatalogueCodeWithAnythingButDigitsIsRefusedNamingTheBox)
{
    // "12abc" was stored as service 12, "1,200" as 1.
    for (const QString typed : {QStringLiteral("12abc"), QStringLiteral("1,200"), QStringLiteral("-3"), QStringLiteral("abc")}) {
        FrmTalaRadirada catalogue(session, FrmTalaRadirada::Catalogue);
        catalogue.cmdNew->click();
        catalogue.CodeRadirada->setText(typed);
        catalogue.NameKhQar->setText(QStringLiteral("موسيقي"));
        catalogue.MablaqRadirada->setText(QStringLiteral("300000"));
        catalogue.cmdSave->click();
        EXPECT_EQ(messages.lastText(), reader::texts::badCode(texts::kServiceCodeBox)) << typed.toStdString();
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Radirada")).toInt(), 0);
}

TEST_F(ServicesFormTest, TheContractModeWithAnEmptyCatalogueSaysSoAndDoesNotOpen)
{
    FrmTalaRadirada lines(session, FrmTalaRadirada::ContractLines, 5);
    EXPECT_EQ(messages.lastText(), texts::kCatalogueEmpty);
    EXPECT_FALSE(lines.usable());
}

} // namespace
