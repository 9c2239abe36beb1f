/*
 * Samples curves at evenly spaced parameter values, both ends included, so `steps` must be at
 * least 1; roundedRect strings four such arcs into one outline through extend.
 */
#include "paths.h"

#include "angles.h"

#include <cmath>

std::vector<Point> bezier(Point p0, Point c1, Point c2, Point p3, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double u = 1 - t;
        // At t = 0 only a is non-zero and at t = 1 only d, so the curve starts on p0 and ends on
        // p3.
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back(
            {a * p0.x + b * c1.x + c * c2.x + d * p3.x, a * p0.y + b * c1.y + c * c2.y + d * p3.y});
    }
    return points;
}

std::vector<Point> arc(Point centre, double rx, double ry, double fromDegrees, double toDegrees,
                       int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = radians(fromDegrees + (toDegrees - fromDegrees) * i / steps);
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

void extend(std::vector<Point>& path, const std::vector<Point>& more) {
    for (const Point& p : more) {
        // Compared within a tolerance because cos and sin round, so arcs meeting at one point may
        // differ in the last digits.
        if (!path.empty() && std::abs(path.back().x - p.x) < 1e-9 &&
            std::abs(path.back().y - p.y) < 1e-9) {
            continue;
        }
        path.push_back(p);
    }
}

std::vector<Point> roundedRect(double left, double top, double right, double bottom, double r) {
    std::vector<Point> outline;
    // The gaps between arcs become the straight sides: for (36, 76, 118, 132, 20) the top runs
    // from (56, 76) to (98, 76). A side of exactly 2r leaves no gap, and extend drops the repeated
    // point.
    extend(outline, arc({left + r, top + r}, r, r, 180, 270, 8));
    extend(outline, arc({right - r, top + r}, r, r, 270, 360, 8));
    extend(outline, arc({right - r, bottom - r}, r, r, 0, 90, 8));
    extend(outline, arc({left + r, bottom - r}, r, r, 90, 180, 8));
    return outline;
}
