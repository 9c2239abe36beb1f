// The pixel-art icon at any size a desktop asks for, without smoothing; it needs only the
// toolkit's image classes, so the packaging's theme icons are made by the same rule.
#pragma once

#include <QImage>

namespace zopi {

// The icon `picture` (square, drawn in 2 x 2 blocks) at `size` pixels: the picture itself or its
// half (the top-left pixel of each block) enlarged by a whole factor, every pixel a sharp square
// block; null if `size` is a whole multiple of neither.
QImage iconAtSize(const QImage& picture, int size);

} // namespace zopi
