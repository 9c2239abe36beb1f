// ゾピ at full length, composed and haughty: chin up under his top hat, one eye narrowed to a
// level line beside the monocle's pupil, a pixel thicker in its middle like a lowered lid (one
// pixel thin, it read as a brow or a smudge), with skin all round it and two rows of skin down to
// his nose (slanting down into the nose, it read as a brow), and the other behind the monocle with
// a twinkle beside it, a star with a white heart that shows on the peach where a thin yellow cross
// would not, the moustache curling far out to both sides, and the cloak wrapped closed from broad
// shoulders, one bare fist holding it at his chest and the other on his cane. His short closed
// mouth, one corner turned up, is red, with two rows of skin above it under the moustache and two
// below it over the chin's outline: a black line there ran into the moustache.
#include "colours.h"
#include "pictures.h"
#include "zopi_parts.h"

namespace {

// One character a pixel, in the legend of zopi_parts.h.
const std::vector<std::string_view> standing = {
    "............................................................",
    "......................kkkkkkkkkkkkkkkk......................",
    ".....................kkkkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkNkkkkkkkkkkkkkkk.....................",
    ".....................kkkkkkkkkkkkkkkkkk.....................",
    ".....................rrrrrrrrrrrrrrrrrr.....................",
    ".....................rrrrrrrrrrrrrrrrrr.....................",
    ".....................rrrrrrrrrrrrrrrrrr.....................",
    "..............k......kkkkkkkkkkkkkkkkkk......k..............",
    "...............kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...............",
    "...............kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...............",
    "..................kkkkkkkkkkkkkkkkkkkkkkkk..................",
    "..........................kkssskk..........y................",
    "........................kkssssssskkkk.....yyy...............",
    ".......................kksssssskkskk.....yywyy..............",
    "......................kssssssssskkkk....yywwwyy.............",
    "......................ksssssssskccckk....yywyy..............",
    "......................ksskkksskccccck.....yyy...............",
    "......................kskkkkkskcckcck......y................",
    ".....................ksssssssskccccckk......................",
    ".........kkk.........kssssssssskcccksk.........kkk..........",
    "........k...k........ksssssskssskkkskk........k...k.........",
    "........k.k.k........ksssssskksssssskk........k.k.k.........",
    "........k..k.........ksssssssssssssssk.........k..k.........",
    ".........kk..k........kssskkkkkkkksskk........k.kk..........",
    "..............kkkk....kkkkkkkkkkkkkkk.....kkkk..............",
    "..................kkkkkssssssssssssskkkkkk..................",
    ".......................kssssssssrssk........................",
    "...............MM......kkssrrrrrsskk......MM................",
    "...............MMM......kssssssssssk.....MMM................",
    "...............MMMM......kssssssssk.....MMMM................",
    "..............MMMMMM......kkkkkkkk.....MMMMMM...............",
    "..............MMMMMMMMMMMMMwwwwwMMMMMMMMMMMMM...............",
    ".............MMMMMMMMMMMMMMkwwwkMMMMMMMMMMMMMM..............",
    "............MMMMMMMMMMMMMMMMkwkMMMMMMMMMMMMMMMM.............",
    "...........MMMMMMMMMMMMMMMMMMLEMMMMMMMMMMMMMMMMM............",
    "..........MMMMMMMMMMMMMMMMMMMMEMMMMMMMMMMMMMMMMMM...........",
    "..........MMLMMMMMMMMMMMMMMMMLEMMMMMMMMMMMMMMMMMM...........",
    ".........MMMDLMMMMMMMMMMMMMMMMEMMMMMMMMMMMMMMMMMMM..........",
    ".........MMMLDLMMMMMMMMMMMMMMLEMMMMMMMMMMMMMMMMMMM..........",
    ".........MMMMDDLMMMMMMMMMMMkkkkMMMMMMMMMMLDMMMMMMM..........",
    ".........MMMLDDDLMMMMMMMMMksssskMMMMMMMMMMDMMMMMMM..........",
    ".........MMMMLDDDLLMMMMMMkssssskMMMMMMMMMLDDMMMMMM..........",
    ".........MMMMMDMMDDLLMMMMksssskkMMMMMMMMMMLDMMMMMM....kk....",
    ".........MMMMLDMMMDDDLLMMkksssskMMMMMMMMMMMDMMMMMMM.kkkk....",
    ".........MMMMLDMMMMMDDDLLkssssskMMMMMMMMMMLDMMMMMLkkssssk...",
    ".........MMMMMDMMMMMMMMDDkksssskMMMMMMMMMMLDMMMMMLkksssssk..",
    ".........MMMMLDMMMMMMMMMMMkkkkkEMMMMMMMMMMMMDMMMMLkkkksssk..",
    ".........MMMMMDMMMMMMMMMLDMMMMLEDMMMMMMMMMMLDMMMMLkksssskk..",
    ".........MMMMLDMMMMMMMMLDMMMMMLELDMMMMMMMMMLDMMMMLkksssssk..",
    ".........MMMMLDMMMMMMMMDDMMMMMMELDDMMMMMMMMMDMMMMMMksssskk..",
    ".........MMMMMDMMMMMMMLDMMMMMMLEMLDMMMMMMMMLDMMMMM..kkkkk...",
    ".........MMMMLDMMMMMMLDMMMMMMMMMEMLDMMMMMMMLDMMMMM.....k....",
    ".........MMMMLDMMMMMMLDMMMMMMMMLEMLDMMMMMMMMDMMMMM.....k....",
    "........MMMMMMDMMMMMLDDMMMMMMMMLEMMDDMMMMMMLDMMMMMM....k....",
    "........MMMMMLDMMMMMLDMMMMMMMMMMEMMLDMMMMMMMDMMMMMM....k....",
    "........MMMMLDDMMMMMLDMMMMMMMMMLEMMMDDMMMMMLDMMMMMM....k....",
    "........MMMMMDMMMMMLDMMMMMMMMMMMEMMMLDMMMMMLDMMMMMM....k....",
    "........MMMMLDMMMMMMDMMMMMMMMMMLEMMMMDMMMMMMDMMMMMM....k....",
    "........MMMMMDMMMMMLDMMMMMMMMMMLEMMMLDMMMMMLDMMMMMM....k....",
    "........MMMMLDMMMMMLDMMMMMMMMMMMEMMMMLDMMMMLDMMMMMM....k....",
    "........MMMMLDMMMMMDDMMMMMMMMMMMLEMMMLDMMMMMDMMMMMM....k....",
    "........MMMMMDMMMMLDMMMMMMMMMMMMMEMMMLDMMMMLDMMMMMM....k....",
    "........MMMMLDMMMMMDMMMMMMMMMMMMLEMMMMDMMMMMDMMMMMM....k....",
    "........MMMLDDMMMMLDMMMMMMMMMMMMLEMMMLDDMMMLDMMMMMM....k....",
    "........MMMMDMMMMMLDMMMMMMMMMMMMMEMMMMLDMMMMLDMMMMM....k....",
    "........MMMLDMMMMMLDMMMMMMMMMMMMLEMMMMLDMMMMMDMMMMM....k....",
    "........MMMLDMMMMMLDMMMMMMMMMMMMMEMMMMLDMMMMLDMMMMM....k....",
    "........MMMMDMMMMMMDMMMMMMMMMMMMLEMMMMMDMMMMLDMMMMM....k....",
    "........MMMLDMMMMMLDMMMMMMMMMMMMMEMMMMLDMMMMMDMMMMM....k....",
    ".......MMMMMDMMMMMLDMMMMMMMMMMMMLEMMMMLDMMMMLDMMMMMM...k....",
    ".......MMMMLDMMMMMMDMMMMMMMMMMMMMMEMMMMDMMMMLDMMMMMM...k....",
    ".......MMMMLDMMMMMLDMMMMMMMMMMMMMLEMMMLDDMMMMDMMMMMM...k....",
    ".......MMMMMDMMMMMLDMMMMMMMMMMMMMLEMMMMLDMMMLDMMMMMM...k....",
    ".......MMMMLDMMMMMMLDMMMMMMMMMMMMMEMMMMLDMMMLDMMMMMM...k....",
    ".......MMMMLDMMMMMMMDMMMMMMMMMMMMLEMMMMMDMMMMDDMMMMM...k....",
    ".......MMMMMDMMMMMMLDMMMMMMMMMMMMMEMMMMLDMMMMLDMMMMM...k....",
    ".......MMMMLDMMMMMMLDMMMMMMMMMMMMLEMMMMLDMMMMLDMMMM....k....",
    ".......................kkkkk....kkkkk..................k....",
    "......................kkkkkkk..kkkkkkkk................k....",
    "............................................................",
    "............................................................",
};

} // namespace

Canvas drawZopiStanding() {
    Canvas zopi(60, 90, colour::peach);
    // The cloak's shading runs across its middle, from x = 16 to 44, plain navy on its left and
    // near black on its right: spread over its whole width, the two ends looked alike at a glance.
    paintPixelMap(zopi, standing, zopiLegend(16, 44));
    return zopi;
}
