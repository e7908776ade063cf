"""What the screen-reader tests share: a session bus of their own, the accessibility bus on it,
the viewer host spoken to line by line, and the search for an accessible object of the host.

A test is skipped, with a line that says so, only when no session bus or no accessibility bus
can be started.
"""
import contextlib
import os
import select
import shutil
import subprocess
import sys
import time

SKIP = 77
INSIDE = "TALLYSCOPE_SCREEN_READER_SESSION"
WAIT = 30  # seconds for anything that a slow machine may take long to do


def skip(why):
    print(f"SKIP: {why}", flush=True)
    sys.exit(SKIP)


def fail(why):
    print(f"FAIL: {why}", flush=True)
    sys.exit(1)


def in_own_session(script, host):
    """Runs `script` again on a session bus that ends with it."""
    if not shutil.which("dbus-run-session"):
        skip("no session bus can be started: dbus-run-session is missing")
    try:
        subprocess.run(["dbus-run-session", "--", "true"], check=True, timeout=WAIT, capture_output=True)
    except (subprocess.SubprocessError, OSError) as error:
        skip(f"no session bus can be started: {error}")
    env = dict(os.environ, **{INSIDE: "1"})
    return subprocess.run(["dbus-run-session", "--", sys.executable, script, host], env=env).returncode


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

    def __init__(self, path, *arguments):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env.pop("QT_QPA_PLATFORM", None)
        # Qt 6.4, given the address here, connects before its bridge listens and never speaks;
        # without it, Qt asks the session bus as every desktop program does.
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self.process = subprocess.Popen([path, *arguments], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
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

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.end()

    def end(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()


@contextlib.contextmanager
def focus_events(pyatspi, name_of):
    """Within the block, the list of what gained the focus, each as `name_of(accessible)`, in the
    order the events came; the listener is the block's alone."""
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(name_of(event.source))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        yield focused
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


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


def find_accessible(pyatspi, host_name, role, name=None):
    """The first accessible object of `role` among those of the application `host_name`, of those
    named `name` when it is given."""
    def search(node):
        if node is None:
            return None
        if node.getRole() == role and name in (None, node.name):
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


def find_chart(pyatspi, host_name, name=None):
    """The first chart among the accessible objects of the application `host_name`, of those
    named `name` when it is given."""
    return find_accessible(pyatspi, host_name, pyatspi.ROLE_CHART, name)


def await_first_focus(host, focused):
    """Presses End and Home by turns until the first focus event is in `focused`: the host
    learns of a new listener in its own time."""
    for attempt in range(WAIT):
        host.press("End" if attempt % 2 == 0 else "Home")
        if pump(lambda: focused, 1):
            return
    fail("no focus event came for any key")


def run_test(script, doc, check):
    """The test's command line: `check(HOST)` on a session bus of its own."""
    if len(sys.argv) != 2:
        print(doc)
        return 2
    if os.environ.get(INSIDE) != "1":
        return in_own_session(script, sys.argv[1])
    return check(sys.argv[1])
