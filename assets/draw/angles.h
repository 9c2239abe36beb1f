// Angles are written in degrees in the drawings; the maths library wants radians.
#pragma once

#include <numbers>

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
