#pragma once

namespace zopi {

// Where no session bus runs, the toolkit's accessibility bridge asks for one all the same, and
// the D-Bus library then starts one for the display (dbus-launch, dbus-daemon) that outlives the
// game and leaves a file under ~/.dbus. Where there is none to be found (no address given, no
// user bus in XDG_RUNTIME_DIR, none started before for this display), this tells the library
// so, before the toolkit starts. Where a bus runs, nothing changes.
void startNoSessionBus();

} // namespace zopi
