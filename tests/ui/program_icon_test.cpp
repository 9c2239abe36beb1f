// The icon reaches caption bars, menus and panels in sizes made without smoothing: halved,
// enlarged by whole factors or by one and a half.
#include "icon_at_size.h"
#include "program_icon.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <algorithm>
#include <set>
#include <vector>

namespace zopi {
namespace {

QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::set<QRgb> colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seen.insert(image.pixel(x, y));
        }
    }
    return seen;
}

// The picture's pixels behind one pixel of the icon at `size`: the 2 x 2 block it halves at
// 16 px; at 32, 48 and 64 px the one pixel under its centre.
std::vector<QRgb> pixelsBehind(const QImage& picture, int size, int x, int y) {
    const int side = picture.width();
    if (size == side / 2) {
        return {picture.pixel(2 * x, 2 * y), picture.pixel(2 * x + 1, 2 * y),
                picture.pixel(2 * x, 2 * y + 1), picture.pixel(2 * x + 1, 2 * y + 1)};
    }
    const auto under = [&](int i) { return (2 * i + 1) * side / (2 * size); };
    return {picture.pixel(under(x), under(y))};
}

TEST(ProgramIcon, ComesInEachSizeAsTheHalfOrTheWholePictureWithNoBlendedPixel) {
    const QImage picture = argb(QImage(QStringLiteral(":/pictures/zopi.ico")));
    ASSERT_EQ(picture.size(), QSize(32, 32));
    for (int size : {16, 32, 48, 64}) {
        const QImage icon = argb(programIcon().pixmap(size).toImage());
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        int faults = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::vector<QRgb> behind = pixelsBehind(picture, size, x, y);
                const QRgb pixel = icon.pixel(x, y);
                const bool allSeeThrough = std::all_of(behind.begin(), behind.end(),
                                                       [](QRgb p) { return qAlpha(p) == 0; });
                // No blends, and no outline lost: see-through only where the whole block is.
                faults += std::find(behind.begin(), behind.end(), pixel) == behind.end() ||
                          (qAlpha(pixel) == 0) != allSeeThrough;
            }
        }
        EXPECT_EQ(faults, 0) << size << " px";
        // Halving loses none of the figure's colours: the monocle, the chin, the band survive.
        EXPECT_EQ(colours(icon), colours(picture)) << size << " px";
    }
}

// On a dark panel only the white rim shows the black figure, so the rim along the bottom edge
// must survive at every size, halving included, or the outline is left open there.
TEST(ProgramIcon, ClosesItsOutlineAlongTheBottomEdgeAtEachSize) {
    for (int size : {16, 32, 48, 64}) {
        const QImage icon = argb(programIcon().pixmap(size).toImage());
        int rim = 0;
        int notRim = 0;
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, size - 1);
            if (qAlpha(pixel) != 0) {
                ++(pixel == qRgb(255, 255, 255) ? rim : notRim);
            }
        }
        EXPECT_GT(rim, size / 2) << size << " px";
        EXPECT_EQ(notRim, 0) << size << " px";
    }
}

TEST(ProgramIcon, HasNoSizeThatWouldNeedSmoothing) {
    const QImage picture(QStringLiteral(":/pictures/zopi.ico"));
    for (int size : {8, 24, 40}) {
        EXPECT_TRUE(iconAtSize(picture, size).isNull()) << size;
    }
}

} // namespace
} // namespace zopi
