// ゾピ gloating in a haughty laugh: top hat knocked askew, crown and all, its top folded over
// to the right, one brow shot up over a wide eye, a broad upturned grin with his hand beside it,
// and the cloak thrown open from his shoulders over his black suit, legs and shoes.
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
    "............................................................",
    "..............................kkkkkkkkk.....................",
    "............................kkkkkkkNNkkkkk..................",
    "..........................kkkkkkkkkkkNNkkkkk................",
    "..........................kkkkkkkkkkkkkNkkkkk...............",
    "..........................kkkkkkkkkkkkkkNkkkkk..............",
    "..........................kkkkkkkkkkkkkkkNkkkkk.............",
    "..........................kkkkkkkkkkkkkkkk.kkkk.............",
    ".........................kkkkkkkkkkkkkkkkk..kkk.............",
    ".........................kkkkkkkkkkkkkkkkk..................",
    ".........................kkkkkkkkkkkkkkkk...................",
    ".........................kkkkkkkkkkkkkkkk...................",
    ".........................kkkkkkkkkkkkkkkk...................",
    ".........................kkkkkkkkkkkkkkkk...................",
    "........................kkkkkkkkkkkkkkkkk...................",
    "........................kkkkkkkkkkkkkkkkk...................",
    "...............k........rrrkkkkkkkkkkkkk....................",
    "...............kkk......rrrrrrrrrkkkkkkk....................",
    "...............kkkkk....rrrrrrrrrrrrrrrk....................",
    "...............kkkkkkkkkkkkkkkrrrrrrrrrr....................",
    ".................kkkkkkkkkkkkkkkkkkkrrrr....................",
    "......................kkkkkkkkkkkkkkkkk.....................",
    "............................kkkkkkkkkkkkkkk..kkk............",
    "..........................kkkkkkkkkkkkkkkkkkkkkk............",
    ".......................kkkkppppppkkk...kkkkkkkkk............",
    "......................kkkppkpppkkppkk.......................",
    ".......................kpppppppppkkkk......y................",
    "......................kkkkppppppkccckk....yyy...............",
    "...........kkk........kwwwkppppkccccck.....y...kkk..........",
    "..........k...k.......kwwkkppppkcckcck........k...k.........",
    "..........k.k.k......kkwwwkppkpkccccckk.......k.k.k.........",
    "..........k..kk......kpkkkpppkppkccckpk.......kk..k.........",
    "...........k..kkkk...kpppppppkkppkkkpkk...kkkk..k...........",
    "..................kkkkkkkkkkkkkkkkkkkkkkkk..................",
    ".....................kpppkkkkkkkkkkpppk.....................",
    "............kk.......kkppppppppppppppkk.....................",
    "...........kssk.......kpkppppppppppkpk...M..................",
    "...........ksssskkkkk.kppkkkkkkkkkkppk..MMM.................",
    "..........ksssssssssk.kpppkwwwwwwkpppk.MMMMM................",
    "..........kssssskkkkkk.kppkkwwwwkkppk.MMMMMMM...............",
    "..........kssssssssskM.kpppppkkpppppkMMMMMMMMM..............",
    "..........kssssskkkkMMM.kkppppppppkkMMMMMMMMMMM.............",
    "...........kssssssskMMM...kkkkkkkk..MMMMMMMMMM..............",
    "...........kkkwwkkkMMLkkkkwwwwwwwwkkkkMMMMM.................",
    "..........kkkkwwkMMMMLkkkkkwwwwwwkkkkkMMMM..................",
    "..........kkkk.LLLLLLkkkkkkkwkkwkkkkkkMMMMMM................",
    "..........kkkkLkkkkkkkkkkkkkwkkwkkkkkkkMMMMMM...............",
    ".........kkkkkkkkkkkkkkkkkkkkwwkkkkkkkkMMMMMMM..............",
    ".........kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkMMMMMDLM.............",
    ".........kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkrMMMMDDLM............",
    ".........kkkkkkkLLLkkkkkkkkkkkkkkkkkkkkrDMMMMDMMM...........",
    ".........kkkkkDDLMMLrkkkkkkkkkkkkkkkkk.rDMMMMDDMMM..........",
    "........kkkkkLDLMMMMDrkkkkkkkkkkkkkkkk.rDMMMMMDLMMM.........",
    "........kkkkLDDLMMMMDrkkkkkkkkkkkkkkkk.rDMMMMMDDMMM.........",
    "........kkkLMDLMMMMDr.kkkkkkkkkkkkkkkk..rDLMMMMDLMM.........",
    "........LLLMMDMMMMMDr.kkkkkkkkkkkkkkkk..rDLMMMMDMMMM........",
    "........MMMMDDLMMMDDr.kkkkkkkkkkkkkkkk..rDDLMMMDDMMM........",
    "........MMMMDLMMMMDr..kkkkkkkkkkkkkkkk...rDMMMMMDLMM........",
    ".......MMMMMDLMMMMDr..kkkkkkkkkkkkkkk....rDLMMMMDLMMM.......",
    ".......MMMMDDMMMMDDr...kkkkkkkkkkkkkk....rDDLMMMDDLMM.......",
    ".......MMMMDMMMMMDDr...kkkkkkkkkkkkkk....rDDLMMMMDMMM.......",
    "......MMMMMDLMMMMDr....kkkkkkkkkkkkkk.....rDLMMMMDLMMM......",
    "......MMMMDDMMMMDDr....kkkkkkkkkkkkkk.....rDDMMMMDDLMM......",
    "......MMMMDLMMMMDDr....kkkkkkkkkkkkkk.....rDDLMMMMDLMM......",
    ".....MMMMMDMMMMMDDr....kkkkkkkwkkkkkk.....rDDLMMMMDMMMM.....",
    ".....MMMMMDLMMMDDDr....kkkkkkkwkkkkkk.....rDDDLMMMDLMMM.....",
    ".....MMMMDLMMMMDDDr....kkkkkkkwkkkkkk.....rDDDLMMMMDLMM.....",
    ".....MMMMDLMMMMDDr.....kkkkkkkwkkkkkk......rDDMMMMMDLMM.....",
    "....MMMMMDMMMMDDDr.....kkkkkkkwkkkkkk......rDDDMMMMDMMMM....",
    "....MMMMMDLMMMDLDr.....kkkkkkkwkkkkkk......rDMDLMMMDLMMM....",
    "....MMMMDLMMMMDLDr.....kkkkkkkwkkkkkk......rDMDLMMMMDLMM....",
    "....MMMMDMMMMMDDr......kkkkkkkwkkkkkk.......rDDLMMMMDMMM....",
    "...MMMMMDLMMMDMDr.....kkkkkkkkwkkkkkkk......rDMDMMMMDLMMM...",
    "...MMMMMDLMMMDLDr.....kkkkkkkkwkkkkkkk......rDMDLMMMDLMMM...",
    "...MMMMMDMMMMDLDr.....kkkkkkkkwkkkkkkk......rDMDLMMMDMMMM...",
    "...MMMMMDLMMDDLDr.....kkkkkkkkwkkkkkkk......rDMDDMMMDLMMM...",
    "...MMMMDDMMMDLDr......kkkkkkkkwkkkkkkk......MrDMDLMMDDLMM...",
    "..MMMMMDMMMMDLDr......kkkkkkkkwkkkkkkk.......rrrrrrrrrrrr...",
    "..MMMMMDLMMMDLDr......kkkkkkkkwkkkkkkk......................",
    "..MMMMMDLMMMDMDr......kkkkkkkkwkkkkkkk.............kkkk.....",
    "...MMMMDMMMDDLDr......kkkkkkkkwkkkkkkk............k....k....",
    "......MDL.MDLDDr......kkkkkkkkwkkkkkkk...........k.kk...k...",
    ".........MMDLDr....kkkkkkkkkkkwkkkkkkkk..........k.k.k..k...",
    "...........DLDr..kkkkkkkkkkkkk.kkkkkkkkkk........k...k..k...",
    ".............Dr.........................kk........kkk..k....",
    "..........................................kk..........k.....",
    "................................................kkkkkk......",
    "............................................................",
};

} // namespace

Canvas drawZopiGloating() {
    Canvas zopi(60, 90, colour::peach);
    // The cloak's shading runs across the whole spread of it, from x = 2 to 58.
    paintPixelMap(zopi, gloating, zopiLegend(2, 58));
    return zopi;
}
