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
// Top hat with its red band and a brim that sticks out a block past the face on each side, so it
// reads as a brim and not a hood; under it the face in a black edge of its own, in rows across its
// whole width: white, yellow with his eye (a slit) and the monocle, white, and yellow again for
// the chin, so it reads as one striped face on any ground. Below, the cloak widens in two steps
// to the bottom edge, plain black; at the right his cane, its crook open below. A white rim runs
// all round the figure, the face's sides and the cane's shaft included, and nowhere inside the
// crook, so the black figure stands out on a dark panel; on a light one the rim vanishes into it
// and the black outlines show instead. The figure is short rather than thin, so the rim fits.
//   . see-through   k black   r red   y yellow   w white   c cyan
// One row of the map a line, as the formatter would otherwise pack them two by two.
// clang-format off
const std::vector<std::string_view> icon = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "........wwwwwwwwwww.............",
    "........wwwwwwwwwww.............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "......wwwwrrrrrrrrwww...........",
    "......wwwwrrrrrrrrwww...........",
    "....wwkkkkkkkkkkkkkkkkw.........",
    "....wwkkkkkkkkkkkkkkkkw.........",
    "......wwkkwwwwwwwwkkw...........",
    "......wwkkwwwwwwwwkkw...........",
    "......wwkkyykyccyykkw...........",
    "......wwkkyyyyccyykkw...........",
    "......wwkkwwwwwwwwkkw.wwwwwwww..",
    "......wwkkwwwwwwwwkkw.wwwwwwww..",
    "......wwkkyyyyyyyykkwwkkkkkkkkw.",
    "......wwkkyyyyyyyykkwwkkkkkkkkw.",
    "......wwkkkkkkkkkkkkwwkk....kkw.",
    "......wwkkkkkkkkkkkkwwkk....kkw.",
    "....wwkkkkkkkkkkkkkkkkw...wwkkw.",
    "....wwkkkkkkkkkkkkkkkkw...wwkkw.",
    "..wwkkkkkkkkkkkkkkkkkkkkw.wwkkw.",
    "..wwkkkkkkkkkkkkkkkkkkkkw.wwkkw.",
    "....wwwwwwwwwwwwwwwwwwww..wwwww.",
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
