// A deliberately separate, minimal reader for the committed pictures, so the format checks do
// not trust the drawing program's own writers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& file);
std::uint32_t le16(const Bytes& bytes, std::size_t at);
std::uint32_t le32(const Bytes& bytes, std::size_t at);

// 0xRRGGBB, so colours compare and print as the usual hex notation.
using Colour = std::uint32_t;

struct DecodedBitmap {
    // From the BITMAPINFOHEADER.
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // as stored: for an icon, colour rows plus mask rows
    std::uint32_t planes = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;

    std::vector<Colour> palette;
    // Palette indices (or 0 for 24-bit pictures), top row first.
    std::vector<std::uint32_t> indices;
    // The colour of each pixel, top row first.
    std::vector<Colour> pixels;
    // Set when any padding byte at the end of a row is not zero.
    bool dirtyRowPadding = false;
    // Offset just past the last pixel row.
    std::size_t end = 0;

    Colour at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// Decodes the info header at `at`, the palette after it and `rows` pixel rows starting at
// `pixelsAt`.
DecodedBitmap decodeBitmap(const Bytes& bytes, std::size_t at, std::size_t pixelsAt, int rows);

// A whole .bmp file: checks nothing itself beyond what it needs to find the pixels.
DecodedBitmap decodeBmpFile(const Bytes& bytes);
