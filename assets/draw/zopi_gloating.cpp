// ゾピ gloating in a haughty laugh: hat knocked askew with its tip flopped over, one brow shot
// up over a wide eye, a broad upturned grin with his hand beside it, and the cloak thrown open
// from his shoulders over his black suit, legs and shoes.
//
// This picture is also kept as an 8-bit portrait with a palette of exactly its colours, so it
// uses exactly 29: the eight flat colours of the legend and the 21 shades of the cloak (whose
// lightest is the navy of the hat's sheen).
#include "colours.h"
#include "pictures.h"
#include "zopi_parts.h"

namespace {

// One character a pixel, in the legend of zopi_parts.h.
const std::vector<std::string_view> gloating = {
    "............................................................",
    "............................................................",
    "............................kkkkkkkkkkkkk...................",
    "..........................kkkkkkkkkkkkkkkkk.................",
    ".........................kkkkkkkkkk.kkkkkkkkk...............",
    ".........................kkkkkkkkkk......kkkkkk.............",
    "........................kkkkkkkkkkkkkkkkk..kkkkk............",
    "........................kkkkkkkkkkkkkkk.kkk.kkkk............",
    "........................kkkkkkkkkkkkkkk...kkkkkkk...........",
    "........................kkkkkkkkkkkkkkk....kkkkkkk..........",
    "........................kkkkkkkkkkkkkkk.....kkkkkk..........",
    ".......................kkkkkkkkkkkkkkkk......kkkkk..........",
    ".......................kkkkkkkkkkkkkkkk......kkkkk..........",
    ".......................kkkkkkkkkkkkkkk........kkkk..........",
    ".......................kkkkkkkkkkkkkkk.........kkk..........",
    ".......................kkkkkkkkkkkkkkk.........kk...........",
    "......................kkkkkkkkkkkkkkkk......................",
    "......................kkkkkkkkkkkkkkkk......................",
    "......................kkkkkkkkkkrrrrrr......................",
    "......................rrrrrrrrrrrrrrrr......................",
    ".....................rrrrrrrrrrrrrrrrr......................",
    ".............kkkkkkkkkkkkrrrrrrrkkkkk.......................",
    ".............kkkkkkkkkkkkkkkkkkkkkkkk.......................",
    "...............kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.............",
    "............................kkkkkkkkkkkkkkkkkkkk............",
    "..........................kkkkkkkk.kk........kk.............",
    ".......................kkkkppppppkkk....y...................",
    "......................kkkppkpppkkppkk..yyy..................",
    ".......................kpppppppppkkkk...y...................",
    ".............kkk......kkkkppppppkccckk.......kkk............",
    "............k...k.....kwwwkppppkccccck......k...k...........",
    "............k.k.k.....kwwkkppppkcckcck......k.k.k...........",
    "............k..kk....kkwwwkppkpkccccckk.....kk..k...........",
    ".............k..k....kpkkkpppkppkccckpk....k...k............",
    ".................kkk.kpppppppkkppkkkpkk.kkk.................",
    "....................kkkkkppppppppppkkkkk....................",
    ".....................kpppkkkkkkkkkkpppk.....................",
    "............kk.......kkpkppppppppppkpkk.....................",
    "...........kssk.......kppkkkkkkkkkkppkk..M..................",
    "...........ksssskkkkk.kpppkwwwwwwkpppk..MMM.................",
    "..........ksssssssssk.kppppkkwwkkppppk.MMMMM................",
    "..........kssssskkkkkk.kpppppkkpppppk.MMMMMMM...............",
    "..........kssssssssskM.kkppppppppppkkMMMMMMMMM..............",
    "..........kssssskkkkMMM.kkppppppppkkMMMMMMMMMMM.............",
    "...........kssssssskMMM...kkkkkkkk..MMMMMMMMMM..............",
    "...........kkkwwkkkMMLkkkkwwwwwwwwkkkkMMMMM.................",
    "..........kkkkwwkMMMMLkkkkkwwwwwwkkkkkMMMM..................",
    "..........kkkk.LLLLLLkkkkkkkwkkwkkkkkkMMMMMM................",
    "..........kkkkLkkkkkkkkkkkkkwkkwkkkkkkkMMMMMM...............",
    ".........kkkkkkkkkkkkkkkkkkkkwwkkkkkkkkMMMMMMM..............",
    ".........kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkMMMMMDLM.............",
    ".........kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkrMMMMDDLM............",
    ".........kkkkkkkLLLkkkkkkkkkkkkkkkkkkkkrrMMMMDMMM...........",
    ".........kkkkkDDLMMLrkkkkkkkkkkkkkkkkk.rrMMMMDDMMM..........",
    "........kkkkkLDLMMMMrrkkkkkkkkkkkkkkkk.rrMMMMMDLMMM.........",
    "........kkkkLDDLMMMMrrkkkkkkkkkkkkkkkk.rrMMMMMDDMMM.........",
    "........kkkLMDLMMMMDr.kkkkkkkkkkkkkkkk..rDLMMMMDLMM.........",
    "........LLLMMDMMMMMDr.kkkkkkkkkkkkkkkk..rDLMMMMDMMMM........",
    "........MMMMDDLMMMDrr.kkkkkkkkkkkkkkkk..rrDLMMMDDMMM........",
    "........MMMMDLMMMMDr..kkkkkkkkkkkkkkkk...rDMMMMMDLMM........",
    ".......MMMMMDLMMMMDr..kkkkkkkkkkkkkkk....rDLMMMMDLMMM.......",
    ".......MMMMDDMMMMDDr...kkkkkkkkkkkkkk....rDDLMMMDDLMM.......",
    ".......MMMMDMMMMMDrr...kkkkkkkkkkkkkk....rrDLMMMMDMMM.......",
    "......MMMMMDLMMMMDr....kkkkkkkkkkkkkk.....rDLMMMMDLMMM......",
    "......MMMMDDMMMMDrr....kkkkkkkkkkkkkk.....rrDMMMMDDLMM......",
    "......MMMMDLMMMMDrr....kkkkkkkkkkkkkk.....rrDLMMMMDLMM......",
    ".....MMMMMDMMMMMDrr....kkkkkkkwkkkkkk.....rrDLMMMMDMMMM.....",
    ".....MMMMMDLMMMDDrr....kkkkkkkwkkkkkk.....rrDDLMMMDLMMM.....",
    ".....MMMMDLMMMMDrrr....kkkkkkkwkkkkkk.....rrrDLMMMMDLMM.....",
    ".....MMMMDLMMMMDrr.....kkkkkkkwkkkkkk......rrDMMMMMDLMM.....",
    "....MMMMMDMMMMDDrr.....kkkkkkkwkkkkkk......rrDDMMMMDMMMM....",
    "....MMMMMDLMMMDLrr.....kkkkkkkwkkkkkk......rrMDLMMMDLMMM....",
    "....MMMMDLMMMMDLrr.....kkkkkkkwkkkkkk......rrMDLMMMMDLMM....",
    "....MMMMDMMMMMDrr......kkkkkkkwkkkkkk.......rrDLMMMMDMMM....",
    "...MMMMMDLMMMDMrr.....kkkkkkk.wkkkkkkk......rrMDMMMMDLMMM...",
    "...MMMMMDLMMMDLrr.....kkkkkkk.wkkkkkkk......rrMDLMMMDLMMM...",
    "...MMMMMDMMMMDLrr.....kkkkkkk.wkkkkkkk......rrMDLMMMDMMMM...",
    "...MMMMMDLMMDDLrr.....kkkkkkk.wkkkkkkk......rrMDDMMMDLMMM...",
    "...MMMMDDMMMDLrr......kkkkkkk.wkkkkkkk......MrrMDLMMDDLMM...",
    "..MMMMMDMMMMDLrr......kkkkkkk.wkkkkkkk.......rrMDLMMMDMMMM..",
    "..MMMMMDLMMMDLrr......kkkkkkk.wkkkkkkk.......rrMDLMMMDLMMM..",
    "..MMMMMDLMMMDMrr......kkkkkkk.wkkkkkkk.......rrMDMMMkkLMMM..",
    "...MMMMDMMMDDLrr......kkkkkkk.wkkkkkkk.......rrMDDMkMDkM....",
    "......MDL.MDLrrr......kkkkkkk.wkkkkkkk.......rrrMDLkMkk.....",
    ".........MMDLrr....kkkkkkkk...wkkkkkkkk.......rrMDL.k.......",
    "...........DLrr..kkkkkkkkkk....kkkkkkkkkk.....rrMD...k......",
    ".............rr.........................kk....rr...kk.......",
    "..........................................kkkkkkkkk.........",
    "............................................................",
    "............................................................",
};

} // namespace

Canvas drawZopiGloating() {
    Canvas zopi(60, 90, colour::peach);
    // The cloak's shading runs across the whole spread of it, from x = 2 to 58.
    paintPixelMap(zopi, gloating, zopiLegend(2, 58));
    return zopi;
}
