// ゾピ gloating in a haughty laugh: top hat knocked askew as a whole, its straight-sided crown, its
// band and its brim tipped over to the left together, so that it stays a top hat (a crown leaning
// alone over the brim, tapering into a hanging tip, read as a witch's hat), and its tip bent over
// to the left, the fold's top a navy line, hanging as wide at its blunt end as where it bends,
// seven rows down beside the crown and angled away from it, so that it reads as folded over (five
// rows long, it read as a feather or a dent); one brow shot up over a wide white eye whose pupil
// stands clear of its rim; a broad upturned grin of white teeth over a dark mouth and a red tongue;
// his open hand raised beside it, outlined in black with its thumb and fingers apart, in front of
// the high collar of his cloak so the skin stands on dark and not on the peach, with the
// moustache's curl on that side flicked up three rows clear of its fingertips (one row above them,
// the curl ran into them), and both the moustache's arms two pixels thick out to its curls (one
// pixel thin, they were lost against his jaw and the curls read as stray loops); the cloak thrown
// open from his shoulders over his black suit; his legs two black shapes parted by a thin white
// line, two pixels wide so that it shows at a glance, from the crotch to above the knees, where it
// forks and runs on down the inner edge of each leg as the gap between them widens to his feet, so
// that the line is what parts them (forking higher, the line was lost and only the gap was seen);
// and his right shoe, tapering to a toe that turns up and curls back over into a round spiral,
// its stroke two pixels wide so that it reads at a glance as part of the shoe, with peach between
// the spiral and the shoe: the curl at his feet (one pixel wide, it was a speck, or a cane's tip).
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
    "..........................kkkkkk............................",
    "......................kkkkkkkkkkkk..........................",
    "..................kkkkNNNNkkkkkkkk..........................",
    "...............kkkNNNkkkkkkkkkkkkk..........................",
    ".............kkkNkkkkkkkkkkkkkkkk...........................",
    "...........kkkkkk.kkkkkkkkkkkkkkkk..........................",
    "..........kkkkkk..kkkkkkkkkkkkkkkk..........................",
    "..........kkkkkk..kkNkkkkkkkkkkkkk..........................",
    ".........kkkkkk...kkNkkkkkkkkkkkkkk.........................",
    ".........kkkkkk....kNkkkkkkkkkkkkkk.........................",
    "........kNNNNk.....kkNkkkkkkkkkkkkk.........................",
    "........kkkkkk.....kkNkkkkkkkkkkkkkk........................",
    "....................kNkkkkkkkkkkkkkk.......k................",
    "....................kkNkkkkkkkkkkkkk......kk................",
    ".....................kNkkkkkkkkkkkrrr....kkkk...............",
    ".....................kkNkkkkkkkrrrrrr..kkkkk................",
    ".....................kkkkkkkkrrrrrrrrkkkkkk.................",
    "......................kkkkrrrrrrrrkkkkkkk...................",
    "......................krrrrrrrrkkkkkkk......................",
    "......................rrrrrrrkkkkkkkk.......................",
    ".......................rrrkkkkkkkkkkk.......................",
    "......................kkkkkkkkkkkkkkk.......................",
    "...............kkkkkkkkkkkkkkkkkkkkkk.......................",
    "................kkkkkkkkkkkkkkkkkkkkk.......................",
    "................kkkkkkkkkkkppppppkkk.....y..................",
    "......................kkkppkpppkkppkk...yyy.................",
    "...........kkk.........kpppppppppkkkk..yywyy................",
    "..........k...k.......kkkkkkppppkccckkyywwwyy...............",
    "..........k.k.k.......kwwwwkpppkccccck.yywyy...kkk..........",
    "..........k..kk.......kwwkwkpppkcckcck..yyy...k...k.........",
    "...........k..k......kkwwwwkpkpkccccckk..y....k.k.k.........",
    "...............kkkkkkkpkkkkppkppkccckpk.......kk..k.........",
    "................kkkkkkpppppppkkppkkkpkkkkkkkkk..k...........",
    ".....................kkkkkkkkkkkkkkkkkkkkkkkkk..............",
    "........kk.kk.kk...MMkppkkkkkkkkkkkkppk.....................",
    ".......kssksskssk.MkMkkpkwwkwwkwwkwwkk......................",
    ".......ksskssksskMkskMkpkwwkwwkwwkwwkk...M..................",
    ".......ksskssksskMkskMkppkkkkkkkkkkkpk..MMM.................",
    ".......ksssssssskkskMMkpppkkrrrrrkkppk.MMMMM................",
    ".......kssssssssssskMk.kpppkkkkkkkppk.MMMMMMM...............",
    "........ksssssssssskMMMkppppppppppppkMMMMMMMMM..............",
    ".........kksssssskkMMMMMkkppppppppkkMMMMMMMMMMM.............",
    "...........ksssskMMMMMMM..kkkkkkkk..MMMMMMMMMM..............",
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
    "......MMMMMDLMMMMDr....kkkkkkkkkkkkkkk....rDLMMMMDLMMM......",
    "......MMMMDDMMMMDDr....kkkkkkwwkkkkkkk....rDDMMMMDDLMM......",
    "......MMMMDLMMMMDDr....kkkkkkwwkkkkkkk....rDDLMMMMDLMM......",
    ".....MMMMMDMMMMMDDr...kkkkkkkwwkkkkkkkk...rDDLMMMMDMMMM.....",
    ".....MMMMMDLMMMDDDr...kkkkkkkwwkkkkkkkk...rDDDLMMMDLMMM.....",
    ".....MMMMDLMMMMDDDr...kkkkkkkwwkkkkkkkk...rDDDLMMMMDLMM.....",
    ".....MMMMDLMMMMDDr....kkkkkkkwwkkkkkkkk....rDDMMMMMDLMM.....",
    "....MMMMMDMMMMDDDr....kkkkkkkwwkkkkkkkk....rDDDMMMMDMMMM....",
    "....MMMMMDLMMMDLDr....kkkkkkkwwkkkkkkkk....rDMDLMMMDLMMM....",
    "....MMMMDLMMMMDLDr....kkkkkkkwwkkkkkkkk....rDMDLMMMMDLMM....",
    "....MMMMDMMMMMDDr....kkkkkkkkwwkkkkkkkkk....rDDLMMMMDMMM....",
    "...MMMMMDLMMMDMDr....kkkkkkkkwwkkkkkkkkk....rDMDMMMMDLMMM...",
    "...MMMMMDLMMMDLDr....kkkkkkkkwwkkkkkkkkk....rDMDLMMMDLMMM...",
    "...MMMMMDMMMMDLDr....kkkkkkkw...wkkkkkkk....rDMDLMMMDMMMM...",
    "...MMMMMDLMMDDLDr...kkkkkkkkw...wkkkkkkkk...rDMDDMMMDLMMM...",
    "...MMMMDDMMMDLDr....kkkkkkkkw...wkkkkkkkk...MrDMDLMMDDLMM...",
    "..MMMMMDMMMMDLDr....kkkkkkkw.....wkkkkkkk....rrrrrrrrrrrr...",
    "..MMMMMDLMMMDLDr...kkkkkkkkw.....wkkkkkkkk........kkkk......",
    "..MMMMMDLMMMDMDr...kkkkkkkkw.....wkkkkkkkk......kkkkkkkk....",
    "...MMMMDMMMDDLDr...kkkkkkkkw.....wkkkkkkkk.....kkk....kkk...",
    "......MDL.MDLDDr...kkkkkkkw.......wkkkkkkk.....kk..kk..kk...",
    ".........MMDLDr...kkkkkkkkw.......wkkkkkkkk....kk..kk..kk...",
    "...........DLDr...kkkkkkkkw.......wkkkkkkkk.....kkkkk..kk...",
    ".............Dr..kkkkkkkkw.........wkkkkkkkkkk.........kk...",
    "..............kkkkkkkkkkkkk........kkkkkkkkkkkkkkkkkkkkk....",
    "............kkkkkkkkkkkkkkk......kkkkkkkkkkkkkkkk...........",
    "............................................................",
};

} // namespace

Canvas drawZopiGloating() {
    Canvas zopi(60, 90, colour::peach);
    // The cloak's shading runs across the whole spread of it, from x = 2 to 58.
    paintPixelMap(zopi, gloating, zopiLegend(2, 58));
    return zopi;
}
