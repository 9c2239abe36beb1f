// Filled shapes with a black edge, painted back to front: each new part's outline separates
// it from what it overlaps, which is how the hands show their fingers.
#pragma once

#include "canvas.h"

#include <vector>

inline constexpr double outlineWidth = 2;

void outlinedCapsule(Canvas& canvas, Point a, Point b, double radius, Rgb fill);
void outlinedEllipse(Canvas& canvas, Point centre, double rx, double ry, Rgb fill,
                     double degrees = 0);
void outlinedPolygon(Canvas& canvas, const std::vector<Point>& corners, Rgb fill);

struct Limb {
    Point from;
    Point to;
    double radius;
};

// Several round-ended parts painted as one shape: all the outlines first, then all the fills,
// so only the outer edge is drawn and the parts flow into each other.
void outlinedSilhouette(Canvas& canvas, const std::vector<Limb>& limbs, Rgb fill,
                        double outline = outlineWidth);
