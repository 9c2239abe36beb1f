#include "fonts.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace zopi {
namespace {

// CTest runs this under the minimal platform too, which lists no font at all, installed or not.
TEST(JapaneseFont, NotCalledMissingWhereThePlatformListsNoFonts) {
    if (!QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "this platform lists its fonts";
    EXPECT_FALSE(japaneseFontMissing());
}

} // namespace
} // namespace zopi
