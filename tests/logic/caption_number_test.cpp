/*
 * Runs captionToNumber over a table of label texts and numberToCaption over a few small counts.
 */
#include "caption_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace zopi {
namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

struct CaptionCase {
    const char* caption;
    int number;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << '"' << c.caption << '"';
}

class CaptionToNumber : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionToNumber, ReadsTheDecimalValue) {
    EXPECT_EQ(captionToNumber(GetParam().caption), GetParam().number);
}

// Reading stops at the first character that cannot continue the number, so 12x gives 12, and text
// with no leading number gives 0. Values outside int are held at the nearest limit instead of
// wrapping, which is why the fourteen nines become intMax.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionToNumber,
    ::testing::Values(CaptionCase{"0", 0}, CaptionCase{" 0", 0}, CaptionCase{"7", 7},
                      CaptionCase{"10", 10}, CaptionCase{"", 0}, CaptionCase{"ゾピ", 0},
                      CaptionCase{"12x", 12}, CaptionCase{"-3", -3}, CaptionCase{" +4", 4},
                      CaptionCase{"-", 0}, CaptionCase{"99999999999999", intMax},
                      CaptionCase{"-2147483648", intMin}, CaptionCase{"-99999999999999", intMin}));

TEST(NumberToCaption, WritesDigitsOnlyWithNoPaddingOrSign) {
    EXPECT_EQ(numberToCaption(0), "0");
    EXPECT_EQ(numberToCaption(9), "9");
    EXPECT_EQ(numberToCaption(10), "10");
}

} // namespace
} // namespace zopi
