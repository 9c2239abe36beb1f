// The window icon: ゾピ in black silhouette, 32 x 32, in the 16 VGA colours only.
#include "colours.h"
#include "pictures.h"
#include "pixel_map.h"

namespace {

// Top hat with its red band and brim; the narrow face in alternating yellow and white rows
// (a dither: a pale face in 16 colours) with the monocle, a ring with his eye behind it,
// at its middle beside his other eye, a moustache above the jaw, the face tapering into a
// small yellow chin; the cloak widening to the bottom edge, and his cane at the right, its
// hook open wide enough to show as a hook and not a knob. The hat, the cloak and the cane have
// a white rim on their outer edges, so the black figure still stands out on a dark panel; on a
// light one the rim vanishes and the black reads as before.
//   . see-through   k black   r red   y yellow   w white   c cyan
// One row of the map a line, as the formatter would otherwise pack them two by two.
// clang-format off
const std::vector<std::string_view> icon = {
    "................................",
    "............wwwwwwww............",
    "...........wkkkkkkkkw...........",
    "...........wkkkkkkkkw...........",
    "...........wkkkkkkkkw...........",
    "...........wkkkkkkkkw...........",
    "...........wkkkkkkkkw...........",
    "...........rrrrrrrrrr...........",
    "...........rrrrrrrrrr...........",
    "...........wkkkkkkkkw...........",
    "........wwwkkkkkkkkkkwww........",
    "........wkkkkkkkkkkkkkkw.wwwww..",
    "...........kyyyyyyyyk...wkkkkkw.",
    "...........kwwwwwwwwk..wk....kw.",
    "...........kyyycccyyk..wk....kw.",
    "...........kwkwckcwwk..wk....kw.",
    "...........kyyycccyyk...w....kw.",
    "...........kwwwwwwwwk........kw.",
    "...........kyykkkkyyk........kw.",
    "...........kyyyyyyyyk........kw.",
    "..........wkkyyyyyykkw.......kw.",
    ".........wkkkkyyyykkkw.......kw.",
    ".........wkkkkkyykkkkw.......kw.",
    ".........wkkkkkkkkkkkw.......kw.",
    "........wkkkkkkkkkkkkw.......kw.",
    "........wkkkkkkkkkkkkkw......kw.",
    "........wkkkkkkkkkkkkkw......kw.",
    ".......wkkkkkkkkkkkkkkw......kw.",
    ".......wkkkkkkkkkkkkkkkw.....kw.",
    ".......wkkkkkkkkkkkkkkkw.....kw.",
    "......wkkkkkkkkkkkkkkkkw.....kw.",
    "......wkkkkkkkkkkkkkkkkkw....kw.",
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
