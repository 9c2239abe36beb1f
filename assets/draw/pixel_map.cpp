/*
 * Paints a canvas from rows of text by looking up each character's paint; the row count is checked
 * before any pixel is set, but widths and characters only as each is reached, so a throw can leave
 * the upper part already painted.
 */
#include "pixel_map.h"

#include "bitmap_encoding.h"

#include <string>

void paintPixelMap(Canvas& canvas, const std::vector<std::string_view>& rows,
                   const Legend& legend) {
    if (int(rows.size()) != canvas.height()) {
        throw PictureError("pixel map has " + std::to_string(rows.size()) + " rows instead of " +
                           std::to_string(canvas.height()));
    }
    for (int y = 0; y < canvas.height(); ++y) {
        const std::string_view row = rows[std::size_t(y)];
        if (int(row.size()) != canvas.width()) {
            throw PictureError("pixel map row " + std::to_string(y) + " has " +
                               std::to_string(row.size()) + " pixels instead of " +
                               std::to_string(canvas.width()));
        }
        for (int x = 0; x < canvas.width(); ++x) {
            const auto paint = legend.find(row[std::size_t(x)]);
            if (paint == legend.end()) {
                throw PictureError("pixel map row " + std::to_string(y) + " has '" +
                                   std::string(1, row[std::size_t(x)]) + "', not in its legend");
            }
            // The paint is called with the pixel's position because its colour may depend on it,
            // as the cloak's dither does; flat ignores both.
            canvas.set(x, y, paint->second(x, y));
        }
    }
}
