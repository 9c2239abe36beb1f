// The window icon: ゾピ in black silhouette, 32 x 32, in the 16 VGA colours only.
#include "colours.h"
#include "pictures.h"
#include "pixel_map.h"

namespace {

// Top hat with its red band and brim; the narrow face in alternating yellow and white rows
// (the old 16-colour dither for a pale face) with the monocle, a ring with his eye behind it,
// at its middle beside his other eye, a moustache above the jaw, the face tapering into a
// small yellow chin; the cloak widening to the bottom edge, and his cane with its hooked
// handle at the right.
//   . see-through   k black   r red   y yellow   w white   c cyan
// One row of the map a line, as the formatter would otherwise pack them two by two.
// clang-format off
const std::vector<std::string_view> icon = {
    "................................",
    "............kkkkkkkk............",
    "...........kkkkkkkkkk...........",
    "...........kkkkkkkkkk...........",
    "...........kkkkkkkkkk...........",
    "...........kkkkkkkkkk...........",
    "...........kkkkkkkkkk...........",
    "...........rrrrrrrrrr...........",
    "...........rrrrrrrrrr...........",
    "...........kkkkkkkkkk...........",
    "........kkkkkkkkkkkkkkkk........",
    "........kkkkkkkkkkkkkkkk........",
    "...........kyyyyyyyyk...........",
    "...........kwwwwwwwwk...kkkkk...",
    "...........kyyycccyyk...kkkkk...",
    "...........kwkwckcwwk...kk.kk...",
    "...........kyyycccyyk...k..kk...",
    "...........kwwwwwwwwk......kk...",
    "...........kyykkkkyyk......kk...",
    "...........kyyyyyyyyk......kk...",
    "..........kkkyyyyyykkk.....kk...",
    ".........kkkkkyyyykkkk.....kk...",
    ".........kkkkkkyykkkkkk....kk...",
    ".........kkkkkkkkkkkkkk....kk...",
    "........kkkkkkkkkkkkkkk....kk...",
    "........kkkkkkkkkkkkkkkk...kk...",
    "........kkkkkkkkkkkkkkkk...kk...",
    ".......kkkkkkkkkkkkkkkkk...kk...",
    ".......kkkkkkkkkkkkkkkkkk..kk...",
    ".......kkkkkkkkkkkkkkkkkk..kk...",
    "......kkkkkkkkkkkkkkkkkkk..kk...",
    "......kkkkkkkkkkkkkkkkkkkk.kk...",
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
