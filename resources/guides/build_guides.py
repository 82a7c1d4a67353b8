#!/usr/bin/python3
"""Builds the six user-guide PDFs (EN, DE, JA; each dark "_D" and print) with ReportLab.

usage: build_guides.py --out DIR --font TTF --bold-font TTF --cjk-font TTF [--panel PNG] [--panel-table H] [--version V]

The output is reproducible: the same inputs give the same bytes.
"""

import argparse
import os
import re
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from reportlab import rl_config  # noqa: E402

rl_config.invariant = 1  # no creation date or random id in the files

from reportlab.lib import colors  # noqa: E402
from reportlab.lib.enums import TA_CENTER  # noqa: E402
from reportlab.lib.pagesizes import A4  # noqa: E402
from reportlab.lib.styles import ParagraphStyle  # noqa: E402
from reportlab.lib.units import mm  # noqa: E402
from reportlab.pdfbase import pdfmetrics  # noqa: E402
from reportlab.pdfbase.ttfonts import TTFont  # noqa: E402
from reportlab.platypus import (Flowable, KeepTogether, ListFlowable, ListItem,  # noqa: E402
                                Paragraph, SimpleDocTemplate, Spacer, Table, TableStyle)

import guide_de  # noqa: E402
import guide_en  # noqa: E402
import guide_ja  # noqa: E402
import guide_panel  # noqa: E402
import guide_tables  # noqa: E402

PRODUCT = "R958 Zerafine"

THEMES = {
    # suffix: page, text, muted text, accent, rule lines, table header fill
    "_D": dict(page=colors.HexColor("#1b1c1f"), text=colors.HexColor("#e8e8e8"), muted=colors.HexColor("#a0a4ab"),
               accent=colors.HexColor("#7fb2ff"), rule=colors.HexColor("#4a4d55"), header=colors.HexColor("#2b2e34")),
    "": dict(page=colors.white, text=colors.HexColor("#1a1a1a"), muted=colors.HexColor("#555555"),
             accent=colors.HexColor("#1f4e9a"), rule=colors.HexColor("#b0b0b0"), header=colors.HexColor("#e9edf3")),
}


def register_fonts(regular, bold, cjk):
    pdfmetrics.registerFont(TTFont("GuideSans", regular))
    pdfmetrics.registerFont(TTFont("GuideSans-Bold", bold))
    pdfmetrics.registerFont(TTFont("GuideCJK", cjk))
    pdfmetrics.registerFontFamily("GuideSans", normal="GuideSans", bold="GuideSans-Bold",
                                  italic="GuideSans", boldItalic="GuideSans-Bold")
    # The Japanese face has no bold cut: bold text uses the same face.
    pdfmetrics.registerFontFamily("GuideCJK", normal="GuideCJK", bold="GuideCJK", italic="GuideCJK", boldItalic="GuideCJK")


def make_styles(theme, cjk):
    font = "GuideCJK" if cjk else "GuideSans"
    bold = "GuideCJK" if cjk else "GuideSans-Bold"
    wrap = "CJK" if cjk else None
    base = dict(fontName=font, textColor=theme["text"], wordWrap=wrap)
    return {
        "title": ParagraphStyle("title", fontSize=30, leading=36, alignment=TA_CENTER, spaceAfter=4,
                                **{**base, "fontName": bold}),
        "subtitle": ParagraphStyle("subtitle", fontSize=16, leading=22, alignment=TA_CENTER, spaceAfter=2,
                                   **{**base, "textColor": theme["accent"]}),
        "version": ParagraphStyle("version", fontSize=9.5, leading=13, alignment=TA_CENTER, spaceAfter=10,
                                  **{**base, "textColor": theme["muted"]}),
        "h1": ParagraphStyle("h1", fontSize=15, leading=20, spaceBefore=12, spaceAfter=5,
                             **{**base, "fontName": bold, "textColor": theme["accent"]}),
        "h2": ParagraphStyle("h2", fontSize=11.5, leading=15, spaceBefore=8, spaceAfter=3, **{**base, "fontName": bold}),
        "p": ParagraphStyle("p", fontSize=9.5, leading=14 if cjk else 13.2, spaceAfter=5, **base),
        "term": ParagraphStyle("term", fontSize=9.5, leading=13, spaceAfter=1,
                               **{**base, "fontName": bold, "textColor": theme["accent"]}),
        "desc": ParagraphStyle("desc", fontSize=9.5, leading=14 if cjk else 13.2, leftIndent=10, spaceAfter=5, **base),
        "caption": ParagraphStyle("caption", fontSize=8.5, leading=11, alignment=TA_CENTER, spaceAfter=8,
                                  **{**base, "textColor": theme["muted"]}),
        "cell": ParagraphStyle("cell", fontSize=8.5, leading=11.5, **base),
        "cellhead": ParagraphStyle("cellhead", fontSize=8.5, leading=11.5, **{**base, "fontName": bold}),
    }


