/*
 * Gives shapes a black edge by painting them twice. Capsules, ellipses and silhouettes lay down a
 * larger black shape and cover it with the fill, so the edge lies outside the given size.
 */
#include "outlined_shapes.h"

#include "colours.h"

void outlinedCapsule(Canvas& canvas, Point a, Point b, double radius, Rgb fill) {
    canvas.fillCapsule(a, b, radius + outlineWidth, colour::black);
    canvas.fillCapsule(a, b, radius, fill);
}

void outlinedEllipse(Canvas& canvas, Point centre, double rx, double ry, Rgb fill, double degrees) {
    canvas.fillEllipse(centre, rx + outlineWidth, ry + outlineWidth, colour::black, degrees);
    canvas.fillEllipse(centre, rx, ry, fill, degrees);
}

void outlinedPolygon(Canvas& canvas, const std::vector<Point>& corners, Rgb fill) {
    canvas.fillPolygon(corners, fill);
    // Stroked after the fill and centred on the polygon's edge, so a width of 2 puts one pixel
    // inside and one outside.
    canvas.strokePolyline(corners, outlineWidth, colour::black, true);
}

void outlinedSilhouette(Canvas& canvas, const std::vector<Limb>& limbs, Rgb fill, double outline) {
    for (const Limb& l : limbs)
        canvas.fillCapsule(l.from, l.to, l.radius + outline, colour::black);
    for (const Limb& l : limbs)
        canvas.fillCapsule(l.from, l.to, l.radius, fill);
}
