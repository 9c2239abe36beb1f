// ゾピ gloating in a haughty laugh: hat knocked askew with the top of its crown bent over,
// one brow shot up over a wide eye, a broad upturned grin with his hand beside it, and the
// cloak thrown open from his shoulders over his black suit, legs and shoes.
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
    ".........................kkkkkkkkkkkkNkkkk..................",
    ".........................kkkkkkkkkkkkNkkkkkk................",
    ".........................kkkkkkkkkkkkkNkkkkkkk..............",
    ".........................kkkkkkkkkkkkkNkkkkkkkk.............",
    "........................kkkkkkkkkkkkkkkNkkkkkkkk............",
    "........................kkkkkkkkkkkkkkkNkkkkkkkk............",
    "........................kkkkkkkkkkkkkkkk.kkkkkkk............",
    "........................kkkkkkkkkkkkkkk...kkkkkk............",
    "........................kkkkkkkkkkkkkkk.....kkkk............",
    ".......................kkkkkkkkkkkkkkkk.....................",
    ".......................kkkkkkkkkkkkkkkk.....................",
    ".......................kkkkkkkkkkkkkkk......................",
    ".......................kkkkkkkkkkkkkkk......................",
    ".......................kkkkkkkkkkkkkkk......................",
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
    "......................kkkkppppppkccckk......................",
    "...........kkk........kwwwkppppkccccck.........kkk..........",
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
    "...MMMMMDLMMMDMDr.....kkkkkkk.wkkkkkkk......rDMDMMMMDLMMM...",
    "...MMMMMDLMMMDLDr.....kkkkkkk.wkkkkkkk......rDMDLMMMDLMMM...",
    "...MMMMMDMMMMDLDr.....kkkkkkk.wkkkkkkk......rDMDLMMMDMMMM...",
    "...MMMMMDLMMDDLDr.....kkkkkkk.wkkkkkkk......rDMDDMMMDLMMM...",
    "...MMMMDDMMMDLDr......kkkkkkk.wkkkkkkk......MrDMDLMMDDLMM...",
    "..MMMMMDMMMMDLDr......kkkkkkk.wkkkkkkk.......rDMDLMMMDMMMM..",
    "..MMMMMDLMMMDLDr......kkkkkkk.wkkkkkkk.......rDMDLMMMDLMMM..",
    "..MMMMMDLMMMDMDr......kkkkkkk.wkkkkkkk.......rDMDMMMMDLMMM..",
    "...MMMMDMMMDDLDr......kkkkkkk.wkkkkkkk.......rDMDDMMMDLM....",
    "......MDL.MDLDDr......kkkkkkk.wkkkkkkk.......rDD..kkk.......",
    ".........MMDLDr....kkkkkkkk...wkkkkkkkk.......rD.k...k......",
    "...........DLDr..kkkkkkkkkk....kkkkkkkkkk.....rD.kkk.k......",
    ".............Dr.........................kk...........k......",
    "..........................................kkkkkkkkkkk.......",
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
