#include "paths.h"

#include "angles.h"

#include <cmath>

std::vector<Point> bezier(Point p0, Point c1, Point c2, Point p3, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double u = 1 - t;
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

std::vector<Point> spiral(Point centre, double outerRadius, double innerRadius, double startDegrees,
                          double turns, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double a = radians(startDegrees + 360.0 * turns * t);
        const double r = outerRadius + (innerRadius - outerRadius) * t;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

void extend(std::vector<Point>& path, const std::vector<Point>& more) {
    for (const Point& p : more) {
        if (!path.empty() && std::abs(path.back().x - p.x) < 1e-9 &&
            std::abs(path.back().y - p.y) < 1e-9) {
            continue;
        }
        path.push_back(p);
    }
}

Point rotated(Point p, Point pivot, double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    const double dx = p.x - pivot.x;
    const double dy = p.y - pivot.y;
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
}

std::vector<Point> rotated(std::vector<Point> points, Point pivot, double degrees) {
    for (Point& p : points)
        p = rotated(p, pivot, degrees);
    return points;
}

std::vector<Point> mirrored(std::vector<Point> points, double axis) {
    for (Point& p : points)
        p.x = 2 * axis - p.x;
    return points;
}

std::vector<Point> roundedRect(double left, double top, double right, double bottom, double r) {
    std::vector<Point> outline;
    extend(outline, arc({left + r, top + r}, r, r, 180, 270, 8));
    extend(outline, arc({right - r, top + r}, r, r, 270, 360, 8));
    extend(outline, arc({right - r, bottom - r}, r, r, 0, 90, 8));
    extend(outline, arc({left + r, bottom - r}, r, r, 90, 180, 8));
    return outline;
}
