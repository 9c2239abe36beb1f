#pragma once

#include <QIcon>

namespace zopi {

// ゾピ in silhouette: the icon of both windows, of the message boxes and of the program.
const QIcon& programIcon();

} // namespace zopi
