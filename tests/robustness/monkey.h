#pragma once

#include "form_window.h"
#include "qt_forms.h"
#include "random_box_closer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zopi::test {

// The seed of this run: ZOPI_MONKEY_SEED if set, else a fixed one.
std::uint64_t monkeySeed();

// The game driven by random input over both windows, reproducible from one seed: the actions,
// the game's draws and the ways boxes are closed all come from it. いいえ and the main window's
// close box end the game, so the random actions never use them.
class Monkey : public ::testing::Test {
protected:
    Monkey();
    void SetUp() override;
    void TearDown() override;

    // Does one random action and returns what it did, for the failure report.
    std::string act();
    // Brings what the player has seen up to date with the last action; returns the first rule
    // the windows now break, if any.
    std::optional<std::string> brokenRule();
    // Acts until the replay dialog is up; false if it never came.
    bool actUntilReplayDialog(int actions);
    // Lets the event loop run what the last action posted, deletions included.
    static void settle();

    FormWindow* form1() const { return forms.loaded(Window::Form1); }
    FormWindow* form2() const { return forms.loaded(Window::Form2); }
    static QWidget* control(FormWindow* window, const char* name);
    std::string caption(const char* name) { return forms.caption(Window::Form1, name); }

    const std::uint64_t seed;
    // Every handler that ran and every box that came up since the last check, in order.
    std::vector<std::string> timeline;
    std::vector<std::string> nestedHandlers;
    int matchesEnded = 0;
    int replays = 0;

private:
    bool dispatch(Forms& real, Window window, std::string_view control, Event event);
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(actions_); }
    FormWindow* anyWindow();
    std::string clickAnywhere(FormWindow* window);
    std::string clickOnAControl(FormWindow* window);
    std::string clickAt(FormWindow* window, QPoint point);
    std::string pressKey(FormWindow* window);
    std::string resize(FormWindow* window);
    // What an impatient player does while a box is up: anything but closing it.
    void meddle();

    std::mt19937_64 actions_;
    std::mt19937_64 draws_;
    std::mt19937_64 closings_;
    int depth_ = 0;

    // What the player has seen: an end sequence since the last はい, and whether it was won.
    bool matchOver_ = false;
    bool wonMatch_ = false;
    int lastWins_ = 0;
    int lastLosses_ = 0;

protected:
    QtForms forms;
    RandomBoxCloser boxes;
};

} // namespace zopi::test
