// Writers for uncompressed Windows bitmaps (14-byte file header, 40-byte BITMAPINFOHEADER,
// bottom-up rows padded to 4 bytes) and the pieces an icon shares with them.
#pragma once

#include "canvas.h"
#include "little_endian.h"

#include <stdexcept>
#include <vector>

struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A complete 24-bit BMP file.
Bytes encodeBmp24(const Canvas& picture);

// A complete palette BMP file at 4 or 8 bits per pixel. Every pixel's colour must be in
// `palette` (its first occurrence is used). `trailingBytes` zero bytes follow the last row and
// are counted in the file size.
Bytes encodeBmpIndexed(const Canvas& picture, const std::vector<Rgb>& palette, int bitsPerPixel,
                       int trailingBytes = 0);

// The distinct colours of a picture, in ascending RGB order.
std::vector<Rgb> distinctColours(const Canvas& picture);

// Building blocks, also used for the icon's embedded bitmap.
int rowStride(int width, int bitsPerPixel);
void putInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, int paletteSize,
                   std::uint32_t imageBytes);
void putPalette(Bytes& out, const std::vector<Rgb>& palette);
// The picture's rows, bottom-up, as palette indices.
void putIndexedRows(Bytes& out, const Canvas& picture, const std::vector<Rgb>& palette,
                    int bitsPerPixel);