# A number keeps its unit on its line: "3548 Hz" never breaks before "Hz".
_NUMBER_AND_UNIT = re.compile(r"(\d) (Hz|kHz|dB|ms|s|%|Samples|samples|\u30b5\u30f3\u30d7\u30eb)(?![\w])")


# Characters the Japanese face lacks (the check marks) or draws as a yen sign (the backslash).
_LATIN_ONLY = re.compile("([\u2714\u2718\\\\]+)")


# Characters that a guide sets in a face that has no glyph for them, by face: a box in print.
MISSING_GLYPHS = {}


def note_missing_glyphs(text, font_name):
    glyphs = pdfmetrics.getFont(font_name).face.charToGlyph
    for ch in text:
        if not ch.isspace() and ord(ch) not in glyphs:
            MISSING_GLYPHS.setdefault(font_name, set()).add(ch)


def paragraph(text, style):
    text = _NUMBER_AND_UNIT.sub("\\1\u00a0\\2", text)
    markup = escape(text)
    if style.fontName == "GuideCJK":
        markup = _LATIN_ONLY.sub(r'<font name="GuideSans">\1</font>', markup)
        text = _LATIN_ONLY.sub("", text)
    note_missing_glyphs(text, style.fontName)
    return Paragraph(markup, style)


class CalloutPanel(Flowable):
    """The panel picture with a numbered badge on each control, placed from the panel's own table."""

    def __init__(self, picture, badges, height, font):
        super().__init__()
        from reportlab.lib.utils import ImageReader
        self.picture = picture
        self.badges = badges
        w, h = ImageReader(picture).getSize()
        self.pixel = height / guide_panel.PLATE_HEIGHT  # points per artwork pixel
        self.drawHeight = height
        self.drawWidth = height * w / h
        self.font = font

    def wrap(self, availWidth, availHeight):
        self.offset = max(0.0, (availWidth - self.drawWidth) / 2)
        return availWidth, self.drawHeight

    def draw(self):
        c = self.canv
        c.drawImage(self.picture, self.offset, 0, self.drawWidth, self.drawHeight)
        radius = 12.5 * self.pixel
        for number, _, points in self.badges:
            for x, y in points:
                cx = self.offset + x * self.pixel
                cy = self.drawHeight - y * self.pixel
                c.setLineWidth(0.8)
                c.setStrokeColor(colors.black)
                c.setFillColor(colors.HexColor("#ffd84a"))
                c.circle(cx, cy, radius, stroke=1, fill=1)
                c.setFillColor(colors.black)
                size = 6.6 if number < 10 else 6.0
                c.setFont(self.font, size)
                c.drawCentredString(cx, cy - size * 0.35, str(number))


