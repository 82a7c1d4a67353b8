#!/usr/bin/python3
"""Checks the built user guides: all six exist and open as PDF, each speaks its language, the
Japanese ones embed a font that carries their characters, and dark and print pages differ.

usage: check_guides.py <guides folder>      (needs poppler-utils: pdfinfo, pdffonts, pdftotext, pdftoppm)
"""

import os
import subprocess
import sys

PRODUCT = "R958 Zerafine"
PHRASES = {"EN": "User Guide", "DE": "Benutzerhandbuch", "JA": "ユーザーガイド"}
# Text from the body that only a font with the characters (and their Unicode map) gives back.
BODY = {"EN": "Keyboard and mouse", "DE": "Tastatur und Maus", "JA": "キーボードとマウス"}


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def first_pixel_brightness(pdf):
    """Brightness (0..255) of the top-left pixel of page 1, rendered small."""
    ppm = run("pdftoppm", "-r", "10", "-f", "1", "-l", "1", "-singlefile", pdf)
    # P6 header: magic, width, height, maximum, then the RGB bytes.
    fields, position = [], 0
    while len(fields) < 4:
        while ppm[position:position + 1].isspace():
            position += 1
        start = position
        while not ppm[position:position + 1].isspace():
            position += 1
        fields.append(ppm[start:position])
    position += 1
    assert fields[0] == b"P6", fields
    r, g, b = ppm[position:position + 3]
    return (r + g + b) / 3


def check(folder):
    failures = []

    for lang in ("EN", "DE", "JA"):
        for variant in ("_D", ""):
            name = "%s User Guide-%s%s.pdf" % (PRODUCT, lang, variant)
            path = os.path.join(folder, name)

            if not os.path.isfile(path):
                failures.append("missing: " + name)
                continue

            info = run("pdfinfo", path).decode("utf-8", "replace")
            pages = [int(line.split()[-1]) for line in info.splitlines() if line.startswith("Pages:")]
            if not pages or pages[0] < 2:
                failures.append("%s: expected several pages, pdfinfo says %s" % (name, pages))

            text = run("pdftotext", "-enc", "UTF-8", path, "-").decode("utf-8", "replace")
            for phrase in (PHRASES[lang], BODY[lang], "Set Default Size"):
                if phrase not in text:
                    failures.append("%s: text lacks %r" % (name, phrase))

            # pdffonts columns, counted from the end: emb sub uni object generation.
            fonts = run("pdffonts", path).decode("utf-8", "replace").splitlines()[2:]
            wanted = "IPAPGothic" if lang == "JA" else "DejaVuSans"
            if not any(wanted in line and line.split()[-5] == "yes" for line in fonts):
                failures.append("%s: %s is not embedded (pdffonts: %s)" % (name, wanted, fonts))

            brightness = first_pixel_brightness(path)
            if variant == "_D" and brightness > 80:
                failures.append("%s: dark version has a light page (%.0f)" % (name, brightness))
            if variant == "" and brightness < 200:
                failures.append("%s: print version has a dark page (%.0f)" % (name, brightness))

    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2

    failures = check(sys.argv[1])
    for failure in failures:
        print("FAIL:", failure)
    print("user guides: %d problem(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
