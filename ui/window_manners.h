#pragma once

class QWidget;

namespace zopi {

// Some window managers (openbox, fluxbox) maximise a window that asks not to be maximisable,
// from their title bar's button or a client message: a window given this returns to the normal
// state whenever it is found maximised, and the window manager puts back the place and size it
// had before.
void keepUnmaximised(QWidget* window);

} // namespace zopi
