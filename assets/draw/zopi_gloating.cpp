// ゾピ gloating in a haughty laugh: top hat knocked askew, crown and all, its top bent over to
// the right and hanging down beside the crown with a gap under it, so it reads as folded and
// not as leaning; one brow shot up over a wide white eye whose pupil stands clear of its rim; a
// broad upturned grin of white teeth over a dark mouth and a red tongue, his hand beside it; the
// cloak thrown open from his shoulders over his black suit; his legs apart below the knees
// with a white line between them above, and the toe of his right shoe curling up into the curl
// at his feet, so the curl is plainly part of him.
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
    "..............................kkkkkkkkkkkk..................",
    "............................kkkkkkkkkkkkkkkkk...............",
    "..........................kkkkkkkkkkkkkkNNNNkkkk............",
    "..........................kkkkkkkkkkkkkkkkkkNNkkkk..........",
    "..........................kkkkkkkkkkkkkkkkkkkkNkkkk.........",
    "..........................kkkkkkkkkkkkkkkkkkkkkNkkk.........",
    "..........................kkkkkkkkkkkkkkkkk...kkkkk.........",
    ".........................kkkkkkkkkkkkkkkkk....kkkk..........",
    ".........................kkkkkkkkkkkkkkkkk....kkkk..........",
    ".........................kkkkkkkkkkkkkkkk.....kkkk..........",
    ".........................kkkkkkkkkkkkkkkk......kkk..........",
    ".........................kkkkkkkkkkkkkkkk......kk...........",
    ".........................kkkkkkkkkkkkkkkk......k............",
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
    ".......................kpppppppppkkkk.....k.................",
    "......................kkkkkkppppkccckk..kkykk...............",
    "...........kkk........kwwwwkpppkccccck.kyyyyyk.kkk..........",
    "..........k...k.......kwwkwkpppkcckcck..kkykk.k...k.........",
    "..........k.k.k......kkwwwwkpkpkccccckk...k...k.k.k.........",
    "..........k..kk......kpkkkkppkppkccckpk.......kk..k.........",
    "...........k..kkkk...kpppppppkkppkkkpkk...kkkk..k...........",
    "..................kkkkkkkkkkkkkkkkkkkkkkkk..................",
    ".....................kppkkkkkkkkkkkkppk.....................",
    "............kk.......kkpkwwkwwkwwkwwkk......................",
    "...........kssk.......kpkwwkwwkwwkwwkk...M..................",
    "...........ksssskkkkk.kppkkkkkkkkkkkpk..MMM.................",
    "..........ksssssssssk.kpppkkrrrrrkkppk.MMMMM................",
    "..........kssssskkkkkk.kpppkkkkkkkppk.MMMMMMM...............",
    "..........kssssssssskM.kppppppppppppkMMMMMMMMM..............",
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
    "......MMMMDDMMMMDDr....kkkkkkkwkkkkkk.....rDDMMMMDDLMM......",
    "......MMMMDLMMMMDDr....kkkkkkkwkkkkkk.....rDDLMMMMDLMM......",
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
    "...MMMMMDMMMMDLDr.....kkkkkkkk.kkkkkkk......rDMDLMMMDMMMM...",
    "...MMMMMDLMMDDLDr.....kkkkkkkk.kkkkkkk......rDMDDMMMDLMMM...",
    "...MMMMDDMMMDLDr......kkkkkkkk.kkkkkkk......MrDMDLMMDDLMM...",
    "..MMMMMDMMMMDLDr......kkkkkkk...kkkkkk.......rrrrrrrrrrrr...",
    "..MMMMMDLMMMDLDr......kkkkkkk...kkkkkk......................",
    "..MMMMMDLMMMDMDr.......kkkkkk...kkkkkk.............kkkk.....",
    "...MMMMDMMMDDLDr.......kkkkkk...kkkkkk............k....k....",
    "......MDL.MDLDDr.......kkkkkk...kkkkkk...........k.kk...k...",
    ".........MMDLDr........kkkkkk...kkkkkk...........k.k.k..k...",
    "...........DLDr........kkkkkk...kkkkkk...........k...k..k...",
    ".............Dr........kkkkkk...kkkkkk............kkk..k....",
    "...................kkkkkkkkkk...kkkkkkkkkkkkkk........k.....",
    ".................kkkkkkkkkkkk...kkkkkkkkkkkkkkkkkkkkkk......",
    "............................................................",
};

} // namespace

Canvas drawZopiGloating() {
    Canvas zopi(60, 90, colour::peach);
    // The cloak's shading runs across the whole spread of it, from x = 2 to 58.
    paintPixelMap(zopi, gloating, zopiLegend(2, 58));
    return zopi;
}
