// The window icon: ゾピ in black silhouette, 32 x 32, in the 16 VGA colours only.
#include "colours.h"
#include "pictures.h"
#include "pixel_map.h"

namespace {

// Drawn in blocks of 2 x 2 pixels, so that taking the top-left pixel of each block gives the
// same figure at 16 px, the size of a caption bar (the program hands that form over beside this
// one). Only the cane's outer rim is one pixel wide, on the side halving keeps, and one pixel
// rounds the brim's right end where halving drops it: so the figure has its 439 pixels and the
// see-through ground its 585.
// Top hat with its red band and a brim wider than the crown; the narrow face in bands of white
// and yellow, his eye and the monocle in the middle band, tapering into a small yellow chin; the
// cloak widening from the shoulders to the bottom edge; at the right his cane, its hook open
// below and lined white inside. The hat, the shoulders, the cloak and the cane have a white rim
// on their outer edges, so the black figure stands out on a dark panel; on a light one the rim
// vanishes into it.
//   . see-through   k black   r red   y yellow   w white   c cyan
// One row of the map a line, as the formatter would otherwise pack them two by two.
// clang-format off
const std::vector<std::string_view> icon = {
    "................................",
    "................................",
    "................................",
    "................................",
    "............wwwwwwww............",
    "............wwwwwwww............",
    "..........wwkkkkkkkkww..........",
    "..........wwkkkkkkkkww..........",
    "..........wwkkkkkkkkww..........",
    "..........wwkkkkkkkkww..........",
    "........wwwwrrrrrrrrwwww........",
    "........wwwwrrrrrrrrwwww........",
    "......wwkkkkkkkkkkkkkkkkww......",
    "......wwkkkkkkkkkkkkkkkkw.......",
    "............wwwwwwww......wwww..",
    "............wwwwwwww......wwww..",
    "............yykkccyy....kkkkkkw.",
    "............yykkccyy....kkkkkkw.",
    "..............wwww......kkwwkkw.",
    "..............wwww......kkwwkkw.",
    "........wwww..yyyy..wwww....kkw.",
    "........wwww..yyyy..wwww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "........wwkkkkkkkkkkkkww....kkw.",
    "......wwkkkkkkkkkkkkkkkkww..kkw.",
    "......wwkkkkkkkkkkkkkkkkww..kkw.",
};
// clang-format on

} // namespace

Canvas drawIcon() {
    using namespace colour;
    Canvas picture(32, 32, iconSeeThrough);
    paintPixelMap(picture, icon,
                  {{'.', flat(iconSeeThrough)},
                   {'k', flat(black)},
                   {'r', flat(red)},
                   {'y', flat(yellow)},
                   {'w', flat(white)},
                   {'c', flat(cyan)}});
    return picture;
}
