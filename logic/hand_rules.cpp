/*
 * Turns a random number into a hand and judges a round from the user's side.
 */
#include "hand_rules.h"

namespace zopi {

Hand handFromDraw(float r) {
    constexpr float oneThird = 1.0f / 3.0f;  // 0.33333334
    constexpr float twoThirds = 2.0f / 3.0f; // 0.6666667
    if (r < oneThird)
        return Hand::Rock;
    if (r < twoThirds)
        return Hand::Scissors;
    return Hand::Paper;
}

namespace {
// Gives the hand that this one beats, not the one that beats it: Rock gives Scissors, so Rock
// against Scissors is a win and against Paper a loss.
Hand beatenBy(Hand hand) {
    switch (hand) {
    case Hand::Rock:
        return Hand::Scissors;
    case Hand::Scissors:
        return Hand::Paper;
    case Hand::Paper:
        break;
    }
    return Hand::Rock;
}
} // namespace

Outcome decide(Hand user, Hand opponent) {
    if (user == opponent)
        return Outcome::Draw;
    return beatenBy(user) == opponent ? Outcome::Win : Outcome::Loss;
}

} // namespace zopi
