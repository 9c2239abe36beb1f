#pragma once

#include <QIcon>
#include <QImage>

namespace zopi {

// The sizes the program offers its icon in: the 32 px picture, its 16 px half for caption bars
// and menus, and each enlarged by a whole factor for panels that show it larger, so that no size
// is left to be smoothed into a blur.
inline constexpr int iconSizes[] = {16, 32, 48, 64};

// The pixel-art icon `picture` (square, drawn in 2 x 2 blocks) at `size` pixels: the picture or
// its half enlarged by a whole factor, every pixel a sharp square; null if `size` is a multiple
// of neither.
QImage iconAtSize(const QImage& picture, int size);

// ゾピ in silhouette: the icon of both windows, of the message boxes and of the program, in each
// of `iconSizes`.
const QIcon& programIcon();

} // namespace zopi
