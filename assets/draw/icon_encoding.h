// Writes a single-image Windows icon (.ico) at 4 bits per pixel with the standard 16-colour
// VGA palette and a 1-bit transparency mask.
#pragma once

#include "canvas.h"
#include "little_endian.h"

#include <vector>

// The 16 VGA colours in the order Windows numbers them.
const std::vector<Rgb>& vgaPalette();

// Pixels of colour `transparent` become see-through; every other pixel must be a VGA colour.
Bytes encodeIcon(const Canvas& picture, Rgb transparent);
