#!/usr/bin/python3
"""Reads back a report's workbook with values and its records, against the grid's JSON form.

check_exports.py GRID.json WORKBOOK.xlsx RECORDS.jsonl NAME
Prints one line per fault and exits 1, or prints OK.
"""
import datetime
import decimal
import json
import re
import sys

import openpyxl


def shown_as(value, number_format):
    """What a number shows through the number formats the export writes."""
    percent = number_format.endswith('%')
    body = number_format.rstrip('%')
    decimals = len(body.split('.')[1]) if '.' in body else 0
    v = decimal.Decimal(repr(value)) * (100 if percent else 1)
    v = v.quantize(decimal.Decimal(1).scaleb(-decimals), rounding=decimal.ROUND_HALF_UP)
    text = f'{v:,.{decimals}f}' if body.startswith('#,##0') else f'{v:.{decimals}f}'
    if text.startswith('-') and decimal.Decimal(text.replace(',', '')) == 0:
        text = text[1:]
    return text + ('%' if percent else '')


def calendar_date(text):
    """Exactly yyyy-MM-dd, and a day of the calendar."""
    try:
        return len(text) == 10 and datetime.date.fromisoformat(text).isoformat() == text
    except ValueError:
        return False


def main():
    grid_path, book_path, records_path, name = sys.argv[1:5]
    grid = json.load(open(grid_path, encoding='utf-8'))
    sheet = openpyxl.load_workbook(book_path).worksheets[0]
    lines = [json.loads(line) for line in open(records_path, encoding='utf-8')]
    faults = []
    header, records = lines[0], lines[1:]
    if header.get('report') != name:
        faults.append(f'records: report {header.get("report")!r}')
    keys = [c['key'] for c in header['columns']]
    fixed, rows, cols = grid['fixedRows'], grid['rows'], grid['cols']
    if len(records) != rows - fixed:
        faults.append(f'records: {len(records)} records for {rows - fixed} rows')
    code = re.compile(r'^0\d+(\.\d+)*$|^\d+(\.\d+){2,}$')  # 01, 01.10, 01.01.001
    numbers = 0
    for r in range(min(rows, 1000)):
        for c in range(1, cols):
            cell = sheet.cell(row=r + 1, column=c)
            shown, stored = grid['shown'][r][c], grid['text'][r][c]
            where = f'{cell.coordinate} (grid {r},{c})'
            if cell.value is None:
                if shown != '':
                    faults.append(f'{where}: empty, the window shows {shown!r}')
            elif cell.data_type == 'n':
                numbers += 1
                if abs(cell.value - float(stored)) > 1e-9 * max(1, abs(float(stored))):
                    faults.append(f'{where}: {cell.value!r}, stored {stored!r}')
                if shown_as(cell.value, cell.number_format) != shown:
                    faults.append(f'{where}: shows {shown_as(cell.value, cell.number_format)!r} '
                                  f'through {cell.number_format!r}, the window {shown!r}')
            elif cell.data_type == 'd' or isinstance(cell.value, datetime.datetime):
                if cell.value.strftime('%Y-%m-%d') != shown[:10]:
                    faults.append(f'{where}: date {cell.value}, the window {shown!r}')
            else:
                if cell.value != shown or cell.number_format != '@':
                    faults.append(f'{where}: text {cell.value!r} as {cell.number_format!r}, the window {shown!r}')
            if code.match(shown) and cell.data_type == 'n':
                faults.append(f'{where}: the code {shown!r} became a number')
            if r >= fixed:
                record = records[r - fixed]
                value = record.get(keys[c])
                kind = header['columns'][c]['type']
                if isinstance(value, (int, float)) and not isinstance(value, bool):
                    if abs(value - float(stored)) > 1e-9 * max(1, abs(float(stored))):
                        faults.append(f'record {r - fixed} {keys[c]}: {value!r}, stored {stored!r}')
                elif kind == 'date':
                    # A date-typed value is a calendar date, the one the window shows, or null; a text
                    # that is no date (合计, a malformed stored date) stands under "label".
                    if value is not None and (not isinstance(value, str) or not calendar_date(value)
                                              or value != shown):
                        faults.append(f'record {r - fixed} {keys[c]}: {value!r}, the window shows {shown!r}')
                    if value is None and shown != '' and shown not in record.get('label', '').split(' '):
                        faults.append(f'record {r - fixed} {keys[c]}: null and no label, the window shows {shown!r}')
                elif isinstance(value, str) and value != shown:
                    faults.append(f'record {r - fixed} {keys[c]}: {value!r}, the window shows {shown!r}')
                elif value is None and shown != '' and kind != 'number':
                    faults.append(f'record {r - fixed} {keys[c]}: null, the window shows {shown!r}')
    # Where the report adds its rows up, its total is their sum, in the workbook and in the records.
    totals = [i for i, rec in enumerate(records) if rec['kind'] == 'total']
    if len(totals) > 1:
        faults.append(f'records: {len(totals)} total records')
    for i, rec in enumerate(records):
        if rec['kind'] not in ('row', 'subtotal', 'total', 'percent'):
            faults.append(f'record {i}: kind {rec["kind"]!r}')
    if totals:
        total = records[totals[0]]
        body = [rec for rec in records[:totals[0]] if rec['kind'] == 'row']
        for c, column in enumerate(header['columns']):
            if column['type'] != 'number' or grid['shown'][fixed + totals[0]][c] == '':
                continue
            if grid['formats'][c].endswith('%'):
                continue  # a ratio of sums, not a sum
            values = [rec[column['key']] for rec in body if isinstance(rec[column['key']], (int, float))]
            if len(values) != len(body) and any(rec[column['key']] is None for rec in body) and \
                    all(v == 0 for v in values):
                continue
            wanted = total[column['key']]
            if not isinstance(wanted, (int, float)) or abs(sum(values) - wanted) > 0.005 + 1e-9 * abs(wanted):
                faults.append(f'total {column["key"]}: {wanted!r}, the rows add up to {sum(values)!r}')
            cells = [sheet.cell(row=fixed + i + 1, column=c).value for i, rec in enumerate(records[:totals[0]])
                     if rec['kind'] == 'row']
            book_sum = sum(v for v in cells if isinstance(v, (int, float)))
            book_total = sheet.cell(row=fixed + totals[0] + 1, column=c).value
            if not isinstance(book_total, (int, float)) or abs(book_sum - book_total) > 0.005 + 1e-9 * abs(book_total):
                faults.append(f'workbook total {column["key"]}: {book_total!r}, the cells add up to {book_sum!r}')
    if numbers == 0 and any(c['type'] == 'number' for c in header['columns']) and rows > fixed:
        faults.append('no number cell in the workbook')
    for fault in faults[:40]:
        print(fault)
    if faults:
        sys.exit(1)
    print('OK')


main()
