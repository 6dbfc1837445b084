// Reads the paper of every registered invoice layout filled with the widest
// values a user can store: no printed text wider or taller than its box, no
// two texts on top of each other, and the printed parts of the payable adding
// up to the printed payable. A failure names the layout and the box.
#include "RollInvoiceFixture.h"

#include "common/core/Money.h"
#include "common/report/Document.h"

#include <cmath>

using namespace tarvelo;
using namespace tarvelo::invoices;
using namespace tarvelo::invoices::testing;

namespace {

// What a layout prints of the payable: the items amount, the discount, the
// charges and the payable itself. Rows a layout adds for charges its design has
// no box for are named "lblCharge" and the column; the discount's is a minus.
struct PaperParts {
    const char *layout;
    const char *items;    // empty: the layout prints only the payable
    const char *discount;
    const char *payable;  // empty: the layout prints no amount
    QStringList charges;
};

const QStringList kLargeCharges{QStringLiteral("CurServies"), QStringLiteral("lblNafar"), QStringLiteral("lblMaliyat"),
                                QStringLiteral("lblHamle"), QStringLiteral("lblBaste")};
const QStringList kBasicCharges{QStringLiteral("lblServies"), QStringLiteral("lblSayer"), QStringLiteral("lblMaliyat"),
                                QStringLiteral("lblHamle"), QStringLiteral("lblBaste")};
const QStringList kA5Charges{QStringLiteral("lblService"), QStringLiteral("lblHamle"), QStringLiteral("lblPakage"),
                             QStringLiteral("lblMaliyat")};

const PaperParts kParts[] = {
    {"RptFactorHot", "lblTotal", "lblTakhfif", "lblCol", kBasicCharges},
    {"RptFactorHot2", "lblTotal", "lblTakhfif", "lblCol", kBasicCharges},
    {"RptFactorHotWCode", "lblTotal", "lblTakhfif", "lblCol", kBasicCharges},
    {"RptFactorHot8Big", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHot8BigE", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHot8BigSade", "lblTotal", "lblTakhfif", "lblCol", {}},
    {"RptFactorHot8Big1", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHot8Big2", "lblTotal", "lblTakhfif", "lblCol", kLargeCharges},
    {"RptFactorHotNB", "lblTotal", "lblTakhfif", "lblCol",
     {QStringLiteral("lblSayer"), QStringLiteral("lblMaliyat"), QStringLiteral("lblHamle"), QStringLiteral("lblBaste")}},
    {"RptFactorHot6", "lblTotal", "lblTakhfif", "lblCol", {QStringLiteral("lblHamle"), QStringLiteral("lblMaliyat")}},
    {"RptFactorHot1", "lblTotal", "", "lblCol", {QStringLiteral("lblSayer")}},
    {"RptFactorHotNoCur", "", "", "lblCol", {}},
    {"RptFactorHotNoCurNB", "", "", "", {}},
    {"RptFactorHotNoCurS", "", "", "lblCol", {}},
    {"RptFacTahFish", "", "", "lblCol", {}},
    {"RptFactorA5V", "lblSefaresh", "lblTakhfif", "lblCol", kA5Charges + QStringList{QStringLiteral("lblDelivery")}},
    {"RptFactorA5VS", "lblSefaresh", "lblTakhfif", "lblCol", kA5Charges + QStringList{QStringLiteral("lblSayer")}},
    {"RptFactorA5V1", "lblSefaresh", "lblTakhfif", "lblCol", kA5Charges + QStringList{QStringLiteral("lblSayer")}},
    {"RptFactorA6", "lblTotal", "lblTakhfif", "lblCol", {}},
    {"RptFactorA5H", "lblSefaresh", "lblTakhfif", "lblCol",
     {QStringLiteral("lblService"), QStringLiteral("lblHamle"), QStringLiteral("lblPakage"), QStringLiteral("lblSayer"),
      QStringLiteral("lblMaliyat")}},
    {"RptFactorA5H", "lblSefaresh1", "lblTakhfif1", "lblCol1",
     {QStringLiteral("lblService1"), QStringLiteral("lblHamle1"), QStringLiteral("lblPakage1"), QStringLiteral("lblSayer1"),
      QStringLiteral("lblMaliyat1")}},
    {"RptFactorA5VF", "lblTotal", "lblTakhfif", "lblCol", {}},
    {"RptFactorA5VFS", "lblTotal", "lblTakhfif", "lblCol", {}},
};

// `count` letters of Persian words, as a name or address a user types.
QString letters(int count)
{
    const QString words = s(u"چلوكباب برگ مخصوص با گوجه و ريحان تازه نان سنگك داغ ويژه سرآشپز ");
    QString out;
    while (out.size() < count)
        out += words;
    out.truncate(count);
    return out.trimmed().leftJustified(count, s(u"ه").at(0));
}

class PaperTest : public RollInvoiceTest {
protected:
    // Every amount at its widest: the parts below add up to 999,999,999,999.
    static constexpr double kPayable = 999999999999.0;

    void SetUp() override
    {
        RollInvoiceTest::SetUp();
        const QString name = letters(60);
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET NumberSefaresh = ?, CodeMoshtari = ?, NameMoshtari = ?, "
                                     "AddressMoshtari = ?, txtMobile = ?, NumberMiz = ?, DescSefaresh = ?, "
                                     "CurSefaresh = ?, CurTakhfif = ?, CurServies = ?, CurHamle = ?, CurSayer = ?, "
                                     "CurPakage = ?, \"3Maliyat\" = ?, CurTotal = ?, CurDaryafti = 0, CurBaghi = ? "
                                     "WHERE IdSefaresh = ?"),
                      {9999999, customer, name, name, QStringLiteral("09129999999"), QStringLiteral("999"), name,
                       999999999999.0, 200000000000.0, 50000000000.0, 40000000000.0, 30000000000.0, 20000000000.0,
                       60000000000.0, kPayable, kPayable, orderId});
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {orderId});
        for (int row = 1; row <= 40; ++row)
            line(orderId, row, 101, name, 999, 999999999, name.left(20));
        mainDb().exec(QStringLiteral("UPDATE Res_Address SET txtAddress = ?, TelAdd = ?, Payam1 = ?, Payam2 = ?"),
                      {name, QStringLiteral("021-88001122"), name, name});
        setSwitch("chk04", true);       // courier barcode
        setSwitch("chkAccTaraf", true); // the balance line of a book-account customer
        setSwitch("chk16", true);       // the credit invoice's credit left
    }
};

