/*
 * Checks that roundHalfEven sends a tie to its even neighbour, so 2.5 gives 2 and 3.5 gives 4, for
 * either sign.
 */
#include "common/core/Numbers.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Numbers, RoundHalfEvenToDecimals)
{
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {{0.03125, 4, 0.0312}, {0.0625, 3, 0.062}, {2.5, 0, 2}, {3.5, 0, 4}, {1.23456, 3, 1.235}, {-0.0625, 3, -0.062}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}
