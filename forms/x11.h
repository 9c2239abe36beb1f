#pragma once

#include <xcb/xcb.h>

namespace zopi {

// The toolkit's X connection, or nullptr off X11 (the offscreen platform answers as X11 too, with
// no connection).
xcb_connection_t* x11Connection();

// The atom named `name` on `connection`, made if it does not exist yet.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

} // namespace zopi
