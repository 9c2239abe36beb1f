/*
 * Measures all the pictures first, then copies them left to right onto one sheet, aligned at the
 * top. Both loops must advance by the same scaled width plus gap, or pictures would run off the
 * sheet.
 */
#include "contact_sheet.h"

#include <algorithm>

namespace {
constexpr int gap = 8;
constexpr Rgb sheetBackground = rgb(0x406040);
constexpr Rgb checkLight = rgb(0xC8C8C8);
constexpr Rgb checkDark = rgb(0x989898);
} // namespace

Canvas contactSheet(const std::vector<Canvas>& pictures, int scale, Rgb seeThrough) {
    int width = gap;
    int height = 0;
    for (const Canvas& p : pictures) {
        width += p.width() * scale + gap;
        height = std::max(height, p.height() * scale);
    }
    Canvas sheet(width, height + 2 * gap, sheetBackground);
    int left = gap;
    for (const Canvas& p : pictures) {
        for (int y = 0; y < p.height() * scale; ++y) {
            for (int x = 0; x < p.width() * scale; ++x) {
                Rgb c = p.at(x / scale, y / scale);
                // The checks stay 4 sheet pixels wide at any scale, counted from the picture's own
                // corner.
                if (c == seeThrough)
                    c = (x / 4 + y / 4) % 2 ? checkDark : checkLight;
                sheet.set(left + x, gap + y, c);
            }
        }
        left += p.width() * scale + gap;
    }
    return sheet;
}
