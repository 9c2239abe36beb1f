// The window icon: ゾピ in black silhouette, 32 x 32, in the 16 VGA colours only.
#include "colours.h"
#include "pictures.h"
#include "pixel_map.h"

namespace {

// Drawn in blocks of 2 x 2 pixels, so that taking the top-left pixel of each block gives the
// same figure at 16 px, the size of a caption bar (the program hands that form over beside this
// one). Pixels that halving drops (the right column or bottom row of a block) are left out where
// they are a shape's outer edge, so rims on the right and below are one pixel wide and the figure
// keeps its 439 pixels and the see-through ground its 585.
// Top hat with its red band and a brim wider than the crown; under the brim one narrow face in a
// black edge of its own, white and yellow rows with his eye and the monocle in the middle one and
// the small yellow chin joined below, so it reads as one face on any ground; the cloak widening
// in three steps to the bottom edge, a white shirt-front down its middle; at the right his cane,
// its crook long and open below, lined white inside. A white rim runs round the hat, under the
// brim, round the cloak and its bottom edge and the cane's crook, so the black figure stands out on
// a dark panel; on a light one the rim vanishes into it and the black outlines show instead.
//   . see-through   k black   r red   y yellow   w white   c cyan
// One row of the map a line, as the formatter would otherwise pack them two by two.
// clang-format off
const std::vector<std::string_view> icon = {
    "................................",
    "................................",
    "..........wwwwwwwww.............",
    "..........wwwwwwwww.............",
    "..........wwkkkkkkw.............",
    "..........wwkkkkkkw.............",
    "..........wwkkkkkkw.............",
    "..........wwkkkkkkw.............",
    "......wwwwwwrrrrrrwww...........",
    "......wwwwwwrrrrrrwww...........",
    "......wwkkkkkkkkkkkkw...........",
    "......wwkkkkkkkkkkkkw...........",
    "......wwkkwwwwwwwwkkw...wwwww...",
    "......wwkkwwwwwwwwkk....wwwww...",
    "........kkyykkccyyk...wwkkkkkkw.",
    "........kkyykkccyyk...wwkkkkkkw.",
    "........kkwwwwwwwwk...wwkkw.kkw.",
    "........kkwwwwwwwwk...wwkk..kkw.",
    "..........kkyyyykk......k...kkw.",
    "..........kkyyyyk.......k...kkw.",
    "........wwkkkkkkkkw.....w...kkw.",
    "........wwkkkkkkkkw.........kkw.",
    "........wwkkkwwkkkw.........kkw.",
    "........wwkkkwwkkkw.........kkw.",
    "........wwkkkwwkkkw.........kkw.",
    "........wwkkkwwkkkw.........kkw.",
    "......wwkkkkkwwkkkkkw.......kkw.",
    "......wwkkkkkwwkkkkkw.......kkw.",
    "....wwkkkkkkkkkkkkkkkkw.....kkw.",
    "....wwkkkkkkkkkkkkkkkkw.....kkw.",
    "....wwwwwwwwwwwwwwwwwww.....w.w.",
    "................................",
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
