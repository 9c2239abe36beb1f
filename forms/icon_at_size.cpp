#include "icon_at_size.h"

namespace zopi {

namespace {

QRgb firstOpaqueOfBlock(const QImage& picture, int blockX, int blockY) {
    for (int y = 2 * blockY; y < 2 * blockY + 2; ++y) {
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

} // namespace

QImage iconAtSize(const QImage& picture, int size) {
    const int side = picture.width();
    if (size <= 0) {
        return {};
    }
    QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (size % side != 0) {
        source = half(source);
    }
    if (size % source.width() != 0) {
        return {};
    }
    return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace zopi
