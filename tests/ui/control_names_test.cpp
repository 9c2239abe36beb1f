#include "handlers.h"
#include "qt_forms.h"
#include "window_layout.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zopi {
namespace {

// What each window's controls are named, as the tests and tools that drive the game address
// them: by kind and number, each kind numbered from 1 without a gap.
struct NamedKind {
    const char* kind;
    int count;
};
struct WindowControls {
    Window window;
    std::vector<NamedKind> kinds;
};
const WindowControls designedControls[] = {
    {Window::Form1, {{"Command", 4}, {"Image", 6}, {"Label", 10}, {"Shape", 3}}},
    {Window::Form2, {{"Command", 2}, {"Image", 1}, {"Label", 2}}},
};

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::ranges::sort(names);
    return names;
}

// A constant of control_names.h that strays from its number ("Label55" for "Label5") builds its
// control under the stray name, and the window no longer has the control of that number.
TEST(ControlNames, EachWindowHasExactlyTheControlsNamedByKindAndNumber) {
    for (const WindowControls& window : designedControls) {
        std::vector<std::string> expected;
        for (const NamedKind& named : window.kinds)
            for (int number = 1; number <= named.count; ++number)
                expected.push_back(named.kind + std::to_string(number));
        std::vector<std::string> built;
        for (const ControlLayout& control : layoutOf(window.window).controls)
            built.emplace_back(control.name);
        EXPECT_EQ(sorted(built), sorted(expected)) << windowName(window.window);
    }
}

#ifdef QT_NO_DEBUG
QStringList* warnings = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && warnings)
        warnings->append(text);
}
#endif

// An operation on a control its window does not have says so instead of doing nothing unseen,
// loaded window or not; in a debug build it stops the program there.
TEST(ControlNames, AnUnknownNameIsReported) {
    QtForms forms(dispatchEvent);
    forms.showWindow(Window::Form2);
    const auto operateOnUnknownNames = [&forms] {
        forms.setVisible(Window::Form2, "Label9", true);
        forms.setCaption(Window::Form2, "Label9", "x");
        EXPECT_EQ(forms.caption(Window::Form1, "Label11"), "");
    };
#ifdef QT_NO_DEBUG
    QStringList seen;
    warnings = &seen;
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    operateOnUnknownNames();
    qInstallMessageHandler(previous);
    warnings = nullptr;
    EXPECT_EQ(seen, QStringList({QStringLiteral("Form2 has no control named Label9"),
                                 QStringLiteral("Form2 has no control named Label9"),
                                 QStringLiteral("Form1 has no control named Label11")}));
#else
    EXPECT_DEATH(operateOnUnknownNames(), "not in its window's layout");
#endif
}

} // namespace
} // namespace zopi
