// The window icon: one 32 x 32 image at 4 bits per pixel in the VGA colours, with a 1-bit
// transparency mask, 766 bytes in all.
#include "bitmap_reader.h"
#include "picture_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int side = 32;
constexpr std::size_t directoryEnd = 6 + 16;
constexpr std::size_t colourRowsAt = directoryEnd + 40 + 16 * 4;
constexpr std::size_t maskRowsAt = colourRowsAt + 16 * side;

struct Icon {
    Bytes bytes = readFile(picturePath("zopi.ico"));
    DecodedBitmap image = decodeBitmap(bytes, directoryEnd, colourRowsAt, side);

    bool transparent(int x, int y) const {
        const std::size_t row = maskRowsAt + std::size_t(side - 1 - y) * 4; // bottom-up
        return (bytes.at(row + x / 8) >> (7 - x % 8)) & 1;
    }
};

// The monocle's top-left pixel, the first cyan one; -1, -1 if there is none.
std::pair<int, int> monocle(const Icon& icon) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (icon.image.at(x, y) == 0x00FFFF) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

TEST(Icon, HasOneDirectoryEntryPointingAtA4BitImage) {
    const Icon icon;
    ASSERT_EQ(icon.bytes.size(), 766u);
    EXPECT_EQ(le16(icon.bytes, 0), 0u) << "reserved";
    EXPECT_EQ(le16(icon.bytes, 2), 1u) << "type: icon";
    EXPECT_EQ(le16(icon.bytes, 4), 1u) << "one image";
    EXPECT_EQ(icon.bytes[6], side);
    EXPECT_EQ(icon.bytes[7], side);
    EXPECT_EQ(icon.bytes[8], 16) << "colour count";
    EXPECT_EQ(icon.bytes[9], 0);
    EXPECT_EQ(le16(icon.bytes, 10), 1u) << "planes";
    EXPECT_EQ(le16(icon.bytes, 12), 4u) << "bits per pixel";
    EXPECT_EQ(le32(icon.bytes, 14), 766u - directoryEnd) << "image bytes";
    EXPECT_EQ(le32(icon.bytes, 18), directoryEnd) << "image offset";

    EXPECT_EQ(icon.image.headerSize, 40u);
    EXPECT_EQ(icon.image.width, side);
    EXPECT_EQ(icon.image.height, 2 * side) << "colour rows and mask rows";
    EXPECT_EQ(icon.image.planes, 1u);
    EXPECT_EQ(icon.image.bitsPerPixel, 4u);
    EXPECT_EQ(icon.image.compression, 0u);
    EXPECT_EQ(maskRowsAt + 4 * side, icon.bytes.size()) << "mask rows end the file";
}

TEST(Icon, UsesTheStandardVgaPaletteInWindowsOrder) {
    const Icon icon;
    EXPECT_EQ(icon.image.palette,
              (std::vector<Colour>{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF}));
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(icon.bytes[directoryEnd + 40 + 4 * i + 3], 0) << "palette entry " << i;
    }
}

TEST(Icon, ShowsAFigureInFiveColoursOnATransparentGround) {
    const Icon icon;
    int seeThrough = 0;
    std::set<Colour> figure;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (icon.transparent(x, y)) {
                ++seeThrough;
                EXPECT_EQ(icon.image.at(x, y), 0x000000u) << "masked pixels are black";
            } else {
                figure.insert(icon.image.at(x, y));
            }
        }
    }
    EXPECT_EQ(seeThrough, 585);
    EXPECT_EQ(figure, (std::set<Colour>{0x000000, 0xFF0000, 0xFFFF00, 0xFFFFFF, 0x00FFFF}));
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_TRUE(icon.transparent(x, y)) << x << "," << y;
    }
}

TEST(Icon, HasTheMonocleAtTheCentreOfAStripedFace) {
    const Icon icon;
    const auto [mx, my] = monocle(icon);
    ASSERT_GE(mx, 0);
    // The monocle sits at the centre of the face, measured in the band under it, from black edge
    // to black edge.
    auto black = [&](int x, int y) { return icon.image.at(x, y) == 0x000000u; };
    const int below = my + 2;
    int left = mx, right = mx;
    while (left > 0 && !black(left - 1, below)) {
        --left;
    }
    while (right < side - 1 && !black(right + 1, below)) {
        ++right;
    }
    int monocleRight = mx;
    while (icon.image.at(monocleRight + 1, my) == 0x00FFFF) {
        ++monocleRight;
    }
    EXPECT_NEAR(mx + monocleRight, left + right, 1) << "face " << left << "-" << right;
    // Bands two pixels tall, so the icon at half size still shows each of them and a white one is
    // not lost in the yellow: the monocle's band, seen at the face's right edge, between two of
    // the other colour.
    const Colour band = icon.image.at(right, my);
    const Colour other = band == 0xFFFFFFu ? 0xFFFF00u : 0xFFFFFFu;
    EXPECT_TRUE(band == 0xFFFFFFu || band == 0xFFFF00u) << std::hex << band;
    EXPECT_EQ(icon.image.at(right, my + 1), band);
    for (int dy : {-2, -1, 2, 3}) {
        EXPECT_EQ(icon.image.at(right, my + dy), other) << "the bands above and below, " << dy;
    }
    // The red band sits above the face, in the hat.
    bool redAbove = false;
    for (int y = 0; y < my; ++y) {
        redAbove |= icon.image.at(mx, y) == 0xFF0000;
    }
    EXPECT_TRUE(redAbove);
}

TEST(Icon, EdgesTheFaceAndItsChinInBlackAllRound) {
    // The face is what the monocle reaches through yellow, white and cyan. A black edge all round
    // keeps its white rows from running into a white panel or into the figure's white rim, and no
    // see-through pixel breaks into it; the yellow chin is part of it, below the monocle.
    const Icon icon;
    const std::set<Colour> faceColours{0xFFFF00, 0xFFFFFF, 0x00FFFF};
    auto inFace = [&](int x, int y) {
        return !icon.transparent(x, y) && faceColours.count(icon.image.at(x, y)) > 0;
    };
    const auto start = monocle(icon);
    ASSERT_GE(start.first, 0);
    const int monocleRow = start.second;
    std::vector<std::pair<int, int>> open{start};
    std::set<std::pair<int, int>> face(open.begin(), open.end());
    int lowestYellow = -1;
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (icon.image.at(x, y) == 0xFFFF00) {
            lowestYellow = std::max(lowestYellow, y);
        }
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            ASSERT_TRUE(nx >= 0 && nx < side && ny >= 0 && ny < side)
                << "the face reaches the side";
            if (face.count({nx, ny}) > 0) {
                continue;
            }
            if (inFace(nx, ny)) {
                face.insert({nx, ny});
                open.push_back({nx, ny});
            } else {
                EXPECT_FALSE(icon.transparent(nx, ny))
                    << "a hole in the face's edge at " << nx << "," << ny;
                EXPECT_EQ(icon.image.at(nx, ny), 0x000000u)
                    << "the face's edge at " << nx << "," << ny;
            }
        }
    }
    EXPECT_GT(lowestYellow, monocleRow + 3) << "the chin hangs below the face";
}

} // namespace
