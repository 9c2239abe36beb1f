// A picture written out pixel by pixel: one string per row, one character per pixel, each
// character standing for the paint its legend gives it. Deliberate single pixels are what
// small pixel art lives on, and a map shows them as they will look.
#pragma once

#include "canvas.h"

#include <map>
#include <string_view>
#include <vector>

using Legend = std::map<char, Paint>;

// The paint for a character that stands for one colour.
inline Paint flat(Rgb colour) {
    return [colour](int, int) { return colour; };
}

// Paints every pixel of `canvas` from `rows`, which must match its size exactly; a character
// missing from the legend is an error.
void paintPixelMap(Canvas& canvas, const std::vector<std::string_view>& rows, const Legend& legend);
