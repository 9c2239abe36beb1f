/*
 * Picks the layout of a window and looks up control names in a layout by exact, case-sensitive
 * comparison.
 */
#include "window_layout.h"

#include <QtGlobal>

#include <algorithm>

namespace zopi {

const WindowLayout& layoutOf(Window window) {
    switch (window) {
    case Window::Form1:
        return form1Layout();
    case Window::Form2:
        return form2Layout();
    }
    // Reached only for a value neither case names; qFatal does not return.
    qFatal("no layout for window %d", static_cast<int>(window));
}

bool hasControl(const WindowLayout& layout, std::string_view name) {
    return std::ranges::any_of(
        layout.controls, [name](const ControlLayout& control) { return control.name == name; });
}

} // namespace zopi
