// Point lists for curves, so shapes can be described by a few control points and then filled
// or stroked as polygons.
#pragma once

#include "canvas.h"

#include <vector>

// A cubic Bézier from p0 to p3, as `steps` + 1 points.
std::vector<Point> bezier(Point p0, Point c1, Point c2, Point p3, int steps = 16);
// Points on an ellipse, from `fromDegrees` to `toDegrees` (0 is +x, 90 is +y, i.e. downwards).
std::vector<Point> arc(Point centre, double rx, double ry, double fromDegrees, double toDegrees,
                       int steps = 24);
// Appends `more` to `path`, dropping a duplicate joining point.
void extend(std::vector<Point>& path, const std::vector<Point>& more);
// A rectangle with quarter-circle corners of radius r, clockwise from the top-left.
std::vector<Point> roundedRect(double left, double top, double right, double bottom, double r);
