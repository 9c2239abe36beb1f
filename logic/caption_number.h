#pragma once

#include <string>
#include <string_view>

namespace zopi {

// The score lives in label captions: "0" to "10", decimal digits only.
std::string numberToCaption(int number);

// The decimal value of a caption. Leading blanks are skipped (the win counter is built as " 0"),
// reading stops at the first character that is not a digit, and a caption with no digits reads 0.
int captionToNumber(std::string_view caption);

} // namespace zopi
