// The explosion that covers ゾピ when the player wins the match: a ragged fireball with a
// golden core, yellow rays and a scrawled "ぐは", in five colours only so it fits a 16-colour
// file.
#include "angles.h"
#include "colours.h"
#include "paths.h"
#include "pictures.h"

#include <cmath>

namespace {

constexpr Point centre{30, 44};

// A black wavy stroke across the picture, from `from` in direction `degrees`: two pixels wide,
// each wave some 18 pixels long and 2.5 either side, so it reads as a wave and not a crack.
void wavyStroke(Canvas& boom, Point from, double degrees, double length) {
    const double a = radians(degrees);
    const double ux = std::cos(a), uy = std::sin(a);
    std::vector<Point> line;
    for (int i = 0; i <= 80; ++i) {
        const double t = length * i / 80;
        const double off = 2.5 * std::sin(t * 0.35);
        line.push_back({from.x + ux * t - uy * off, from.y + uy * t + ux * off});
    }
    boom.strokePolyline(line, 2.2, colour::black);
}

std::vector<Point> fireball() {
    // Alternating long and short reaches, irregular so the edge looks torn.
    // The lower half reaches further, leaving room for the scrawl under the core.
    const double reach[] = {25, 16, 22, 15, 27, 23, 28, 23, 30, 23, 27, 21, 22, 15, 25, 17};
    std::vector<Point> edge;
    const int n = int(std::size(reach));
    for (int i = 0; i < n; ++i) {
        const double a = radians(i * 360.0 / n - 80);
        edge.push_back(
            {centre.x + reach[i] * std::cos(a) * 0.95, centre.y + reach[i] * std::sin(a) * 1.15});
    }
    return edge;
}

void scrawlGuha(Canvas& boom) {
    using namespace colour;
    auto stroke = [&](std::vector<Point> line) { boom.strokePolyline(line, 1.6, black); };
    // ぐ; its two ticks are thin slanted strokes 4 px long, so they read as its voicing mark
    // beside glyphs 10 px high, and stay clear of the core above and of は beside them
    stroke(bezier({21.5, 49}, {19, 51.5}, {16.5, 54}, {15.5, 55.5}, 6));
    stroke(bezier({15.5, 55.5}, {17.5, 58}, {20.5, 60}, {23.5, 63}, 6));
    auto tick = [&](Point from, Point to) { boom.strokePolyline({from, to}, 1.1, black); };
    tick({24.2, 46.2}, {25.6, 49.6});
    tick({27.6, 46.2}, {29.0, 49.6});
    // は, its loop clear of the fireball's edge below
    stroke(bezier({31, 52.8}, {30, 55.5}, {30, 59}, {31, 64}, 8));
    stroke({{34, 52}, {45, 51}});
    stroke(bezier({41, 46}, {41.5, 50}, {41.5, 54}, {41, 58}, 8));
    stroke(bezier({41, 58}, {34, 55}, {32, 65}, {39, 64.5}, 10));
    stroke(bezier({39, 64.5}, {40.5, 64.2}, {41.5, 63.8}, {42.5, 63.5}, 6));
}

} // namespace

Canvas drawExplosion() {
    using namespace colour;
    Canvas boom(60, 90, red);

    // Rays shooting out from behind the fireball in every direction.
    for (double degrees : {-100.0, -55.0, -15.0, 25.0, 70.0, 115.0, 160.0, 205.0, 245.0}) {
        const double a = radians(degrees);
        boom.fillCapsule({centre.x + 10 * std::cos(a), centre.y + 10 * std::sin(a)},
                         {centre.x + 80 * std::cos(a), centre.y + 80 * std::sin(a)}, 1.5, yellow);
    }
    // The waves cross the whole red field, over the rays and behind the fireball.
    wavyStroke(boom, {-4, -2}, 56, 120);
    wavyStroke(boom, {64, -2}, 124, 120);
    wavyStroke(boom, {-4, 9}, -4, 70);
    wavyStroke(boom, {-4, 82}, 4, 70);

    const std::vector<Point> edge = fireball();
    // The outline lies wholly outside the edge, so the narrow spikes keep their orange.
    boom.strokePolyline(edge, 4, black, true);
    boom.fillPolygon(edge, orange);

    // The rounded golden core, with two small dots near its lower edge.
    const Point core{centre.x, centre.y - 8};
    boom.fillEllipse(core, 11, 9.5, black);
    boom.fillEllipse(core, 9.5, 8, gold);
    boom.fillEllipse({core.x - 3.5, core.y + 5}, 1.2, 1.2, black);
    boom.fillEllipse({core.x + 3.5, core.y + 5}, 1.2, 1.2, black);

    scrawlGuha(boom);
    return boom;
}
