#!/usr/bin/env python3
"""Turns places/data/*.csv into the C++ tables of PlaceData.h.

    generate_place_data.py prefectures.csv municipalities.csv output.cpp

The build runs it, so the program carries the tables and never reads the files. It checks the
data on the way, so a damaged table stops the build instead of misplacing a town.
"""
import csv
import math
import sys

PREFECTURE_COLUMNS = ['pid', 'pref', 'prefkana', 'pref_en', 'iso3166_2', 'capital', 'lat', 'lng']
MUNICIPALITY_COLUMNS = ['pid', 'pref', 'lgcode', 'city', 'citykana', 'lat', 'lng']


def fail(message):
    sys.exit(f'generate_place_data.py: {message}')


def read_table(path, columns):
    with open(path, encoding='utf-8', newline='') as f:
        rows = list(csv.reader(f))
    if not rows or rows[0] != columns:
        fail(f'{path}: the header is not {",".join(columns)}')
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != len(columns):
            fail(f'{path}:{number}: {len(row)} fields, not {len(columns)}')
    return [dict(zip(columns, row)) for row in rows[1:]]


def check_digit(first_five):
    # The local government code's sixth digit (JIS X 0402).
    total = sum(int(d) * w for d, w in zip(first_five, (6, 5, 4, 3, 2)))
    return str((11 - total % 11) % 10)


def coordinate(where, text, low, high):
    try:
        value = float(text)
    except ValueError:
        fail(f'{where}: "{text}" is not a number')
    if not math.isfinite(value) or not low <= value <= high:
        fail(f'{where}: {text} lies outside Japan')
    return text


def is_reading(text):
    # Hiragana words, a ward's separated from its city's by one blank.
    words = text.split(' ')
    return all(words) and all(all('\u3041' <= c <= '\u3096' or c == 'ー' for c in w) for w in words)


def cpp_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def main():
    if len(sys.argv) != 4:
        fail('usage: generate_place_data.py prefectures.csv municipalities.csv output.cpp')
    prefectures = read_table(sys.argv[1], PREFECTURE_COLUMNS)
    municipalities = read_table(sys.argv[2], MUNICIPALITY_COLUMNS)
    if len(prefectures) != 47:
        fail(f'{len(prefectures)} prefectures, not 47')

    names = {}
    for number, p in enumerate(prefectures, start=1):
        where = f'prefecture {p["pref"]}'
        if p['pid'] != str(number) or p['iso3166_2'] != f'JP-{number:02d}':
            fail(f'{where}: out of order')
        if not is_reading(p['prefkana']) or ' ' in p['prefkana']:
            fail(f'{where}: the reading "{p["prefkana"]}" is not hiragana')
        coordinate(where, p['lat'], 20, 46)
        coordinate(where, p['lng'], 122, 154)
        names[number] = p['pref']

    codes = set()
    previous = ''
    capitals = {}
    for m in municipalities:
        where = f'municipality {m["lgcode"]} {m["city"]}'
        code = m['lgcode']
        if len(code) != 6 or not code.isdigit() or check_digit(code[:5]) != code[5]:
            fail(f'{where}: not a local government code')
        if code in codes or code < previous:
            fail(f'{where}: duplicate or out of order')
        codes.add(code)
        previous = code
        pid = int(m['pid']) if m['pid'].isdigit() else 0
        if pid not in names or names[pid] != m['pref'] or int(code[:2]) != pid:
            fail(f'{where}: prefecture {m["pid"]} {m["pref"]} does not fit')
        if not m['city'] or m['city'].count(' ') > 1 or m['city'].strip() != m['city']:
            fail(f'{where}: the name is not "city" or "city ward"')
        if not is_reading(m['citykana']) or m['citykana'].count(' ') != m['city'].count(' '):
            fail(f'{where}: the reading "{m["citykana"]}" does not fit the name')
        coordinate(where, m['lat'], 20, 46)
        coordinate(where, m['lng'], 122, 154)
        if m['city'] == prefectures[pid - 1]['capital']:
            capitals[pid] = m
    if len(municipalities) != 1912:
        fail(f'{len(municipalities)} municipalities, not 1912')
    for pid in names:
        if pid not in capitals:
            fail(f'prefecture {names[pid]}: its capital {prefectures[pid - 1]["capital"]} is not a municipality')

    # The texts in one pool and the rows holding offsets into it: pointers would have the
    # loader write every page of the rows at every start of the program.
    pool = []
    offsets = {}
    size = 0

    def text(value):
        nonlocal size
        if value not in offsets:
            offsets[value] = size
            pool.append(value)
            size += len(value.encode('utf-8')) + 1
        return str(offsets[value])

    rows = ['constexpr PrefectureRow prefectures[] = {']
    for p in prefectures:
        # The prefecture's own code: its two digits, four zeros and the check digit (北海道 010006).
        code = f'{int(p["pid"]):02d}000'
        code += check_digit(code)
        rows.append(f'    {{{p["pid"]}, "{code}", {text(p["pref"])}, {text(p["prefkana"])}, '
                    f'{text(p["pref_en"])}, {text(p["capital"])}, {p["lat"]}, {p["lng"]}}},')
    rows += ['};', '', 'constexpr MunicipalityRow municipalities[] = {']
    for m in municipalities:
        rows.append(f'    {{{m["pid"]}, {cpp_string(m["lgcode"])}, {text(m["city"])}, '
                    f'{text(m["citykana"])}, {m["lat"]}, {m["lng"]}}},')
    rows.append('};')

    out = ['// Generated by places/generate_place_data.py from places/data/*.csv. Do not edit.',
           '#include "places/PlaceData.h"',
           '',
           'namespace horizontab::places::data {',
           '',
           'namespace {',
           '',
           'constexpr char pool[] =']
    # Each text closes its literal before its "\0", so that no digit after it joins the escape.
    out += [f'    {cpp_string(value)} "\\0"' for value in pool]
    out += [';', '']
    out += rows
    out += ['',
            '}  // namespace',
            '',
            'const char* text(TextOffset offset) { return pool + offset; }',
            'std::span<const PrefectureRow> prefectureRows() { return prefectures; }',
            'std::span<const MunicipalityRow> municipalityRows() { return municipalities; }',
            '',
            '}  // namespace horizontab::places::data',
            '']
    with open(sys.argv[3], 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    main()
