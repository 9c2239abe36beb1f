#pragma once

#include "forms.h"

#include <QString>

#include <string_view>

namespace zopi {

class FormWindow;

// What the main window tells a screen reader once the handler of a click on a control has
// returned, composed from what the window then shows; empty where the click tells nothing.
// After a hand button: ゾピ's hand, the result, his line and the score, then whether the match
// is decided and whether もう一回 is shown. After はい: the score the new match starts from.
QString announcementAfterClick(const FormWindow& main, Window window, std::string_view control);

// What a screen reader says of the replay dialog as it comes up, after its title: who asks, and
// what, as a message box of the game gives a line ("ゾピ：もう一回やるのかね？").
QString replayQuestion(const FormWindow& dialog);

} // namespace zopi
