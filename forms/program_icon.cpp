#include "program_icon.h"

#include <QImage>
#include <QPixmap>

namespace zopi {

QImage iconAtSize(const QImage& picture, int size) {
    const int side = picture.width();
    QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (size % side != 0) {
        // The picture is drawn in blocks of 2 x 2 pixels: one pixel of each is its half size.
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

const QIcon& programIcon() {
    static const QIcon icon = [] {
        const QImage picture(QStringLiteral(":/pictures/zopi.ico"));
        QIcon sizes;
        for (int size : iconSizes) {
            sizes.addPixmap(QPixmap::fromImage(iconAtSize(picture, size)));
        }
        return sizes;
    }();
    return icon;
}

} // namespace zopi
