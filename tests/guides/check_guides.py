#!/usr/bin/python3
"""Checks the built user guides: all six exist and open as PDF, each speaks its language, the
Japanese ones embed a font that carries their characters, dark and print pages differ, every
control of the panel has its legend entry in every guide (taken from the table that places the
controls), no page ends with a heading, and the printed ranges and steps are the plug-in's own.

usage: check_guides.py <guides folder> <source folder>
       (needs poppler-utils: pdfinfo, pdffonts, pdftotext, pdftoppm)
"""

import os
import re
import subprocess
import sys

PRODUCT = "R958 Zerafine"
PHRASES = {"EN": "User Guide", "DE": "Benutzerhandbuch", "JA": "ユーザーガイド"}
# Text from the body that only a font with the characters (and their Unicode map) gives back.
BODY = {"EN": "Keyboard and mouse", "DE": "Tastatur und Maus", "JA": "キーボードとマウス"}
# Strings of the plug-in itself that every guide quotes as they are.
QUOTED = ["Set Default Size", "Freq: 1000.0Hz | Amp: -3.5dB", "Zoom +", "Zoom -", "%D", "Default", "Favorites"]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def squeeze(text):
    """Text without any white space, so that line breaks in the PDF do not matter."""
    return re.sub(r"\s+", "", text)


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


def load_guides(source):
    sys.path.insert(0, os.path.join(source, "resources", "guides"))
    import guide_de
    import guide_en
    import guide_ja
    import guide_panel
    import guide_tables
    return {"EN": guide_en, "DE": guide_de, "JA": guide_ja}, guide_panel, guide_tables


def check_panel_coverage(guides, guide_panel, source):
    """Every rectangle of the panel's table belongs to a callout, and every callout has a legend entry."""
    failures = []
    rects = guide_panel.read_panel_table(os.path.join(source, "editor", "panel", "PanelArtwork.h"))
    covered = guide_panel.covered_rectangles()
    for name in sorted(set(rects) - covered):
        failures.append("panel control %s has no callout in the guides" % name)
    for name in sorted(covered - set(rects)):
        failures.append("callout names %s, which the panel's table does not have" % name)
    for lang, guide in guides.items():
        for key, _ in guide_panel.CALLOUTS:
            entry = getattr(guide, "LEGEND", {}).get(key)
            if not entry or not all(part.strip() for part in entry):
                failures.append("%s guide: no legend entry for callout %r" % (lang, key))
    return failures


def numbers_in(text):
    return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", text)]


def check_tables_match_plugin(guide_tables, source):
    """The steps and ranges the guides print are those of the plug-in's tables and parameter layout."""
    failures = []
    with open(os.path.join(source, "engine", "Identifiers.cpp"), encoding="utf-8") as f:
        identifiers = f.read()
    with open(os.path.join(source, "engine", "ParameterLayout.cpp"), encoding="utf-8") as f:
        layout = f.read()

    def block(name):
        m = re.search(name + r"\s*(?:\[[^\]]*\])?\s*\{(.*?)\};", identifiers, re.S)
        return m.group(1) if m else ""

    def labels(name):
        return re.findall(r'"([^"]*)"', block(name))

    if labels("HighPassStepLabels") != guide_tables.HIGH_PASS_STEPS:
        failures.append("high-pass steps differ from the plug-in: %s" % labels("HighPassStepLabels"))
    if labels("LowPassStepLabels") != guide_tables.LOW_PASS_STEPS:
        failures.append("low-pass steps differ from the plug-in: %s" % labels("LowPassStepLabels"))

    panel = [numbers_in(row) for row in re.findall(r"\{([^{}]*)\}", block("BandPanelFrequencies"))]
    printed = [[float(v) for v in steps] for _, steps in guide_tables.BAND_STEPS]
    if panel != printed:
        failures.append("band steps differ from the plug-in's panel frequencies: %s" % panel)

    m = re.search(r"bandFrequencyRanges\[\]\[3\]\s*\{(.*?)\};", layout, re.S)
    ranges = [numbers_in(row)[:2] for row in re.findall(r"\{([^{}]*)\}", m.group(1))] if m else []
    printed = [list(map(float, getattr(guide_tables, "BAND_RANGES", {}).get(band, (0, 0)))) for band, _ in guide_tables.BAND_STEPS]
    if ranges != printed:
        failures.append("band ranges differ from the plug-in's parameter layout: %s" % ranges)
    return failures


def page_texts(path, pages):
    return [run("pdftotext", "-enc", "UTF-8", "-f", str(p), "-l", str(p), path, "-").decode("utf-8", "replace")
            for p in range(1, pages + 1)]


def check_pages(path, name, guide, pages):
    """No page ends with a heading (the footer line and page number left aside)."""
    failures = []
    headings = [squeeze(text) for kind, text in guide.BLOCKS if kind in ("h1", "h2")]
    footer = squeeze(guide.FOOTER)
    for number, text in enumerate(page_texts(path, pages), start=1):
        body = squeeze(text)
        page_mark = footer + str(number)
        for tail in (page_mark, str(number) + footer, footer, str(number)):
            if body.endswith(tail):
                body = body[:-len(tail)]
                break
        body = body.replace(footer, "")
        for heading in headings:
            if heading and body.endswith(heading):
                failures.append("%s: page %d ends with the heading %r" % (name, number, heading))
    return failures


def check(folder, source):
    guides, guide_panel, guide_tables = load_guides(source)
    failures = check_panel_coverage(guides, guide_panel, source) + check_tables_match_plugin(guide_tables, source)

    for lang in ("EN", "DE", "JA"):
        guide = guides[lang]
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
                continue

            text = squeeze(run("pdftotext", "-enc", "UTF-8", path, "-").decode("utf-8", "replace"))
            for phrase in [PHRASES[lang], BODY[lang]] + QUOTED:
                if squeeze(phrase) not in text:
                    failures.append("%s: text lacks %r" % (name, phrase))
            for key, _ in guide_panel.CALLOUTS:
                control = getattr(guide, "LEGEND", {}).get(key, ("",))[0]
                if control and squeeze(control) not in text:
                    failures.append("%s: the legend entry %r is not printed" % (name, control))

            failures += check_pages(path, name, guide, pages[0])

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
    if len(sys.argv) != 3:
        print(__doc__)
        return 2

    failures = check(sys.argv[1], sys.argv[2])
    for failure in failures:
        print("FAIL:", failure)
    print("user guides: %d problem(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
