// The window icon: ゾピ in black silhouette, 32 x 32, in the 16 VGA colours only.
#include "colours.h"
#include "pictures.h"
#include "pixel_map.h"

namespace {

// Drawn in blocks of 2 x 2 pixels, so that the icon at 16 px, the size of a caption bar, which
// takes the first opaque pixel of each block (forms/icon_at_size.cpp), shows the same figure. The
// white rim round it is one pixel wide, on the figure's side of the blocks it falls in, so it
// costs half as much and still gives every block next to the figure a rim at 16 px. The figure
// keeps its 439 pixels and the see-through ground its 585 by being narrow rather than short.
// A tall top hat, three blocks wide, with its red band and a brim two blocks wider on each side;
// the face under it in a black edge of its own, in rows yellow, white with the monocle at its
// centre, and yellow, narrowing below into the chin; the cloak widening in two steps to the bottom
// edge, plain black; at the right his cane, its crook at the height of the monocle and open below,
// its top-left corner white so that the black curves over like a walking stick's, not a square.
// Each row of the face is a block tall: yellow and white are so alike in brightness that a thinner
// white row is lost in the yellow.
// At 32 px alone, in pixels that halving passes over, the chin tapers and the crook's other
// corner rounds off. The rim closes along the bottom edge under the cloak and the cane's foot, at
// 16 px too, since halving reads the lower row of a block first. The
// rim runs all round the body, so the black figure stands out on a dark panel; the cane has it on
// its outer side only, over the crook, down the outside of its tip and down the right of the shaft,
// so there it shows as one white hooked stick, apart from the body's rim by a block of ground even
// at 16 px. The crook's tip hangs two blocks down and its end has no rim, which at 16 px would take
// the black's place: with the tip a block long, the cane read there as a 1 on a light panel.
// On a light panel the rim vanishes and the black shows instead.
//   . see-through   k black   r red   y yellow   w white   c cyan
// One row of the map a line, as the formatter would otherwise pack them two by two.
// clang-format off
const std::vector<std::string_view> icon = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".........wwwwwwww...............",
    ".........wkkkkkkw...............",
    ".........wkkkkkkw...............",
    ".........wkkkkkkw...............",
    ".........wkkkkkkw...............",
    ".........wkkkkkkw...............",
    ".........wkkkkkkw...............",
    ".........wrrrrrrw...............",
    ".....wwwwwrrrrrrwwwww...........",
    ".....wkkkkkkkkkkkkkkw...........",
    ".....wkkkkkkkkkkkkkkw...........",
    ".....wwwkkyyyyyykkww............",
    ".......wkkyyyyyykkw.....wwwwww..",
    ".......wkkwwccwwkkw....wwkkkkww.",
    ".......wkkwwccwwkkw....wwkkkkkw.",
    ".......wkkyyyyyykkw....wkk..kkw.",
    ".......wkkyyyyyykkw....wkk..kkw.",
    ".......wkkkyyykkkkw.....kk..kkw.",
    ".....wwwkkkkyykkkkwww.......kkw.",
    ".....wkkkkkkkkkkkkkkw.......kkw.",
    "...wwwkkkkkkkkkkkkkkwww.....kkw.",
    "...wkkkkkkkkkkkkkkkkkkw.....kkw.",
    "...wkkkkkkkkkkkkkkkkkkw.....kkw.",
    "...wkkkkkkkkkkkkkkkkkkw.....kkw.",
    "...wkkkkkkkkkkkkkkkkkkw.....kkw.",
    "...wkkkkkkkkkkkkkkkkkkw.....kkw.",
    "..wwwwwwwwwwwwwwwwwwwwww....www.",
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
