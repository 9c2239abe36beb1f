// A small RGB pixel buffer with the handful of filled shapes the pictures are drawn from.
// Everything samples at pixel centres with no anti-aliasing, so each picture uses exactly the
// colours it was painted with and the output is the same on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgb(std::uint32_t hex) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)};
}

struct Point {
    double x = 0;
    double y = 0;
};

// Chooses the colour of each pixel a shape covers, for shaded fills.
using Paint = std::function<Rgb(int x, int y)>;

class Canvas {
public:
    Canvas(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixels outside the canvas are silently clipped.
    void set(int x, int y, Rgb colour);
    // Even-odd rule, so a polygon may cut holes in itself.
    void fillPolygon(const std::vector<Point>& corners, const Paint& paint);
    void fillPolygon(const std::vector<Point>& corners, Rgb colour);
    void fillEllipse(Point centre, double rx, double ry, Rgb colour, double degrees = 0);
    // Every pixel within `radius` of the segment a-b: a line with round ends.
    void fillCapsule(Point a, Point b, double radius, Rgb colour);
    void strokePolyline(const std::vector<Point>& points, double width, Rgb colour,
                        bool closed = false);

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};
