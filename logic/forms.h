#pragma once

#include <string>
#include <string_view>

namespace zopi {

// The program's two windows. Control names are unique within one window only.
enum class Window { Form1, Form2 };

// The window's name, as the windows and messages give it.
constexpr std::string_view windowName(Window window) {
    switch (window) {
    case Window::Form1:
        return "Form1";
    case Window::Form2:
        return "Form2";
    }
    return "an unknown window";
}

enum class Event { Load, Click };

// The operations of the forms run time that the handlers use. Controls are addressed by their
// window and name; the handlers keep no state of their own beyond what the controls show.
class Forms {
public:
    virtual ~Forms() = default;

    virtual std::string caption(Window window, std::string_view control) = 0;
    virtual void setCaption(Window window, std::string_view control, std::string_view text) = 0;
    virtual void setVisible(Window window, std::string_view control, bool visible) = 0;

    // Modeless; builds the window from its layout first if it is not loaded.
    virtual void showWindow(Window window) = 0;
    // Leaves the window loaded.
    virtual void hideWindow(Window window) = 0;
    // Destroys the window; the next show builds a fresh one.
    virtual void unloadWindow(Window window) = 0;

    // Modal, one OK button, title "ZOPI"; returns once the user has closed it.
    virtual void messageBox(std::string_view prompt) = 0;
    // Closes every window and stops the program; no later operation takes effect.
    virtual void end() = 0;

    // Seeds the generator from the clock.
    virtual void seed() = 0;
    // A number uniform in [0, 1).
    virtual float draw() = 0;
};

} // namespace zopi
