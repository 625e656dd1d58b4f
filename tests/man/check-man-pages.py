#!/usr/bin/env python3
"""The English and the Japanese manual page, as installed:

    check-man-pages.py GROFF ENGLISH_PAGE JAPANESE_PAGE GENERATOR

- both format without a single groff warning at the widths terminals have (lintian and man
  read them the same way);
- both name the same options, the same JSON keys and the same exit statuses, section for
  section: a key or an option written in one language only fails;
- the generator refuses a source whose English and Japanese texts do not pair up, rather than
  leave a paragraph out of one page.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

failures = []


def fail(message):
    failures.append(message)


def groff_warnings(groff, page, width):
    # -k runs preconv: the Japanese page is UTF-8, as man-db hands it to groff.
    result = subprocess.run([groff, "-k", "-man", "-Tutf8", "-ww", "-z", f"-rLL={width}n", page],
                            capture_output=True, text=True)
    return result.returncode, result.stderr.strip()


# Bold and italic words of the font macros; in the alternating ones every other argument.
FONT_MACROS = {"B": None, "I": None, "BI": 0, "IB": 0, "BR": 0, "IR": 0, "RB": 1, "RI": 1}
TERM = re.compile(r"(?:\\-)+[A-Za-z][A-Za-z0-9_-]*|[A-Za-z_][A-Za-z0-9_]*|\d+")


def terms_by_section(page):
    sections = []
    with open(page, encoding="utf-8") as f:
        for line in f:
            if line.startswith(".SH"):
                sections.append(set())
                continue
            match = re.match(r"\.([A-Z]{1,2})\s+(.*)", line)
            if not sections or not match or match.group(1) not in FONT_MACROS:
                continue
            arguments = shlex.split(match.group(2).replace("\\", "\\\\"))
            first = FONT_MACROS[match.group(1)]
            marked = arguments if first is None else arguments[first::2]
            for argument in marked:
                # Special characters (\(de, \[u2032]) and escapes (\e, \&) are not words.
                argument = re.sub(r"\\\(..|\\\[[^]]*\]|\\[e&]", " ", argument)
                sections[-1].update(TERM.findall(argument))
    return sections


# The sections whose terms must agree, by their place in the page.
COMPARED_SECTIONS = {4: "OPTIONS", 5: "OUTPUT", 6: "EXIT STATUS", 7: "ENVIRONMENT"}


def compare_terms(english, japanese):
    english_sections = terms_by_section(english)
    japanese_sections = terms_by_section(japanese)
    if len(english_sections) != len(japanese_sections):
        fail(f"{len(english_sections)} sections in English, {len(japanese_sections)} in Japanese")
        return
    for index, name in COMPARED_SECTIONS.items():
        only_english = english_sections[index] - japanese_sections[index]
        only_japanese = japanese_sections[index] - english_sections[index]
        if only_english or only_japanese:
            fail(f"{name}: only in English {sorted(only_english)}, only in Japanese {sorted(only_japanese)}")
    every_option = lambda sections: {t for s in sections for t in s if t.startswith("\\-")}
    if every_option(english_sections) != every_option(japanese_sections):
        fail(f"the pages name different options: {sorted(every_option(english_sections) ^ every_option(japanese_sections))}")
    if not {"\\-\\-place", "\\-\\-format"} <= english_sections[4]:
        fail("the OPTIONS section lost --place or --format: the comparison reads the wrong section")


UNPAIRED_SOURCES = {
    "English block without Japanese": "@en\ntext\n@end\n",
    "Japanese block without English": "@ja\n本文\n@end\n",
    "English line without Japanese": "@en: .SH NAME\n.PP\n",
    "block left open": "@en\ntext\n@ja\n本文\n",
}


def check_generator(generator):
    with tempfile.TemporaryDirectory() as scratch:
        for case, text in UNPAIRED_SOURCES.items():
            source = os.path.join(scratch, "page.src")
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            outputs = [os.path.join(scratch, "en.1"), os.path.join(scratch, "ja.1")]
            result = subprocess.run([sys.executable, generator, source, "1", "2000-01-01", *outputs],
                                    capture_output=True, text=True)
            if result.returncode == 0 or any(os.path.exists(p) for p in outputs) or not result.stderr:
                fail(f"generator accepts a source with an {case}")


def main(argv):
    groff, english, japanese, generator = argv[1:]
    for page in (english, japanese):
        for width in (80, 120):
            status, warnings = groff_warnings(groff, page, width)
            if status != 0 or warnings:
                fail(f"groff on {page} at {width} columns ({status}):\n{warnings}")
    compare_terms(english, japanese)
    check_generator(generator)
    for message in failures:
        print(f"FAILED: {message}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
