#include "orders/core/OrderPolicy.h"

#include <gtest/gtest.h>

using namespace tarvelo::orders;

// A credit customer at save: the main form refuses a short credit, the
// takeaway form keeps the order owed and shows the overdraft.
TEST(OrderPolicyTest, CreditAtSaveByScreen)
{
    struct Case {
        CreditAtSave rule;
        bool control, creditCustomer;
        double left, payable;
        bool refused, applies, settled;
        double shown;
    };
    const Case cases[] = {
        {CreditAtSave::Refuse, true, true, 200000, 250000, true, true, false, 200000},
        {CreditAtSave::SaveUnsettled, true, true, 200000, 250000, false, true, false, -50000},
        {CreditAtSave::SaveUnsettled, true, true, 250000, 250000, false, true, true, 250000}, // equal covers it
        {CreditAtSave::Refuse, true, true, 300000, 250000, false, true, true, 300000},
        {CreditAtSave::SaveUnsettled, false, true, 0, 250000, false, false, false, 0},      // control off: F10 decides
        {CreditAtSave::SaveUnsettled, true, false, 0, 250000, false, false, false, 0},      // not a credit customer
        {CreditAtSave::NotChecked, true, true, 0, 250000, false, false, false, 0},
    };
    for (const Case &c : cases) {
        const CreditOutcome o = creditAtSave(c.rule, c.control, c.creditCustomer, c.left, c.payable);
        EXPECT_EQ(o.refused, c.refused);
        EXPECT_EQ(o.applies, c.applies);
        EXPECT_EQ(o.settled, c.settled);
        EXPECT_EQ(o.creditShown, c.shown);
    }
    EXPECT_EQ(ScreenPolicy::mainForm().creditAtSave, CreditAtSave::Refuse);
    EXPECT_EQ(ScreenPolicy::takeaway().creditAtSave, CreditAtSave::SaveUnsettled);
    EXPECT_FALSE(ScreenPolicy::takeaway().tableAndPersons);
    EXPECT_EQ(ScreenPolicy::takeaway().extraHeaderColumns, QStringList({QStringLiteral("txtMobile"), QStringLiteral("txtNameTwo")}));
}
