#!/usr/bin/env python3
"""Checks that README.md's Japanese and English halves cover the same ground, section for section.

Each ### section of the Japanese half names its English counterpart on the line under its
heading, as <!-- English: The almanac -->. Every English section must be named by exactly one
Japanese section, and in the same order. Usage: compare-halves.py README.md
"""
import re
import sys

JAPANESE = "## 日本語"
ENGLISH = "## English"
PARTNER = re.compile(r"^<!-- English: (.+?) -->$")


def sections(lines, first, last):
    """The ### headings between lines first and last: (line number, heading, next line)."""
    found = []
    for i in range(first, last):
        if lines[i].startswith("### "):
            following = lines[i + 1].strip() if i + 1 < len(lines) else ""
            found.append((i + 1, lines[i][4:].strip(), following))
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
    ends = [i for i, line in enumerate(lines) if line.startswith("## ") and i > halves[ENGLISH]]
    japanese = sections(lines, halves[JAPANESE], halves[ENGLISH])
    english = sections(lines, halves[ENGLISH], ends[0] if ends else len(lines))
    english_line = {heading: number for number, heading, _ in english}

    found = []
    named = []
    for number, heading, following in japanese:
        match = PARTNER.match(following)
        if not match:
            found.append(f"{path}:{number}: the Japanese section '### {heading}' does not say which English "
                         f"section it stands for: put '<!-- English: <its English heading> -->' on the next line")
            continue
        partner = match.group(1).strip()
        if partner not in english_line:
            found.append(f"{path}:{number + 1}: the Japanese section '### {heading}' names '{partner}', which is no "
                         f"English section (they are: {', '.join(h for _, h, _ in english)})")
        elif partner in [p for p, _ in named]:
            found.append(f"{path}:{number + 1}: the Japanese section '### {heading}' names '{partner}' a second time")
        else:
            named.append((partner, heading))
    named_headings = [p for p, _ in named]
    japanese_of = dict(named)
    previous = None
    for number, heading, _ in english:
        if heading not in named_headings:
            place = f"after '### {japanese_of[previous]}'" if previous else "at the start of the Japanese half"
            found.append(f"{path}:{number}: the English section '### {heading}' has no Japanese counterpart: "
                         f"write it {place}, with '<!-- English: {heading} -->' under its heading")
        else:
            previous = heading
    in_english_order = [h for _, h, _ in english if h in named_headings]
    if not found and named_headings != in_english_order:
        for (partner, heading), expected in zip(named, in_english_order):
            if partner != expected:
                found.append(f"{path}: the Japanese half has '### {heading}' ('{partner}') where the English half "
                             f"has '### {expected}' (line {english_line[expected]}): keep the sections in one order")
                break
    return found


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: compare-halves.py README.md")
    messages = problems(sys.argv[1])
    for message in messages:
        print(message)
    sys.exit(1 if messages else 0)
