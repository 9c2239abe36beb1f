// Each function paints one of the game's pictures from scratch.
#pragma once

#include "canvas.h"

// The icon is painted on this colour, which the icon writer turns into transparency.
inline constexpr Rgb iconSeeThrough = rgb(0x123456);

Canvas drawIcon();         // 32 x 32
Canvas drawFist();         // 150 x 150
Canvas drawScissors();     // 150 x 150
Canvas drawPaper();        // 150 x 150
Canvas drawZopiStanding(); // 60 x 90
Canvas drawZopiGloating(); // 60 x 90
Canvas drawExplosion();    // 60 x 90
