#include "icon_encoding.h"

#include "bitmap_encoding.h"

const std::vector<Rgb>& vgaPalette() {
    static const std::vector<Rgb> palette{
        rgb(0x000000), rgb(0x800000), rgb(0x008000), rgb(0x808000), rgb(0x000080), rgb(0x800080),
        rgb(0x008080), rgb(0xC0C0C0), rgb(0x808080), rgb(0xFF0000), rgb(0x00FF00), rgb(0xFFFF00),
        rgb(0x0000FF), rgb(0xFF00FF), rgb(0x00FFFF), rgb(0xFFFFFF),
    };
    return palette;
}

Bytes encodeIcon(const Canvas& picture, Rgb transparent) {
    const int w = picture.width();
    const int h = picture.height();
    // See-through pixels are stored as colour 0 (black) with their mask bit set, which is
    // what Windows expects for plain transparency.
    Canvas colours = picture;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (picture.at(x, y) == transparent)
                colours.set(x, y, vgaPalette()[0]);
    const int maskStride = rowStride(w, 1);
    const std::uint32_t imageBytes = std::uint32_t(rowStride(w, 4) + maskStride) * h;
    const std::uint32_t headerAndPalette = 40 + 16 * 4;

    Bytes out;
    put16(out, 0); // reserved
    put16(out, 1); // icon, not cursor
    put16(out, 1); // one image
    out.push_back(std::uint8_t(w));
    out.push_back(std::uint8_t(h));
    out.push_back(16); // colours
    out.push_back(0);  // reserved
    put16(out, 1);     // planes
    put16(out, 4);     // bits per pixel
    put32(out, headerAndPalette + imageBytes);
    put32(out, 6 + 16); // the image follows this one-entry directory

    // The embedded bitmap's height counts the colour rows and the mask rows together.
    putInfoHeader(out, w, 2 * h, 4, 0, imageBytes);
    putPalette(out, vgaPalette());
    putIndexedRows(out, colours, vgaPalette(), 4);
    for (int y = h - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < w; ++x)
            if (picture.at(x, y) == transparent)
                row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}
