#include "rgb_images.h"
#include "started_game.h"

#include <cmath>

namespace zopi {
namespace {

// CTest runs these at QT_SCALE_FACTOR 2 and 1.5 as well as unscaled, where each picture pixel
// must be exactly one screen pixel.
class HighDpi : public test::StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        ratio = form1()->devicePixelRatioF();
        shot = test::shotOf(form1());
    }
    int device(int logical) const { return static_cast<int>(std::floor(logical * ratio)); }

    qreal ratio = 1.0;
    QImage shot;
};

TEST_F(HighDpi, TheLayoutScalesAsOnePiece) {
    EXPECT_EQ(form1()->geometry().size(), QSize(313, 403));
    EXPECT_EQ(shot.size(), QSize(qRound(313 * ratio), qRound(403 * ratio)));
    // The grey background and the hand panel's frame are where the layout puts them, scaled.
    EXPECT_EQ(shot.pixelColor(device(300), device(150)), QColor(0xC0, 0xC0, 0xC0));
    const QColor frame = shot.pixelColor(device(8), device(250));
    EXPECT_NE(frame, QColor(0xC0, 0xC0, 0xC0)) << "Shape2's left edge, at x = 8 logical";
}

TEST_F(HighDpi, EveryPicturePixelIsASharpBlockOfOneColour) {
    const QImage picture = test::pictureIn(control("Image5"));
    // Nearest neighbour: the device pixel at the centre of each picture pixel's block has that
    // pixel's colour, and no colour is blended anywhere in the picture's box.
    const QRect box(device(24), device(32), qRound(60 * ratio), qRound(90 * ratio));
    int mismatches = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int dx = box.left() + static_cast<int>((x + 0.5) * ratio);
            const int dy = box.top() + static_cast<int>((y + 0.5) * ratio);
            mismatches += shot.pixel(dx, dy) != picture.pixel(x, y);
        }
    // At a whole ratio the blocks are exact squares: at 2, each pixel is 2 x 2 of one colour.
    if (ratio == std::floor(ratio)) {
        const int side = static_cast<int>(ratio);
        for (int dy = 0; dy < box.height(); ++dy)
            for (int dx = 0; dx < box.width(); ++dx)
                mismatches += shot.pixel(box.left() + dx, box.top() + dy) !=
                              picture.pixel(dx / side, dy / side);
    }
    QSet<QRgb> pictureColours, shownColours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pictureColours.insert(picture.pixel(x, y));
    for (int dy = box.top(); dy <= box.bottom(); ++dy)
        for (int dx = box.left(); dx <= box.right(); ++dx)
            shownColours.insert(shot.pixel(dx, dy));
    EXPECT_TRUE(pictureColours.contains(shownColours)) << "no colour is blended";
    EXPECT_EQ(mismatches, 0);
}

TEST_F(HighDpi, TextGrowsWithTheLayout) {
    const QImage title = control("Label1")->grab().toImage();
    EXPECT_EQ(title.size(), QSize(qRound(81 * ratio), qRound(17 * ratio)));
    int inkRows = 0;
    for (int y = 0; y < title.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < title.width() && !ink; ++x)
            ink = qGray(title.pixel(x, y)) < 128;
        inkRows += ink;
    }
    EXPECT_GT(inkRows, 15 * ratio * 0.6) << "the 15-px title is drawn at the scaled size";
}

} // namespace
} // namespace zopi
