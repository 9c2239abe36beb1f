#pragma once

#include <string>
#include <string_view>

namespace zopi {

// The score lives in label captions, written as "0" to "10".
std::string numberToCaption(int number);

// The decimal value of a caption. Leading blanks are skipped (the win counter is built as " 0"),
// then a sign is taken if there is one, reading stops at the first character that is not a
// digit, and a caption with no digits reads 0. The game's own captions carry no sign and never
// more than two digits; the rest is there so that any text reads as a defined number: one
// beyond the range of int reads as int's limit on its side.
int captionToNumber(std::string_view caption);

} // namespace zopi
