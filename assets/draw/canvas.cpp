/*
 * Paints shapes into a row-major pixel array by testing each pixel's centre, at x + 0.5 and y +
 * 0.5, against the shape. Polygons are filled one scan line at a time and clamp their own spans,
 * while ellipses and capsules walk a bounding box and leave the clipping to set. Polylines are
 * drawn as one capsule per segment. A later shape overwrites an earlier one, so the order of calls
 * decides what shows.
 */
#include "canvas.h"

#include "angles.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, background) {}

void Canvas::set(int x, int y, Rgb colour) {
    if (contains(x, y))
        pixels_[index(x, y)] = colour;
}

void Canvas::fillPolygon(const std::vector<Point>& corners, const Paint& paint) {
    const std::size_t n = corners.size();
    if (n < 3)
        return;
    std::vector<double> crossings;
    for (int y = 0; y < height_; ++y) {
        const double scan = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point& a = corners[i];
            // The modulo joins the last corner to the first. A horizontal edge fails the test
            // below, so the division there never has a zero divisor.
            const Point& b = corners[(i + 1) % n];
            // Half-open in y so a vertex shared by two edges is counted once.
            if ((a.y <= scan) != (b.y <= scan))
                crossings.push_back(a.x + (scan - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // A closed outline crosses a scan line an even number of times, so the sorted crossings
        // pair up as the start and end of each filled span.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Picks the first pixel whose centre is at or right of the crossing: 2.5 gives 2 and
            // 2.6 gives 3. The exclusive end is rounded the same way, so polygons sharing an edge
            // neither overlap nor leave a gap.
            const int from = std::max(0, int(std::ceil(crossings[i] - 0.5)));
            const int to = std::min(width_, int(std::ceil(crossings[i + 1] - 0.5)));
            for (int x = from; x < to; ++x)
                pixels_[index(x, y)] = paint(x, y);
        }
    }
}

void Canvas::fillPolygon(const std::vector<Point>& corners, Rgb colour) {
    fillPolygon(corners, [colour](int, int) { return colour; });
}

void Canvas::fillEllipse(Point centre, double rx, double ry, Rgb colour, double degrees) {
    const double turn = radians(degrees);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    // The larger radius bounds the ellipse at any rotation.
    const double reach = std::max(rx, ry) + 1;
    for (int y = int(std::floor(centre.y - reach)); y <= int(std::ceil(centre.y + reach)); ++y) {
        for (int x = int(std::floor(centre.x - reach)); x <= int(std::ceil(centre.x + reach));
             ++x) {
            const double dx = x + 0.5 - centre.x;
            const double dy = y + 0.5 - centre.y;
            // Turns the offset into the ellipse's own axes and scales it so that the edge lies at
            // distance 1. As y grows downwards, a positive angle turns the shape clockwise on
            // screen.
            const double u = (dx * c + dy * s) / rx;
            const double v = (-dx * s + dy * c) / ry;
            if (u * u + v * v <= 1.0)
                set(x, y, colour);
        }
    }
}

void Canvas::fillCapsule(Point a, Point b, double radius, Rgb colour) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const int left = int(std::floor(std::min(a.x, b.x) - radius));
    const int right = int(std::ceil(std::max(a.x, b.x) + radius));
    const int top = int(std::floor(std::min(a.y, b.y) - radius));
    const int bottom = int(std::ceil(std::max(a.y, b.y) + radius));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5 - a.x;
            const double py = y + 0.5 - a.y;
            // The position of the segment's nearest point, 0 at a and 1 at b; clamping it makes
            // the round ends. When a equals b it stays 0, which avoids dividing by zero and leaves
            // a disc.
            const double t =
                lengthSquared > 0 ? std::clamp((px * dx + py * dy) / lengthSquared, 0.0, 1.0) : 0.0;
            const double ex = px - t * dx;
            const double ey = py - t * dy;
            if (ex * ex + ey * ey <= radius * radius)
                set(x, y, colour);
        }
    }
}

void Canvas::strokePolyline(const std::vector<Point>& points, double width, Rgb colour,
                            bool closed) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        fillCapsule(points[i], points[i + 1], width / 2, colour);
    // Two points are already joined by the loop, so closing them would only repaint the same
    // segment.
    if (closed && points.size() > 2)
        fillCapsule(points.back(), points.front(), width / 2, colour);
    if (points.size() == 1)
        fillCapsule(points[0], points[0], width / 2, colour);
}
