#!/usr/bin/python3
# A small window that offers files (or plain text) to drag, as a file manager
# does, for the end-to-end tests:
#   drag_source.py X Y files PATH...   offers the paths as text/uri-list
#   drag_source.py X Y text TEXT       offers plain text only
# It prints what the window under the pointer answers while the drag goes on
# ("status copy X Y" when it would take the drop there, "status none X Y"
# when it refuses) and how the drag ended ("dropped" or "refused").
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

x, y, mode, items = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4:]

win = Gtk.Window(title="drag-source")
win.set_default_size(120, 120)
win.move(x, y)
box = Gtk.EventBox()
box.add(Gtk.Label(label="drag"))
win.add(box)

if mode == "files":
    targets = [Gtk.TargetEntry.new("text/uri-list", 0, 0)]
else:
    targets = [Gtk.TargetEntry.new("text/plain;charset=utf-8", 0, 1), Gtk.TargetEntry.new("text/plain", 0, 1)]
box.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, targets, Gdk.DragAction.COPY)

state = {"context": None, "last": None, "failed": False}


def say(text):
    print(text, flush=True)


def poll():
    ctx = state["context"]
    if ctx is None:
        return False
    action = ctx.get_selected_action()
    _screen, px, py = Gdk.Display.get_default().get_default_seat().get_pointer().get_position()
    status = "%s %d %d" % ("copy" if action & Gdk.DragAction.COPY else "none", px, py)
    if status != state["last"]:
        state["last"] = status
        say("status " + status)
    return True


def begin(_widget, ctx):
    state["context"], state["last"], state["failed"] = ctx, None, False
    GLib.timeout_add(20, poll)


def data_get(_widget, _ctx, data, _info, _time):
    if mode == "files":
        data.set_uris([GLib.filename_to_uri(p, None) for p in items])
    else:
        data.set_text(items[0], -1)


def failed(_widget, _ctx, _result):
    state["failed"] = True
    return False


def end(_widget, _ctx):
    poll()
    state["context"] = None
    say("refused" if state["failed"] else "dropped")


box.connect("drag-begin", begin)
box.connect("drag-data-get", data_get)
box.connect("drag-failed", failed)
box.connect("drag-end", end)
win.connect("destroy", Gtk.main_quit)
win.show_all()
say("ready")
Gtk.main()
