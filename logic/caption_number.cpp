/*
 * Converts between numbers and caption text; reading stops at the first non-digit, so "12a" gives
 * 12 and "-" gives 0.
 */
#include "caption_number.h"

#include <limits>

namespace zopi {

std::string numberToCaption(int number) {
    return std::to_string(number);
}

int captionToNumber(std::string_view caption) {
    std::size_t i = caption.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return 0;
    bool negative = false;
    if (caption[i] == '-' || caption[i] == '+') {
        negative = caption[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < caption.size() && caption[i] >= '0' && caption[i] <= '9'; ++i) {
        value = value * 10 + (caption[i] - '0');
        // Checked after each digit, so value cannot overflow: "2147483648" gives the largest int,
        // "-2147483648" the smallest.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace zopi
