#pragma once

#include <array>

namespace zopi {

// A match is decided once either count, wins or losses, reaches this.
inline constexpr int matchPoint = 10;

enum class Hand { Rock, Scissors, Paper };

// A round's result from the user's side.
enum class Outcome { Win, Draw, Loss };

// One value for each hand, each under its hand's name, so that no table built on it depends on
// the order in which Hand declares them.
template <typename T> struct ByHand {
    T rock, scissors, paper;

    constexpr const T& operator[](Hand hand) const {
        switch (hand) {
        case Hand::Rock:
            return rock;
        case Hand::Scissors:
            return scissors;
        case Hand::Paper:
            break;
        }
        return paper;
    }
    constexpr std::array<T, 3> all() const { return {rock, scissors, paper}; }
};

// One value for each outcome, each under its outcome's name, as ByHand is for hands.
template <typename T> struct ByOutcome {
    T win, draw, loss;

    constexpr const T& operator[](Outcome outcome) const {
        switch (outcome) {
        case Outcome::Win:
            return win;
        case Outcome::Draw:
            return draw;
        case Outcome::Loss:
            break;
        }
        return loss;
    }
    constexpr std::array<T, 3> all() const { return {win, draw, loss}; }
};

// ゾピ's hand from a draw r in [0, 1): the bounds are the single-precision quotients 1/3 and 2/3
// and each test is a strict less-than, so the three hands are equally likely.
Hand handFromDraw(float r);

Outcome decide(Hand user, Hand opponent);

} // namespace zopi
