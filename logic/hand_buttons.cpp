/*
 * Holds the texts and flags in which the hand buttons differ, one constant row per button. Event
 * dispatch finds a row by control name and hands it to the click handler, which takes the user's
 * hand, the round's line and the closing sequence from it. Loading and replaying walk the whole
 * table to show the buttons.
 */
#include "hand_buttons.h"

#include "control_names.h"

#include <array>

namespace zopi {

namespace {
// The round lines go by the opponent's hand, not the outcome: in the paper row, .rock follows a
// win, .scissors a loss and .paper a draw.
constexpr std::array<HandButton, 3> buttons{{
    {
        .control = form1::paperButton,
        .hand = Hand::Paper,
        .roundLines = {.rock = ".......ふんっ",
                       .scissors = "君の実力はそのていど？こりゃびっくり！！",
                       .paper = "引き分けか..."},
        .explodedBox = "ゾピは爆発した！",
        .cryBox = "ゾピ：ぐべらべええええ！！！",
        .cryLabel = "ぐべらべええええ！！！",
        .explosionBeforeCry = false,
        .explosionShownAgain = true,
        .tauntBox = "ゾピ：ふっまだまだあまいね...",
    },
    {
        .control = form1::rockButton,
        .hand = Hand::Rock,
        .roundLines = {.rock = "引き分けだね！",
                       .scissors = "きいいいい！！！くやしいいいっ！",
                       .paper = "やれやれ...弱いねえ"},
        .explodedBox = "ゾピは爆発した！",
        .cryBox = "ゾピ：うぎえらああああああ！！！！",
        .cryLabel = "うぎえらあああああ！！！！",
        .explosionBeforeCry = true,
        .explosionShownAgain = false,
        .tauntBox = "ゾピ：もうちょっと修行したら？",
    },
    {
        .control = form1::scissorsButton,
        .hand = Hand::Scissors,
        .roundLines = {.rock = "よわすぎるよ君！", .scissors = "あいこだね", .paper = "......."},
        .explodedBox = "ゾピは爆発した！！",
        .cryBox = "ゾピ：じゃんぐらべっええ！！！",
        .cryLabel = "じゃんぐらべっええ！！",
        .explosionBeforeCry = false,
        .explosionShownAgain = true,
        .tauntBox = "ゾピ：やれやれ...弱いなあ！！",
    },
}};
} // namespace

std::span<const HandButton> handButtons() {
    return buttons;
}

// Ask only about Form1's controls: Form2 also has a "Command1" and a "Command2". The result points
// into the constant table, so it stays valid and is not the caller's to free.
const HandButton* findHandButton(std::string_view control) {
    for (const HandButton& button : buttons)
        if (button.control == control)
            return &button;
    return nullptr;
}

} // namespace zopi
