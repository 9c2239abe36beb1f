// The committed pictures must be byte-exact in the layouts the game (and the tools it was
// drawn for) expect: sizes, headers, bit depths and palettes.
#include "bitmap_reader.h"
#include "picture_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

// What one picture must measure. paletteEntries is 0 for the 24-bit pictures, whose pixels follow
// the headers directly; otherwise it is the number of entries stored, which may be short of what
// the bit depth allows, such as 29 at 8 bits.
struct BmpLayout {
    const char* file;
    std::size_t fileSize;
    int width;
    int height;
    unsigned bitsPerPixel;
    unsigned paletteEntries;
};

class CommittedBmp : public testing::TestWithParam<BmpLayout> {};

// Checks the file header from the raw bytes and the info header through the decoder. The size is
// asserted first, because bytes[0] and bytes[1] are read without a bounds check.
TEST_P(CommittedBmp, HasTheExactFileAndInfoHeaders) {
    const BmpLayout& want = GetParam();
    const Bytes bytes = readFile(picturePath(want.file));
    ASSERT_EQ(bytes.size(), want.fileSize);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(le32(bytes, 2), want.fileSize) << "bfSize must count every byte";
    EXPECT_EQ(le32(bytes, 6), 0u) << "reserved";
    // 54 without a palette, 118 with 16 entries, 170 with 29.
    EXPECT_EQ(le32(bytes, 10), 14 + 40 + 4 * want.paletteEntries) << "pixels follow palette";

    const DecodedBitmap b = decodeBmpFile(bytes);
    EXPECT_EQ(b.headerSize, 40u);
    EXPECT_EQ(b.width, want.width);
    EXPECT_EQ(b.height, want.height) << "positive height: rows stored bottom-up";
    EXPECT_EQ(b.planes, 1u);
    EXPECT_EQ(b.bitsPerPixel, want.bitsPerPixel);
    EXPECT_EQ(b.compression, 0u);
    EXPECT_EQ(b.palette.size(), want.paletteEntries);
    // Worked out from the expected values, not the decoded ones: 60 pixels at 4 bits are 240 bits,
    // so 32 bytes a row and 2880 for 90 rows.
    const std::size_t stride = (want.width * want.bitsPerPixel + 31) / 32 * 4;
    EXPECT_EQ(b.imageSize, stride * want.height);
    EXPECT_FALSE(b.dirtyRowPadding);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CommittedBmp,
                         testing::Values(BmpLayout{"fist.bmp", 67854, 150, 150, 24, 0},
                                         BmpLayout{"scissors.bmp", 67854, 150, 150, 24, 0},
                                         BmpLayout{"paper.bmp", 67854, 150, 150, 24, 0},
                                         BmpLayout{"zopi_standing.bmp", 16254, 60, 90, 24, 0},
                                         BmpLayout{"zopi_gloating.bmp", 16254, 60, 90, 24, 0},
                                         BmpLayout{"zopi_portrait.bmp", 5572, 60, 90, 8, 29},
                                         BmpLayout{"explosion.bmp", 2998, 60, 90, 4, 16}),
                         [](const testing::TestParamInfo<BmpLayout>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so fist.bmp becomes fist_bmp.
                             std::string name = info.param.file;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); },
                                 '_');
                             return name;
                         });

// The distinct colours the pixels show, whatever the palette holds.
std::set<Colour> coloursOf(const DecodedBitmap& b) {
    return {b.pixels.begin(), b.pixels.end()};
}

// Both files are decoded to colours before they are compared, so the 8-bit and the 24-bit encoding
// must give the same picture pixel for pixel.
TEST(Portrait, IsTheGloatingFaceAtEightBitsWithAPaletteOfExactlyItsColours) {
    const Bytes bytes = readFile(picturePath("zopi_portrait.bmp"));
    const DecodedBitmap portrait = decodeBmpFile(bytes);
    const DecodedBitmap gloating = decodeBmpFile(readFile(picturePath("zopi_gloating.bmp")));

    EXPECT_EQ(portrait.coloursUsed, 29u);
    const std::set<Colour> paletteColours(portrait.palette.begin(), portrait.palette.end());
    // The set drops duplicates, so a repeated entry would bring the size below 29.
    EXPECT_EQ(paletteColours.size(), 29u) << "no palette entry repeated";
    EXPECT_EQ(coloursOf(portrait), paletteColours) << "every palette entry is used";
    EXPECT_EQ(coloursOf(gloating).size(), 29u);
    EXPECT_EQ(portrait.pixels, gloating.pixels);
}

// The rows end at 170 + 60 * 90 = 5570, and the file has 5572 bytes. These two lie outside the
// stored image size, so the row padding check doesn't cover them.
TEST(Portrait, EndsWithTwoZeroBytesAfterTheLastRow) {
    const Bytes bytes = readFile(picturePath("zopi_portrait.bmp"));
    const DecodedBitmap portrait = decodeBmpFile(bytes);
    ASSERT_EQ(portrait.end + 2, bytes.size());
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
}

// Looks at the colours in use, not at the palette, whose 16 entries may include others.
TEST(Explosion, UsesExactlyItsFiveColours) {
    const DecodedBitmap explosion = decodeBmpFile(readFile(picturePath("explosion.bmp")));
    EXPECT_EQ(coloursOf(explosion),
              (std::set<Colour>{0x000000, 0xFF0000, 0xFF4A00, 0xFFDE00, 0xFFFF00}));
    for (std::uint32_t index : explosion.indices) {
        ASSERT_LT(index, 16u);
    }
}

} // namespace
