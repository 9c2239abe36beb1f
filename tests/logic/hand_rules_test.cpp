/*
 * Checks the two rules behind a round: how a draw from 0 up to 1 becomes a hand, and how two hands
 * give an outcome.
 */
#include "hand_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zopi {
namespace {

struct DrawCase {
    const char* name;
    float r;
    Hand hand;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the case in
// its messages.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class HandFromDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(HandFromDraw, SplitsTheRangeAtSinglePrecisionThirds) {
    EXPECT_EQ(handFromDraw(GetParam().r), GetParam().hand);
}

// std::nextafter gives the float directly beside a bound, so a cut misplaced by a single step
// fails. A bound belongs to the band above it: 0.33333334f is already scissors.
INSTANTIATE_TEST_SUITE_P(
    Bounds, HandFromDraw,
    ::testing::Values(DrawCase{"zero", 0.0f, Hand::Rock},
                      DrawCase{"justBelowOneThird", std::nextafter(0.33333334f, 0.0f), Hand::Rock},
                      DrawCase{"oneThird", 0.33333334f, Hand::Scissors},
                      DrawCase{"justBelowTwoThirds", std::nextafter(0.6666667f, 0.0f),
                               Hand::Scissors},
                      DrawCase{"twoThirds", 0.6666667f, Hand::Paper},
                      DrawCase{"largestBelowOne", std::nextafter(1.0f, 0.0f), Hand::Paper}),
    [](const auto& info) { return std::string(info.param.name); });

// The outcome is seen from the first argument's side, so swapping the hands turns a win into a
// loss.
TEST(Decide, EachHandBeatsOneAndLosesToTheOther) {
    EXPECT_EQ(decide(Hand::Rock, Hand::Scissors), Outcome::Win);
    EXPECT_EQ(decide(Hand::Scissors, Hand::Paper), Outcome::Win);
    EXPECT_EQ(decide(Hand::Paper, Hand::Rock), Outcome::Win);
    EXPECT_EQ(decide(Hand::Scissors, Hand::Rock), Outcome::Loss);
    EXPECT_EQ(decide(Hand::Paper, Hand::Scissors), Outcome::Loss);
    EXPECT_EQ(decide(Hand::Rock, Hand::Paper), Outcome::Loss);
    for (Hand hand : {Hand::Rock, Hand::Scissors, Hand::Paper})
        EXPECT_EQ(decide(hand, hand), Outcome::Draw);
}

} // namespace
} // namespace zopi
