#include "zopi_parts.h"

#include "colours.h"

#include <algorithm>
#include <cmath>

namespace {

// A colour channel as stored (0 to 255) as the amount of light it gives (0 to 1), and back.
double toLight(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLight(double light) {
    const double c = light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return int(std::lround(c * 255));
}

Rgb cloakShade(int step) {
    const double f = double(step) / (cloakShades - 1);
    // Near black rather than black, so the cloak's folds stay apart from his black body.
    const Rgb lit = colour::navy;
    const Rgb dark = rgb(0x020408);
    // Mixed as light mixes, not as the numbers do: the navy then holds over more of the cloak
    // before it darkens towards his right, where a mix of the numbers looked near black all over.
    auto mix = [f](int a, int b) {
        return std::uint8_t(fromLight(toLight(a) + (toLight(b) - toLight(a)) * f));
    };
    return {mix(lit.r, dark.r), mix(lit.g, dark.g), mix(lit.b, dark.b)};
}

// The shade across the cloak, moved `darker` steps for folds and ridges, with a 2 x 2 ordered
// dither between neighbouring steps.
Paint cloak(double left, double right, int darker) {
    return [=](int x, int y) {
        static constexpr double threshold[2][2] = {{0, 2}, {3, 1}};
        const double across = (x + 0.5 - left) / (right - left) * (cloakShades - 1);
        const double dithered = across + darker + (threshold[y % 2][x % 2] + 0.5) / 4 - 0.5;
        return cloakShade(std::clamp(int(std::floor(dithered + 0.5)), 0, cloakShades - 1));
    };
}

} // namespace

Legend zopiLegend(double cloakLeft, double cloakRight) {
    using namespace colour;
    return {
        {'.', flat(peach)},
        {'k', flat(black)},
        {'r', flat(red)},
        {'s', flat(skin)},
        {'p', flat(paleSkin)},
        {'c', flat(cyan)},
        {'y', flat(yellow)},
        {'w', flat(white)},
        {'N', flat(navy)},
        {'M', cloak(cloakLeft, cloakRight, 0)},
        {'L', cloak(cloakLeft, cloakRight, -6)},
        {'D', cloak(cloakLeft, cloakRight, 7)},
        {'E', cloak(cloakLeft, cloakRight, 12)},
    };
}
