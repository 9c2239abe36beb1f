/*
 * Seeds a Mersenne Twister from both 32-bit halves of one value, by default the clock's
 * nanoseconds, and scales its output to floats.
 */
#include "clock_random.h"

#include <chrono>

namespace zopi {

void ClockRandom::seed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    seed(static_cast<std::uint64_t>(nanoseconds));
}

void ClockRandom::seed(std::uint64_t value) {
    std::seed_seq sequence{static_cast<std::uint32_t>(value),
                           static_cast<std::uint32_t>(value >> 32)};
    engine_.seed(sequence);
}

float ClockRandom::draw() {
    constexpr float unit = 1.0f / 16777216.0f; // 2^-24
    // A float holds 24 bits exactly: the largest draw is 16777215 / 16777216.
    return static_cast<float>(engine_() >> 8) * unit;
}

} // namespace zopi
