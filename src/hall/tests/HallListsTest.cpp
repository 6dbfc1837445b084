#include "hall/core/HallLists.h"
#include "common/text/Literal.h"
#include "hall/contracts/FrmTalaQarardad.h"
#include "hall/packages/frmTalarMenu.h"
#include "hall/supply/FrmGharardadNew.h"
#include "hall/tests/HallTestBase.h"

#include "common/ui/Screens.h"

#include <QComboBox>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

class HallListsTest : public tests::HallTest {};

// Each list holds every stored name once, in Persian alphabetical order (پ
// and گ among the letters, not after ي as a plain ORDER BY puts them), and
// the screens offer exactly that list.
TEST_F(HallListsTest, HallsAndPackagesComeInPersianOrderToEveryScreenThatOffersThem)
{
    const QStringList stored{lit(u"ياس"), lit(u"گلستان"), lit(u"آسمان"), lit(u"پارس"), lit(u"بهار")};
    const QStringList sorted{lit(u"آسمان"), lit(u"بهار"), lit(u"پارس"), lit(u"گلستان"), lit(u"ياس")};
    struct Case {
        const char *what;
        std::function<void(int, const QString &)> insert;
        std::function<QStringList()> list;
    };
    const Case cases[] = {
        {"halls",
         [this](int code, const QString &name) {
             mainDb().insert(lit(u"Tal_TalarName"), {{lit(u"CodeMahal"), code}, {lit(u"MahalSefaresh"), name}});
         },
         [this] { return HallLists(session).halls(); }},
        {"packages", [this](int, const QString &name) { mainDb().insert(lit(u"Tal_Menu"), {{lit(u"NameMenu"), name}}); },
         [this] { return HallLists(session).packages(); }},
    };
    // Only the rows this test stores: the fixture's halls and package go.
    mainDb().exec(lit(u"DELETE FROM Tal_TalarName"));
    mainDb().exec(lit(u"DELETE FROM Tal_Menu"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.list().isEmpty());
        for (int i = 0; i < stored.size(); ++i)
            c.insert(i + 1, stored[i]);
        EXPECT_EQ(c.list(), sorted);
    }

    // The contract form offers an empty choice first on both tabs.
    FrmTalaQarardad contract(session, FrmTalaQarardad::OpenEmpty);
    const QStringList withEmpty = QStringList{QString()} + sorted;
    EXPECT_EQ(items(contract.NameTalar), withEmpty);
    EXPECT_EQ(items(contract.cmdTalar), withEmpty);
    EXPECT_EQ(items(contract.SelectMenu), withEmpty);
    EXPECT_EQ(items(contract.cmbMenu), withEmpty);
    frmTalarMenu packages(session);
    EXPECT_EQ(items(packages.NameTalar), sorted);
}

// The supply contract offers the customer kinds of the customer register,
// in the order they were defined.
TEST_F(HallListsTest, TheSupplyContractOffersTheRegistersCustomerKinds)
{
    for (const QString &kind : {lit(u"ويژه"), lit(u"عادي"), lit(u"سازماني")})
        mainDb().insert(lit(u"Res_tblMoshtariType"), {{lit(u"TypeMenu"), kind}});
    FrmGharardadNew form(session);
    EXPECT_EQ(items(form.cmbType), (QStringList{lit(u"ويژه"), lit(u"عادي"), lit(u"سازماني")}));
    EXPECT_EQ(form.cmbType->currentIndex(), -1);
}

// The account slots are the working year's: stored for it, not for the next.
TEST_F(HallListsTest, TheAccountCodesAreStoredPerYear)
{
    EXPECT_FALSE(HallAccountCodeStore(session).stored());
    hallAccountCodes();
    EXPECT_TRUE(HallAccountCodeStore(session).stored());
    session.fiscalYear = lit(u"1404");
    EXPECT_FALSE(HallAccountCodeStore(session).stored());
}

} // namespace
