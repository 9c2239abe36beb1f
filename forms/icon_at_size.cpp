#include "icon_at_size.h"

namespace zopi {

QImage iconAtSize(const QImage& picture, int size) {
    const int side = picture.width();
    if (size <= 0) {
        return {};
    }
    QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (size % side != 0) {
        QImage half(side / 2, side / 2, QImage::Format_ARGB32);
        for (int y = 0; y < half.height(); ++y) {
            for (int x = 0; x < half.width(); ++x) {
                half.setPixel(x, y, source.pixel(2 * x, 2 * y));
            }
        }
        source = half;
    }
    if (size % source.width() != 0) {
        return {};
    }
    return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace zopi
