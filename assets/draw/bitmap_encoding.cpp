/*
 * Builds a bitmap as one growing byte buffer: file header, info header, palette if there is one,
 * then the pixel rows. The headers come first but state the sizes of what follows, so those sizes
 * are computed up front and the row loops must then produce exactly rowStride bytes per row. The
 * info header, palette and indexed-row writers know nothing of the file header, which lets them
 * serve a container that has none.
 */
#include "bitmap_encoding.h"

#include <algorithm>
#include <set>

namespace {

constexpr int fileHeaderBytes = 14;
constexpr int infoHeaderBytes = 40;

void putFileHeader(Bytes& out, std::uint32_t fileSize, std::uint32_t pixelOffset) {
    out.push_back('B');
    out.push_back('M');
    put32(out, fileSize);
    put32(out, 0); // reserved
    put32(out, pixelOffset);
}

// Searches linearly, once for each pixel written. A colour that is not found throws, so no pixel
// is silently given a wrong index.
int paletteIndex(const std::vector<Rgb>& palette, Rgb colour) {
    const auto found = std::find(palette.begin(), palette.end(), colour);
    if (found == palette.end())
        throw PictureError("a pixel's colour is missing from the palette");
    return int(found - palette.begin());
}

} // namespace

// Rounds the row's bits up to whole 32-bit words. For 60 pixels at 4 bits, (240 + 31) / 32 = 8
// words, so 32 bytes hold 30 bytes of pixels.
int rowStride(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void putInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, int paletteSize,
                   std::uint32_t imageBytes) {
    put32(out, infoHeaderBytes);
    put32(out, width);
    // A positive height means the rows are stored bottom-up, the order in which the row loops here
    // run.
    put32(out, height);
    put16(out, 1); // planes
    put16(out, bitsPerPixel);
    put32(out, 0); // BI_RGB: uncompressed
    put32(out, imageBytes);
    put32(out, 0); // no physical resolution
    put32(out, 0);
    put32(out, paletteSize); // colours used
    put32(out, 0);           // all of them important
}

void putPalette(Bytes& out, const std::vector<Rgb>& palette) {
    for (const Rgb& c : palette)
        out.insert(out.end(), {c.b, c.g, c.r, 0});
}

void putIndexedRows(Bytes& out, const Canvas& picture, const std::vector<Rgb>& palette,
                    int bitsPerPixel) {
    const int perByte = 8 / bitsPerPixel;
    const int stride = rowStride(picture.width(), bitsPerPixel);
    for (int y = picture.height() - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        for (int x = 0; x < picture.width(); ++x) {
            // The leftmost pixel takes the highest bits: at 4 bits per pixel x = 0 shifts by 4 and
            // x = 1 by 0, while at 8 bits the shift is 0 for each pixel. The OR below relies on
            // the row starting as zeros.
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            row[x / perByte] |= std::uint8_t(paletteIndex(palette, picture.at(x, y)) << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

Bytes encodeBmp24(const Canvas& picture) {
    const int stride = rowStride(picture.width(), 24);
    const std::uint32_t imageBytes = std::uint32_t(stride) * picture.height();
    const std::uint32_t offset = fileHeaderBytes + infoHeaderBytes;
    Bytes out;
    putFileHeader(out, offset + imageBytes, offset);
    putInfoHeader(out, picture.width(), picture.height(), 24, 0, imageBytes);
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.at(x, y);
            out.insert(out.end(), {c.b, c.g, c.r});
        }
        // Pads the row to its stride: 150 pixels take 450 bytes and the stride is 452, so two
        // zeros follow.
        out.resize(out.size() + stride - picture.width() * 3, 0);
    }
    return out;
}

Bytes encodeBmpIndexed(const Canvas& picture, const std::vector<Rgb>& palette, int bitsPerPixel,
                       int trailingBytes) {
    // Besides rejecting other depths, this keeps each index within its bits, so one pixel cannot
    // spill into its neighbour in the packed byte.
    if ((bitsPerPixel != 4 && bitsPerPixel != 8) || palette.size() > (1u << bitsPerPixel))
        throw PictureError("palette too large for the bit depth");
    const std::uint32_t imageBytes =
        std::uint32_t(rowStride(picture.width(), bitsPerPixel)) * picture.height();
    // Each palette entry takes four bytes, so the pixels start later as the palette grows: with 16
    // entries, 14 + 40 + 64 = 118.
    const std::uint32_t offset = fileHeaderBytes + infoHeaderBytes + 4 * palette.size();
    Bytes out;
    putFileHeader(out, offset + imageBytes + trailingBytes, offset);
    putInfoHeader(out, picture.width(), picture.height(), bitsPerPixel, int(palette.size()),
                  imageBytes);
    putPalette(out, palette);
    putIndexedRows(out, picture, palette, bitsPerPixel);
    out.resize(out.size() + trailingBytes, 0);
    return out;
}

std::vector<Rgb> distinctColours(const Canvas& picture) {
    std::set<Rgb> seen;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            seen.insert(picture.at(x, y));
    return {seen.begin(), seen.end()};
}
