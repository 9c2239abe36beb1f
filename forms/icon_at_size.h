// The pixel-art icon at any size a desktop asks for, without smoothing; it needs only the
// toolkit's image classes, so the packaging's theme icons are made by the same rule.
#pragma once

#include <QImage>

namespace zopi {

// The icon `picture` (square, drawn in 2 x 2 blocks) at `size` pixels: the picture itself or its
// half enlarged by a whole factor, every pixel a sharp square block; null if `size` is a whole
// multiple of neither. Each pixel of the half is the first opaque pixel of its block, reading
// across and then down, so a one-pixel outline anywhere in a block survives halving.
QImage iconAtSize(const QImage& picture, int size);

} // namespace zopi
