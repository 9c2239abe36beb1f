/*
 * Describes the window that asks whether to play again, as plain data that FormWindow turns into
 * widgets. Positions and sizes are in twips, 15 to a pixel at 96 dots per inch, so 3810 by 2115
 * comes to 254 by 141 pixels there.
 */
#include "window_layout.h"

#include "control_names.h"

namespace zopi {

// The layout is built on the first call and lasts as long as the program, which FormWindow relies
// on, as it keeps a reference and no copy.
const WindowLayout& form2Layout() {
    using enum ControlKind;
    using namespace form2;
    // Controls are listed top-most first. The tab order is separate: yesButton leads it and so
    // gets the first focus, although noButton is listed before it.
    static const WindowLayout layout{
        .window = Window::Form2,
        .caption = QStringLiteral("もう一回？"),
        .left = 5265,
        .top = 4785,
        .width = 3810,
        .height = 2115,
        .font = std::nullopt,
        .background = std::nullopt,
        .maximizable = true,
        .escapeCloses = true,
        .controls =
            {
                {.name = noButton,
                 .kind = PushButton,
                 .left = 1920,
                 .top = 1560,
                 .width = 975,
                 .height = 495,
                 .caption = QStringLiteral("いいえ")},
                {.name = yesButton,
                 .kind = PushButton,
                 .left = 720,
                 .top = 1560,
                 .width = 1095,
                 .height = 495,
                 .caption = QStringLiteral("はい")},
                {.name = nameLabel,
                 .kind = Label,
                 .left = 1560,
                 .top = 360,
                 .width = 495,
                 .height = 255,
                 .caption = QStringLiteral("ゾピ"),
                 .font = Font{13}},
                {.name = portrait,
                 .kind = Image,
                 .left = 120,
                 .top = 120,
                 .width = 900,
                 .height = 1350,
                 .picture = ":/pictures/zopi_portrait.bmp",
                 .spokenName = "ゾピ"},
                {.name = question,
                 .kind = Label,
                 .left = 1200,
                 .top = 720,
                 .width = 2295,
                 .height = 255,
                 .caption = QStringLiteral("もう一回やるのかね？"),
                 .font = Font{16},
                 .growToFitCaption = true},
            },
        .tabOrder = {yesButton, noButton},
    };
    return layout;
}

} // namespace zopi
