// Every box that takes a customer's subscription number, on every opening of
// its screen the program makes, takes every number the register keeps (a
// caller's mobile number, up to fifteen digits) and refuses one digit more,
// as the columns that keep it do.
#include "common/core/AppError.h"
#include "common/ui/NumberBoxes.h"
#include "customers/core/reader/CustomerByCode.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QLineEdit>

#include <map>
#include <set>

using namespace tarvelo;

namespace customer_number_boxes {

class CustomerNumberBoxes : public tests::ProgramScreensTest {};

TEST_F(CustomerNumberBoxes, EveryBoxOfACustomersNumberTakesWhatTheRegisterKeeps)
{
    // The boxes by screen: a credit deposit's, an entry's, a reservation's,
    // a hall receipt's, a supply contract's, a guest's and his charge's, a
    // production order's, the party report's, the definitions' credit tab's
    // and card list's, and the two order tablets' customer.
    const std::multimap<QString, QString> boxes{
        {QStringLiteral("FrmEtebar"), QStringLiteral("R_CodeMoshtari")},   {QStringLiteral("FrmBedBes"), QStringLiteral("txtR_CodeMoshtari")},
        {QStringLiteral("frmRezerv"), QStringLiteral("CodeMoshtari")},     {QStringLiteral("FrmTalarCur"), QStringLiteral("CodeMoshtari")},
        {QStringLiteral("FrmGharardadNew"), QStringLiteral("CodeMoshtari")}, {QStringLiteral("FrmGuest"), QStringLiteral("txtCode")},
        {QStringLiteral("FrmGuest"), QStringLiteral("txtHCode")},          {QStringLiteral("frmTolid"), QStringLiteral("CodeMoshtari")},
        {QStringLiteral("frmAccReport"), QStringLiteral("txtCodeMoshtari")}, {QStringLiteral("frmRizData"), QStringLiteral("R_CodeMoshtari")},
        {QStringLiteral("frmTablet600"), QStringLiteral("cmbSabtCode")},  {QStringLiteral("frmTablet600New"), QStringLiteral("cmbSabtCode")},
    };
    const QString longest = QString::number(customers::kLargestCustomerNumber);
    std::set<QString> seen;
    for (const auto &[form, mode] : tests::everyOpening()) {
        const auto [first, last] = boxes.equal_range(form);
        if (first == last)
            continue;
        tests::ModalCloser closer;
        std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
        if (!w)
            continue;
        for (auto it = first; it != last; ++it) {
            auto *box = w->findChild<QLineEdit *>(it->second);
            if (!box)
                continue; // not on this opening
            SCOPED_TRACE((form + QLatin1Char('.') + it->second).toStdString());
            seen.insert(form + QLatin1Char('.') + it->second);
            box->setText(longest);
            EXPECT_EQ(ui::readCodeBox(box), customers::kLargestCustomerNumber);
            box->setText(longest + QLatin1Char('9'));
            EXPECT_THROW(ui::readCodeBox(box), UserRefusal);
            box->clear();
        }
    }
    // Every box of the list stands on some opening of its screen.
    for (const auto &[form, name] : boxes)
        EXPECT_TRUE(seen.count(form + QLatin1Char('.') + name)) << (form + QLatin1Char('.') + name).toStdString() << " was on no opening";
}

} // namespace customer_number_boxes
