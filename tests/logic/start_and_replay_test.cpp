/*
 * Checks how a match begins and how it is followed by another: loading Form1, asking for a replay,
 * and answering yes or no on Form2. The sequence tests compare the whole log, so an extra, missing
 * or reordered operation fails them. The two tests that say yes after an ending look at the state
 * of Form1 instead, because their point is what survives the reset.
 */
#include "fake_forms.h"
#include "handlers.h"

#include <gtest/gtest.h>

#include <vector>

namespace zopi {
namespace {

using test::FakeForms;
using Operations = std::vector<std::string>;

TEST(Start, LoadSeedsZeroesTheScoreGreetsAndSetsTheStartFace) {
    FakeForms forms;
    // Load belongs to the window and not to a control, so the control name is empty.
    EXPECT_TRUE(dispatchEvent(forms, Window::Form1, {}, Event::Load));
    EXPECT_EQ(forms.take(),
              (Operations{"seed", "caption Form1.Label5 = 0", "caption Form1.Label6 = 0",
                          "box ゾピ：私と勝負して勝てるとでも思っているのかね？",
                          "show Form1.Command1", "show Form1.Command2", "show Form1.Command3",
                          "hide Form1.Image6", "show Form1.Image5", "hide Form1.Image4"}));
}

TEST(Replay, OneMoreTimeShowsTheDialog) {
    FakeForms forms;
    EXPECT_TRUE(dispatchEvent(forms, Window::Form1, "Command4", Event::Click));
    EXPECT_EQ(forms.take(), Operations{"show window Form2"});
}

// Unlike Load, yes neither seeds nor greets again, and it shows both Image4 and Image5 where Load
// hides Image4.
TEST(Replay, YesResetsTheMatchAndUnloadsTheDialogInOrder) {
    FakeForms forms;
    EXPECT_TRUE(dispatchEvent(forms, Window::Form2, "Command1", Event::Click));
    EXPECT_EQ(
        forms.take(),
        (Operations{"caption Form1.Label5 = 0", "caption Form1.Label6 = 0", "show Form1.Command1",
                    "show Form1.Command2", "show Form1.Command3", "hide Form1.Command4",
                    "hide Form1.Image6", "show Form1.Image4", "show Form1.Image5",
                    "show window Form1", "hide window Form2", "unload Form2"}));
}

TEST(Replay, YesAfterAVictoryKeepsTheCryUntilTheFirstRound) {
    FakeForms forms;
    forms.captions["Form1.Label5"] = "10";
    forms.captions["Form1.Label6"] = "3";
    // The count is already 10, so this press plays the paper ending and leaves its cry in Label2.
    // Yes writes no caption besides the two counts, so the cry stays until a round sets a new
    // line.
    handButtonClick(forms, *findHandButton("Command1"));
    replayYesClick(forms);
    EXPECT_EQ(forms.form1Caption("Label5"), "0");
    EXPECT_EQ(forms.form1Caption("Label6"), "0");
    EXPECT_FALSE(forms.isVisible("Image6"));
    EXPECT_FALSE(forms.isVisible("Command4"));
    EXPECT_TRUE(forms.isVisible("Image4"));
    EXPECT_TRUE(forms.isVisible("Image5"));
    EXPECT_EQ(forms.form1Caption("Label2"), "ぐべらべええええ！！！");

    forms.draws = {0.9f}; // paper against paper: the new match's first round
    handButtonClick(forms, *findHandButton("Command1"));
    EXPECT_EQ(forms.form1Caption("Label2"), "引き分けか...");
}

TEST(Replay, YesAfterADefeatKeepsTheLastRoundsBannerAndHand) {
    FakeForms forms;
    forms.captions["Form1.Label5"] = "4";
    forms.captions["Form1.Label6"] = "9";
    forms.draws = {0.9f}; // rock against paper: the tenth loss
    handButtonClick(forms, *findHandButton("Command2"));
    // The press before this one took the score from 4-9 to 4-10 as a normal round. This one plays
    // the defeat, which changes no hand, banner or line, so Image3 and Label9 outlast both the
    // defeat and the reset.
    handButtonClick(forms, *findHandButton("Command2"));
    replayYesClick(forms);
    EXPECT_EQ(forms.form1Caption("Label6"), "0");
    EXPECT_TRUE(forms.isVisible("Label9"));
    EXPECT_TRUE(forms.isVisible("Image3"));
    EXPECT_EQ(forms.form1Caption("Label2"), "やれやれ...弱いねえ");
}

TEST(Replay, NoShowsThePartingLineThenEndsWithNothingAfter) {
    FakeForms forms;
    EXPECT_TRUE(dispatchEvent(forms, Window::Form2, "Command2", Event::Click));
    EXPECT_EQ(forms.take(), (Operations{"box ゾピ：やれやれ・・・逃げるのかね？", "end"}));
}

TEST(Dispatch, RunsNoHandlerForControlsWithoutOne) {
    FakeForms forms;
    EXPECT_FALSE(dispatchEvent(forms, Window::Form1, "Label2", Event::Click));
    EXPECT_FALSE(dispatchEvent(forms, Window::Form1, "Command9", Event::Click));
    EXPECT_FALSE(dispatchEvent(forms, Window::Form2, {}, Event::Load));
    EXPECT_FALSE(dispatchEvent(forms, Window::Form2, "Label1", Event::Click));
    // The return value alone would not show it if a refused event had still acted on the forms.
    EXPECT_TRUE(forms.operations.empty());
}

} // namespace
} // namespace zopi
