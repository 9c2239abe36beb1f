// Pieces of ゾピ shared by his standing and gloating pictures (60 x 90).
#pragma once

#include "canvas.h"

// The cloak's colour at `t` across it, from navy on his left (t = 0) to near black on his
// right (t = 1), in `steps` flat bands.
Rgb cloakShade(double t, int steps);

// The monocle over the eye at `eye`, with its twinkle at the upper right.
void drawMonocle(Canvas& canvas, Point eye);

// The long thin moustache from under the nose at `middle`, out to `reach` pixels on each side,
// each end winding into a spiral.
void drawMoustache(Canvas& canvas, Point middle, double reach);
