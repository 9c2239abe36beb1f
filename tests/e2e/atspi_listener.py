#!/usr/bin/python3
"""A client of the accessibility bus, as a screen reader is one: turns accessibility on, then
writes to LOG, a line each, what it hears from the program named APP:
  focus ROLE: NAME                      a control took the focus
  window ROLE: NAME | DESCRIPTION       a window became active
  notification: TEXT | shows: A / B     a notification was shown, and the names of what its
                                        window then shows, read as the client reads them
It writes "listening" first, once it is ready. Usage: atspi_listener.py APP LOG"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

app_name, log_path = sys.argv[1], sys.argv[2]
log = open(log_path, "w", buffering=1, encoding="utf-8")

# What a screen reader does as it starts: programs turn their accessibility on when they see it.
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
              GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
              None, Gio.DBusCallFlags.NONE, 10000, None)


def from_app(event):
    try:
        app = event.source.getApplication()
    except Exception:
        return False
    if app.name != app_name:
        return False
    # What the program answers now, not what the client kept from before.
    app.set_cache_mask(Atspi.Cache.NONE)
    return True


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def on_event(event):
    if not from_app(event):
        return
    source = event.source
    role = source.getRoleName()
    if event.type.startswith("object:state-changed:focused") and event.detail1:
        log.write(f"focus {role}: {source.name}\n")
    elif event.type.startswith("window:activate"):
        log.write(f"window {role}: {source.name} | {source.description}\n")
    elif (event.type.startswith("object:state-changed:showing") and event.detail1
          and source.getRole() == pyatspi.ROLE_NOTIFICATION):
        window = source.parent
        shown = [child.name for child in window
                 if child is not None and child.getRole() != pyatspi.ROLE_NOTIFICATION
                 and showing(child)]
        log.write(f"notification: {source.name} | shows: {' / '.join(shown)}\n")


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                       "object:state-changed:showing", "window:activate")
GLib.idle_add(lambda: log.write("listening\n") and False)
pyatspi.Registry.start()