def panel_flowables(panel, table, guide, styles, width, frame_height):
    if not panel or not os.path.isfile(panel):
        return []
    rects = guide_panel.read_panel_table(table)
    caption = paragraph(guide.PANEL_CAPTION, styles["caption"])
    _, caption_height = caption.wrap(width, frame_height)
    # Room for the heading above it, so that heading, picture and caption share one page.
    heading = styles["h1"].leading + styles["h1"].spaceBefore + styles["h1"].spaceAfter
    height = min(frame_height - caption_height - heading - 16, width * guide_panel.PLATE_HEIGHT / guide_panel.PLATE_WIDTH)
    picture = CalloutPanel(panel, guide_panel.badges(rects), height, styles["cellhead"].fontName)
    return [KeepTogether([picture, Spacer(1, 3), caption])]


def legend_table(guide, styles, theme, width):
    rows = [[paragraph(text, styles["cellhead"]) for text in guide.LEGEND_HEADERS]]
    for number, (key, _) in enumerate(guide_panel.CALLOUTS, start=1):
        name, text = guide.LEGEND[key]
        rows.append([paragraph(str(number), styles["cellhead"]), paragraph(name, styles["cellhead"]),
                     paragraph(text, styles["cell"])])
    return [styled_table(rows, [0.06 * width, 0.32 * width, 0.62 * width], theme), Spacer(1, 6)]


def styled_table(rows, widths, theme):
    table = Table(rows, colWidths=widths, repeatRows=1)
    table.setStyle(TableStyle([
        ("BACKGROUND", (0, 0), (-1, 0), theme["header"]),
        ("LINEBELOW", (0, 0), (-1, -1), 0.4, theme["rule"]),
        ("VALIGN", (0, 0), (-1, -1), "TOP"),
        ("TOPPADDING", (0, 0), (-1, -1), 3),
        ("BOTTOMPADDING", (0, 0), (-1, -1), 3),
    ]))
    return table


def text_table(content, styles, theme, width):
    """A table of plain texts: {"headers": [...], "rows": [[...], ...], "widths": [fractions]}."""
    rows = [[paragraph(text, styles["cellhead"]) for text in content["headers"]]]
    rows += [[paragraph(text, styles["cell"]) for text in row] for row in content["rows"]]
    return [styled_table(rows, [f * width for f in content["widths"]], theme), Spacer(1, 6)]


def steps_table(guide, styles, theme, width):
    rows = [[paragraph(text, styles["cellhead"]) for text in guide.STEP_TABLE_HEADERS]]
    # A decimal comma needs another list separator; the pass filters keep their panel labels.
    decimal = getattr(guide, "DECIMAL", ".")
    separator = "; " if decimal == "," else ", "
    rows.append([paragraph(guide.HIGH_PASS_NAME, styles["cell"]), paragraph("\u2013", styles["cell"]),
                 paragraph(separator.join(guide_tables.HIGH_PASS_STEPS), styles["cell"])])
    rows.append([paragraph(guide.LOW_PASS_NAME, styles["cell"]), paragraph("\u2013", styles["cell"]),
                 paragraph(separator.join(guide_tables.LOW_PASS_STEPS), styles["cell"])])
    for band, steps in guide_tables.BAND_STEPS:
        low, high = guide_tables.BAND_RANGES[band]
        rows.append([paragraph(band, styles["cell"]),
                     paragraph("%s\u2013%s" % (guide_tables.hz(low, decimal), guide_tables.hz(high, decimal)), styles["cell"]),
                     paragraph(separator.join(guide_tables.hz(s, decimal) for s in steps), styles["cell"])])
    return [styled_table(rows, [0.16 * width, 0.2 * width, 0.64 * width], theme), Spacer(1, 6)]


