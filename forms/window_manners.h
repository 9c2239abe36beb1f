#pragma once

#include <QRect>

class QWidget;

namespace zopi {

// Some window managers (openbox, fluxbox) maximise a window that asks not to be maximisable,
// from their title bar's button or a client message, or make it full-screen: a window given
// this returns to the normal state whenever it is found maximised (either way or both) or
// full-screen, and the window manager puts back the place and size it had before. A size past
// its maximum (fluxbox grants one that another program asks for) is taken back too.
void keepUnmaximised(QWidget* window);

// Where a window is too tall for the screen, placedOnScreen puts its client area at the top,
// and its title bar above the screen, out of reach of the mouse: once the window manager has
// framed the window, this moves it down to bring its title bar onto the screen. Only at the
// first placing: after that, where the window goes is the player's choice.
void keepTitleBarOnScreen(QWidget* window);

// Maps a shown window that the window manager has iconified, which is how the X protocol asks for
// it back. Leaving the minimised state does that in the toolkit only where its platform window's
// own record of the state says minimised, and under load that record can say normal while the
// window is iconified and the widget says minimised: then nothing is sent, and the window stays
// iconified. Does nothing for a window that is hidden or mapped, or off X11.
void mapIfIconified(QWidget* window);

// Where a window whose client area the layout puts at `client` goes on a screen whose windows
// may use `available`: moved up and left just enough to lie wholly inside it, or to its top-left
// corner where it is too large; where it fits, exactly where the layout puts it.
QRect placedOnScreen(QRect client, const QRect& available);

} // namespace zopi
