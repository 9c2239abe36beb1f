#pragma once

#include "hand_rules.h"

#include <span>
#include <string_view>

namespace zopi {

// Everything that differs between the three hand buttons of the main window.
struct HandButton {
    std::string_view control;
    Hand hand;
    // ゾピ's line after a round, by the hand he played.
    ByHand<std::string_view> roundLines;

    // Victory sequence.
    std::string_view explodedBox;
    std::string_view cryBox;   // the cry as the message box shows it
    std::string_view cryLabel; // the cry as the speech line keeps it (not always the same text)
    bool explosionBeforeCry;   // shows the explosion before setting the speech line
    bool explosionShownAgain;  // shows the explosion once more after the faces are hidden

    // Defeat sequence.
    std::string_view tauntBox;
};

// The three hand buttons of the main window.
std::span<const HandButton> handButtons();

// The hand button of that control name, or nullptr for any other control name.
const HandButton* findHandButton(std::string_view control);

} // namespace zopi
