#pragma once

#include <QIcon>

namespace zopi {

// The sizes the program offers its icon in: the 32 px picture, its 16 px half for caption bars
// and menus, and the picture enlarged unsmoothed for panels that show it larger, so that no size
// is left to be smoothed into a blur.
inline constexpr int iconSizes[] = {16, 32, 48, 64};

// ゾピ in silhouette: the icon of both windows, of the message boxes and of the program, in each
// of `iconSizes`.
const QIcon& programIcon();

} // namespace zopi
