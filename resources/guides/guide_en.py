"""English user guide."""

LANGUAGE = "en"
TITLE = "R958 Zerafine"
SUBTITLE = "User Guide"
FOOTER = "R958 Zerafine User Guide"
VERSION_LINE = "Version {version} \u00b7 Kestrine Tavrel \u00b7 VST3 plug-in for Linux"
PANEL_CAPTION = "The control panel at its design size; the response display opens to its right."
STEP_TABLE_HEADERS = ("Control", "Steps (Hz)")
HIGH_PASS_NAME = "High-pass"
LOW_PASS_NAME = "Low-pass"

BLOCKS = [
    ("h1", "Welcome"),
    ("p", "R958 Zerafine is a tone-shaping equaliser for mono and stereo tracks. It joins stepped high-pass "
          "and low-pass filters, four equaliser bands with three curve shapes each, a low and a high shelf, an "
          "input drive (VOICE), a switchable output transformer (Hammer) with optional oversampling, a sub-bass "
          "control (TREMOR), polarity inversion, Dual Mono component variation, a dry/wet mix, output gain and "
          "trim, and input and output level meters."),
    ("p", "Like an analogue unit, every instance draws small random deviations of its component values: band "
          "gains, filter resonances and the transformer filters differ slightly from instance to instance, and "
          "the transformer filters keep drifting gently while audio runs. All processing runs in double precision."),
    ("p", "The plug-in is installed as \u201cR958 Zerafine.vst3\u201d in ~/.vst3. Presets are kept in "
          "\u201cKestrine Tavrel/R958 Zerafine/Presets\u201d and these guides in "
          "\u201cKestrine Tavrel/R958 Zerafine/User Guides\u201d of your documents folder."),

    ("h1", "The panel"),
    ("panel", None),
    ("p", "The left column holds every control; the response display on the right shows the curve of the "
          "current settings with the live input and output spectrum. The graph button at the right edge of the "
          "panel opens and closes the display; the window then fades to black and back while it changes width. "
          "Drag the corner at the bottom right to scale the whole window; it keeps its proportions."),
    ("p", "Under the controls, the hint line explains the control under the mouse pointer in the light of its "
          "current setting. Values appear in small boxes under the knobs while you move them (the labels can be "
          "switched off in the settings menu; holding Shift shows them anyway)."),

    ("h1", "Signal flow"),
    ("p", "TREMOR (sub-bass) \u2192 VOICE (input drive) \u2192 LOW, LO-MID, HI-MID and HIGH bands \u2192 op-amp "
          "colouring \u2192 LO SHELF \u2192 HI SHELF \u2192 low-pass \u2192 high-pass (when set before Hammer) "
          "\u2192 OUT \u2192 Hammer \u2192 high-pass (when set after Hammer) \u2192 MIX with the dry signal "
          "\u2192 TRIM \u2192 polarity."),

    ("h1", "Controls"),
    ("h2", "Equaliser bands"),
    ("p", "Each of the four bands (LOW, LO-MID, HI-MID, HIGH) has an on/off switch, a frequency knob, a gain "
          "knob (\u00b112 dB), a shape selector and a step switch."),
    ("dl", [
        ("Shape", "Contour: a boost or cut with a paired dip shaped automatically around it, in the manner of "
                  "classic passive equalisers. Contour X2: deeper, bolder paired shaping. Bell: a peak whose Q "
                  "narrows as the gain rises \u2013 broad at gentle settings, precise when pushed. Click the left, "
                  "middle or right third of the shape area."),
        ("Step switch", "On: the frequency knob moves through hand-picked steps (table below) and the gain moves "
                        "in 0.5 dB steps. Off: the frequency is continuous and the gain moves in 0.01 dB steps. "
                        "Switching to stepped mode snaps the frequency to the nearest step."),
        ("On/off switch", "A band that is switched off leaves the curve flat but still lends its region the "
                          "op-amp character of its shape; the gain knob then sets how much colour is added. The "
                          "ring around the frequency knob glows red while a band is off."),
    ]),
    ("h2", "Filters and shelves"),
    ("dl", [
        ("High-pass", "Twelve resonant steps from 20 Hz to 400 Hz, and OFF. Its switch takes it out of the chain; "
                      "the HPF position switch places it before or after the Hammer (after is the default: the "
                      "transformer sees the full signal first)."),
        ("Low-pass", "Eight steps from 800 Hz to 20 kHz, and OFF. Even the 20 kHz step smooths the top slightly."),
        ("LO SHELF / HI SHELF", "A low shelf (20 Hz to 5 kHz) and a high shelf (60 Hz to 18 kHz) with their own "
                                "switches. Their gain knobs read from -50 to 100; positive values lift, negative "
                                "values restrain."),
    ]),
    ("h2", "Drive, Hammer and output"),
    ("dl", [
        ("VOICE", "Drives the input stage harder (positive) or backs it off for cleaner harmonics (negative); it "
                  "also sets the drive around the Hammer."),
        ("Hammer", "Inserts the output transformer stage: weight, density and harmonic reshaping. Drive it with "
                   "OUT and match the level with TRIM."),
        ("OS", "Oversampling for the saturation: four times below 88.2 kHz, twice at 88.2 and 96 kHz, none above. "
               "It tidies the harmonics without changing the voicing and adds a little latency, which the host is told."),
        ("TREMOR", "Sub-bass resonance before the bands; it energises the bands above it."),
        ("OUT / TRIM", "OUT sets the level before the mix (and so the drive into the Hammer); TRIM sets the final "
                       "level after it."),
        ("MIX", "0 is fully processed, 100 is the dry signal only."),
        ("Bypass, polarity, Dual Mono", "Bypass passes the input through, delayed by the oversampling latency so "
                                        "that timing never jumps. Polarity inverts the output. Dual Mono gives the "
                                        "two channels independent component variation for natural width; off, both "
                                        "channels are processed identically."),
        ("Meters", "The read-out under OUT and TRIM shows the input (left) and output (right) level in dB. The IN "
                   "and OUT switches above it choose peak or RMS reading; RMS values are held for one second."),
    ]),
    ("h2", "Stepped frequencies"),
    ("steps", None),

    ("h1", "Presets"),
    ("p", "The name strip at the top of the panel shows the current preset; the arrows step to the previous or "
          "next preset of its folder. A red dot appears when the settings differ from the preset last loaded or "
          "saved. Click the name to open the browser: folders on the left, presets on the right, and the buttons "
          "New Fldr, Save, Save as, Rename, Delete and Close."),
    ("ul", [
        "Click a preset to load it; a double-click loads it and closes the browser. Mark favourites with the "
        "star at the left of a row; they are listed under Favorites.",
        "Drag presets or folders onto a folder to move them; hold Shift to copy instead.",
        "Drop .R958Preset files from the file manager onto a folder to import them.",
        "The preset named Default in the presets folder is loaded by every new instance and holds the shared "
        "display preferences. It cannot be deleted.",
    ]),

    ("h1", "A/B comparison"),
    ("p", "The A/B switch holds two complete settings and changes between them; the copy switch copies the "
          "current setting into the other slot, so you can try a variation and return to where you were."),

    ("h1", "Settings menu"),
    ("p", "The menu button at the top right of the panel opens the settings menu:"),
    ("dl", [
        ("About", "Shows the version, the build date and the plug-in format over a blurred picture of the "
                  "window. Click anywhere outside the link to close it."),
        ("Manuals", "Quick Guides, and this guide in English (EN), German (DE) and Japanese (JA), each in a "
                    "Dark version for the screen and a Print version."),
        ("Labels are ON / OFF", "Shows or hides the value boxes under the knobs, in every preset."),
        ("Tooltip is ON / OFF", "Shows or hides the hint line, in every open instance."),
        ("Set Default Size", "Makes the current window size the size of new instances."),
    ]),

    ("h1", "Keyboard and mouse"),
    ("dl", [
        ("Shift + drag OUT or TRIM", "Moves the other knob the opposite way, so the overall level stays."),
        ("Shift + Alt + drag OUT or TRIM", "Moves both knobs together."),
        ("Ctrl + Alt + hover", "While both keys are held, every control group the pointer passes over is taken "
                               "out of the sound and out of the curve, and its controls dim. Release both keys "
                               "to bring all of them back."),
        ("Right-click a band's knob", "Auditions the band at +12 dB while the button is held; with Shift at "
                                      "-12 dB. The band's setting does not change."),
        ("Double-click a stepped knob", "Returns it to its first step (Alt + click does the same)."),
        ("Hold Shift", "Shows the value boxes even when the labels are switched off."),
    ]),
]
