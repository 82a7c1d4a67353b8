"""English user guide."""

LANGUAGE = "en"
TITLE = "R958 Zerafine"
SUBTITLE = "User Guide"
FOOTER = "R958 Zerafine User Guide"
VERSION_LINE = "Version {version} \u00b7 Kestrine Tavrel \u00b7 VST3 plug-in for Linux"
PANEL_CAPTION = ("The control panel at its design size, numbered as in the legend below. The band numbers "
                 "20 to 24 mark the same control in each of the four bands; the LOW band is shown switched off "
                 "(red ring). The response display opens to the right of the panel.")
STEP_TABLE_HEADERS = ("Control", "Continuous (Hz)", "Steps (Hz)")
HIGH_PASS_NAME = "High-pass"
LOW_PASS_NAME = "Low-pass"
LEGEND_HEADERS = ("No.", "Control", "What it does")

LEGEND = {
    "bypass": ("Bypass (curved-arrow icon)", "Passes the input through unprocessed; lit red while on."),
    "os": ("OS (oversampling)", "Runs the input drive and the Hammer at a higher sample rate; lit gold while on."),
    "arrows": ("Previous / next preset (arrows)", "Load the preset before or after the current one in its folder."),
    "preset": ("Preset name", "Shows the current preset; click it to open or close the preset browser. A red dot "
                              "at its left corner means the settings have changed."),
    "ab": ("A/B switch", "Changes between two complete settings, A and B."),
    "abcopy": ("A/B copy (arrow icon)", "Copies the setting you hear into the other slot."),
    "menu": ("Settings menu (three bars)", "About, the user guides, labels, hint line, default window size."),
    "lp_switch": ("Low-pass switch (falling-line icon)", "Puts the low-pass filter into the signal path."),
    "lp_knob": ("Low-pass knob (arc)", "Low-pass cut-off in nine steps, 800 Hz to 20 kHz and OFF."),
    "polarity": ("Polarity (slashed circle)", "Inverts the polarity of the output."),
    "voice": ("VOICE", "Drive of the input stage and of the Hammer, -100 to +100."),
    "mix": ("MIX", "Blend of processed (0) and dry (100) signal."),
    "out": ("OUT", "Level before the Hammer and the mix, -12 to +12 dB."),
    "trim": ("TRIM (screw knob)", "Final output level, -12 to +12 dB."),
    "meter_mode": ("PEAK/RMS IN and OUT", "Switch both level figures between peak and RMS reading."),
    "readout": ("Level read-out", "Input level (left) and output level (right) in dB."),
    "hp_switch": ("High-pass switch (rising-line icon)", "Puts the high-pass filter into the signal path."),
    "hpf_pos": ("HPF position switch (hammer with arrows)", "Places the high-pass before or after the Hammer."),
    "hp_knob": ("High-pass knob (arc)", "High-pass cut-off in twelve steps, 20 to 400 Hz, and OFF."),
    "band_on": ("Band lamp (on/off)", "Switches the band's equaliser curve on or off (HIGH, HI-MID, LO-MID, LOW)."),
    "band_freq": ("Band frequency knob (Hz)", "The band's frequency, stepped or continuous."),
    "band_shape": ("Shape selector (three curves)", "Click a curve: Punchx1, Punchx2 or Peak."),
    "band_gain": ("Band gain arc (dB)", "Boost or cut, -12 to +12 dB."),
    "band_step": ("Step switch (staircase icon)", "Stepped frequencies and 0.5 dB gain steps, or continuous."),
    "ls_switch": ("LO SHELF switch (curve)", "Puts the low shelf into the signal path."),
    "ls_gain": ("LO SHELF gain arc (dB)", "Low shelf amount, -50 to 100."),
    "ls_freq": ("LO SHELF frequency knob (Hz)", "Low shelf frequency, 20 Hz to 5 kHz."),
    "tremor": ("TREMOR", "Sub-bass resonance at the start of the chain, 0.00 to 1.00."),
    "hs_switch": ("HI SHELF switch (curve)", "Puts the high shelf into the signal path."),
    "hs_freq": ("HI SHELF frequency knob (Hz)", "High shelf frequency, 60 Hz to 18 kHz."),
    "hs_gain": ("HI SHELF gain arc (dB)", "High shelf amount, -50 to 100."),
    "dual_mono": ("Dual Mono (two circles)", "Separate component variation for left and right; lit gold while on."),
    "hammer": ("Hammer (hammer icon)", "Inserts the Hammer saturation stage with its transformer filters."),
    "graph": ("Graph button (chevrons)", "Opens or closes the response display."),
    "hint": ("Hint line", "Explains the control under the pointer."),
}

