// Key colours of what the pictures show, so a drawing change that loses an element (or paints
// it in the wrong colour) is caught before anyone has to look.
#include "bitmap_reader.h"
#include "picture_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr Colour black = 0x000000;
constexpr Colour skin = 0xEFC8B0;
constexpr Colour paleSkin = 0xF0E0D0;
constexpr Colour peach = 0xFFD8A0;

DecodedBitmap load(const char* file) {
    return decodeBmpFile(readFile(picturePath(file)));
}

int count(const DecodedBitmap& b, Colour c) {
    return int(std::count(b.pixels.begin(), b.pixels.end(), c));
}

struct HandCase {
    const char* file;
    bool paleNails;
};

class Hand : public testing::TestWithParam<HandCase> {};

TEST_P(Hand, IsASkinToneHandOnBlack) {
    const DecodedBitmap hand = load(GetParam().file);
    const int last = hand.width - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_EQ(hand.at(x, y), black) << x << "," << y;
    }
    // Only the skin, its outlines and the nails: no stray colours.
    std::set<Colour> expected{black, skin};
    if (GetParam().paleNails) {
        expected.insert(paleSkin);
    }
    EXPECT_EQ(std::set<Colour>(hand.pixels.begin(), hand.pixels.end()), expected);
    // Big enough to read at a glance.
    EXPECT_GT(count(hand, skin), hand.width * hand.height / 6);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Hand,
                         testing::Values(HandCase{"fist.bmp", true}, HandCase{"scissors.bmp", true},
                                         HandCase{"paper.bmp", false}),
                         [](const testing::TestParamInfo<HandCase>& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

struct ZopiCase {
    const char* file;
    Colour face;
    std::vector<Colour> mustShow;
};

class Zopi : public testing::TestWithParam<ZopiCase> {};

TEST_P(Zopi, StandsOnPeachInHisColours) {
    const DecodedBitmap zopi = load(GetParam().file);
    EXPECT_EQ(zopi.at(0, 0), peach);
    EXPECT_EQ(zopi.at(zopi.width - 1, 0), peach);
    EXPECT_GT(count(zopi, GetParam().face), 40) << "the face";
    for (Colour c : GetParam().mustShow) {
        EXPECT_GT(count(zopi, c), 0) << std::hex << c;
    }
}

// Yellow on the peach background is too faint to see at the picture's real size as a thin
// cross, and a dark edge or shadow makes it read as a dark one: the twinkle beside his monocle is a
// star with a white heart, yellow two pixels out from its centre in each of the four directions.
TEST_P(Zopi, HisTwinkleIsAStarWithAWhiteHeart) {
    const DecodedBitmap zopi = load(GetParam().file);
    const struct {
        int dx, dy;
        Colour colour;
    } starPixels[] = {{0, 0, 0xFFFFFF},  {1, 0, 0xFFFFFF},  {-1, 0, 0xFFFFFF},
                      {0, 1, 0xFFFFFF},  {0, -1, 0xFFFFFF}, {2, 0, 0xFFFF00},
                      {-2, 0, 0xFFFF00}, {0, 2, 0xFFFF00},  {0, -2, 0xFFFF00}};
    bool star = false;
    for (int y = 2; y + 2 < zopi.height; ++y) {
        for (int x = 2; x + 2 < zopi.width; ++x) {
            star |= std::all_of(std::begin(starPixels), std::end(starPixels), [&](const auto& p) {
                return zopi.at(x + p.dx, y + p.dy) == p.colour;
            });
        }
    }
    EXPECT_TRUE(star);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Zopi,
    testing::Values(
        // hat, band, monocle, twinkle, the navy side of the cloak
        ZopiCase{"zopi_standing.bmp", skin, {black, 0xFF0000, 0x00FFFF, 0xFFFF00, 0x002050}},
        // plus the wide white eye and the raised hand in the ordinary skin tone
        ZopiCase{
            "zopi_gloating.bmp", paleSkin, {black, 0xFF0000, 0x00FFFF, 0x002050, 0xFFFFFF, skin}}),
    [](const testing::TestParamInfo<ZopiCase>& info) {
        return std::string(info.param.file).substr(5, 8);
    });

TEST(ZopiStanding, HisCloakStopsJustAboveTheBottomEdge) {
    const DecodedBitmap zopi = load("zopi_standing.bmp");
    for (int x = 0; x < zopi.width; ++x) {
        EXPECT_EQ(zopi.at(x, zopi.height - 1), peach) << x;
    }
    EXPECT_NE(zopi.at(zopi.width / 2, zopi.height - 6), peach);
}

TEST(ZopiStanding, HisCloakIsPlainNavyOnItsLeftAndNearBlackOnItsRight) {
    // Each side plain for a stretch, so the two read apart at 1x.
    const DecodedBitmap zopi = load("zopi_standing.bmp");
    const auto isCloak = [&](int x, int y) {
        return zopi.at(x, y) != peach && zopi.at(x, y) != black;
    };
    for (int y : {60, 80}) {
        int left = 0, right = zopi.width - 1;
        while (!isCloak(left, y)) {
            ++left;
        }
        while (!isCloak(right, y)) {
            --right;
        }
        for (int dx = 0; dx < 3; ++dx) {
            EXPECT_EQ(zopi.at(left + dx, y), 0x002050u) << "row " << y;
            EXPECT_EQ(zopi.at(right - dx, y), 0x020408u) << "row " << y;
        }
    }
}

TEST(ZopiGloating, HisCloakFlaresAlmostToBothEdges) {
    const DecodedBitmap zopi = load("zopi_gloating.bmp");
    int left = zopi.width, right = -1;
    for (int y = zopi.height / 2; y < zopi.height; ++y) {
        for (int x = 0; x < zopi.width; ++x) {
            if (zopi.at(x, y) != peach) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_LE(left, 4);
    EXPECT_GE(right, zopi.width - 5);
}

TEST(Explosion, HasAGoldenCoreInTheMiddleOfAnOrangeFireballOnRed) {
    const DecodedBitmap boom = load("explosion.bmp");
    const int cx = boom.width / 2, cy = boom.height / 2;
    int gold = 0;
    for (int y = cy - 8; y <= cy + 8; ++y) {
        for (int x = cx - 8; x <= cx + 8; ++x) {
            gold += boom.at(x, y) == 0xFFDE00;
        }
    }
    EXPECT_GT(gold, 60) << "core near the centre";
    EXPECT_GT(count(boom, 0xFF4A00), 300) << "fireball";
    EXPECT_GT(count(boom, 0xFF0000), count(boom, 0xFF4A00)) << "red field around it";
    EXPECT_TRUE(boom.at(0, 0) == 0xFF0000 || boom.at(0, 0) == black) << "field to the corners";
}

} // namespace