def story_for(guide, styles, theme, panel, table, version, width, frame_height):
    story = [Spacer(1, 8 * mm),
             paragraph(guide.TITLE, styles["title"]),
             paragraph(guide.SUBTITLE, styles["subtitle"]),
             paragraph(guide.VERSION_LINE.format(version=version), styles["version"])]

    for kind, content in guide.BLOCKS:
        if kind in ("h1", "h2", "p"):
            story.append(paragraph(content, styles[kind]))
        elif kind == "ul":
            items = [ListItem(paragraph(text, styles["p"]), leftIndent=12, value="\u2022") for text in content]
            story.append(ListFlowable(items, bulletType="bullet", start="\u2022", leftIndent=12,
                                      bulletColor=theme["accent"], bulletFontName=styles["p"].fontName))
        elif kind == "dl":
            for term, text in content:
                story.append(KeepTogether([paragraph(term, styles["term"]), paragraph(text, styles["desc"])]))
        elif kind == "panel":
            story.extend(panel_flowables(panel, table, guide, styles, width, frame_height))
        elif kind == "legend":
            story.extend(legend_table(guide, styles, theme, width))
        elif kind == "steps":
            story.extend(steps_table(guide, styles, theme, width))
        elif kind == "table":
            story.extend(text_table(content, styles, theme, width))
        else:
            raise ValueError("unknown block kind: " + kind)
    return keep_headings_with_text(story)


def keep_headings_with_text(story):
    """Binds each run of headings to the flowable after it, so that no page ends with a heading."""
    result, pending = [], []
    for flowable in story:
        if isinstance(flowable, Paragraph) and flowable.style.name in ("h1", "h2"):
            pending.append(flowable)
            continue
        if pending:
            following = list(flowable._content) if isinstance(flowable, KeepTogether) else [flowable]
            flowable = KeepTogether(pending + following)
            pending = []
        result.append(flowable)
    return result + pending


def build_one(guide, suffix, out_dir, panel, table, version):
    theme = THEMES[suffix]
    cjk = guide.LANGUAGE == "ja"
    styles = make_styles(theme, cjk)
    path = os.path.join(out_dir, "%s User Guide-%s%s.pdf" % (PRODUCT, guide.LANGUAGE.upper(), suffix))
    margin = 18 * mm

    def decorate(canvas, doc):
        canvas.saveState()
        canvas.setFillColor(theme["page"])
        canvas.rect(0, 0, A4[0], A4[1], stroke=0, fill=1)
        canvas.setStrokeColor(theme["rule"])
        canvas.setLineWidth(0.5)
        canvas.line(margin, 12 * mm, A4[0] - margin, 12 * mm)
        canvas.setFillColor(theme["muted"])
        canvas.setFont(styles["p"].fontName, 8)
        canvas.drawString(margin, 8 * mm, guide.FOOTER)
        canvas.drawRightString(A4[0] - margin, 8 * mm, str(doc.page))
        canvas.restoreState()

    doc = SimpleDocTemplate(path, pagesize=A4, leftMargin=margin, rightMargin=margin, topMargin=16 * mm,
                            bottomMargin=18 * mm, title="%s %s" % (PRODUCT, guide.SUBTITLE), author="Kestrine Tavrel",
                            subject=guide.SUBTITLE, creator=PRODUCT, lang=guide.LANGUAGE)
    doc.build(story_for(guide, styles, theme, panel, table, version, doc.width, doc.height),
              onFirstPage=decorate, onLaterPages=decorate)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--bold-font", required=True)
    parser.add_argument("--cjk-font", required=True)
    parser.add_argument("--panel", default="")
    parser.add_argument("--panel-table", default=guide_panel.DEFAULT_TABLE)
    parser.add_argument("--version", default="2.0.0")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    register_fonts(args.font, args.bold_font, args.cjk_font)

    for guide in (guide_en, guide_de, guide_ja):
        for suffix in ("_D", ""):
            build_one(guide, suffix, args.out, args.panel, args.panel_table, args.version)

    for font_name, chars in sorted(MISSING_GLYPHS.items()):
        print("build_guides.py: %s has no glyph for %s" % (font_name, " ".join("U+%04X" % ord(c) for c in sorted(chars))),
              file=sys.stderr)
    return 1 if MISSING_GLYPHS else 0


if __name__ == "__main__":
    sys.exit(main())