BLOCKS = [
    ("h1", "About R958 Zerafine"),
    ("p", "R958 Zerafine is a tone-shaping equaliser for mono and stereo tracks. Its path holds a sub-bass "
          "resonance (TREMOR), an input drive (VOICE), four equaliser bands with three curve shapes each and "
          "stepped or continuous frequencies, a low and a high shelf, stepped low-pass and high-pass filters, a "
          "switchable saturation stage with transformer filters (Hammer) with optional oversampling, a dry/wet "
          "mix, output level and trim, and polarity inversion. Like an analogue unit, its bands and filters "
          "never sit exactly on their nominal values: small random deviations are drawn again and again while "
          "audio runs. All processing runs in double precision."),
    ("p", "This guide describes every control, its range and its gestures, the response display, the level "
          "meters, the A/B comparison, the preset browser, the settings menu and where the plug-in keeps its "
          "files. The numbers in brackets, such as (13), refer to the panel picture."),

    ("h1", "Getting started"),
    ("ul", [
        "The plug-in is installed as \u201cR958 Zerafine.vst3\u201d in ~/.vst3. Insert it on a mono or stereo "
        "track; it has no MIDI input and no tail.",
        "Every new instance starts on the preset \u201cDefault\u201d. As first created it holds the factory "
        "settings: all bands on, stepped and at 0 dB, the shelves on at 0, the high-pass on but at OFF, the low-pass off, Hammer, OS and polarity off, Dual Mono "
        "on, MIX at 0 (fully processed), OUT and TRIM at 0 dB. Save your own start setting over \u201cDefault\u201d "
        "to change what new instances start with.",
        "The window opens with the response display beside the panel (1092 \u00d7 689 pixels). The graph button "
        "(34) hides or shows the display; the window then fades to black and back while it changes width. Drag "
        "the corner at the bottom right to scale the whole window; it keeps its proportions and cannot become "
        "smaller than the design size.",
        "Point at a control: the hint line (35) explains it in the light of its current setting, and its "
        "value fades in under the knob.",
    ]),

    ("h1", "The panel at a glance"),
    ("panel", None),
    ("legend", None),

    ("h1", "Signal flow"),
    ("p", "The signal runs through the stages in this order: TREMOR (sub-bass) \u2192 VOICE (input drive) "
          "\u2192 LOW, LO-MID, HI-MID and HIGH bands \u2192 a quiet parallel saturation \u2192 LO SHELF \u2192 "
          "HI SHELF \u2192 low-pass \u2192 high-pass (when placed before the Hammer) \u2192 OUT \u2192 Hammer "
          "\u2192 high-pass (when placed after the Hammer) \u2192 MIX with the dry signal \u2192 TRIM \u2192 "
          "polarity. A DC filter at about 5 Hz always runs with the high-pass, wherever it is placed."),
    ("p", "OUT therefore sets how hard the Hammer is driven, and TRIM sets the level you finally hear. The dry "
          "signal for MIX is taken at the input and delayed by the plug-in's latency, so the blend stays in time."),

    ("h1", "Controls and their ranges"),
    ("h2", "Equaliser bands"),
    ("p", "The four bands are arranged from HIGH at the top to LOW at the bottom of the panel. Each band has a "
          "lamp that switches it on or off (20), a frequency knob (21), a shape selector (22), a gain arc (23) "
          "and a step switch (24). The lamps of HIGH and HI-MID glow green, those of LO-MID and LOW blue; the "
          "ring around the frequency knob has the same colour."),
    ("dl", [
        ("Frequency (21)", "With the step switch on (the default) the knob moves through the hand-picked steps "
                           "of the table below, and the band works at a value close to the printed one (for "
                           "example 21.2 Hz for the 20 Hz step of LOW, 99 Hz for its 100 Hz step). With the "
                           "step switch off the frequency is continuous in 1 Hz steps over the band's range: "
                           "LOW 20 to 420 Hz, LO-MID 70 to 1000 Hz, HI-MID 800 Hz to 11.5 kHz, HIGH 2.5 to "
                           "18.5 kHz. The value box shows the frequency as 420 or 2.5K."),
        ("Step switch (24)", "On: stepped frequencies, and the gain arc moves in 0.5 dB steps with one decimal "
                             "shown. Off: continuous frequency, and the gain moves in 0.01 dB steps with two "
                             "decimals shown. When you switch to stepped mode, the frequency jumps to the "
                             "nearest step within a tenth of a second."),
        ("Gain (23)", "From -12 to +12 dB, default 0 dB; the arc is finer around 0 dB. The stepping follows the "
                      "step switch (0.5 dB or 0.01 dB); a new stepping applies from your next click, drag or "
                      "wheel movement on the arc."),
        ("Shape (22)", "Click the left, middle or right curve: Punchx1, Punchx2 or Peak (the hint line calls "
                       "them Contour, Contour X2 and Bell). Peak is a single bell with exactly the gain you "
                       "set. Punchx1 draws the bell at the band frequency larger (1.6 times the set gain in "
                       "dB) and adds an opposite, smaller bell a golden ratio below it (at 0.618 times the "
                       "frequency, about three quarters of the main bell in dB); Punchx2 does the same more "
                       "strongly (2.3 times on LOW and LO-MID, 2.4 times on HI-MID and HIGH). Because the two "
                       "bells overlap, the curve in the response display is the truest picture of a Punch "
                       "shape. On LOW and LO-MID a Peak widens at small gains and narrows as you push it "
                       "(Q 0.28 at 0 dB, 0.67 at +12 dB, 1.1 at -12 dB); HI-MID and HIGH keep Q 1."),
        ("Lamp (20)", "On: the band shapes the sound with its curve. Off: the band passes the signal at unity "
                      "gain, whatever its shape and gain say. Its gain arc then only chooses the spread of the "
                      "band's random component tolerance, that is how far its gain may wander from 1: at most "
                      "0.35 % on LOW (higher settings even lower it, to 0.1 % from +9 dB), 0.25 to 0.4 % on "
                      "LO-MID, 0.4 to 0.65 % on HI-MID and from 0.63 % up to 8 % on HIGH (from +11 dB). That "
                      "is close to inaudible. While a band is off, its ring glows red (faint at -12 dB, full "
                      "at +12 dB) and its gain arc turns dark."),
    ]),
    ("h2", "High-pass and low-pass filters"),
    ("dl", [
        ("High-pass knob (19) and switch (17)", "Thirteen steps: OFF, 20, 30, 40, 50, 70, 80, 90, 125, 160, "
                                                "190, 250 and 400 Hz (default OFF). The filter falls at 12 dB "
                                                "per octave with a small resonant peak at its cut-off, most "
                                                "pronounced at the lowest steps. The switch (on by default) "
                                                "takes the filter out of the path; the knob dims while the "
                                                "switch is off and lights up only while the filter really "
                                                "filters (switch on, step not OFF)."),
        ("HPF position switch (18)", "Post Hammer (the default): the Hammer sees the full signal first and the "
                                     "high-pass cleans up after it. Pre Hammer: the signal is tightened before "
                                     "it reaches the Hammer, for cleaner harmonics and more headroom. While "
                                     "Hammer is off the switch is drawn dimmed: the position then makes no "
                                     "difference, but you can still set it."),
        ("Low-pass knob (9) and switch (8)", "Nine steps: 800 Hz, 3.5, 5, 6, 8, 10, 15 and 20 kHz and OFF "
                                             "(default OFF), falling at 12 dB per octave. The switch is off "
                                             "by default. Even the 20 kHz step smooths the very top slightly. "
                                             "The knob dims while its switch is off and lights up only while "
                                             "the filter filters."),
    ]),
    ("h2", "Shelves"),
    ("dl", [
        ("LO SHELF (25, 26, 27)", "A low shelf whose frequency runs from 20 Hz to 5 kHz (default 100 Hz). "
                                  "Its switch (on by default) takes it out of the path; its knobs dim while "
                                  "it is off."),
        ("HI SHELF (29, 30, 31)", "A high shelf from 60 Hz to 18 kHz (default 10 kHz), with its own switch."),
        ("Shelf amount (26, 31)", "From -50.00 to 100.00 (default 0). Positive values lift the lows (or highs), "
                                  "negative values restrain them; well beyond the shelf frequency the change "
                                  "is 100: +9.5 dB, 50: +6.0 dB, 25: +3.5 dB, 10: +1.6 dB, -10: -1.9 dB, "
                                  "-25: -6 dB, -40: -14 dB, and at -50 the lows (or highs) are cancelled. The "
                                  "shelves do not drift."),
    ]),
    ("h2", "Drive, Hammer and output"),
    ("dl", [
        ("VOICE (11)", "From -100 to +100 in steps of 0.1, default 0. Positive values drive the input stage "
                       "harder and bring the sound forward; negative values back it off for cleaner harmonics "
                       "and depth. With Hammer on, VOICE also sets the drive around it: the signal is raised by "
                       "VOICE + 6 dB before the Hammer (at most \u00b136 dB) and lowered by the same amount after "
                       "it, so the level stays while the colour changes. That drive glides over about two "
                       "seconds."),
        ("TREMOR (28)", "From 0.00 to 1.00 in steps of 0.001, default 0. A resonant bell deep in the sub-bass, "
                        "before the bands: turning it up moves it from about 8 Hz to about 23 Hz and raises "
                        "it to +6 dB at 1.00. It energises the bands above it; it pairs well with a cut on LOW."),
        ("Hammer (33)", "Inserts the Hammer: a saturation stage with its transformer filters (a bell near 18 Hz "
                        "and a high-pass near 23 Hz that keep wandering slightly), for weight, density and "
                        "harmonic reshaping. Drive it with OUT and VOICE and match the level with TRIM."),
        ("OS (2)", "Oversampling for the input drive (VOICE) and the Hammer: four times below 88.2 kHz, twice at 88.2 and 96 kHz, "
                   "none above 96 kHz. It tidies the harmonics without changing the voicing and adds latency "
                   "(see the last chapter), which the host is told."),
        ("OUT (13)", "From -12 to +12 dB in steps of 0.01 dB, default 0 dB. The level before the Hammer and the "
                     "mix: with Hammer on it sets the drive into the Hammer."),
        ("TRIM (14)", "From -12 to +12 dB in steps of 0.01 dB, default 0 dB. The final output level, after the "
                      "mix. Use it to level-match, so that you judge tone and not loudness."),
        ("MIX (12)", "From 0 to 100 in steps of 1, default 0. 0 is the fully processed signal, 100 the dry "
                     "signal only, 50 an equal blend. The value reads 0%D to 100%D: \u201c%D\u201d is the "
                     "percentage of dry signal. The response display always shows the processed signal."),
    ]),
    ("h2", "Switches"),
    ("dl", [
        ("Bypass (1)", "Passes the input through, delayed by the oversampling latency so that the timing never "
                       "jumps. It is the plug-in's bypass parameter, so the host's own bypass does the same."),
        ("Polarity (10)", "Inverts the polarity of the output (a 180\u00b0 flip), for example to align "
                          "microphones."),
        ("Dual Mono (32)", "On (the default): the random gain deviations of the bands are drawn separately for "
                           "the left and the right channel, for the natural width of two real channels. Off: "
                           "both channels are processed identically. It is not a mono switch."),
    ]),
    ("h2", "Stepped frequencies"),
    ("p", "The frequencies as the panel shows them. The filters of the bands, the high-pass and the low-pass "
          "work at values close to these (the 30 Hz high-pass step at 32 Hz, the 3.5 kHz low-pass step at "
          "3548 Hz)."),
    ("steps", None),
    ("h2", "Ranges at a glance"),
    ("table", {
        "headers": ["Control", "Range", "Step", "Default", "Shown as"],
        "widths": [0.24, 0.24, 0.14, 0.16, 0.22],
        "rows": [
            ["Band gain", "-12 to +12 dB", "0.5 or 0.01 dB", "0 dB", "3.5 or 3.27"],
            ["Band frequency", "see the table above", "1 Hz or a step", "lowest step", "420, 2.5K"],
            ["Shape", "Punchx1, Punchx2, Peak", "\u2013", "Punchx1", "Punchx1"],
            ["High-pass", "OFF, 20 to 400 Hz", "13 steps", "OFF", "125"],
            ["Low-pass", "800 Hz to 20 kHz, OFF", "9 steps", "OFF", "3.5K"],
            ["LO SHELF frequency", "20 Hz to 5 kHz", "1 Hz", "100 Hz", "100"],
            ["HI SHELF frequency", "60 Hz to 18 kHz", "1 Hz", "10 kHz", "10.0K"],
            ["Shelf amount", "-50 to 100", "0.01", "0", "25.50"],
            ["VOICE", "-100 to +100", "0.1", "0", "12.5"],
            ["TREMOR", "0 to 1", "0.001", "0", "0.25"],
            ["MIX", "0 to 100", "1", "0", "30%D"],
            ["OUT, TRIM", "-12 to +12 dB", "0.01 dB", "0 dB", "-3.5dB"],
        ],
    }),

    ("h1", "Component variation"),
    ("p", "Every processing chain imitates analogue parts whose values are never exact. While audio runs, it "
          "draws new random deviations again and again, each at its own pace: the gain of each band (every 7 to "
          "39 ms, within the spread that the band's gain setting chooses, see the band lamp above), the "
          "frequency, gain and resonance of the TREMOR filter (every 160 ms or so, up to 5 %), the resonance of "
          "the high-pass and the low-pass (every 90 ms or so, up to 2 % depending on the step) and the DC "
          "filter. The Hammer's transformer filters wander continuously as well, gliding to new values every "
          "30 or 60 ms. The sound therefore drifts slightly all the time, as a real unit does; it does not "
          "differ by a fixed amount from one instance to the next. With Dual Mono on, the left and right "
          "band deviations are drawn separately. The response display measures a chain of its own, so its "
          "curve shows the same kind of drift, not the exact values of the chain you hear."),

    ("h1", "Keyboard and mouse"),
    ("dl", [
        ("Drag", "Drag a knob up or down (the round knobs also sideways); the wheel moves it too."),
        ("Fine adjustment", "Hold Ctrl while dragging for fine control. On every knob except the band frequency "
                            "knobs a drag with the right mouse button is fine as well (on a band's gain arc it "
                            "also auditions the band, see below)."),
        ("Type a value", "Point at a knob until its value fades in, click the value box, type the value and "
                         "press Return (Escape cancels). Frequencies accept 1500, 1.5k or 1.5 K; gains, OUT and "
                         "TRIM take dB; the shelf amounts the figure shown (25.5); MIX 0 to 100. On the "
                         "high-pass type the step number (0 is OFF, 3 is 40 Hz); on the low-pass type a "
                         "frequency and the nearest step is taken. Values outside the range are limited to it."),
        ("Double-click or Alt + click a stepped frequency knob", "In stepped mode, returns the band to its "
                                                                 "first step (step 0: 20, 70, 800 or 2500 Hz)."),
        ("Right-click a band's frequency or gain knob", "Auditions the band at +12 dB for as long as the button "
                                                        "is held; with Shift at -12 dB. You hear the boost or "
                                                        "cut and see it in the response display; the band's "
                                                        "gain setting does not change."),
        ("Ctrl + Alt over a stage", "While both keys are held, every stage whose controls the pointer passes "
                                    "over is taken out of the sound and out of the curve, and its controls dim "
                                    "and stop reacting: the low-pass, each band, the high-pass, each shelf, "
                                    "TREMOR, MIX and VOICE. Release both keys and all of them come back within "
                                    "a tenth of a second."),
        ("Shift + drag OUT or TRIM", "Moves the other knob by the opposite amount, so the overall level stays "
                                     "while the drive into the Hammer changes."),
        ("Shift + Alt + drag OUT or TRIM", "Moves both knobs together, by the same amount."),
        ("Hold Shift", "Shows the value boxes even when the labels are switched off."),
    ]),
    ("p", "The linking of OUT and TRIM works only under your own hand: automation, loading a preset or the A/B "
          "switch never move the other knob."),

    ("h1", "Value boxes and the hint line"),
    ("p", "Nineteen knobs carry a value box under them: VOICE, MIX, OUT, TRIM, the high- and low-pass knobs, "
          "TREMOR, the band frequency and gain knobs and the four shelf knobs. A value box fades in while the "
          "pointer is over its knob and fades out shortly after the pointer leaves; while it is visible, a "
          "click on it lets you type a value. The values read as the host shows them (for example -3.5dB, "
          "2.5K, 30%D). \u201cLabels are OFF\u201d in the settings menu hides the value boxes in every preset; "
          "holding Shift shows them while the key is down."),
    ("p", "The hint line (35) at the foot of the panel explains the control under the pointer in one or two "
          "sentences that follow its setting and related settings. While you drag, it stays on the control you "
          "hold. \u201cTooltip is OFF\u201d in the settings menu hides it in every open instance."),

    ("h1", "The response display"),
    ("p", "The display to the right of the panel shows, in green, the frequency response of the current "
          "settings. About fifty times a second the plug-in sends a single impulse through a second copy of "
          "its processing chain and measures what comes out, so the curve includes the shapes, shelves, "
          "filters and the small-signal effect of the saturation stages, with that chain's own component "
          "variation. MIX is not included: the curve always shows the processed signal. The frequency axis "
          "runs from 10 Hz to half the sample rate; the left scale (green) is the curve's dB range."),
    ("dl", [
        ("IN and OUT", "Under the curve, the live spectrum of the plug-in's input is drawn in yellow and that "
                       "of its output in blue, over the yellow. A tone shows at its frequency on the grid; a "
                       "peak appears at once and falls back within about 0.6 s. The right scale (white, 0 to "
                       "-90 dB) is for the spectra. The IN and OUT buttons at the top right show or hide each "
                       "spectrum; the choice is saved with the project and kept for new instances."),
        ("Zoom + and Zoom -", "The two ZOOM buttons at the top left set the curve's dB range, which is always "
                              "symmetric about 0 dB. The left one, \u201cZoom +\u201d (its magnifier shows a "
                              "minus), adds 2 dB to the range and draws the curve smaller, up to \u00b126 dB; the "
                              "right one, \u201cZoom -\u201d (magnifier with a plus), takes 2 dB off, down to "
                              "\u00b12 dB, to look at fine detail. A button is dimmed at its end of the range. "
                              "The zoom is a global preference, not saved per preset: it is written into every "
                              "preset and applies to every instance."),
        ("Read-out", "Hold the mouse button down inside the plot: a blue marker follows the curve at the point "
                     "nearest to the pointer, and the top of the display reads its frequency and level, for "
                     "example Freq: 1000.0Hz | Amp: -3.5dB. Releasing the button removes both."),
        ("Show and hide", "The graph button (34) at the right edge of the panel opens and closes the display. "
                          "Whether it is shown is kept with the project and for new instances. Before the "
                          "first measurement the display reads \u201cWaiting for input signal...\u201d."),
    ]),

    ("h1", "Level meters"),
    ("p", "The read-out (16) under OUT and TRIM shows the input level on the left and the output level on the "
          "right, in dB with one decimal, between -60.0 and +12.0; for a stereo track it shows the mean of the "
          "two channels. The switches above it (15) read PEAK IN and PEAK OUT or RMS IN and RMS OUT; a click on "
          "either changes both. Peak shows the highest sample level; RMS shows the averaged level plus 3 dB, so "
          "that a sine reads the same in both modes. Each figure holds a new maximum for one second and then "
          "falls, and turns red while the peak reaches 0 dB or more (in both modes). The meter mode is saved "
          "with the project and in presets; without a stored mode the read-out shows peaks."),

    ("h1", "A/B comparison"),
    ("p", "The A/B switch (5) holds two complete settings: A is lit while you hear setting A, B while you hear "
          "setting B. Each change stores the side you leave and restores the side you enter, including its "
          "preset name. The copy switch (6) copies the setting you hear into the other slot; its arrow shows "
          "the direction (A\u2192B or B\u2192A). On a fresh instance B starts as a copy of A. The two slots "
          "last as long as the plug-in instance, also when you close and reopen the window, but they are not "
          "saved with the project."),

    ("h1", "Presets"),
    ("h2", "The name strip"),
    ("p", "The strip at the top of the panel shows the name of the current preset (4). The arrows (3) load "
          "the previous or next preset of the same folder; they do not wrap around. A red dot at the name's "
          "top left corner appears within a second when you change a setting after a preset was loaded or "
          "saved (Bypass does not count); loading, saving and an A/B change clear it. Click the name to open "
          "the browser, and again to close it."),
    ("h2", "The browser"),
    ("p", "The browser shows folders on the left and the presets of the selected folder on the right, with "
          "\u201cDefault\u201d always first and the others in alphabetical order. At the top of the folder tree "
          "is \u201cFavorites\u201d (in yellow), then the presets folder with its sub-folders in natural order "
          "(take 2 before Take 10). Click a folder to list its presets; double-click it to open or close it. "
          "Click a preset to load it; double-click it to load it and close the browser. The buttons along the "
          "bottom:"),
    ("dl", [
        ("New Fldr", "Creates \u201cNew Folder\u201d (then \u201cNew Folder (2)\u201d, ...) in the selected folder "
                     "and opens the name field so that you can name it at once."),
        ("Save", "Asks \u201cOverwrite the preset ...?\u201d and, with \u2714, saves the current settings over "
                 "the selected preset. Without a selected preset it asks you to pick one."),
        ("Save as", "Opens a name field with \u201cNew Preset\u201d selected: type a name and press Return or "
                    "\u2714. The preset is saved in the selected folder; an existing name gets a number instead "
                    "of being overwritten (Bass(2), Bass(3)). Escape or \u2718 cancels."),
        ("Rename", "Gives the selected preset a new name; with no preset selected, the selected folder. A name "
                   "that another preset or folder there already has (in any letter case) is refused."),
        ("Delete", "Asks \u201cDelete preset ...?\u201d (or \u201cDelete folder ...?\u201d, adding \u201cIt is "
                   "not empty\u201d when it holds anything) and moves it to the desktop's trash, from where you "
                   "can restore it. Where the trash cannot take it, it is deleted; a folder is deleted "
                   "whole or not at all."),
        ("Close", "Closes the browser."),
    ]),
    ("p", "Names lose the characters \" # @ , ; : < > * ^ | ? \\ / and any line breaks, leading and trailing "
          "spaces and trailing dots, and are at most 128 characters long. The browser compares names without "
          "regard to letter case. The name \u201cFAV\u201d is kept for the favourites and cannot be given to a "
          "folder in the presets root."),
    ("h2", "Keys in the browser"),
    ("dl", [
        ("Up / Down in the list", "Select and load the preset above or below."),
        ("Left in the list", "Moves back to the folder tree."),
        ("Return in the list", "Closes the browser."),
        ("Up / Down, Home / End, Page Up / Page Down in the tree", "Move through the folders; the list shows the "
                                                                  "selected folder's presets."),
        ("Return in the tree", "Opens or closes the selected folder."),
        ("Right in the tree", "Moves into the list and loads the selected (or first) preset."),
        ("Ctrl + S", "Saves over the selected preset at once, without asking. Use it with care."),
    ]),
    ("p", "Other keys, such as the space bar, reach the host as usual."),
    ("h2", "Drag and drop"),
    ("ul", [
        "Drag presets from the list, or a folder from the tree, onto a folder: they are moved there. Hold Shift "
        "while you drop to copy them instead.",
        "Drop .R958Preset files from the file manager onto a folder: they are copied in (imported); the "
        "originals stay where they were.",
        "Nothing is ever overwritten: a preset whose name already exists in the target is left out and "
        "reported, and a folder of the same name stops the drop. \u201cDefault\u201d cannot be dragged, and a "
        "folder cannot be dropped into itself.",
        "Favourites and the current preset follow the files they point to.",
    ]),
    ("h2", "Favourites"),
    ("p", "Click the star at the left of a preset row to mark it as a favourite (a yellow star); click it again "
          "to remove the mark. A click on the star does not load the preset. Select \u201cFavorites\u201d in the "
          "tree to list all favourites from every folder; there \u201cNew Fldr\u201d is not available and "
          "\u201cDelete\u201d becomes available once you click a preset. The favourites are kept in the "
          "browser's settings file and are shared by every instance."),
    ("h2", "The Default preset"),
    ("p", "\u201cDefault\u201d lies in the root of the presets folder. Every new instance loads it, and it also "
          "carries the display preferences that new instances take over: hint line, labels, response display "
          "shown or hidden, the IN and OUT spectra, the zoom and the default window size. It can be "
          "overwritten with Save but neither renamed nor deleted (\u201cCannot delete the Default Preset!\u201d). "
          "When it is missing, the next new instance creates it anew with the factory settings."),

    ("h1", "Settings menu"),
    ("p", "The menu button (7) at the top right of the panel opens the settings menu:"),
    ("dl", [
        ("About", "Shows the product, its version, the build date, the maker and the plug-in format over a "
                  "blurred picture of the window. Click anywhere except the link to close it."),
        ("Manuals", "Quick Guides opens this guide in English (Dark); below it, EN, DE and JA each offer "
                    "\u201cDark\u201d (for the screen) and \u201cPrint\u201d. A guide that is not installed "
                    "gives the message \u201cFile does not exist!\u201d."),
        ("Labels are ON / OFF", "Shows or hides the value boxes under the knobs; written into every preset."),
        ("Tooltip is ON / OFF", "Shows or hides the hint line, in every open instance and for new ones."),
        ("Set Default Size", "Makes the current window size the size in which new instances open (stored in the "
                             "\u201cDefault\u201d preset)."),
    ]),

    ("h1", "Files, projects and latency"),
    ("dl", [
        ("Presets", "~/Documents/Kestrine Tavrel/R958 Zerafine/Presets (or the documents folder that "
                    "XDG_DOCUMENTS_DIR names), one .R958Preset file per preset, in folders of your own."),
        ("Browser settings", "~/.config/Kestrine Tavrel/R958 Zerafine_Presets.settings (under XDG_CONFIG_HOME "
                             "when it is set): the favourites."),
        ("User guides", "Kestrine Tavrel/R958 Zerafine/User Guides in the same documents folder: these six PDF "
                        "files, in English, German and Japanese, each dark (_D) and for print."),
        ("The host's project", "Stores all 42 parameters with the current preset's name, the red dot, the "
                               "window size, whether the response display and the IN and OUT spectra are "
                               "shown, the zoom, the meter mode and the labels setting. The A/B slots and the "
                               "favourites are not part of it."),
        ("Latency", "Without OS the plug-in adds no latency. With OS on it adds 4 samples at 44.1 and 48 kHz "
                    "(8 with Hammer on) and 3 samples at 88.2 and 96 kHz (6 with Hammer on); above 96 kHz "
                    "there is no oversampling and no latency. The host is told at once, and Bypass keeps the "
                    "same delay."),
    ]),
]
