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
import sys

from atspi_session import WAIT, Host, accessibility_bus, await_first_focus, fail, find_chart, focus_events, pump, run_test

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


def check(host_path):
    os.environ["AT_SPI_BUS_ADDRESS"] = accessibility_bus()
    import pyatspi

    with Host(host_path, "typical") as host, focus_events(pyatspi, lambda source: source.name) as focused:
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

        await_first_focus(host, focused)

        for key, index in [("Home", 0), ("Right", 1), ("Right", 2), ("End", 7), ("Left", 6)]:
            focused.clear()
            host.press(key)
            name = INTERVALS[index][0]
            if not pump(lambda: name in focused, WAIT):
                fail(f"after {key} the focus went to {focused!r}, not to {name!r}")
            if not chart.getChildAtIndex(index).getState().contains(pyatspi.STATE_FOCUSED):
                fail(f"after {key} child {index} does not say it is focused")
        print(f"PASS: the chart {chart.name!r} with {chart.childCount} intervals, the focus following the keys")
    return 0


if __name__ == "__main__":
    sys.exit(run_test(__file__, __doc__, check))
