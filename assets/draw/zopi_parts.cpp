#include "zopi_parts.h"

#include "colours.h"
#include "paths.h"

#include <algorithm>
#include <cmath>

Rgb cloakShade(double t, int steps) {
    const int step = std::clamp(int(t * steps), 0, steps - 1);
    const double f = steps > 1 ? double(step) / (steps - 1) : 0;
    // Near black rather than black, so the cloak's folds stay apart from his black body.
    const Rgb lit = colour::navy;
    const Rgb dark = rgb(0x020408);
    auto mix = [f](int a, int b) { return std::uint8_t(std::lround(a + (b - a) * f)); };
    return {mix(lit.r, dark.r), mix(lit.g, dark.g), mix(lit.b, dark.b)};
}

void drawMonocle(Canvas& canvas, Point eye) {
    using namespace colour;
    canvas.fillEllipse(eye, 3.6, 3.6, black);
    canvas.fillEllipse(eye, 2.6, 2.6, cyan);
    canvas.set(int(eye.x), int(eye.y), black); // the pupil behind the glass
    // The cord hangs from the rim down to his collar.
    canvas.strokePolyline(bezier({eye.x + 3, eye.y + 2}, {eye.x + 6, eye.y + 6},
                                 {eye.x + 5, eye.y + 10}, {eye.x + 3, eye.y + 13}, 10),
                          1, black);
    // A glint: a small four-pointed twinkle just off the rim.
    const int tx = int(eye.x + 5), ty = int(eye.y - 4);
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        canvas.set(tx + dx, ty + dy, yellow);
}

void drawMoustache(Canvas& canvas, Point middle, double reach) {
    using namespace colour;
    for (int side : {-1, 1}) {
        // Sweeps out and slightly down, then rises into the curl.
        std::vector<Point> half =
            bezier({middle.x, middle.y}, {middle.x + side * reach * 0.35, middle.y + 2.5},
                   {middle.x + side * reach * 0.75, middle.y + 2.0},
                   {middle.x + side * (reach - 2.5), middle.y - 1.0}, 16);
        // Fuller under the nose, thinning out towards the tips.
        canvas.strokePolyline({half.begin(), half.begin() + 7}, 1.8, black);
        const Point curl{middle.x + side * (reach - 2.5), middle.y - 3.5};
        // Outward from the bottom of the curl, over the top and back in towards its centre.
        extend(half, spiral(curl, 2.5, 0.6, 90, -side * 1.1, 24));
        canvas.strokePolyline(half, 1.2, black);
    }
}
