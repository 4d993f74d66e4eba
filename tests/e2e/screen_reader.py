#!/usr/bin/env python3
"""A screen reader's stand-in on the accessibility bus at ADDRESS: it asks the registry for the
applications' focus changes, as a screen reader does when it starts, and holds on to that until
it is ended. On at-spi2-core 2.61 and later that is what turns the bus's org.a11y.Status
IsEnabled on: a desktop has no other word for a screen reader there.

Usage: screen_reader.py ADDRESS
"""
import sys

from gi.repository import Gio, GLib


def main():
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    bus = Gio.DBusConnection.new_for_address_sync(sys.argv[1], flags, None, None)
    bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "RegisterEvent",
                  GLib.Variant("(sass)", ("object:state-changed:focused", [], "")), None, Gio.DBusCallFlags.NONE,
                  5000, None)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
