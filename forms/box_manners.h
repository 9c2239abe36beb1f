#pragma once

#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

namespace zopi {

// While it lives, input that reaches the program (a key pressed in another of its windows, the
// focus a window manager offers on a click) brings `box` back to the front, minimised or not:
// where the box is out of sight the game would seem frozen. The toolkit takes no pointer input
// in the windows a modal box blocks, and where it hands the focus on to a minimised box, that
// does nothing.
class BringBackOnInput final {
public:
    explicit BringBackOnInput(QWidget& box);
    ~BringBackOnInput();
    BringBackOnInput(const BringBackOnInput&) = delete;
    BringBackOnInput& operator=(const BringBackOnInput&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

// Shows `box` as belonging to `owner` (its WM_TRANSIENT_FOR), which window managers then keep it
// above, or, with no owner, to no window at all. The toolkit would make a box without a parent
// belong to its hidden leader window, which window managers do not keep it above (and metacity
// calls invalid); a parent would move the box, centred over it. Call before exec().
void showOwnedBy(QDialog& box, QWidget* owner);

// A message box is made as narrow as its text allows, and a window manager's title bar that
// narrow cuts a short title down ("Z..." for "ZOPI", under openbox): this widens the box to what
// the title bar needs for its icon, its buttons and the whole title. Call with the title set.
void makeRoomForTitle(QMessageBox& box);

} // namespace zopi
