#pragma once

#include <string_view>

// The names of both windows' controls: the layouts build the controls under these names, and
// the handlers and tools address them by them. A name is unique within its window only.
namespace zopi::form1 {

// The push buttons.
inline constexpr std::string_view paperButton = "Command1";    // ぱあ
inline constexpr std::string_view rockButton = "Command2";     // ぐう
inline constexpr std::string_view scissorsButton = "Command3"; // ちょき
inline constexpr std::string_view oneMoreTimeButton = "Command4";

// ゾピ's face and line, under the title, in the top frame.
inline constexpr std::string_view zopiFrame = "Shape1";
inline constexpr std::string_view title = "Label1";
inline constexpr std::string_view speechLine = "Label2";
inline constexpr std::string_view gloatingFace = "Image4";
inline constexpr std::string_view standingFace = "Image5";
inline constexpr std::string_view explosion = "Image6";

// ゾピ's hand, in the frame below on the left.
inline constexpr std::string_view handFrame = "Shape2";
inline constexpr std::string_view handHeading = "Label3"; // ゾピの手
inline constexpr std::string_view rockPicture = "Image1";
inline constexpr std::string_view scissorsPicture = "Image2";
inline constexpr std::string_view paperPicture = "Image3";

// The score, and the round's outcome in the frame below it.
inline constexpr std::string_view winsCount = "Label5";
inline constexpr std::string_view winsMark = "Label4"; // 勝
inline constexpr std::string_view lossesCount = "Label6";
inline constexpr std::string_view lossesMark = "Label7"; // 敗
inline constexpr std::string_view outcomeFrame = "Shape3";
inline constexpr std::string_view winBanner = "Label8";
inline constexpr std::string_view lossBanner = "Label9";
inline constexpr std::string_view drawBanner = "Label10";

} // namespace zopi::form1

namespace zopi::form2 {

inline constexpr std::string_view yesButton = "Command1"; // はい
inline constexpr std::string_view noButton = "Command2";  // いいえ
inline constexpr std::string_view question = "Label1";    // もう一回やるのかね？
inline constexpr std::string_view nameLabel = "Label2";   // ゾピ
inline constexpr std::string_view portrait = "Image1";

} // namespace zopi::form2
