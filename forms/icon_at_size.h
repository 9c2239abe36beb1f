// The pixel-art icon at any size a desktop asks for, without smoothing; it needs only the
// toolkit's image classes, so the packaging's theme icons are made by the same rule.
#pragma once

#include <QImage>

namespace zopi {

// The icon `picture` (square, drawn in 2 x 2 blocks) at `size` pixels, with no blended pixel:
// - a whole multiple of the picture's side: the picture, each pixel a square block;
// - one and a half times its side: each pixel the one under its centre, so every 2 x 2 block of
//   the drawing becomes 3 x 3 and the one-pixel outline stays one or two pixels wide;
// - a whole multiple of half its side: its half, each pixel a square block. Each pixel of the
//   half is the first opaque pixel of its block, reading its lower row and then its upper one,
//   each from the left, so a one-pixel outline anywhere in a block survives halving.
// Null for any other size.
QImage iconAtSize(const QImage& picture, int size);

} // namespace zopi
