// Scissors: the index and middle fingers raised and spread in a V, the ring and little
// fingers folded down under the thumb.
#include "angles.h"
#include "colours.h"
#include "outlined_shapes.h"
#include "paths.h"
#include "pictures.h"

#include <cmath>

namespace {

// A straight raised finger from its root to its tip, with the nail at the tip.
void raisedFinger(Canvas& hand, Point root, Point tip, double radius) {
    using namespace colour;
    outlinedCapsule(hand, root, tip, radius, skin);
    const double dx = tip.x - root.x, dy = tip.y - root.y;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    const double angle = degrees(std::atan2(dy, dx));
    const Point nailCentre{tip.x - ux * 8, tip.y - uy * 8};
    hand.fillEllipse(nailCentre, 10.5, radius - 3.5, black, angle);
    hand.fillEllipse(nailCentre, 9, radius - 5, paleSkin, angle);
    // Knuckle creases part-way down.
    for (double along : {0.42, 0.7}) {
        const Point c{tip.x - dx * along, tip.y - dy * along};
        hand.strokePolyline({{c.x - uy * (radius - 4), c.y + ux * (radius - 4)},
                             {c.x + uy * (radius - 4), c.y - ux * (radius - 4)}},
                            1.5, black);
    }
}

} // namespace

Canvas drawScissors() {
    using namespace colour;
    Canvas hand(150, 150, black);

    outlinedPolygon(hand, {{54, 151}, {52, 122}, {102, 122}, {100, 151}}, skin); // wrist
    raisedFinger(hand, {62, 92}, {36, 18}, 11.5);                                // index
    raisedFinger(hand, {84, 90}, {112, 14}, 11.5);                               // middle
    outlinedPolygon(hand, roundedRect(36, 76, 118, 132, 20), skin);              // back of hand

    // Ring and little fingers curled down: their bent middle joints side by side, the little
    // finger smaller and lower, with nothing drawn on them that could read as a face.
    outlinedPolygon(hand, roundedRect(73, 82, 97, 118, 11), skin);
    outlinedPolygon(hand, roundedRect(97, 88, 116, 118, 9), skin);

    // Thumb folded across their tips, from the heel of the hand, its nail showing.
    outlinedEllipse(hand, {50, 116}, 14, 15, skin, 20);
    outlinedCapsule(hand, {48, 114}, {94, 110}, 10, skin);
    hand.fillEllipse({50, 116}, 13, 14, skin, 20);
    outlinedEllipse(hand, {91, 109.5}, 7, 5.5, paleSkin, -5);
    return hand;
}
