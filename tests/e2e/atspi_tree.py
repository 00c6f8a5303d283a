#!/usr/bin/env python3
"""What a screen reader finds in the running editor, through the desktop's
accessibility bus (AT-SPI).

  atspi_tree.py list            one line per object: role<TAB>name<TAB>focusable
  atspi_tree.py press NAME      presses the control of that name
"""
import sys
import time

import pyatspi


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and 'kelvexa' in app.name.lower():
                return app
        time.sleep(0.2)
    sys.exit('the editor is not on the accessibility bus')


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def main():
    app = application()
    if sys.argv[1] == 'list':
        for node in walk(app):
            focusable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
            print('%s\t%s\t%s' % (node.getRoleName(), node.name or '', 'focusable' if focusable else ''))
        return
    name = sys.argv[2]
    for node in walk(app):
        if node.name != name:
            continue
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i).lower() in ('press', 'click'):
                action.doAction(i)
                return
    sys.exit('nothing named %s to press' % name)


main()
