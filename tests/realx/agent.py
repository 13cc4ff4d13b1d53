#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A polkit authentication agent for one process that holds each request for a while, as a
# person reading the password dialog does, and then dismisses it, as the dialog's Cancel does.
#   agent.py PID SECONDS
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
pid, hold = int(sys.argv[1]), float(sys.argv[2])
with open(f"/proc/{pid}/stat") as stat:
    start = int(stat.read().rsplit(")", 1)[1].split()[19])
AGENT = "org.freedesktop.PolicyKit1.AuthenticationAgent"


class Agent(dbus.service.Object):
    @dbus.service.method(AGENT, in_signature="sssa{ss}sa(sa{sv})", out_signature="",
                         async_callbacks=("reply", "error"))
    def BeginAuthentication(self, action, message, icon, details, cookie, identities, reply,
                            error):
        print(f"asked: {action}", flush=True)

        def dismiss():
            error(dbus.exceptions.DBusException(
                "dismissed", name="org.freedesktop.PolicyKit1.Error.Cancelled"))
            return False
        GLib.timeout_add(int(hold * 1000), dismiss)

    @dbus.service.method(AGENT, in_signature="s", out_signature="")
    def CancelAuthentication(self, cookie):
        pass


bus = dbus.SystemBus()
Agent(bus, "/org/gammatune/TestAgent")
authority = dbus.Interface(
    bus.get_object("org.freedesktop.PolicyKit1", "/org/freedesktop/PolicyKit1/Authority"),
    "org.freedesktop.PolicyKit1.Authority")
authority.RegisterAuthenticationAgent(
    ("unix-process", {"pid": dbus.UInt32(pid), "start-time": dbus.UInt64(start)}), "C",
    "/org/gammatune/TestAgent")
print("registered", flush=True)
GLib.MainLoop().run()
