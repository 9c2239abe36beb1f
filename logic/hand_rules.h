#pragma once

namespace zopi {

enum class Hand { Rock, Scissors, Paper };

// A round's result from the user's side.
enum class Outcome { Win, Draw, Loss };

// ゾピ's hand from a draw r in [0, 1): the bounds are the single-precision quotients 1/3 and 2/3
// and each test is a strict less-than, so the three hands are equally likely.
Hand handFromDraw(float r);

Outcome decide(Hand user, Hand opponent);

} // namespace zopi
