// The named colours the pictures share.
#pragma once

#include "canvas.h"

namespace colour {
inline constexpr Rgb black = rgb(0x000000);
inline constexpr Rgb white = rgb(0xFFFFFF);
inline constexpr Rgb red = rgb(0xFF0000);
inline constexpr Rgb yellow = rgb(0xFFFF00);
inline constexpr Rgb cyan = rgb(0x00FFFF);
inline constexpr Rgb skin = rgb(0xEFC8B0);
inline constexpr Rgb paleSkin = rgb(0xF0E0D0); // nails, and ゾピ's face when he gloats
inline constexpr Rgb peach = rgb(0xFFD8A0);    // behind ゾピ
inline constexpr Rgb navy = rgb(0x002050);     // the lit side of the cloak
inline constexpr Rgb orange = rgb(0xFF4A00);
inline constexpr Rgb gold = rgb(0xFFDE00);
} // namespace colour
