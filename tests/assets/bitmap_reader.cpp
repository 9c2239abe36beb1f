/*
 * Turns the raw bytes of a picture into a DecodedBitmap. A file is loaded whole, and the decoding
 * reads it only through bytes.at, so a truncated file or a wild offset throws std::out_of_range
 * instead of reading past the end. decodeBmpFile takes the offsets from the file's headers and
 * passes them to decodeBitmap, which a caller with another container calls directly.
 */
#include "bitmap_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

Bytes readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le16(const Bytes& bytes, std::size_t at) {
    return std::uint32_t(bytes.at(at)) | std::uint32_t(bytes.at(at + 1)) << 8;
}

// Low half first: bytes 78 56 34 12 give 0x5678 | 0x1234 << 16, or 0x12345678.
std::uint32_t le32(const Bytes& bytes, std::size_t at) {
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

DecodedBitmap decodeBitmap(const Bytes& bytes, std::size_t at, std::size_t pixelsAt, int rows) {
    DecodedBitmap b;
    b.headerSize = le32(bytes, at);
    b.width = std::int32_t(le32(bytes, at + 4));
    b.height = std::int32_t(le32(bytes, at + 8));
    b.planes = le16(bytes, at + 12);
    b.bitsPerPixel = le16(bytes, at + 14);
    b.compression = le32(bytes, at + 16);
    b.imageSize = le32(bytes, at + 20);
    b.coloursUsed = le32(bytes, at + 32);

    if (b.bitsPerPixel <= 8) {
        // A stored count of 0 stands for a full palette: 16 entries at 4 bits, 256 at 8.
        const std::uint32_t entries = b.coloursUsed ? b.coloursUsed : 1u << b.bitsPerPixel;
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::size_t p = at + b.headerSize + 4 * i; // stored blue, green, red, 0
            b.palette.push_back(Colour(bytes.at(p + 2)) << 16 | Colour(bytes.at(p + 1)) << 8 |
                                bytes.at(p));
        }
    }

    // Rows are padded to whole 4-byte units: 150 pixels at 24 bits use 450 bytes and take 452.
    const std::size_t stride = (std::size_t(b.width) * b.bitsPerPixel + 31) / 32 * 4;
    const std::size_t usedBytes = (std::size_t(b.width) * b.bitsPerPixel + 7) / 8;
    b.indices.assign(std::size_t(b.width) * rows, 0);
    b.pixels.assign(std::size_t(b.width) * rows, 0);
    for (int row = 0; row < rows; ++row) {
        const std::size_t start = pixelsAt + std::size_t(row) * stride;
        const int y = rows - 1 - row; // stored bottom-up
        for (int x = 0; x < b.width; ++x) {
            const std::size_t i = std::size_t(y) * b.width + x;
            if (b.bitsPerPixel == 24) {
                const std::size_t p = start + 3 * std::size_t(x);
                b.pixels[i] =
                    Colour(bytes.at(p + 2)) << 16 | Colour(bytes.at(p + 1)) << 8 | bytes.at(p);
                continue;
            }
            const std::size_t bit = std::size_t(x) * b.bitsPerPixel;
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            const unsigned shift = 8 - b.bitsPerPixel - bit % 8;
            b.indices[i] = (bytes.at(start + bit / 8) >> shift) & ((1u << b.bitsPerPixel) - 1);
            // The marker has its top byte set, so it equals no 0xRRGGBB colour and an index past
            // the palette fails comparisons.
            b.pixels[i] = b.indices[i] < b.palette.size() ? b.palette[b.indices[i]] : 0xDEADBEEF;
        }
        for (std::size_t pad = usedBytes; pad < stride; ++pad) {
            b.dirtyRowPadding |= bytes.at(start + pad) != 0;
        }
    }
    b.end = pixelsAt + stride * rows;
    return b;
}

DecodedBitmap decodeBmpFile(const Bytes& bytes) {
    const std::int32_t height = std::int32_t(le32(bytes, 14 + 8));
    return decodeBitmap(bytes, 14, le32(bytes, 10), height);
}
