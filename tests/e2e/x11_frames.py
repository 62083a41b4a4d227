#!/usr/bin/env python3
"""What a window manager shows of a client: its title bar's ink, and the stacking order.

  x11_frames.py title WINDOW     0 when the title bar shows as much of the title as a twin
                                 window 1000 pixels wide with the same title and hints shows
  x11_frames.py above A B        0 when window A is stacked above window B
"""
import ctypes
import ctypes.util
import os
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
Display = ctypes.c_void_p
Window = ctypes.c_ulong
x11.XOpenDisplay.restype = Display
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [Display]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [Display, ctypes.c_char_p, ctypes.c_int]
x11.XGetWindowProperty.argtypes = [
    Display, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XChangeProperty.argtypes = [Display, Window, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [Display, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_uint)]
x11.XGetGeometry.argtypes = [Display, Window, ctypes.POINTER(Window)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
x11.XTranslateCoordinates.argtypes = [Display, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]
x11.XCreateSimpleWindow.restype = Window
x11.XCreateSimpleWindow.argtypes = [Display, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XMapWindow.argtypes = x11.XDestroyWindow.argtypes = [Display, Window]
x11.XFlush.argtypes = [Display]
x11.XSync.argtypes = [Display, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [Display, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]


class ClientMessage(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('l', ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [('xclient', ClientMessage), ('pad', ctypes.c_long * 24)]


x11.XSendEvent.argtypes = [Display, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]

dpy = x11.XOpenDisplay(os.environ['DISPLAY'].encode())
if not dpy:
    sys.exit('no X display')
root = x11.XDefaultRootWindow(dpy)


def atom(name):
    return x11.XInternAtom(dpy, name.encode(), 0)


def get(window, name):
    """(type, format, items) of a property, or None; format-32 items as C longs."""
    kind, fmt = ctypes.c_ulong(), ctypes.c_int()
    n, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x11.XGetWindowProperty(dpy, window, atom(name), 0, 1 << 24, 0, 0, ctypes.byref(kind),
                              ctypes.byref(fmt), ctypes.byref(n), ctypes.byref(after),
                              ctypes.byref(data)) != 0 or not data.value:
        return None
    size = {8: ctypes.c_ubyte, 16: ctypes.c_short, 32: ctypes.c_long}[fmt.value]
    items = list((size * n.value).from_address(data.value))
    x11.XFree(data)
    return kind.value, fmt.value, items


def put(window, name, value):
    kind, fmt, items = value
    size = {8: ctypes.c_ubyte, 16: ctypes.c_short, 32: ctypes.c_long}[fmt]
    data = (size * len(items))(*items)
    x11.XChangeProperty(dpy, window, atom(name), kind, fmt, 0, data, len(items))


def frame(window):
    """The window manager's frame around a client: the root's child holding it."""
    while True:
        r, parent = Window(), Window()
        children, n = ctypes.c_void_p(), ctypes.c_uint()
        x11.XQueryTree(dpy, window, ctypes.byref(r), ctypes.byref(parent), ctypes.byref(children),
                       ctypes.byref(n))
        if children.value:
            x11.XFree(children)
        if parent.value == root:
            return window
        window = parent.value


def geometry(window):
    r, x, y = Window(), ctypes.c_int(), ctypes.c_int()
    w, h, b, d = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    x11.XGetGeometry(dpy, window, ctypes.byref(r), ctypes.byref(x), ctypes.byref(y),
                     ctypes.byref(w), ctypes.byref(h), ctypes.byref(b), ctypes.byref(d))
    rx, ry, child = ctypes.c_int(), ctypes.c_int(), Window()
    x11.XTranslateCoordinates(dpy, window, root, 0, 0, ctypes.byref(rx), ctypes.byref(ry),
                              ctypes.byref(child))
    return rx.value, ry.value, w.value, h.value


def wait_for(test, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return True
        time.sleep(0.1)
    return False


def active_window():
    return (get(root, '_NET_ACTIVE_WINDOW') or (0, 0, [0]))[2][0]


def activate(window):
    """Asks the window manager to activate a window; whether it is active half a second later
    (a window may hand the focus back at once)."""
    e = Event()
    e.xclient.type = 33  # ClientMessage
    e.xclient.window = window
    e.xclient.message_type = atom('_NET_ACTIVE_WINDOW')
    e.xclient.format = 32
    e.xclient.l[0] = 2  # asked for by a pager, which the window manager always grants
    x11.XSendEvent(dpy, root, 0, (1 << 20) | (1 << 19), ctypes.byref(e))
    x11.XFlush(dpy)
    wait_for(lambda: active_window() == window, 3)
    time.sleep(0.5)  # the title bar is drawn after the focus moves
    return active_window() == window


def title_ink(window):
    """The title bar's ink: every pixel's distance from its row's most common colour."""
    if not wait_for(lambda: get(window, '_NET_FRAME_EXTENTS')):
        sys.exit(f'window {window:#x} has no frame')
    extents = get(window, '_NET_FRAME_EXTENTS')[2]
    x, y, w, _ = geometry(frame(window))
    top = extents[2]
    image = x11.XGetImage(dpy, root, x, y, w, top, 0xFFFFFFFF, 2)  # ZPixmap
    ink = 0
    for row in range(top):
        pixels = [x11.XGetPixel(image, col, row) for col in range(w)]
        common = max(set(pixels), key=pixels.count)
        rgb = lambda p: ((p >> 16) & 255, (p >> 8) & 255, p & 255)
        c = rgb(common)
        ink += sum(sum(abs(a - b) for a, b in zip(rgb(p), c)) for p in pixels)
    return ink


def twin(window, width):
    """A window with the title, kind and hints of another, width pixels wide."""
    _, _, _, h = geometry(window)
    t = x11.XCreateSimpleWindow(dpy, root, 100, 100, width, h, 0, 0, 0xFFFFFF)
    for name in ('WM_NAME', '_NET_WM_NAME', '_NET_WM_WINDOW_TYPE', '_MOTIF_WM_HINTS', 'WM_HINTS',
                 '_NET_WM_ICON', 'WM_TRANSIENT_FOR', '_NET_WM_STATE'):
        value = get(window, name)
        if value:
            put(t, name, value)
    hints = get(window, 'WM_NORMAL_HINTS')
    if hints:
        kind, fmt, items = hints
        items[1:5] = [100, 100, width, h]  # x, y, width, height: well inside the screen
        fixed = (items[0] & 0x30) == 0x30 and items[5] == items[7]  # min == max width
        items[5] = width
        if fixed:
            items[7] = width
        put(t, 'WM_NORMAL_HINTS', (kind, fmt, items))
    x11.XMapWindow(dpy, t)
    x11.XSync(dpy, 0)
    return t


def title(window):
    before = active_window()
    focused = activate(window)
    other = active_window()
    shown = title_ink(window)
    t = twin(window, 1000)
    # The twin is measured in the same state, focused or not.
    if (activate(t) if focused else activate(other) and active_window() != t) is not True:
        sys.exit('the twin window could not be put in the state of the window')
    whole = title_ink(t)
    x11.XDestroyWindow(dpy, t)
    x11.XSync(dpy, 0)
    activate(before)
    print(f'title ink {shown} of {whole}')
    # A cut title loses at least two characters to an ellipsis: a tenth of its ink or more.
    return 0 if whole > 0 and shown >= 0.97 * whole else 1


def above(a, b):
    stack = (get(root, '_NET_CLIENT_LIST_STACKING') or (0, 0, []))[2]
    if a not in stack or b not in stack:
        print(f'not both managed: {a:#x} {b:#x} in {[hex(w) for w in stack]}')
        return 1
    return 0 if stack.index(a) > stack.index(b) else 1


if __name__ == '__main__':
    command, *args = sys.argv[1:]
    windows = [int(a, 0) for a in args]
    sys.exit({'title': title, 'above': above}[command](*windows))
