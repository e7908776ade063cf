#!/usr/bin/env python3
"""read_workbook.py FILE.xlsx: prints, as JSON, what openpyxl reads from the workbook's first
sheet: its frozen cell, its autofilter range, each column's width and every row's cells as
[value, data type]. Exits 77 where openpyxl is not installed."""
import json
import sys

try:
    import openpyxl
    from openpyxl.utils import get_column_letter
except ImportError:
    sys.exit(77)

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps({
    "title": sheet.title,
    "frozen": sheet.freeze_panes,
    "filter": sheet.auto_filter.ref,
    "widths": [sheet.column_dimensions[get_column_letter(c)].width for c in range(1, sheet.max_column + 1)],
    "rows": [[[cell.value, cell.data_type] for cell in row] for row in sheet.iter_rows()],
}, ensure_ascii=False))