TEST_F(PaperTest, EveryLayoutShowsEveryTextWholeAndAddsUp)
{
    QStringList checked;
    for (const PaperParts &p : kParts) {
        const QString layout = QString::fromLatin1(p.layout);
        SCOPED_TRACE(p.layout);
        checked << layout;
        const report::Document d = run(layout, contextFor(layout));
        ASSERT_FALSE(d.cancelled);

        for (const QString &fault : report::paperFaults(d))
            ADD_FAILURE() << layout.toStdString() << ": " << fault.toStdString();

        if (!*p.payable)
            continue;
        const report::Item *payable = d.item(QString::fromLatin1(p.payable));
        ASSERT_NE(payable, nullptr) << "no payable " << p.payable;
        EXPECT_EQ(parseAmount(payable->text), kPayable) << "payable printed as " << payable->text.toStdString();
        if (!*p.items)
            continue;
        double sum = parseAmount(d.text(QString::fromLatin1(p.items)));
        if (*p.discount)
            sum -= parseAmount(d.text(QString::fromLatin1(p.discount)));
        for (const QString &charge : p.charges) {
            const report::Item *printed = d.item(charge);
            EXPECT_NE(printed, nullptr) << "charge not printed: " << charge.toStdString();
            if (printed)
                sum += parseAmount(printed->text);
        }
        // Rows a layout adds for charges its design has no box for.
        for (const report::Page &page : d.pages)
            for (const report::Item &item : page.items)
                if (item.control.startsWith(QLatin1String("lblCharge")))
                    sum += item.control == QLatin1String("lblChargeCurTakhfif") ? -parseAmount(item.text) : parseAmount(item.text);
        EXPECT_EQ(sum, kPayable) << "the printed parts add up to " << QString::number(sum, 'f', 0).toStdString();
    }
    // Every registered layout is read.
    for (const QString &layout : invoiceLayouts())
        EXPECT_TRUE(checked.contains(layout)) << layout.toStdString() << " has no paper check";
}

} // namespace
