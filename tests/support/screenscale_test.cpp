// The FMX window's screen scale: the pixels per inch a screen states, in the steps Windows offers.
#include "support/screenscale.h"

#include <gtest/gtest.h>

TEST(ScreenScale, DotsPerInchGiveQuarterSteps) {
    const struct {
        double dpi;
        double scale;
    } cases[] = {{96, 1.0},   {100, 1.0}, {93, 1.0},   {120, 1.25}, {144, 1.5},
                 {168, 1.75}, {192, 2.0}, {110, 1.25}, {1, 0.25}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(support::ScaleOfDotsPerInch(c.dpi), c.scale) << c.dpi;
}
