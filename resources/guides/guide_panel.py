"""Where the numbered callouts of the panel picture sit, in every language.

The rectangles come from editor/panel/PanelArtwork.h, the table that places the controls on the
panel and that the art program draws the panel from, so a control that moves takes its number
with it. Each callout names the rectangles it belongs to and, per rectangle, where its badge sits
relative to the rectangle's top-left corner (artwork pixels, 744 x 1378 for the whole plate).
"""

import os
import re

PLATE_WIDTH, PLATE_HEIGHT = 744.0, 1378.0

DEFAULT_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "editor", "panel", "PanelArtwork.h")

_RECT = re.compile(r"inline\s+constexpr\s+Rect\s+(\w+)\s*\{\s*([-\d.]+)\s*,\s*([-\d.]+)\s*,\s*([-\d.]+)\s*,\s*([-\d.]+)\s*\}")

BANDS = ("hb", "hmb", "lmb", "lb")  # top to bottom on the panel


def read_panel_table(path=DEFAULT_TABLE):
    """{rectangle name: (x, y, w, h)} for every rectangle of the table."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    rects = {m.group(1): tuple(float(m.group(i)) for i in range(2, 6)) for m in _RECT.finditer(text)}
    if not rects:
        raise ValueError("no rectangles found in " + path)
    return rects


def _bands(role, dx, dy):
    return [(band + role, dx, dy) for band in BANDS]


# (legend key, [(rectangle, dx, dy), ...]) in the order of their numbers (1, 2, ...).
CALLOUTS = [
    ("bypass", [("bypassSwitch", 22, 51)]),
    ("os", [("osSwitch", 22, 51)]),
    ("arrows", [("presetBrowser", 129, 50), ("presetBrowser", 498, 50)]),
    ("preset", [("presetBrowser", 313, 52)]),
    ("ab", [("abSwitch", 40, 51)]),
    ("abcopy", [("abCopySwitch", 28, 51)]),
    ("menu", [("menuButton", 23, 51)]),
    ("lp_switch", [("lpSwitch", -16, 14)]),
    ("lp_knob", [("lpKnob", 22, 92)]),
    ("polarity", [("polaritySwitch", -10, 2)]),
    ("voice", [("voicingKnob", 4, 18)]),
    ("mix", [("mixKnob", 90, 18)]),
    ("out", [("outKnob", 4, 18)]),
    ("trim", [("trimKnob", 35, 54)]),
    ("meter_mode", [("meterModeSwitchIn", -15, 8), ("meterModeSwitchOut", 81, 8)]),
    ("readout", [("levelReadout", -14, 25)]),
    ("hp_switch", [("hpSwitch", -14, 4)]),
    ("hpf_pos", [("hpfPosButton", 66, 8)]),
    ("hp_knob", [("hpKnob", 92, 112)]),
    ("band_on", _bands("OnOffSwitch", -6, 14)),
    ("band_freq", _bands("FrequencyKnob", 9, 9)),
    ("band_shape", _bands("TypeKnob", -16, 18)),
    ("band_gain", _bands("GainKnob", 4, 150)),
    ("band_step", _bands("StepSwitch", 24, -12)),
    ("ls_switch", [("lsSwitch", -10, 10)]),
    ("ls_gain", [("lsGainKnob", 6, 90)]),
    ("ls_freq", [("lsFrequencyKnob", 94, 10)]),
    ("tremor", [("tremorKnob", 107, 86)]),
    ("hs_switch", [("hsSwitch", 170, 10)]),
    ("hs_freq", [("hsFrequencyKnob", 8, 10)]),
    ("hs_gain", [("hsGainKnob", 106, 90)]),
    ("dual_mono", [("dualMonoSwitch", 22, -12)]),
    ("hammer", [("hammerSwitch", 58, 19)]),
    ("graph", [("graphButton", -14, -14)]),
    ("hint", [("hintLine", 640, -10)]),
]


def badges(rects):
    """[(number, key, [(x, y), ...])] in artwork pixels; raises KeyError for a rectangle the table lacks."""
    result = []
    for number, (key, anchors) in enumerate(CALLOUTS, start=1):
        points = []
        for name, dx, dy in anchors:
            x, y, _, _ = rects[name]
            points.append((x + dx, y + dy))
        result.append((number, key, points))
    return result


def covered_rectangles():
    return {name for _, anchors in CALLOUTS for name, _, _ in anchors}
