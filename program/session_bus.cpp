#include "session_bus.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace zopi {

namespace {

// The D-Bus library's own id of this machine, as it names the bus it starts for a display.
QByteArray machineId() {
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return file.readLine().trimmed();
    }
    return {};
}

// A bus started for the display owns this selection on it, for as long as it runs.
bool displayHasSessionBus(const QByteArray& display) {
    const passwd* user = getpwuid(getuid());
    const QByteArray id = machineId();
    if (!user || id.isEmpty())
        return true; // the library could not name one either: leave it to look
    const QByteArray selection =
        "_DBUS_SESSION_BUS_SELECTION_" + QByteArray(user->pw_name) + '_' + id;
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    bool owned = true; // a display that cannot be asked is left to the library
    if (!xcb_connection_has_error(connection)) {
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<uint16_t>(selection.size()),
                            selection.constData()),
            nullptr);
        owned = false;
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_WINDOW_NONE;
            std::free(owner);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return owned;
}

} // namespace

void startNoSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime + "/bus")).exists())
        return;
    // Without a display the library cannot start a bus either.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() || displayHasSessionBus(display))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace zopi
