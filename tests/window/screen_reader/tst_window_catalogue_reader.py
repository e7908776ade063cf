#!/usr/bin/env python3
"""The catalogue's rows as a screen reader finds them, read through the system's accessibility bus.

On a session bus of its own it starts the catalogue host with the build's samples read, finds the
catalogue's table among the host's accessible objects by its name, checks its column headers and
the cells of the first rows (a subject's results in the order of their dates), and sees the focus
go to the cell of the row that Down moves to. Only when no session bus or no accessibility bus can
be started is the test skipped, with a line that says so.

Usage: tst_window_catalogue_reader.py HOST
"""
import os
import sys

from atspi_session import WAIT, Host, accessibility_bus, fail, find_accessible, focus_events, pump, run_test

TABLE = "Результаты папки"
HEADERS = ["Испытуемый", "Основа имени", "Файл", "Дата файла", "Всего решено", "Всего ошибок"]
# The first rows by subject, in time order: subject line, stem, file, and (after the date) the totals.
ROWS = [
    ("Испытуемый: код П-0412, мужчина, 34 года", "P0412_2026-12-01", "typical.krp", "318", "5"),
    ("Испытуемый: код П-0412, мужчина, 34 года", "P0412_2027-01-12", "П-0412/P0412_2027-01-12.krp", "337", "3"),
]


def check(host_path):
    os.environ["AT_SPI_BUS_ADDRESS"] = accessibility_bus()
    import pyatspi

    with Host(host_path) as host, focus_events(pyatspi, lambda source: source.name) as focused:
        table = pump(lambda: find_accessible(pyatspi, os.path.basename(host_path), pyatspi.ROLE_TABLE, TABLE), WAIT)
        if table is None:
            fail(f"no table named {TABLE!r} among the host's accessible objects")
        cells = table.queryTable()
        headers = [cells.getColumnDescription(c) or cells.getColumnHeader(c).name for c in range(len(HEADERS))]
        if headers != HEADERS:
            fail(f"the columns are headed {headers!r}, not {HEADERS!r}")
        for r, (subject, stem, file, solved, errors) in enumerate(ROWS):
            read = [cells.getAccessibleAt(r, c).name for c in range(6)]
            expected = [subject, stem, file, read[3], solved, errors]
            if read != expected or not read[3]:
                fail(f"row {r} reads {read!r}, not {expected!r} with a date")
        for attempt in range(WAIT):
            focused.clear()
            host.press("Down" if attempt % 2 == 0 else "Up")
            want = ROWS[1][0] if attempt % 2 == 0 else ROWS[0][0]
            if pump(lambda: want in focused, 1):
                break
        else:
            fail(f"no focus event named the row's cell; focus went to {focused!r}")
        print(f"PASS: the table {TABLE!r} with its headers and the cells of {len(ROWS)} rows read, the focus following Down")
    return 0


if __name__ == "__main__":
    sys.exit(run_test(__file__, __doc__, check))
