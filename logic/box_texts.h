#pragma once

#include <string_view>

namespace zopi {

// The message boxes that say the same whichever hand button was pressed.
inline constexpr std::string_view greetingBox = "ゾピ：私と勝負して勝てるとでも思っているのかね？";
inline constexpr std::string_view tenWinsBox = "あなたは10勝した！！！";
inline constexpr std::string_view beatenBox = "ゾピを倒した！";
inline constexpr std::string_view peaceBox = "世界は平和になった！";
inline constexpr std::string_view tenLossesBox = "あなたは10敗した...";
inline constexpr std::string_view mockedBox = "ゾピはあなたをばかにした！！";
inline constexpr std::string_view nothingHappenedBox = "しかし何もおこらなかった！！";
inline constexpr std::string_view partingBox = "ゾピ：やれやれ・・・逃げるのかね？";

} // namespace zopi
