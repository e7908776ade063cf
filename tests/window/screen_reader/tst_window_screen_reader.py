#!/usr/bin/env python3
"""The result chart as a screen reader finds it, read through the system's accessibility bus.

On a session bus of its own it starts the viewer host with the typical sample loaded and its chart
focused, finds the chart among the host's accessible objects, checks its name and its eight
children named for the sample's intervals, and sees the focused child follow the keys that the
host presses. Only when no session bus or no accessibility bus can be started is the test
skipped, with a line that says so.

Usage: tst_window_screen_reader.py HOST
"""
import os
import select
import shutil
import subprocess
import sys
import time

SKIP = 77
INSIDE = "TALLYSCOPE_SCREEN_READER_SESSION"
WAIT = 30  # seconds for anything that a slow machine may take long to do

# The typical sample as its chart tells it: the first title line, then per interval the name and
# the description of its child.
TITLE = ("Число решений за 30-ти секундные интервалы "
         "[Работоспособность средняя, утомление к концу работы не выражено]")
INTERVALS = [
    ("Интервал 1: решено 38, ошибок 1", " 4+3=5 (7);"),
    ("Интервал 2: решено 41, ошибок 0", "ошибок нет"),
    ("Интервал 3: решено 40, ошибок 1", " 3+9=13 (12);"),
    ("Интервал 4: решено 42, ошибок 0", "ошибок нет"),
    ("Интервал 5: решено 39, ошибок 0", "ошибок нет"),
    ("Интервал 6: решено 41, ошибок 1", " 9+8=18 (17);"),
    ("Интервал 7: решено 38, ошибок 0", "ошибок нет"),
    ("Интервал 8: решено 39, ошибок 2", " 3+9=11 (12); 8+8=15 (16);"),
]


def skip(why):
    print(f"SKIP: {why}", flush=True)
    sys.exit(SKIP)


def fail(why):
    print(f"FAIL: {why}", flush=True)
    sys.exit(1)


def in_own_session(host):
    """Runs this script again on a session bus that ends with it."""
    if not shutil.which("dbus-run-session"):
        skip("no session bus can be started: dbus-run-session is missing")
    try:
        subprocess.run(["dbus-run-session", "--", "true"], check=True, timeout=WAIT, capture_output=True)
    except (subprocess.SubprocessError, OSError) as error:
        skip(f"no session bus can be started: {error}")
    env = dict(os.environ, **{INSIDE: "1"})
    return subprocess.run(["dbus-run-session", "--", sys.executable, __file__, host], env=env).returncode


def accessibility_bus():
    """The address of the accessibility bus, which asking for it on the session bus starts."""
    from gi.repository import Gio, GLib
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, WAIT * 1000, None)
    except GLib.Error as error:
        skip(f"the accessibility bus cannot be started: {error.message}")
    address = reply.unpack()[0]
    if not address:
        skip("the accessibility bus cannot be started: it has no address")
    return address


class Host:
    """The viewer host, spoken to line by line."""

    def __init__(self, path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env.pop("QT_QPA_PLATFORM", None)
        # Qt 6.4, given the address here, connects before its bridge listens and never speaks;
        # without it, Qt asks the session bus as every desktop program does.
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self.process = subprocess.Popen([path, "typical"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=env, text=True, encoding="utf-8")
        self.expect("ready")

    def expect(self, line):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.process.stdout], [], [], 0.5)
            if ready:
                got = self.process.stdout.readline()
                if got.strip() == line:
                    return
                if not got:
                    fail(f"the host ended (exit {self.process.wait()}) before saying {line!r}")
                fail(f"the host said {got.strip()!r} instead of {line!r}")
        fail(f"the host did not say {line!r} within {WAIT} s")

    def press(self, key):
        self.process.stdin.write(key + "\n")
        self.process.stdin.flush()
        self.expect("pressed")

    def end(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()


def pump(until, seconds):
    """Handles the bus's messages until `until()` gives a true value, which it gives back; a false
    one when the time ran out first."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        value = until()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(0.02)


def find_chart(pyatspi, host_name):
    def search(node):
        if node is None:
            return None
        if node.getRole() == pyatspi.ROLE_CHART:
            return node
        for i in range(node.childCount):
            found = search(node.getChildAtIndex(i))
            if found is not None:
                return found
        return None

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is not None and application.name == host_name:
            return search(application)
    return None


def check(host_path):
    os.environ["AT_SPI_BUS_ADDRESS"] = accessibility_bus()
    import pyatspi

    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source.name)

    host = Host(host_path)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        chart = pump(lambda: find_chart(pyatspi, os.path.basename(host_path)), WAIT)
        if chart is None:
            fail("no chart among the host's accessible objects")
        if chart.name != TITLE:
            fail(f"the chart is named {chart.name!r}, not {TITLE!r}")
        if chart.childCount != len(INTERVALS):
            fail(f"the chart has {chart.childCount} children, not {len(INTERVALS)}")
        for i, (name, description) in enumerate(INTERVALS):
            child = chart.getChildAtIndex(i)
            if (child.name, child.description) != (name, description):
                fail(f"child {i} reads {child.name!r} / {child.description!r}, not {name!r} / {description!r}")

        # The host learns of a new listener in its own time: press until the first focus comes.
        for attempt in range(WAIT):
            host.press("End" if attempt % 2 == 0 else "Home")
            if pump(lambda: focused, 1):
                break
        else:
            fail("no focus event came for any key")

        for key, index in [("Home", 0), ("Right", 1), ("Right", 2), ("End", 7), ("Left", 6)]:
            focused.clear()
            host.press(key)
            name = INTERVALS[index][0]
            if not pump(lambda: name in focused, WAIT):
                fail(f"after {key} the focus went to {focused!r}, not to {name!r}")
            if not chart.getChildAtIndex(index).getState().contains(pyatspi.STATE_FOCUSED):
                fail(f"after {key} child {index} does not say it is focused")
        print(f"PASS: the chart {chart.name!r} with {chart.childCount} intervals, the focus following the keys")
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        host.end()
    return 0


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if os.environ.get(INSIDE) != "1":
        return in_own_session(sys.argv[1])
    return check(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
