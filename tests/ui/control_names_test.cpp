#include "control_names.h"
#include "handlers.h"
#include "qt_forms.h"
#include "window_layout.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace zopi {
namespace {

struct WindowNames {
    Window window;
    std::span<const std::string_view> names;
};

const WindowNames windowNames[] = {{Window::Form1, form1::all}, {Window::Form2, form2::all}};

// Every name the handlers and tools use is a control of its window's layout, and the names cover
// the whole layout.
TEST(ControlNames, AreExactlyTheControlsOfTheirWindowsLayout) {
    for (const WindowNames& window : windowNames) {
        const WindowLayout& layout = layoutOf(window.window);
        for (std::string_view name : window.names)
            EXPECT_TRUE(hasControl(layout, name)) << windowName(window.window) << " " << name;
        for (const ControlLayout& control : layout.controls)
            EXPECT_NE(std::ranges::find(window.names, control.name), window.names.end())
                << windowName(window.window) << " " << control.name;
        EXPECT_EQ(window.names.size(), layout.controls.size()) << windowName(window.window);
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
