// Rock: a clenched fist from the front, four bent fingers in a row with their nails showing
// and the thumb folded across beneath them.
#include "colours.h"
#include "outlined_shapes.h"
#include "paths.h"
#include "pictures.h"

namespace {

struct BentFinger {
    double centreX;
    double top;
    double halfWidth;
};

} // namespace

Canvas drawFist() {
    using namespace colour;
    Canvas fist(150, 150, black);

    outlinedPolygon(fist, {{52, 151}, {50, 118}, {104, 118}, {102, 151}}, skin); // wrist
    outlinedPolygon(fist, roundedRect(28, 58, 122, 128, 20), skin);              // back of hand
    // The wrist flows into the back of the hand: no outline across the join.
    fist.fillPolygon({{52, 124}, {102, 124}, {102, 130}, {52, 130}}, skin);

    // Index to little finger, each a bent middle joint with its fingertip tucked under.
    const BentFinger fingers[] = {{41, 44, 13}, {65, 36, 13}, {89, 38, 13}, {111, 48, 11.5}};
    for (const BentFinger& f : fingers) {
        const double bottom = 88;
        outlinedPolygon(fist,
                        roundedRect(f.centreX - f.halfWidth, f.top, f.centreX + f.halfWidth, bottom,
                                    f.halfWidth),
                        skin);
        // Crease where the fingertip folds under, from outline to outline.
        fist.strokePolyline({{f.centreX - f.halfWidth + 1.5, bottom - 30},
                             {f.centreX + f.halfWidth - 1.5, bottom - 31}},
                            1.5, black);
        // The nail on the curled-under fingertip, small enough to leave skin all round it. Only
        // its sides and free edge are drawn: its root runs into the skin, so it reads as a nail
        // and not as a ring or a hole.
        const double left = f.centreX - f.halfWidth + 7, right = f.centreX + f.halfWidth - 7;
        const double top = bottom - 22, nailBottom = bottom - 10, r = 4;
        fist.fillPolygon(roundedRect(left, top, right, nailBottom, r), paleSkin);
        std::vector<Point> edge{{right, top + r}};
        extend(edge, arc({right - r, nailBottom - r}, r, r, 0, 90, 8));
        extend(edge, arc({left + r, nailBottom - r}, r, r, 90, 180, 8));
        edge.push_back({left, top + r});
        fist.strokePolyline(edge, 1.5, black);
    }

    // Thumb across the front, pressing on the index and middle fingers.
    outlinedEllipse(fist, {40, 110}, 14, 16, skin, 20);
    outlinedCapsule(fist, {38, 104}, {96, 94}, 12, skin);
    fist.fillEllipse({40, 110}, 13, 15, skin, 20);
    outlinedEllipse(fist, {92, 94}, 8, 6, paleSkin, -8);
    fist.strokePolyline(bezier({56, 92}, {58, 97}, {58, 103}, {55, 109}, 8), 1.5, black);
    return fist;
}
