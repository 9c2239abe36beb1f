#include "icon_at_size.h"

namespace zopi {

namespace {

// The lower row first: the outline's rim along the picture's bottom edge lies in the lower row
// of its blocks, and read from the upper one the black above it would win, leaving the figure
// open at the bottom on a dark panel.
QRgb firstOpaqueOfBlock(const QImage& picture, int blockX, int blockY) {
    for (int y = 2 * blockY + 1; y >= 2 * blockY; --y) {
        for (int x = 2 * blockX; x < 2 * blockX + 2; ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0) {
                return picture.pixel(x, y);
            }
        }
    }
    return picture.pixel(2 * blockX, 2 * blockY);
}

QImage half(const QImage& picture) {
    QImage halved(picture.width() / 2, picture.height() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < halved.height(); ++y) {
        for (int x = 0; x < halved.width(); ++x) {
            halved.setPixel(x, y, firstOpaqueOfBlock(picture, x, y));
        }
    }
    return halved;
}

// Each pixel the picture's pixel under its centre; spelt out rather than left to the toolkit's
// fast scaling, whose rounding at a factor of 3/2 is not promised.
QImage underCentres(const QImage& picture, int size) {
    QImage scaled(size, size, QImage::Format_ARGB32);
    const auto behind = [&](int i) { return (2 * i + 1) * picture.width() / (2 * size); };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            scaled.setPixel(x, y, picture.pixel(behind(x), behind(y)));
        }
    }
    return scaled;
}

} // namespace

QImage iconAtSize(const QImage& picture, int size) {
    const int side = picture.width();
    if (size <= 0) {
        return {};
    }
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (size % side == 0 || 2 * size == 3 * side) {
        return underCentres(source, size);
    }
    if (side >= 2 && size % (side / 2) == 0) {
        return underCentres(half(source), size);
    }
    return {};
}

} // namespace zopi
