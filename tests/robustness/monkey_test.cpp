#include "monkey.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <deque>

namespace zopi::test {
namespace {

constexpr int randomActions = 20'000;
// Enough to end a match and open the replay dialog for any seed tried so far, many times over.
constexpr int actionsToReachTheDialog = 20'000;

TEST_F(Monkey, RandomActionsOverBothWindowsKeepEveryRule) {
    const auto start = std::chrono::steady_clock::now();
    std::deque<std::string> recent;
    for (int i = 0; i < randomActions; ++i) {
        recent.push_back(act());
        if (recent.size() > 8)
            recent.pop_front();
        settle();
        if (const std::optional<std::string> broken = brokenRule()) {
            std::string last;
            for (const std::string& action : recent)
                last += "\n  " + action;
            FAIL() << *broken << "\nafter action " << i << " of seed " << seed
                   << "; the last actions:" << last;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << "monkey: " << randomActions << " actions in " << took.count() << " s, "
              << matchesEnded << " end sequences, " << replays << " replays\n";
    // Guards the monkey itself: input that never reached the end of a match would prove little.
    EXPECT_GT(matchesEnded, 0);
    EXPECT_GT(replays, 0);
}

// After the game has ended, random input of every kind runs no handler and changes nothing.
class MonkeyThenEnd : public Monkey {
protected:
    void expectNothingTakesEffect() {
        const std::string wins = caption("Label5");
        const std::string losses = caption("Label6");
        timeline.clear();
        for (int i = 0; i < 300; ++i) {
            act();
            QApplication::processEvents();
        }
        EXPECT_EQ(timeline, std::vector<std::string>{});
        EXPECT_EQ(caption("Label5"), wins);
        EXPECT_EQ(caption("Label6"), losses);
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    }
};

TEST_F(MonkeyThenEnd, NoAfterRandomPlayEndsTheGameForGood) {
    ASSERT_TRUE(actUntilReplayDialog(actionsToReachTheDialog)) << "seed " << seed;
    timeline.clear();
    QWidget* no = control(form2(), "Command2");
    QTest::mouseClick(form2()->windowHandle(), Qt::LeftButton, {}, no->geometry().center());
    EXPECT_EQ(timeline, (std::vector<std::string>{"box ゾピ：やれやれ・・・逃げるのかね？",
                                                  "ran Form2 Command2"}))
        << "seed " << seed;
    ASSERT_TRUE(forms.hasEnded());
    expectNothingTakesEffect();
}

TEST_F(MonkeyThenEnd, MainWindowCloseBoxAfterRandomPlayEndsTheGameForGood) {
    ASSERT_TRUE(actUntilReplayDialog(actionsToReachTheDialog)) << "seed " << seed;
    timeline.clear();
    form1()->close();
    EXPECT_EQ(timeline, std::vector<std::string>{}) << "closing runs no handler";
    ASSERT_TRUE(forms.hasEnded());
    expectNothingTakesEffect();
}

} // namespace
} // namespace zopi::test
