/*
 * Checks what a hand button does once a count already stands at 10. The tests preload the two
 * score labels of a FakeForms, press a button, and compare the recorded operations with an
 * expected list. Both parameterized suites cover all three buttons and press twice, since the
 * ending leaves the counts at 10 and so must play again. The last test begins at nine wins to show
 * that the ending waits for the press after the tenth.
 */
#include "fake_forms.h"
#include "handlers.h"

#include <gtest/gtest.h>

#include <vector>

namespace zopi {
namespace {

using test::FakeForms;
using Operations = std::vector<std::string>;

struct SequenceCase {
    const char* name;
    const char* button;
    Operations operations;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

// Two draws are scripted because the sequence tests press up to twice and a press uses up one draw
// even when the match is already over.
FakeForms formsWithScore(const char* wins, const char* losses) {
    FakeForms forms;
    forms.captions["Form1.Label5"] = wins;
    forms.captions["Form1.Label6"] = losses;
    forms.draws = {0.5f, 0.5f};
    return forms;
}

class VictorySequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(VictorySequence, PlaysTheButtonsBoxesAndScreenChangesInOrder) {
    FakeForms forms = formsWithScore("10", "4");
    dispatchEvent(forms, Window::Form1, GetParam().button, Event::Click);
    EXPECT_EQ(forms.take(), GetParam().operations);
}

// take() empties the log after the first press, so the second comparison covers the second press
// alone. The counts are checked as well, because it is the unchanged 10 that makes the ending
// start again.
TEST_P(VictorySequence, PlaysAgainInFullAtEveryLaterPress) {
    FakeForms forms = formsWithScore("10", "4");
    dispatchEvent(forms, Window::Form1, GetParam().button, Event::Click);
    forms.take();
    dispatchEvent(forms, Window::Form1, GetParam().button, Event::Click);
    EXPECT_EQ(forms.take(), GetParam().operations);
    EXPECT_EQ(forms.form1Caption("Label5"), "10");
    EXPECT_EQ(forms.form1Caption("Label6"), "4");
}

// Label6 is never read here: a win count of 10 settles the matter first. The rows differ in more
// than their words. Rock shows Image6 before setting Label2, and once, while scissors and paper
// set Label2 first and show Image6 twice. For rock and scissors the label text is also slightly
// shorter than the box text, so one row cannot be derived from another.
INSTANTIATE_TEST_SUITE_P(
    ByButton, VictorySequence,
    ::testing::Values(
        SequenceCase{"Rock",
                     "Command2",
                     {"draw", "read Form1.Label5", "box あなたは10勝した！！！",
                      "box ゾピは爆発した！", "box ゾピ：うぎえらああああああ！！！！",
                      "show Form1.Image6", "caption Form1.Label2 = うぎえらあああああ！！！！",
                      "box ゾピを倒した！", "box 世界は平和になった！", "hide Form1.Image4",
                      "hide Form1.Image5", "show Form1.Command4"}},
        SequenceCase{"Scissors",
                     "Command3",
                     {"draw", "read Form1.Label5", "box あなたは10勝した！！！",
                      "box ゾピは爆発した！！", "box ゾピ：じゃんぐらべっええ！！！",
                      "caption Form1.Label2 = じゃんぐらべっええ！！", "show Form1.Image6",
                      "box ゾピを倒した！", "box 世界は平和になった！", "hide Form1.Image4",
                      "hide Form1.Image5", "show Form1.Image6", "show Form1.Command4"}},
        SequenceCase{"Paper",
                     "Command1",
                     {"draw", "read Form1.Label5", "box あなたは10勝した！！！",
                      "box ゾピは爆発した！", "box ゾピ：ぐべらべええええ！！！",
                      "caption Form1.Label2 = ぐべらべええええ！！！", "show Form1.Image6",
                      "box ゾピを倒した！", "box 世界は平和になった！", "hide Form1.Image4",
                      "hide Form1.Image5", "show Form1.Image6", "show Form1.Command4"}}),
    [](const auto& info) { return std::string(info.param.name); });

class DefeatSequence : public ::testing::TestWithParam<SequenceCase> {};

// Seven wins rule out a victory, so the loss count is read as well and its 10 selects the defeat.
TEST_P(DefeatSequence, PlaysTheButtonsBoxesAndChangesNothingButTheReplayButton) {
    FakeForms forms = formsWithScore("7", "10");
    dispatchEvent(forms, Window::Form1, GetParam().button, Event::Click);
    EXPECT_EQ(forms.take(), GetParam().operations);
    dispatchEvent(forms, Window::Form1, GetParam().button, Event::Click);
    EXPECT_EQ(forms.take(), GetParam().operations);
}

INSTANTIATE_TEST_SUITE_P(
    ByButton, DefeatSequence,
    ::testing::Values(
        SequenceCase{"Rock",
                     "Command2",
                     {"draw", "read Form1.Label5", "read Form1.Label6", "box あなたは10敗した...",
                      "box ゾピ：もうちょっと修行したら？", "box ゾピはあなたをばかにした！！",
                      "box しかし何もおこらなかった！！", "show Form1.Command4"}},
        SequenceCase{"Scissors",
                     "Command3",
                     {"draw", "read Form1.Label5", "read Form1.Label6", "box あなたは10敗した...",
                      "box ゾピ：やれやれ...弱いなあ！！", "box ゾピはあなたをばかにした！！",
                      "box しかし何もおこらなかった！！", "show Form1.Command4"}},
        SequenceCase{"Paper",
                     "Command1",
                     {"draw", "read Form1.Label5", "read Form1.Label6", "box あなたは10敗した...",
                      "box ゾピ：ふっまだまだあまいね...", "box ゾピはあなたをばかにした！！",
                      "box しかし何もおこらなかった！！", "show Form1.Command4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchEnd, StartsAtThePressAfterTheTenthWinWithWhicheverButtonIsPressed) {
    FakeForms forms = formsWithScore("9", "0");
    // The first press is rock against 0.5, scissors, and raises 9 to 10 as an ordinary round. The
    // second draw, 0.0f, would be rock, but that press finds 10 and plays the ending instead. Its
    // texts are those of scissors, the button now pressed, and not those of rock, which won the
    // match.
    forms.draws = {0.5f, 0.0f};
    handButtonClick(forms, *findHandButton("Command2")); // rock beats scissors: the tenth win
    ASSERT_EQ(forms.form1Caption("Label5"), "10");
    forms.take();
    handButtonClick(forms, *findHandButton("Command3"));
    const Operations operations = forms.take();
    // The ASSERT ends the test if the log is too short, since the indexing below would then run
    // past the vector.
    ASSERT_GE(operations.size(), 4u);
    // Entries 0 and 1 are the draw and the read of Label5, so the boxes begin at 2.
    EXPECT_EQ(operations[2], "box あなたは10勝した！！！");
    EXPECT_EQ(operations[3], "box ゾピは爆発した！！");
    EXPECT_EQ(forms.form1Caption("Label2"), "じゃんぐらべっええ！！");
    EXPECT_TRUE(forms.isVisible("Image6"));
    EXPECT_TRUE(forms.isVisible("Command4"));
}

} // namespace
} // namespace zopi
