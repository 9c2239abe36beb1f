/*
 * Checks one ordinary round, from the press of a hand button to the state it leaves on Form1. The
 * Round fixture preloads score, faces and a single draw, then presses the button in SetUp, so its
 * tests just inspect the result from different sides, for all nine pairings of hands. TenthRound
 * and RoundScore build their own FakeForms for two edge cases: the round that brings a count to
 * 10, and a win count stored with a leading space.
 */
#include "fake_forms.h"
#include "handlers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zopi {
namespace {

using test::drawPaper;
using test::drawRock;
using test::drawScissors;
using test::FakeForms;

// One pairing with the picture, line and banner it must leave. The outcome itself is not stored: a
// test tells it from wins above 3 or losses above 2, and a draw from neither.
struct RoundCase {
    const char* name;
    const char* button;
    float draw;
    const char* handPicture;
    const char* line;
    const char* banner;
    int wins;   // after the round, from 3
    int losses; // after the round, from 2
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class Round : public ::testing::TestWithParam<RoundCase> {
protected:
    FakeForms forms;

    void SetUp() override {
        forms.captions["Form1.Label5"] = "3";
        forms.captions["Form1.Label6"] = "2";
        // These are the faces a win leaves, so a loss has to flip both and a draw has to leave
        // them as they are.
        forms.visible["Form1.Image5"] = true;
        forms.visible["Form1.Image4"] = false;
        forms.draws = {GetParam().draw};
        // When an ASSERT fails in SetUp, GoogleTest skips the test body, so the checks do not run
        // on a press that reached no handler.
        ASSERT_TRUE(dispatchEvent(forms, Window::Form1, GetParam().button, Event::Click));
    }

    // A control's name stands either at the end of an operation, as in show Form1.Image4, or
    // before a space, as in caption Form1.Label2 = text. Testing for these two forms keeps Label1
    // from matching Label10, which a plain substring search would allow.
    bool touched(std::string_view control) const {
        return std::ranges::any_of(forms.operations, [&](const std::string& op) {
            return op.ends_with("Form1." + std::string(control)) ||
                   op.find("Form1." + std::string(control) + " ") != std::string::npos;
        });
    }
};

TEST_P(Round, DrawsFirstThenReadsTheScore) {
    ASSERT_GE(forms.operations.size(), 3u);
    EXPECT_EQ(forms.operations[0], "draw");
    EXPECT_EQ(forms.operations[1], "read Form1.Label5");
    EXPECT_EQ(forms.operations[2], "read Form1.Label6");
}

TEST_P(Round, LeavesExactlyHisHandPictureVisible) {
    for (const char* picture : {"Image1", "Image2", "Image3"}) {
        // isVisible also reports false for a control that was never set, so this line makes sure
        // the round itself wrote the state of all three pictures, hidden ones included.
        ASSERT_TRUE(forms.visible.contains(std::string("Form1.") + picture)) << picture;
        EXPECT_EQ(forms.isVisible(picture), std::string(picture) == GetParam().handPicture)
            << picture;
    }
}

TEST_P(Round, SetsHisLine) {
    EXPECT_EQ(forms.form1Caption("Label2"), GetParam().line);
}

TEST_P(Round, LeavesExactlyTheOutcomesBannerVisible) {
    for (const char* banner : {"Label8", "Label9", "Label10"}) {
        ASSERT_TRUE(forms.visible.contains(std::string("Form1.") + banner)) << banner;
        EXPECT_EQ(forms.isVisible(banner), std::string(banner) == GetParam().banner) << banner;
    }
}

TEST_P(Round, ShowsTheFaceOfWhoeverTookTheRound) {
    const RoundCase& row = GetParam();
    if (row.wins > 3) {
        EXPECT_TRUE(forms.isVisible("Image5"));
        EXPECT_FALSE(forms.isVisible("Image4"));
    } else if (row.losses > 2) {
        EXPECT_TRUE(forms.isVisible("Image4"));
        EXPECT_FALSE(forms.isVisible("Image5"));
    } else {
        // SetUp put both faces in the map, so the map cannot show whether the round wrote the same
        // values again. The log can.
        EXPECT_FALSE(touched("Image4"));
        EXPECT_FALSE(touched("Image5"));
    }
}

TEST_P(Round, CountsTheOutcome) {
    // The comparison is on text, so a padded count such as a 4 with a space before it would fail.
    EXPECT_EQ(forms.form1Caption("Label5"), std::to_string(GetParam().wins));
    EXPECT_EQ(forms.form1Caption("Label6"), std::to_string(GetParam().losses));
}

TEST_P(Round, ShowsNoBoxAndLeavesTheMatchEndControlsAlone) {
    EXPECT_TRUE(std::ranges::none_of(forms.operations,
                                     [](const std::string& op) { return op.starts_with("box"); }));
    EXPECT_FALSE(touched("Command4"));
    EXPECT_FALSE(touched("Image6"));
}

INSTANTIATE_TEST_SUITE_P(
    OutcomeTable, Round,
    ::testing::Values(RoundCase{"RockAgainstRock", "Command2", drawRock, "Image1", "引き分けだね！",
                                "Label10", 3, 2},
                      RoundCase{"RockAgainstScissors", "Command2", drawScissors, "Image2",
                                "きいいいい！！！くやしいいいっ！", "Label8", 4, 2},
                      RoundCase{"RockAgainstPaper", "Command2", drawPaper, "Image3",
                                "やれやれ...弱いねえ", "Label9", 3, 3},
                      RoundCase{"ScissorsAgainstRock", "Command3", drawRock, "Image1",
                                "よわすぎるよ君！", "Label9", 3, 3},
                      RoundCase{"ScissorsAgainstScissors", "Command3", drawScissors, "Image2",
                                "あいこだね", "Label10", 3, 2},
                      RoundCase{"ScissorsAgainstPaper", "Command3", drawPaper, "Image3", ".......",
                                "Label8", 4, 2},
                      RoundCase{"PaperAgainstRock", "Command1", drawRock, "Image1", ".......ふんっ",
                                "Label8", 4, 2},
                      RoundCase{"PaperAgainstScissors", "Command1", drawScissors, "Image2",
                                "君の実力はそのていど？こりゃびっくり！！", "Label9", 3, 3},
                      RoundCase{"PaperAgainstPaper", "Command1", drawPaper, "Image3",
                                "引き分けか...", "Label10", 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct TenthCase {
    const char* name;
    const char* wins;
    const char* losses;
    const char* button;
    float draw;
    const char* counter; // the one that reaches 10
    const char* banner;
};

void PrintTo(const TenthCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class TenthRound : public ::testing::TestWithParam<TenthCase> {};

TEST_P(TenthRound, ShowsAsANormalRoundWithNoBoxAndNoReplayButton) {
    const TenthCase& row = GetParam();
    FakeForms forms;
    forms.captions["Form1.Label5"] = row.wins;
    forms.captions["Form1.Label6"] = row.losses;
    forms.draws = {row.draw};
    handButtonClick(forms, *findHandButton(row.button));
    EXPECT_EQ(forms.form1Caption(row.counter), "10");
    EXPECT_TRUE(forms.isVisible(row.banner));
    // The whole log is searched, so a box or an operation on Command4 fails the test wherever it
    // falls in the round.
    for (const std::string& op : forms.operations) {
        EXPECT_FALSE(op.starts_with("box")) << op;
        EXPECT_EQ(op.find("Command4"), std::string::npos) << op;
    }
}

// TenthWin starts at 9-9 and rock beats the drawn scissors, so Label5 reaches 10 under Label8.
// TenthLoss starts at 0-9 and scissors lose to rock, so Label6 reaches 10 under Label9.
INSTANTIATE_TEST_SUITE_P(
    MatchPoint, TenthRound,
    ::testing::Values(TenthCase{"TenthWin", "9", "9", "Command2", drawScissors, "Label5", "Label8"},
                      TenthCase{"TenthLoss", "0", "9", "Command3", drawRock, "Label6", "Label9"}),
    [](const auto& info) { return std::string(info.param.name); });

// Command1 plays paper against the drawn rock, a win. The padded zero must count as 0 and is
// written back as a plain 1, while the loss count stays as it was.
TEST(RoundScore, TheWinCounterAsBuiltReadsAsZero) {
    FakeForms forms;
    forms.captions["Form1.Label5"] = " 0";
    forms.captions["Form1.Label6"] = "0";
    forms.draws = {drawRock};
    handButtonClick(forms, *findHandButton("Command1"));
    EXPECT_EQ(forms.form1Caption("Label5"), "1");
    EXPECT_EQ(forms.form1Caption("Label6"), "0");
}

} // namespace
} // namespace zopi
