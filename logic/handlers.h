#pragma once

#include "forms.h"
#include "hand_buttons.h"

#include <string_view>

namespace zopi {

// The event handlers of both windows. Each runs to its end and keeps nothing between events
// except what the controls show.
void form1Load(Forms& forms);
void handButtonClick(Forms& forms, const HandButton& button);
void oneMoreTimeClick(Forms& forms);
void replayYesClick(Forms& forms);
void replayNoClick(Forms& forms);

// Runs the handler for an event, if the program has one. Returns whether a handler ran.
bool dispatchEvent(Forms& forms, Window window, std::string_view control, Event event);

} // namespace zopi
