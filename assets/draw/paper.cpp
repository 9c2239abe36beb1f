// Paper: an open hand, palm towards the viewer, fingers spread upwards with the thumb and
// little finger out to the sides, and the three main palm lines.
#include "angles.h"
#include "colours.h"
#include "outlined_shapes.h"
#include "paths.h"
#include "pictures.h"

#include <cmath>

namespace {

struct SpreadFinger {
    Point from;     // where on the palm the finger's line starts
    double degrees; // its direction from there; -90 is straight up
    double reach;   // distance of the fingertip from there
    double radius;
};

} // namespace

Canvas drawPaper() {
    using namespace colour;
    Canvas hand(150, 150, black);
    const Point palm{76, 100};

    // The thumb leaves the palm low, from its heel, so it does not read as a fifth finger.
    const SpreadFinger fingers[] = {
        {{palm.x - 8, palm.y + 18}, -152, 56, 11}, // thumb
        {palm, -114, 80, 10},                      // index
        {palm, -91, 85, 10.5},                     // middle
        {palm, -67, 80, 10},                       // ring
        {palm, -38, 66, 9},                        // little
    };
    std::vector<Limb> parts;
    for (const SpreadFinger& f : fingers) {
        const double a = radians(f.degrees);
        parts.push_back({{f.from.x + 20 * std::cos(a), f.from.y + 20 * std::sin(a)},
                         {f.from.x + f.reach * std::cos(a), f.from.y + f.reach * std::sin(a)},
                         f.radius});
    }
    parts.push_back({{76, 120}, {76, 170}, 19}); // wrist, running off the bottom
    parts.push_back({{palm.x - 6, palm.y + 8}, {palm.x + 4, palm.y}, 30});        // palm
    parts.push_back({{palm.x - 14, palm.y + 8}, {palm.x - 10, palm.y + 12}, 24}); // thumb heel
    outlinedSilhouette(hand, parts, skin);

    // A crease across each finger at its middle joint.
    for (const SpreadFinger& f : fingers) {
        const double a = radians(f.degrees);
        const Point joint{f.from.x + (f.reach - 22) * std::cos(a),
                          f.from.y + (f.reach - 22) * std::sin(a)};
        const double across = f.radius - 4;
        hand.strokePolyline({{joint.x - across * std::sin(a), joint.y + across * std::cos(a)},
                             {joint.x + across * std::sin(a), joint.y - across * std::cos(a)}},
                            1.5, black);
    }

    // Heart line, head line and life line.
    hand.strokePolyline(bezier({100, 91}, {92, 84.5}, {80, 82.5}, {66, 84.5}, 12), 2, black);
    hand.strokePolyline(bezier({48, 94}, {64, 94}, {84, 98}, {100, 108}, 12), 2, black);
    hand.strokePolyline(bezier({57, 95}, {50, 108}, {56, 122}, {68, 132}, 12), 2, black);
    return hand;
}
