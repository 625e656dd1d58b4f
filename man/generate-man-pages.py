#!/usr/bin/env python3
"""Writes the English and the Japanese manual page from their one bilingual source.

    generate-man-pages.py SOURCE VERSION RELEASE_DATE ENGLISH_OUT JAPANESE_OUT

The source is groff as both pages have it, with the text that differs given twice, English
first, Japanese right after it:

    @en                         a block of English lines ...
    @ja                         ... then the same in Japanese ...
    @end                        ... and the lines after it are again both pages'
    @en: .SH NAME               one line in English,
    @ja: .SH 名前               and, on the very next line, the same in Japanese
    @# a note                   a note on the source, in neither page

@PROJECT_VERSION@ and @HORIZONTAB_RELEASE_DATE@ stand for the version and the release date.
A text in one language without the other is an error, so neither page can lose a paragraph.
"""
import os
import sys
import tempfile


class SourceError(Exception):
    pass


def split_languages(lines, source):
    english, japanese = [], []
    state = "both"  # both, en (in an @en block), ja (in its @ja block)
    pending_line = None  # the line number of an @en: line still waiting for its @ja: line

    def fail(number, message):
        raise SourceError(f"{source}:{number}: {message}")

    for number, line in enumerate(lines, start=1):
        if pending_line is not None and not line.startswith("@ja: "):
            fail(pending_line, "an '@en:' line must be followed by its '@ja:' line")
        if line.startswith("@#"):
            continue
        if line.startswith("@en: "):
            if state != "both":
                fail(number, "'@en:' inside a block")
            english.append(line[len("@en: "):])
            pending_line = number
        elif line.startswith("@ja: "):
            if pending_line is None:
                fail(number, "'@ja:' without the '@en:' line before it")
            japanese.append(line[len("@ja: "):])
            pending_line = None
        elif line == "@en":
            if state != "both":
                fail(number, "'@en' inside a block")
            state = "en"
            block_start = number
        elif line == "@ja":
            if state != "en":
                fail(number, "'@ja' without an '@en' block before it")
            state = "ja"
        elif line == "@end":
            if state != "ja":
                fail(number, "'@end' without an '@en' and an '@ja' block before it")
            state = "both"
        elif line.startswith("@"):
            fail(number, f"unknown marker {line.split()[0]!r}")
        elif state == "both":
            english.append(line)
            japanese.append(line)
        else:
            (english if state == "en" else japanese).append(line)
    if pending_line is not None:
        fail(pending_line, "an '@en:' line must be followed by its '@ja:' line")
    if state != "both":
        fail(block_start, "block not closed by '@ja' and '@end'")
    return english, japanese


def write_atomically(path, lines, version, release_date):
    text = "".join(line.replace("@PROJECT_VERSION@", version)
                   .replace("@HORIZONTAB_RELEASE_DATE@", release_date) + "\n" for line in lines)
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=directory, prefix=".horizontab.1.")
    try:
        with os.fdopen(handle, "w", encoding="utf-8") as out:
            out.write(text)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main(argv):
    if len(argv) != 6:
        print(f"usage: {argv[0]} SOURCE VERSION RELEASE_DATE ENGLISH_OUT JAPANESE_OUT", file=sys.stderr)
        return 2
    source, version, release_date, english_out, japanese_out = argv[1:]
    with open(source, encoding="utf-8") as f:
        lines = f.read().splitlines()
    try:
        english, japanese = split_languages(lines, source)
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    write_atomically(english_out, english, version, release_date)
    write_atomically(japanese_out, japanese, version, release_date)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
