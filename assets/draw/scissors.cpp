// Scissors: the index and middle fingers raised and spread in a V, the ring and little
// fingers folded down under the thumb. The whole hand is seen from the palm side: creases on
// the raised fingers, no nails on them, the folded fingers' tips and the thumb lying across them
// with their nails towards us.
#include "colours.h"
#include "outlined_shapes.h"
#include "paths.h"
#include "pictures.h"

#include <cmath>
#include <tuple>

namespace {

// The two ends of a line `halfLength` either side of the finger from `root` to `tip`, at
// `along` of the way down from the tip.
std::vector<Point> acrossFinger(Point root, Point tip, double along, double halfLength) {
    const double dx = tip.x - root.x, dy = tip.y - root.y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    const Point c{tip.x - dx * along, tip.y - dy * along};
    return {{c.x - uy * halfLength, c.y + ux * halfLength},
            {c.x + uy * halfLength, c.y - ux * halfLength}};
}

// A straight raised finger from its root to its tip, its inner side towards us: the creases of
// its two upper joints part-way down.
void raisedFinger(Canvas& hand, Point root, Point tip, double radius) {
    outlinedCapsule(hand, root, tip, radius, colour::skin);
    for (double along : {0.3, 0.58})
        hand.strokePolyline(acrossFinger(root, tip, along, radius - 4), 1.5, colour::black);
}

} // namespace

Canvas drawScissors() {
    using namespace colour;
    Canvas hand(150, 150, black);

    outlinedPolygon(hand, {{54, 151}, {52, 122}, {102, 122}, {100, 151}}, skin); // wrist
    struct Raised {
        Point root;
        Point tip;
    };
    const double fingerRadius = 11.5;
    const Raised raised[] = {{{62, 92}, {36, 18}}, {{84, 90}, {112, 14}}}; // index, middle
    for (const Raised& f : raised)
        raisedFinger(hand, f.root, f.tip, fingerRadius);
    outlinedPolygon(hand, roundedRect(36, 76, 118, 132, 20), skin); // back of hand
    // The raised fingers and the wrist flow into the back of the hand: no outline across the
    // joins, only a short crease at the base of each finger.
    for (const Raised& f : raised) {
        const std::vector<Point> above = acrossFinger(f.root, f.tip, 0.7, fingerRadius);
        const std::vector<Point> atRoot = acrossFinger(f.root, f.tip, 1, fingerRadius);
        hand.fillPolygon({above[0], above[1], atRoot[1], atRoot[0]}, skin);
        hand.strokePolyline(acrossFinger(f.root, f.tip, 0.8, 5), 1, black);
    }
    hand.fillPolygon({{54, 128}, {100, 128}, {100, 134}, {54, 134}}, skin);

    // Ring and little fingers curled down: their bent middle joints side by side, the little
    // finger smaller, ending above the thumb's tip so its outline does not ring it, and nothing
    // drawn on them that could read as a face.
    outlinedPolygon(hand, roundedRect(73, 82, 97, 118, 11), skin);
    outlinedPolygon(hand, roundedRect(97, 88, 116, 104, 9), skin);
    // Black in the narrow wedge where the little finger's curve meets the edge of the hand.
    hand.fillPolygon(
        {{112, 88}, {115, 88}, {117, 93}, {117, 94.5}, {115.5, 94.5}, {113.5, 89.5}, {112, 89}},
        black);
    // The folded tips of both, their nails towards us as a palm shows them. Only the sides and
    // the free edge below are drawn, the root running into the skin, so beside the thumb's nail
    // they read as nails and not as a cluster of rings.
    for (auto [centre, rx, ry] :
         {std::tuple{Point{85, 97}, 6.0, 3.5}, {Point{107, 101}, 5.0, 3.0}}) {
        hand.fillEllipse(centre, rx, ry, paleSkin);
        hand.strokePolyline(arc(centre, rx + 0.75, ry + 0.75, 0, 180, 12), 1.5, black);
    }

    // Thumb folded across their tips, from the heel of the hand, its nail showing.
    outlinedEllipse(hand, {50, 116}, 14, 15, skin, 20);
    outlinedCapsule(hand, {48, 114}, {94, 110}, 10, skin);
    hand.fillEllipse({50, 116}, 13, 14, skin, 20);
    outlinedEllipse(hand, {91, 109.5}, 7, 5.5, paleSkin, -5);
    return hand;
}
