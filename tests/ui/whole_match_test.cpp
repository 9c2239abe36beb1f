/*
 * Plays whole matches through the real buttons and compares the message boxes, in order, with the
 * expected end sequence. Who wins is not fixed, so the first test reads the final count and picks
 * the matching list. The other tests write a count of 10 straight into a caption, which is enough
 * to make the next press of a hand button run the sequence. The boxes.seen list keeps growing, so
 * it is cleared before each stretch to be checked.
 */
#include "started_game.h"

#include <QPushButton>

#include <vector>

namespace zopi {
namespace {

const std::vector<QString> victoryBoxesForRock{
    QStringLiteral("あなたは10勝した！！！"), QStringLiteral("ゾピは爆発した！"),
    QStringLiteral("ゾピ：うぎえらああああああ！！！！"), QStringLiteral("ゾピを倒した！"),
    QStringLiteral("世界は平和になった！")};
const std::vector<QString> defeatBoxesForRock{
    QStringLiteral("あなたは10敗した..."), QStringLiteral("ゾピ：もうちょっと修行したら？"),
    QStringLiteral("ゾピはあなたをばかにした！！"), QStringLiteral("しかし何もおこらなかった！！")};

class WholeMatch : public test::StartedGame {
protected:
    // Presses ぐう with the mouse until the match's end sequence has played; returns its boxes.
    std::vector<QString> playToTheEnd() {
        boxes.seen.clear();
        // The cap stops a match that never ends from hanging the test. Counts up to 10 leave room
        // for at most 19 decided rounds, 9 + 9 + 1; rounds that change neither count take up the
        // rest.
        for (int press = 0; press < 2000 && !control("Command4")->isVisible(); ++press) {
            // The loop counter hides the member function of the same name, hence this->.
            this->press("Command2");
            const int wins = std::stoi(caption("Label5"));
            const int losses = std::stoi(caption("Label6"));
            EXPECT_TRUE(wins <= 10 && losses <= 10);
        }
        return boxes.texts();
    }
};

TEST_F(WholeMatch, PlaysToTheEndThenReplaysThenLeaves) {
    std::vector<QString> sequence = playToTheEnd();
    // Also catches a loop that ran into its cap.
    ASSERT_TRUE(control("Command4")->isVisible());
    const bool won = caption("Label5") == "10";
    EXPECT_EQ(sequence, won ? victoryBoxesForRock : defeatBoxesForRock);
    EXPECT_EQ(control("Image6")->isVisible(), won);

    // From the keyboard, the covered ぐう plays the sequence again and changes nothing else.
    boxes.seen.clear();
    const std::string line = caption("Label2");
    QTest::keyClick(control("Command2"), Qt::Key_Space);
    EXPECT_EQ(boxes.texts(), sequence);
    EXPECT_EQ(caption("Label2"), line);

    press("Command2"); // lands on もう一回
    ASSERT_NE(form2(), nullptr);
    QTest::mouseClick(form2()->control("Command1"), Qt::LeftButton);
    EXPECT_EQ(form2(), nullptr);
    EXPECT_EQ(caption("Label5"), "0");
    EXPECT_EQ(caption("Label6"), "0");
    EXPECT_FALSE(control("Command4")->isVisible());
    EXPECT_FALSE(control("Image6")->isVisible());

    // Only brings Command4 back for the next press; this match's boxes are not compared.
    playToTheEnd();
    press("Command4");
    ASSERT_NE(form2(), nullptr);
    boxes.seen.clear();
    QTest::mouseClick(form2()->control("Command2"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(),
              std::vector<QString>{QStringLiteral("ゾピ：やれやれ・・・逃げるのかね？")});
    EXPECT_TRUE(forms.hasEnded());
}

TEST_F(WholeMatch, EveryWayOfClosingABoxLetsTheSequenceGoOn) {
    for (test::CloseBy how :
         {test::CloseBy::ReturnKey, test::CloseBy::EscapeKey, test::CloseBy::CloseBox}) {
        boxes.setCloseBy(how);
        forms.setCaption(Window::Form1, "Label5", "10");
        boxes.seen.clear();
        // A key rather than a mouse click, because after the first sequence Command4 covers this
        // button and would take the click.
        QTest::keyClick(control("Command2"), Qt::Key_Space);
        EXPECT_EQ(boxes.texts(), victoryBoxesForRock) << static_cast<int>(how);
    }
}

TEST_F(WholeMatch, ClicksWhileABoxIsUpAreDroppedNotPlayedLater) {
    forms.setCaption(Window::Form1, "Label6", "10");
    int clicksSent = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        // A box runs its own event loop inside press(), and the zero timer fires there. click() is
        // a direct call that modality doesn't block, so the press really reaches the game.
        if (QApplication::activeModalWidget() && clicksSent < 3) {
            ++clicksSent;
            qobject_cast<QPushButton*>(control("Command3"))->click();
        }
    });
    clicker.start(0);
    boxes.seen.clear();
    press("Command2");
    clicker.stop();
    // Gives any press that was queued instead of dropped its chance to run before the boxes are
    // compared.
    QApplication::processEvents();
    // Without a click sent, the comparison below would prove nothing.
    EXPECT_GT(clicksSent, 0);
    EXPECT_EQ(boxes.texts(), defeatBoxesForRock) << "no second sequence ran inside or after";
}

} // namespace
} // namespace zopi
