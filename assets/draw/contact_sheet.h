// All pictures side by side, enlarged without smoothing, for looking them over by eye.
#pragma once

#include "canvas.h"

#include <vector>

// Pixels of colour `seeThrough` are shown as a grey checkerboard.
Canvas contactSheet(const std::vector<Canvas>& pictures, int scale, Rgb seeThrough);
