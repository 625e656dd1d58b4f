#!/usr/bin/env python3
"""Checks that README.md's Japanese and English halves cover the same ground, section for section.

The halves are '# 日本語' and '# English'; each is split into parts ('## ', the user's part
before the developer's) and those into sections ('### '). Every Japanese part and section names
its English counterpart on the line under its heading, as <!-- English: The almanac -->. Every
English part and section must be named by exactly one Japanese one of the same level, and in the
same order. Usage: compare-halves.py README.md
"""
import re
import sys

JAPANESE = "# 日本語"
ENGLISH = "# English"
PARTNER = re.compile(r"^<!-- English: (.+?) -->$")
HEADING = re.compile(r"^(##|###) (.+)$")


def headings(lines, first, last):
    """The part and section headings between lines first and last, outside code blocks:
    (line number, level, heading, next line)."""
    found = []
    in_code = False
    for i in range(first, last):
        if lines[i].startswith("```"):
            in_code = not in_code
            continue
        match = None if in_code else HEADING.match(lines[i])
        if match:
            following = lines[i + 1].strip() if i + 1 < len(lines) else ""
            found.append((i + 1, match.group(1), match.group(2).strip(), following))
    return found


def problems(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    halves = {}
    for title in (JAPANESE, ENGLISH):
        at = [i for i, line in enumerate(lines) if line.strip() == title]
        if len(at) != 1:
            return [f"{path}: needs exactly one '{title}' heading, has {len(at)}"]
        halves[title] = at[0]
    if halves[JAPANESE] > halves[ENGLISH]:
        return [f"{path}: the Japanese half ('{JAPANESE}') must come before the English one ('{ENGLISH}')"]
    ends = [i for i, line in enumerate(lines) if line.startswith("# ") and i > halves[ENGLISH]]
    japanese = headings(lines, halves[JAPANESE], halves[ENGLISH])
    english = headings(lines, halves[ENGLISH], ends[0] if ends else len(lines))
    english_at = {(level, heading): number for number, level, heading, _ in english}

    def show(level, heading):
        return f"'{level} {heading}'"

    found = []
    named = []
    for number, level, heading, following in japanese:
        match = PARTNER.match(following)
        if not match:
            found.append(f"{path}:{number}: the Japanese {show(level, heading)} does not say which English "
                         f"one it stands for: put '<!-- English: <its English heading> -->' on the next line")
            continue
        partner = (level, match.group(1).strip())
        if partner not in english_at:
            others = ", ".join(h for _, lv, h, _ in english if lv == level)
            found.append(f"{path}:{number + 1}: the Japanese {show(level, heading)} names '{partner[1]}', which is no "
                         f"English heading of its level (they are: {others})")
        elif partner in [p for p, _ in named]:
            found.append(f"{path}:{number + 1}: the Japanese {show(level, heading)} names '{partner[1]}' a second time")
        else:
            named.append((partner, heading))
    named_headings = [p for p, _ in named]
    japanese_of = dict(named)
    previous = None
    for number, level, heading, _ in english:
        if (level, heading) not in named_headings:
            place = f"after {show(previous[0], japanese_of[previous])}" if previous else "at the start of the Japanese half"
            found.append(f"{path}:{number}: the English {show(level, heading)} has no Japanese counterpart: "
                         f"write it {place}, with '<!-- English: {heading} -->' under its heading")
        else:
            previous = (level, heading)
    in_english_order = [(lv, h) for _, lv, h, _ in english if (lv, h) in named_headings]
    if not found and named_headings != in_english_order:
        for (partner, heading), expected in zip(named, in_english_order):
            if partner != expected:
                found.append(f"{path}: the Japanese half has {show(partner[0], heading)} ('{partner[1]}') where the "
                             f"English half has {show(*expected)} (line {english_at[expected]}): keep them in one order")
                break
    return found


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: compare-halves.py README.md")
    messages = problems(sys.argv[1])
    for message in messages:
        print(message)
    sys.exit(1 if messages else 0)
