#!/usr/bin/env python3
"""Plays in the real window: drags an item with the mouse, closes the window, and finds the item moved in the save.
Given an installation, plays the installed game instead: checks each app's menu entry and icons, starts each app from
its entry, finds its window by the class that the entry names, and closes it again, then plays the street.

usage: xvfb-run -a window.py BUILD_FOLDER [INSTALL_PREFIX]
"""
import ctypes
import json
import os
import shlex
import subprocess
import sys
import tempfile
import time

PATIENCE_SECONDS = 240
build = sys.argv[1]
program = f"{build}/oddmere"
AREAS = ("street", "mall", "holiday", "pets")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
entries = {}
window_classes = {}
if len(sys.argv) > 2:
    prefix = sys.argv[2]
    for area in AREAS:
        path = f"{prefix}/share/applications/oddmere-{area}.desktop"
        subprocess.run(["desktop-file-validate", path], check=True)
        with open(path) as entry:
            keys = dict(line.rstrip("\n").split("=", 1) for line in entry if "=" in line)
        entries[area] = shlex.split(keys["Exec"])
        window_classes[area] = keys["StartupWMClass"]
        icons = [f"{prefix}/share/icons/hicolor/{size}x{size}/apps/{keys['Icon']}.png" for size in ICON_SIZES]
        icons.append(f"{prefix}/share/icons/hicolor/scalable/apps/{keys['Icon']}.svg")
        if not os.access(entries[area][0], os.X_OK) or not all(map(os.path.isfile, icons)):
            sys.exit(f"the {area} entry starts {entries[area][0]} with the icon {keys['Icon']}, and one is not installed")
        if entries[area][1:] != ["--area", area]:
            sys.exit(f"the {area} entry starts {entries[area]}")
    if len(set(window_classes.values())) != len(AREAS):
        sys.exit(f"the apps' entries share a window class: {window_classes}")
    program = entries["street"][0]


def options(folder):
    return ["--location", "Street1", "--window", "800x450", "--data-dir", folder]


def items_in(folder):
    """The pixels of the items that a finger can reach, as the driver sees that world."""
    run = subprocess.run([f"{build}/oddmere-drive", *options(folder)], input="wait 15\nlook\n", text=True,
                         stdout=subprocess.PIPE, check=True)
    things = json.loads(run.stdout.splitlines()[1])["things"]
    return {thing["id"]: thing["at"] for thing in things if thing["item"] and thing["at"]}


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], text=True, stdout=subprocess.PIPE, check=True,
                          timeout=PATIENCE_SECONDS).stdout


def press_close_button(window):
    """Sends what a window manager would."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    client_message = 33
    protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    event = (ctypes.c_long * 24)(client_message, 0, 0, 0, window, protocols, 32, delete)
    x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), event)
    x11.XCloseDisplay(display)


def run_window(command, seconds_to_load, act=lambda window: None, window_class=None):
    """Starts the game, lets it load, does what `act` does in its window, and closes it as a window manager would.
    Given a class, the window is found by that."""
    game = subprocess.Popen(command, stderr=subprocess.PIPE, text=True)
    try:
        found_by = ["--class", f"^{window_class}$"] if window_class else ["--name", "^Oddmere$"]
        window = int(xdotool("search", "--sync", "--onlyvisible", *found_by).split()[0])
        time.sleep(seconds_to_load)
        act(window)
        press_close_button(window)
        log = game.communicate(timeout=PATIENCE_SECONDS)[1]
    finally:
        game.kill()
    if game.returncode != 0 or any(line.startswith("error: ") for line in log.splitlines()):
        sys.exit(f"{shlex.join(command)} ended with status {game.returncode}:\n{log}")


def play(folder, start, end, seconds_to_load):
    def drag(window):
        xdotool("mousemove", "--window", window, *start, "sleep", 0.3, "mousedown", 1, "sleep", 1,
                "mousemove", "--window", window, *end, "sleep", 2, "mouseup", 1, "sleep", 1)
    run_window([program, *options(folder)], seconds_to_load, drag)


for area, command in entries.items():
    with tempfile.TemporaryDirectory() as folder:
        run_window([*command, "--window", "800x450", "--data-dir", folder], 3, window_class=window_classes[area])
        if not os.path.isdir(folder) or not os.listdir(folder):
            sys.exit(f"the {area} app saved nothing")

with tempfile.TemporaryDirectory() as fresh:
    item, (x, y) = min(items_in(fresh).items(), key=lambda entry: abs(entry[1][0] - 400))
target = x + 120

# Nothing tells from outside when the cover has gone, so a slow machine gets further, longer tries.
for seconds_to_load in (8, 25, 90):
    with tempfile.TemporaryDirectory() as played:
        play(played, (x, y), (target, y), seconds_to_load)
        if abs(items_in(played).get(item, (x, y))[0] - target) < 60:
            sys.exit()
sys.exit(f"{item} did not follow the mouse")
