#!/usr/bin/env python3
"""The comparison chart as a screen reader finds it, read through the system's accessibility bus.

On a session bus of its own it starts the comparison host with three samples compared and the
comparison chart focused, finds the chart among the host's accessible objects, checks its name,
its child per result named by the result's export stem and, in each, the child per interval
named for its solutions and errors, and sees the focused interval and the chart's description
follow the keys that the host presses. Only when no session bus or no accessibility bus can be
started is the test skipped, with a line that says so.

Usage: tst_window_compare_reader.py HOST
"""
import os
import sys

from atspi_session import WAIT, Host, accessibility_bus, await_first_focus, fail, find_chart, focus_events, pump, run_test

SAMPLES = ["falling", "typical", "many-errors"]
TITLE = "Число решений за 30-ти секундные интервалы: сравнение 3 результатов"
# The results in the order of their test dates, each with its solutions and errors per interval.
RESULTS = [
    ("P0412_2026-12-01", [(38, 1), (41, 0), (40, 1), (42, 0), (39, 0), (41, 1), (38, 0), (39, 2)]),
    ("P0587_2026-12-03", None),
    ("P0633_2026-12-08", [(26, 1), (21, 2), (15, 2), (9, 3), (4, 1), (2, 0), (8, 1), (11, 0)]),
]


def interval_name(index, solved, errors):
    return f"Интервал {index + 1}: решено {solved}, ошибок {errors}"


def check(host_path):
    os.environ["AT_SPI_BUS_ADDRESS"] = accessibility_bus()
    import pyatspi

    with Host(host_path, *SAMPLES) as host, focus_events(pyatspi, lambda source: (source.parent.name, source.name)) as focused:
        chart = pump(lambda: find_chart(pyatspi, os.path.basename(host_path), TITLE), WAIT)
        if chart is None:
            fail(f"no chart named {TITLE!r} among the host's accessible objects")
        if chart.childCount != len(RESULTS):
            fail(f"the chart has {chart.childCount} children, not {len(RESULTS)}")
        for r, (stem, intervals) in enumerate(RESULTS):
            result = chart.getChildAtIndex(r)
            if result.name != stem or result.getRole() != pyatspi.ROLE_LIST:
                fail(f"child {r} is {result.getRoleName()} {result.name!r}, not a list {stem!r}")
            if result.childCount != 8:
                fail(f"{stem} has {result.childCount} children, not 8")
            for k in range(8):
                interval = result.getChildAtIndex(k)
                if interval.getRole() != pyatspi.ROLE_LIST_ITEM:
                    fail(f"{stem}'s child {k} is a {interval.getRoleName()}")
                if not interval.name.startswith(f"Интервал {k + 1}: решено "):
                    fail(f"{stem}'s child {k} is named {interval.name!r}")
                if intervals and interval.name != interval_name(k, *intervals[k]):
                    fail(f"{stem}'s child {k} is named {interval.name!r}, not {interval_name(k, *intervals[k])!r}")

        await_first_focus(host, focused)

        host.press("Home")
        for key, (r, k) in [("Right", (0, 1)), ("Down", (1, 1)), ("Down", (2, 1)), ("Up", (1, 1)), ("Down", (2, 1)),
                            ("End", (2, 7)), ("Left", (2, 6)), ("Up", (1, 6)), ("Up", (0, 6))]:
            focused.clear()
            host.press(key)
            stem = RESULTS[r][0]
            name = chart.getChildAtIndex(r).getChildAtIndex(k).name
            if not pump(lambda: (stem, name) in focused, WAIT):
                fail(f"after {key} the focus went to {focused!r}, not to {(stem, name)!r}")
            if not chart.getChildAtIndex(r).getChildAtIndex(k).getState().contains(pyatspi.STATE_FOCUSED):
                fail(f"after {key} {stem}'s child {k} does not say it is focused")
            described = f"{stem}, и{name[1:]}"
            if not pump(lambda: chart.description == described, WAIT):
                fail(f"after {key} the chart is described as {chart.description!r}, not {described!r}")
        print(f"PASS: the chart {chart.name!r} with {chart.childCount} results of 8 intervals, the focus following the keys")
    return 0


if __name__ == "__main__":
    sys.exit(run_test(__file__, __doc__, check))
