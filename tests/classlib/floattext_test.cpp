// Float text as Delphi writes it: Extended and Double with 16 significant digits and 18 decimals,
// Single, Currency and Date with up to 15 significant digits.
#include "classlib/streaming/floattext.h"

#include <gtest/gtest.h>

using namespace classlib::streaming;

// The digits are cut to 16 significant ones first and then filled with zeros up to 18 decimals:
// 0.3f holds 0.30000001192092895..., becomes 0.3000000119209290 and is written with two more
// zeros. For small values the 18 decimals are the tighter limit, so 1.2345...e-15 keeps four
// digits.
TEST(FloatText, FixedWithEighteenDecimals) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {128, "128.000000000000000000"},
        {0, "0.000000000000000000"},
        {-0.5L, "-0.500000000000000000"},
        {0.3f, "0.300000011920929000"},
        {45.59f, "45.590000152587890000"},
        {1.0L / 3, "0.333333333333333300"},
        {2147483647, "2147483647.000000000000000000"},
        {1.234567890123456789e-15L, "0.000000000000001235"},
        {1e-20L, "0.000000000000000000"},
        {-1e-20L, "0.000000000000000000"}, // rounds to zero, which has no sign when read back
        {1.5e20L, "1.5E20"},
        {-1e300L, "-1E300"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, since the function appends to what is already there.
        std::string text;
        AppendFixedFloat(text, c.value);
        EXPECT_EQ(text, c.text);
    }
}

// No zeros are filled in here, and the point goes when no decimals follow it. Small values stay
// plain at 0.0001 and have an exponent at 1E-7.
TEST(FloatText, GeneralWithFifteenDigits) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.5L, "0.5"},
        {360, "360"},
        {-2.5L, "-2.5"},
        {0.3f, "0.300000011920929"},
        {36230.685934838L, "36230.685934838"},
        {0.0001L, "0.0001"},
        {1e-7L, "1E-7"},
        {1.5e20L, "1.5E20"},
        {0, "0"},
        {123456789012345.0L, "123456789012345"},
    };
    for (const auto& c : cases) {
        std::string text;
        AppendGeneralFloat(text, c.value);
        EXPECT_EQ(text, c.text);
    }
}

TEST(FloatText, Parse) {
    EXPECT_EQ(ParseFloat("1.5"), 1.5L);
    EXPECT_EQ(ParseFloat("-2E-3"), -2e-3L);
    EXPECT_EQ(ParseFloat("12."), 12.0L);
    // The whole text has to be a decimal number within long double's range, about 1E4932. The C
    // library's strtold would take "inf", "nan" and "0x10".
    for (const char* bad : {"", "abc", "1.5x", "inf", "nan", "0x10", "1E99999"})
        EXPECT_FALSE(ParseFloat(bad).has_value()) << bad;
}
