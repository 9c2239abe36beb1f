#pragma once

namespace zopi {

// The windows were drawn with the toolkit's own light palette and its Fusion style: this puts
// them back in place of whatever the desktop's colour scheme, platform theme or -style chose.
// Fonts stay the desktop's. Call once, after the application object exists.
void useDesignedLook();

} // namespace zopi
