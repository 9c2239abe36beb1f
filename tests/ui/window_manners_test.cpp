/*
 * Runs one design rectangle through placedOnScreen against a table of available areas, comparing
 * position and size.
 */
#include "window_manners.h"

#include <gtest/gtest.h>

namespace zopi {
namespace {

struct PlacementCase {
    const char* what;
    QRect available;
    QRect expected; // the main window's client area, designed at 294,199 313 x 403
};

TEST(PlacedOnScreen, MovesUpAndLeftJustEnoughOrToTheCorner) {
    const QRect design(294, 199, 313, 403);
    // QRect's right() is left + width - 1, so the design ends at 606, 601 and 607 x 602 just holds
    // it. In the last case the far edges pull it to -3, -83 before the left and top checks set 10,
    // 20.
    const PlacementCase cases[] = {
        {"96 dpi on 1024 x 768: where designed", {0, 0, 1024, 768}, design},
        {"a screen it just fits", {0, 0, 607, 602}, design},
        {"scale 2 on 1920 x 1080 (960 x 540)", {0, 0, 960, 540}, {294, 137, 313, 403}},
        {"too narrow on the right", {0, 0, 500, 768}, {187, 199, 313, 403}},
        {"a panel above the design place", {0, 220, 1024, 548}, {294, 220, 313, 403}},
        {"too small either way: the corner", {10, 20, 300, 300}, {10, 20, 313, 403}},
    };
    // Every case fails at the same source line, so the message must name it.
    for (const PlacementCase& c : cases)
        EXPECT_EQ(placedOnScreen(design, c.available), c.expected) << c.what;
}

} // namespace
} // namespace zopi
