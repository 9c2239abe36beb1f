// The window icon: ゾピ in black silhouette, 32 x 32, in the 16 VGA colours only.
#include "colours.h"
#include "pictures.h"

Canvas drawIcon() {
    using namespace colour;
    Canvas icon(32, 32, iconSeeThrough);

    // Top hat: tall crown with a red band, then a wide brim.
    icon.fillRect(11, 1, 21, 10, black);
    icon.set(11, 1, iconSeeThrough); // softened corners on the crown
    icon.set(20, 1, iconSeeThrough);
    icon.fillRect(11, 7, 21, 9, red);
    icon.fillRect(8, 10, 24, 12, black);

    // Narrow face in alternating yellow and white rows (the old 16-colour dither for a pale
    // face), the monocle in the middle and a small chin below.
    icon.fillRect(11, 12, 21, 20, black);
    for (int y = 12; y < 20; ++y)
        icon.fillRect(12, y, 20, y + 1, y % 2 == 0 ? yellow : white);
    icon.fillRect(15, 15, 17, 17, cyan);
    icon.fillRect(14, 20, 18, 21, yellow);

    // Cloak, from the shoulders widening down to the bottom edge.
    icon.fillPolygon(
        {{10, 20}, {14, 20}, {14, 21}, {18, 21}, {18, 20}, {22, 20}, {26, 32}, {6, 32}}, black);

    // Cane at his right, its hooked handle at face height.
    icon.fillRect(27, 15, 29, 32, black);
    icon.fillRect(24, 13, 29, 15, black);
    icon.fillRect(24, 15, 26, 16, black);
    icon.set(24, 16, black); // the hook's tapered tip
    return icon;
}
