// ゾピ gloating: hat knocked askew, one eye popping wide, a hand flung up beside his face and
// the cloak thrown open.
//
// This picture is also kept as an 8-bit portrait with a palette of exactly its colours, so it
// must use exactly 29: the eight flat colours below plus the cloak's 21 shading bands.
#include "colours.h"
#include "outlined_shapes.h"
#include "paths.h"
#include "pictures.h"
#include "zopi_parts.h"

namespace {

constexpr int cloakBands = 21;

// The cloak and sleeve are shaded by column across the whole spread of the open cloak.
Rgb cloakColour(int x, int) {
    constexpr double left = 2, right = 58;
    return cloakShade((x + 0.5 - left) / (right - left), cloakBands);
}

void drawCloakAndBody(Canvas& zopi) {
    using namespace colour;
    // His black body and legs, with a thin white line parting the legs.
    zopi.fillPolygon({{23, 46}, {37, 46}, {40, 86}, {20, 86}}, black);
    zopi.strokePolyline({{30, 70}, {30, 86}}, 1, white);

    // The cloak flung open: from his shoulders out to both sides, almost to the edges.
    const Paint shade = cloakColour;
    const std::vector<Point> leftWing{{24, 44}, {21, 56}, {14, 84}, {2, 80}, {9, 58}, {18, 47}};
    zopi.fillPolygon(leftWing, shade);
    zopi.fillPolygon(mirrored(leftWing, 30), shade);
    // Across the shoulders, and the high collar behind his head.
    zopi.fillPolygon({{17, 48}, {22, 43}, {38, 43}, {43, 48}, {36, 50}, {24, 50}}, shade);
    zopi.fillPolygon({{19, 45}, {15, 34}, {24, 42}}, shade);
    zopi.fillPolygon({{41, 45}, {45, 34}, {36, 42}}, shade);
    // The red lining shows along the open edges.
    zopi.fillPolygon({{24, 49}, {21, 57}, {15, 84}, {12, 83}, {19, 57}, {22, 49}}, red);
    zopi.fillPolygon(mirrored({{24, 49}, {21, 57}, {15, 84}, {12, 83}, {19, 57}, {22, 49}}, 30),
                     red);

    // A black curl of shadow swirling out from his feet.
    std::vector<Point> curl = bezier({30, 87.5}, {36, 89}, {44, 89}, {48, 87}, 12);
    extend(curl, spiral({47.5, 84}, 3, 0.5, 80, -1.2, 24));
    zopi.strokePolyline(curl, 1.5, black);
}

void drawRaisedHand(Canvas& zopi) {
    using namespace colour;
    // The sleeve rises from his shoulder to the wrist.
    zopi.fillPolygon({{19, 47}, {11, 46}, {3, 40}, {4, 31}, {9, 31}, {8, 38}, {20, 44}},
                     cloakColour);
    // An open hand, palm out, fingers up.
    outlinedSilhouette(zopi,
                       {
                           {{4.5, 25}, {3.9, 19.5}, 0.9}, // fingers
                           {{6.7, 25}, {6.1, 18}, 0.9},
                           {{8.9, 25}, {8.3, 18}, 0.9},
                           {{10.9, 25}, {10.3, 19.5}, 0.9},
                           {{12.5, 28}, {14.5, 24}, 0.9},   // thumb
                           {{7.2, 26.5}, {8.2, 26.5}, 3.3}, // palm
                       },
                       skin, 1);
}

void drawFace(Canvas& zopi) {
    using namespace colour;
    zopi.fillEllipse({30, 36}, 8.5, 10, black);
    zopi.fillEllipse({30, 36}, 7.5, 9, paleSkin);
    // One eye popping wide open.
    zopi.fillEllipse({25.5, 32}, 3, 3.4, black);
    zopi.fillEllipse({25.5, 32}, 2.1, 2.5, white);
    zopi.set(25, 32, black);
    zopi.strokePolyline({{22, 27.5}, {27.5, 26}}, 1, black); // brows shot up
    zopi.strokePolyline({{32, 26.5}, {37.5, 28}}, 1, black);
    drawMonocle(zopi, {34.5, 32.5});
    zopi.strokePolyline({{30.5, 33.5}, {31.5, 37}, {30, 37.5}}, 1, black); // nose
    // Mouth wide open in a laugh, teeth showing.
    zopi.fillPolygon({{25.5, 41.5}, {34.5, 41.5}, {32.5, 45.5}, {27.5, 45.5}}, black);
    zopi.fillRect(27, 42, 33, 43, white);
    drawMoustache(zopi, {30.5, 39}, 20);
}

void drawHat(Canvas& zopi) {
    using namespace colour;
    // Drawn upright, then knocked over by a tilt about the middle of the brim.
    const Point pivot{30, 24};
    const double tilt = -14;
    zopi.fillPolygon(rotated({{22, 24}, {21.5, 11}, {38.5, 11}, {38, 24}}, pivot, tilt), black);
    // The upper crown bent over, its tip flopping down to his left, with the crease of the
    // fold in the background colour so it reads as a gap.
    zopi.fillPolygon(rotated({{21.5, 12},
                              {24, 5},
                              {33, 2},
                              {42, 3},
                              {48, 7},
                              {50, 13},
                              {46, 12},
                              {41, 8},
                              {38.5, 12}},
                             pivot, tilt),
                     black);
    zopi.strokePolyline(rotated({{25, 9}, {33, 6.5}, {41, 7.5}}, pivot, tilt), 1, peach);
    // The band, crooked where the crown buckled.
    zopi.fillPolygon(
        rotated({{22, 19}, {30, 21}, {38, 18}, {38, 21}, {30, 24}, {22, 22.5}}, pivot, tilt), red);
    const Point brimLeft = rotated(Point{17, 25}, pivot, tilt);
    const Point brimRight = rotated(Point{43, 25}, pivot, tilt);
    zopi.fillCapsule(brimLeft, brimRight, 2, black);
}

} // namespace

Canvas drawZopiGloating() {
    Canvas zopi(60, 90, colour::peach);
    drawCloakAndBody(zopi);
    drawFace(zopi);
    drawHat(zopi);
    drawRaisedHand(zopi);
    return zopi;
}
