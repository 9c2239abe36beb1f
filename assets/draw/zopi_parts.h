// What ゾピ's standing and gloating pictures (60 x 90) share: the characters of their pixel
// maps and the shading of his cloak.
#pragma once

#include "pixel_map.h"

// The cloak is shaded from navy on his left to near black on his right in this many steps,
// dithered so no step shows as a stripe. The gloating picture's colours are these and its eight
// flat colours, exactly the 29 its 8-bit copy holds.
inline constexpr int cloakShades = 21;

// Yellow is lost on the peach at the pictures' real size, so the twinkle by his monocle is a
// yellow star with a white heart in both, and nothing dark: the white shows where the yellow
// does not, and a thin cross with a black shadow read as a dark tick.
//
// The legend of both maps:
//   . peach background   k black   r red   s skin   p pale skin   c cyan   y yellow   w white
//   N navy (a sheen on the black hat)
//   M the cloak, shaded across from `cloakLeft` to `cloakRight`
//   L a lit ridge of the cloak, D the shadow of a fold, E the deepest shadow where it overlaps
Legend zopiLegend(double cloakLeft, double cloakRight);
