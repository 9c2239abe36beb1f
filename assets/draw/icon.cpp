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
// A tall top hat, its crown ten rows high with the red band at its foot and a brim that sticks
// out a block past the face on each side, so it reads as a top hat and not a hood or a bowler;
// under it the face in a black edge of its own, in rows across its whole width: white, yellow
// with his eye (a slit) and the monocle, and white, with a small yellow chin, narrower than the
// face, below them. Under the chin the cloak, plain black, a block wider than the face on each
// side; at the right his cane, a long straight shaft whose crook rises to his face, open below.
// A white rim runs all round the figure, the face's sides, the crook's tip and the cane's shaft
// included, and nowhere inside the crook, so the black figure stands out on a dark panel; on a
// light one the rim vanishes into it and the black outlines show instead. The hat and cane take
// their height from a short cloak, so the rim fits.
//   . see-through   k black   r red   y yellow   w white   c cyan
// One row of the map a line, as the formatter would otherwise pack them two by two.
// clang-format off
const std::vector<std::string_view> icon = {
    "................................",
    "................................",
    "................................",
    "................................",
    "........wwwwwwwwwww.............",
    "........wwwwwwwwww..............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "........wwkkkkkkkkw.............",
    "......wwwwrrrrrrrrwwww..........",
    "......wwwwrrrrrrrrwwww..........",
    "....wwkkkkkkkkkkkkkkkkwwwwwwwww.",
    "....wwkkkkkkkkkkkkkkkkwwwwwwww..",
    "......wwkkwwwwwwwwkkwwkkkkkkkkw.",
    "......wwkkwwwwwwwwkkwwkkkkkkkkw.",
    "......wwkkyykyccyykkwwkk....kkw.",
    "......wwkkyyyyccyykkwwkk....kkw.",
    "......wwkkwwwwwwwwkkwwww..wwkkw.",
    "......wwkkwwwwwwwwkkww....wwkkw.",
    "......wwkkkkyyyykkkkww....wwkkw.",
    "......wwkkkkyyyykkkkww....wwkkw.",
    "....wwkkkkkkkkkkkkkkkkw...wwkkw.",
    "....wwkkkkkkkkkkkkkkkkw...wwkkw.",
    "......wwwwwwwwwwwwwwww......www.",
    "................................",
    "................................",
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
