// The icon reaches caption bars, menus and panels in sizes made by whole factors, never smoothed.
#include "icon_at_size.h"
#include "program_icon.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <set>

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

TEST(ProgramIcon, ComesInEachSizeAsTheHalfOrTheWholePictureInSquareBlocks) {
    const QImage picture = argb(QImage(QStringLiteral(":/pictures/zopi.ico")));
    ASSERT_EQ(picture.size(), QSize(32, 32));
    struct SizeCase {
        int size;
        int step;  // picture pixels a sample apart
        int block; // icon pixels a sample covers
    };
    for (SizeCase c : {SizeCase{16, 2, 1}, {32, 1, 1}, {48, 2, 3}, {64, 1, 2}}) {
        const QImage icon = argb(programIcon().pixmap(c.size).toImage());
        ASSERT_EQ(icon.size(), QSize(c.size, c.size)) << c.size;
        bool same = true;
        for (int y = 0; y < c.size && same; ++y) {
            for (int x = 0; x < c.size && same; ++x) {
                same =
                    icon.pixel(x, y) == picture.pixel(x / c.block * c.step, y / c.block * c.step);
            }
        }
        EXPECT_TRUE(same) << c.size << " px";
        // Halving loses none of the figure's colours: the monocle, the chin, the band survive.
        EXPECT_EQ(colours(icon), colours(picture)) << c.size << " px";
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
