#pragma once

#include <cstdint>
#include <random>

namespace zopi {

// The game's generator: seeded from the clock, drawing single-precision values in [0, 1).
class ClockRandom {
public:
    void seed();
    void seed(std::uint64_t value);
    // Built from 24 random bits, so it can never round up to 1.0 as a float distribution may.
    float draw();

private:
    std::mt19937 engine_;
};

} // namespace zopi
