"""German user guide."""

LANGUAGE = "de"
TITLE = "R958 Zerafine"
SUBTITLE = "Benutzerhandbuch"
FOOTER = "R958 Zerafine Benutzerhandbuch"
VERSION_LINE = "Version {version} \u00b7 Kestrine Tavrel \u00b7 VST3-Plug-in f\u00fcr Linux"
PANEL_CAPTION = ("Das Bedienfeld in seiner Entwurfsgr\u00f6\u00dfe, nummeriert wie in der Legende unten. Die "
                 "Nummern 20 bis 24 bezeichnen in jedem der vier B\u00e4nder dasselbe Bedienelement; das Band LOW "
                 "ist ausgeschaltet dargestellt (roter Ring). Die Frequenzgang-Anzeige \u00f6ffnet sich rechts "
                 "neben dem Bedienfeld.")
STEP_TABLE_HEADERS = ("Regler", "Stufenlos (Hz)", "Stufen (Hz)")
HIGH_PASS_NAME = "Hochpass"
LOW_PASS_NAME = "Tiefpass"
DECIMAL = ","
LEGEND_HEADERS = ("Nr.", "Bedienelement", "Funktion")

LEGEND = {
    "bypass": ("Bypass (Symbol mit gebogenem Pfeil)", "Leitet das Eingangssignal unbearbeitet durch; leuchtet rot, solange es aktiv ist."),
    "os": ("OS (Oversampling)", "Betreibt Eingangsansteuerung und Hammer mit h\u00f6herer Abtastrate; leuchtet golden."),
    "arrows": ("Voriges / n\u00e4chstes Preset (Pfeile)", "L\u00e4dt das Preset vor oder nach dem aktuellen in dessen Ordner."),
    "preset": ("Preset-Name", "Zeigt das aktuelle Preset; ein Klick \u00f6ffnet oder schlie\u00dft den Preset-Browser. Ein "
                              "roter Punkt an der linken Ecke zeigt ge\u00e4nderte Einstellungen an."),
    "ab": ("A/B-Schalter", "Wechselt zwischen zwei vollst\u00e4ndigen Einstellungen, A und B."),
    "abcopy": ("A/B-Kopie (Pfeilsymbol)", "Kopiert die h\u00f6rbare Einstellung in den anderen Speicher."),
    "menu": ("Einstellungsmen\u00fc (drei Balken)", "About, Handb\u00fccher, Beschriftungen, Hinweiszeile, Standardgr\u00f6\u00dfe."),
    "lp_switch": ("Tiefpass-Schalter (abfallende Linie)", "Schaltet den Tiefpass in den Signalweg."),
    "lp_knob": ("Tiefpass-Regler (Bogen)", "Tiefpass-Grenzfrequenz in neun Stufen, 800 Hz bis 20 kHz und OFF."),
    "polarity": ("Polarit\u00e4t (durchgestrichener Kreis)", "Kehrt die Polarit\u00e4t des Ausgangssignals um."),
    "voice": ("VOICE", "Ansteuerung der Eingangsstufe und des Hammers, -100 bis +100."),
    "mix": ("MIX", "Mischung aus bearbeitetem (0) und unbearbeitetem (100) Signal."),
    "out": ("OUT", "Pegel vor dem Hammer und der Mischung, -12 bis +12 dB."),
    "trim": ("TRIM (Schraubregler)", "Endg\u00fcltiger Ausgangspegel, -12 bis +12 dB."),
    "meter_mode": ("PEAK/RMS IN und OUT", "Schalten beide Pegelanzeigen zwischen Spitzen- und RMS-Wert um."),
    "readout": ("Pegelanzeige", "Eingangspegel (links) und Ausgangspegel (rechts) in dB."),
    "hp_switch": ("Hochpass-Schalter (ansteigende Linie)", "Schaltet den Hochpass in den Signalweg."),
    "hpf_pos": ("HPF-Positionsschalter (Hammer mit Pfeilen)", "Setzt den Hochpass vor oder hinter den Hammer."),
    "hp_knob": ("Hochpass-Regler (Bogen)", "Hochpass-Grenzfrequenz in zw\u00f6lf Stufen, 20 bis 400 Hz, und OFF."),
    "band_on": ("Bandlampe (ein/aus)", "Schaltet die Filterkurve des Bandes ein oder aus (HIGH, HI-MID, LO-MID, LOW)."),
    "band_freq": ("Band-Frequenzregler (Hz)", "Frequenz des Bandes, in Stufen oder stufenlos."),
    "band_shape": ("Kurvenformwahl (drei Kurven)", "Eine Kurve anklicken: Punchx1, Punchx2 oder Peak."),
    "band_gain": ("Band-Gain-Bogen (dB)", "Anhebung oder Absenkung, -12 bis +12 dB."),
    "band_step": ("Stufenschalter (Treppensymbol)", "Frequenzstufen und Gain in 0,5-dB-Schritten, oder stufenlos."),
    "ls_switch": ("LO-SHELF-Schalter (Kurve)", "Schaltet den Tiefen-Shelf in den Signalweg."),
    "ls_gain": ("LO-SHELF-Gain-Bogen (dB)", "St\u00e4rke des Tiefen-Shelfs, -50 bis 100."),
    "ls_freq": ("LO-SHELF-Frequenzregler (Hz)", "Frequenz des Tiefen-Shelfs, 20 Hz bis 5 kHz."),
    "tremor": ("TREMOR", "Subbass-Resonanz am Anfang der Kette, 0,00 bis 1,00."),
    "hs_switch": ("HI-SHELF-Schalter (Kurve)", "Schaltet den H\u00f6hen-Shelf in den Signalweg."),
    "hs_freq": ("HI-SHELF-Frequenzregler (Hz)", "Frequenz des H\u00f6hen-Shelfs, 60 Hz bis 18 kHz."),
    "hs_gain": ("HI-SHELF-Gain-Bogen (dB)", "St\u00e4rke des H\u00f6hen-Shelfs, -50 bis 100."),
    "dual_mono": ("Dual Mono (zwei Kreise)", "Eigene Bauteilstreuung f\u00fcr links und rechts; leuchtet golden."),
    "hammer": ("Hammer (Hammersymbol)", "F\u00fcgt die S\u00e4ttigungsstufe Hammer mit ihren \u00dcbertragerfiltern ein."),
    "graph": ("Grafik-Taste (Winkelpfeile)", "\u00d6ffnet oder schlie\u00dft die Frequenzgang-Anzeige."),
    "hint": ("Hinweiszeile", "Erkl\u00e4rt das Bedienelement unter dem Mauszeiger."),
}

BLOCKS = [
    ("h1", "\u00dcber R958 Zerafine"),
    ("p", "R958 Zerafine ist ein klangformender Equalizer f\u00fcr Mono- und Stereospuren. Sein Signalweg "
          "enth\u00e4lt eine Subbass-Resonanz (TREMOR), eine Eingangsansteuerung (VOICE), vier Equalizer-B\u00e4nder "
          "mit je drei Kurvenformen und gestuften oder stufenlosen Frequenzen, einen Tiefen- und einen "
          "H\u00f6hen-Shelf, gestufte Tief- und Hochpassfilter, eine zuschaltbare S\u00e4ttigungsstufe mit "
          "\u00dcbertragerfiltern (Hammer) mit optionalem Oversampling, eine Trocken/Nass-Mischung, Ausgangspegel "
          "und Trim sowie eine Polarit\u00e4tsumkehr. Wie bei einem analogen Ger\u00e4t liegen B\u00e4nder und Filter nie "
          "genau auf ihren Nennwerten: Solange Audio l\u00e4uft, werden immer wieder kleine zuf\u00e4llige "
          "Abweichungen neu gezogen. Die gesamte Verarbeitung rechnet mit doppelter Genauigkeit."),
    ("p", "Dieses Handbuch beschreibt jedes Bedienelement mit Wertebereich und Bedienung, die "
          "Frequenzgang-Anzeige, die Pegelanzeige, den A/B-Vergleich, den Preset-Browser, das "
          "Einstellungsmen\u00fc und die Ablageorte der Dateien. Zahlen in Klammern wie (13) verweisen auf das "
          "Bild des Bedienfelds."),

    ("h1", "Erste Schritte"),
    ("ul", [
        "Das Plug-in wird als \u201eR958 Zerafine.vst3\u201c in ~/.vst3 installiert. Setzen Sie es auf eine Mono- "
        "oder Stereospur; es hat keinen MIDI-Eingang und keinen Nachhall.",
        "Jede neue Instanz startet mit dem Preset \u201eDefault\u201c. Frisch angelegt enth\u00e4lt es die "
        "Werkseinstellungen: alle B\u00e4nder ein, gestuft und auf 0 dB, die Shelfs ein auf 0, der Hochpass ein, "
        "aber auf OFF, der Tiefpass aus, Hammer, OS und Polarit\u00e4t aus, Dual Mono ein, MIX auf 0 (voll "
        "bearbeitet), OUT und TRIM auf 0 dB. Speichern Sie Ihre eigene Startvorgabe \u00fcber \u201eDefault\u201c, "
        "wenn neue Instanzen anders beginnen sollen.",
        "Das Fenster \u00f6ffnet sich mit der Frequenzgang-Anzeige neben dem Bedienfeld (1092 \u00d7 689 Pixel). "
        "Die Grafik-Taste (34) blendet die Anzeige aus oder ein; das Fenster blendet dabei kurz auf Schwarz "
        "und zur\u00fcck, w\u00e4hrend es seine Breite \u00e4ndert. Mit der Ecke unten rechts skalieren Sie das ganze "
        "Fenster; es beh\u00e4lt seine Proportionen und wird nie kleiner als die Entwurfsgr\u00f6\u00dfe.",
        "Zeigen Sie auf ein Bedienelement: Die Hinweiszeile (35) erkl\u00e4rt es passend zur aktuellen "
        "Einstellung, und sein Wert wird unter dem Regler eingeblendet.",
    ]),

    ("h1", "Das Bedienfeld im \u00dcberblick"),
    ("panel", None),
    ("legend", None),

    ("h1", "Signalfluss"),
    ("p", "Das Signal durchl\u00e4uft die Stufen in dieser Reihenfolge: TREMOR (Subbass) \u2192 VOICE "
          "(Eingangsansteuerung) \u2192 B\u00e4nder LOW, LO-MID, HI-MID und HIGH \u2192 eine leise parallele "
          "S\u00e4ttigung \u2192 LO SHELF \u2192 HI SHELF \u2192 Tiefpass \u2192 Hochpass (wenn vor den Hammer "
          "gesetzt) \u2192 OUT \u2192 Hammer \u2192 Hochpass (wenn hinter den Hammer gesetzt) \u2192 MIX mit dem "
          "trockenen Signal \u2192 TRIM \u2192 Polarit\u00e4t. Ein Gleichspannungsfilter bei etwa 5 Hz l\u00e4uft immer "
          "zusammen mit dem Hochpass, wo auch immer dieser sitzt."),
    ("p", "OUT bestimmt also, wie stark der Hammer angesteuert wird, und TRIM den Pegel, den Sie am Ende h\u00f6ren. "
          "Das trockene Signal f\u00fcr MIX wird am Eingang abgegriffen und um die Latenz des Plug-ins verz\u00f6gert, "
          "damit die Mischung zeitrichtig bleibt."),

    ("h1", "Bedienelemente und Wertebereiche"),
    ("h2", "Equalizer-B\u00e4nder"),
    ("p", "Die vier B\u00e4nder liegen von HIGH oben bis LOW unten auf dem Bedienfeld. Jedes Band hat eine Lampe, "
          "die es ein- oder ausschaltet (20), einen Frequenzregler (21), eine Kurvenformwahl (22), einen "
          "Gain-Bogen (23) und einen Stufenschalter (24). Die Lampen von HIGH und HI-MID leuchten gr\u00fcn, die von "
          "LO-MID und LOW blau; der Ring um den Frequenzregler hat dieselbe Farbe."),
    ("dl", [
        ("Frequenz (21)", "Bei eingeschaltetem Stufenschalter (Voreinstellung) rastet der Regler auf den "
                          "ausgesuchten Stufen der Tabelle unten, und das Band arbeitet mit einem Wert nahe dem "
                          "aufgedruckten (etwa 21,2 Hz f\u00fcr die 20-Hz-Stufe von LOW, 99 Hz f\u00fcr deren "
                          "100-Hz-Stufe). Bei ausgeschaltetem Stufenschalter ist die Frequenz in 1-Hz-Schritten "
                          "\u00fcber den ganzen Bereich des Bandes einstellbar: LOW 20 bis 420 Hz, LO-MID 70 bis "
                          "1000 Hz, HI-MID 800 Hz bis 11,5 kHz, HIGH 2,5 bis 18,5 kHz. Das Wertefeld zeigt die "
                          "Frequenz als 420 oder 2.5K."),
        ("Stufenschalter (24)", "Ein: gestufte Frequenzen, und der Gain-Bogen bewegt sich in 0,5-dB-Schritten "
                                "mit einer Nachkommastelle. Aus: stufenlose Frequenz, und der Gain bewegt sich "
                                "in 0,01-dB-Schritten mit zwei Nachkommastellen. Beim Umschalten auf Stufen "
                                "springt die Frequenz binnen einer Zehntelsekunde auf die n\u00e4chste Stufe."),
        ("Gain (23)", "Von -12 bis +12 dB, Voreinstellung 0 dB; um 0 dB herum ist der Bogen feiner aufgel\u00f6st. "
                      "Die Schrittweite folgt dem Stufenschalter (0,5 dB oder 0,01 dB); eine neue Schrittweite "
                      "gilt ab dem n\u00e4chsten Klick, Ziehen oder Mausrad auf dem Bogen."),
        ("Kurvenform (22)", "Klicken Sie auf die linke, mittlere oder rechte Kurve: Punchx1, Punchx2 oder Peak "
                            "(die Hinweiszeile nennt sie Contour, Contour X2 und Bell). Peak ist eine einzelne "
                            "Glockenkurve mit genau dem eingestellten Gain. Punchx1 zeichnet die Glocke bei der "
                            "Bandfrequenz gr\u00f6\u00dfer (das 1,6-Fache des eingestellten Gains in dB) und setzt "
                            "eine entgegengesetzte, kleinere Glocke um den Goldenen Schnitt tiefer (beim "
                            "0,618-Fachen der Frequenz, etwa drei Viertel der Hauptglocke in dB); Punchx2 tut "
                            "dasselbe kr\u00e4ftiger (2,3-fach bei LOW und LO-MID, 2,4-fach bei HI-MID und HIGH). "
                            "Weil sich beide Glocken \u00fcberlagern, zeigt die Kurve der Frequenzgang-Anzeige die "
                            "Punch-Formen am zuverl\u00e4ssigsten. Bei LOW und LO-MID ist Peak bei kleinem Gain "
                            "breit und wird mit st\u00e4rkerem Gain schmaler (Q 0,28 bei 0 dB, 0,67 bei +12 dB, "
                            "1,1 bei -12 dB); HI-MID und HIGH behalten Q 1."),
        ("Lampe (20)", "Ein: Das Band formt den Klang mit seiner Kurve. Aus: Das Band l\u00e4sst das Signal mit "
                       "der Verst\u00e4rkung 1 durch, gleich was Kurvenform und Gain sagen. Sein Gain-Bogen "
                       "w\u00e4hlt dann nur noch die Streubreite der zuf\u00e4lligen Bauteiltoleranz, also wie weit "
                       "seine Verst\u00e4rkung von 1 abweichen darf: h\u00f6chstens 0,35 % bei LOW (h\u00f6here "
                       "Einstellungen senken sie sogar, ab +9 dB auf 0,1 %), 0,25 bis 0,4 % bei LO-MID, 0,4 "
                       "bis 0,65 % bei HI-MID und von 0,63 % bis 8 % bei HIGH (ab +11 dB). Das ist kaum "
                       "h\u00f6rbar. Solange ein Band aus ist, leuchtet sein Ring rot (schwach bei -12 dB, voll "
                       "bei +12 dB), und sein Gain-Bogen wird dunkel."),
    ]),
    ("h2", "Hoch- und Tiefpass"),
    ("dl", [
        ("Hochpass-Regler (19) und -Schalter (17)", "Dreizehn Stufen: OFF, 20, 30, 40, 50, 70, 80, 90, 125, "
                                                    "160, 190, 250 und 400 Hz (Voreinstellung OFF). Das Filter "
                                                    "f\u00e4llt mit 12 dB pro Oktave und hat an der "
                                                    "Grenzfrequenz eine kleine Resonanzspitze, am deutlichsten "
                                                    "in den tiefsten Stufen. Der Schalter (voreingestellt ein) "
                                                    "nimmt das Filter aus dem Signalweg; der Regler wird bei "
                                                    "ausgeschaltetem Schalter abgedunkelt und leuchtet nur, "
                                                    "wenn das Filter tats\u00e4chlich filtert (Schalter ein, "
                                                    "Stufe nicht OFF)."),
        ("HPF-Positionsschalter (18)", "Post Hammer (Voreinstellung): Der Hammer bekommt zuerst das volle "
                                       "Signal, der Hochpass r\u00e4umt danach auf. Pre Hammer: Das Signal wird "
                                       "gestrafft, bevor es den Hammer erreicht, f\u00fcr sauberere Obert\u00f6ne und "
                                       "mehr Aussteuerungsreserve. Bei ausgeschaltetem Hammer erscheint der "
                                       "Schalter abgedunkelt: Die Position macht dann keinen Unterschied, "
                                       "l\u00e4sst sich aber trotzdem einstellen."),
        ("Tiefpass-Regler (9) und -Schalter (8)", "Neun Stufen: 800 Hz, 3,5, 5, 6, 8, 10, 15 und 20 kHz und OFF "
                                                  "(Voreinstellung OFF), mit 12 dB pro Oktave. Der Schalter ist "
                                                  "voreingestellt aus. Selbst die 20-kHz-Stufe gl\u00e4ttet die "
                                                  "obersten H\u00f6hen ein wenig. Der Regler wird bei "
                                                  "ausgeschaltetem Schalter abgedunkelt und leuchtet nur, wenn "
                                                  "das Filter filtert."),
    ]),
    ("h2", "Shelf-Filter"),
    ("dl", [
        ("LO SHELF (25, 26, 27)", "Ein Tiefen-Shelf mit einer Frequenz von 20 Hz bis 5 kHz (Voreinstellung "
                                  "100 Hz). Sein Schalter (voreingestellt ein) nimmt ihn aus dem Signalweg; "
                                  "seine Regler werden dann abgedunkelt."),
        ("HI SHELF (29, 30, 31)", "Ein H\u00f6hen-Shelf von 60 Hz bis 18 kHz (Voreinstellung 10 kHz) mit eigenem "
                                  "Schalter."),
        ("Shelf-St\u00e4rke (26, 31)", "Von -50,00 bis 100,00 (Voreinstellung 0). Positive Werte heben die Tiefen "
                                        "(oder H\u00f6hen) an, negative nehmen sie zur\u00fcck; deutlich jenseits "
                                        "der Shelf-Frequenz betr\u00e4gt die \u00c4nderung bei 100: +9,5 dB, 50: "
                                        "+6,0 dB, 25: +3,5 dB, 10: +1,6 dB, -10: -1,9 dB, -25: -6 dB, -40: "
                                        "-14 dB, und bei -50 werden die Tiefen (oder H\u00f6hen) ausgel\u00f6scht. "
                                        "Die Shelfs driften nicht."),
    ]),
    ("h2", "Ansteuerung, Hammer und Ausgang"),
    ("dl", [
        ("VOICE (11)", "Von -100 bis +100 in Schritten von 0,1, Voreinstellung 0. Positive Werte steuern die "
                       "Eingangsstufe h\u00e4rter an und holen den Klang nach vorn; negative Werte nehmen sie "
                       "zur\u00fcck, f\u00fcr sauberere Obert\u00f6ne und mehr Tiefe. Bei eingeschaltetem Hammer "
                       "bestimmt VOICE auch dessen Ansteuerung: Das Signal wird vor dem Hammer um VOICE + 6 dB "
                       "angehoben (h\u00f6chstens \u00b136 dB) und danach um denselben Betrag abgesenkt, so dass der "
                       "Pegel bleibt und sich die F\u00e4rbung \u00e4ndert. Diese Ansteuerung gleitet \u00fcber etwa "
                       "zwei Sekunden."),
        ("TREMOR (28)", "Von 0,00 bis 1,00 in Schritten von 0,001, Voreinstellung 0. Eine resonante Glocke tief "
                        "im Subbass, vor den B\u00e4ndern: Aufgedreht wandert sie von etwa 8 Hz bis etwa 23 Hz und "
                        "steigt bei 1,00 auf +6 dB. Sie regt die B\u00e4nder dar\u00fcber an und passt gut zu einer "
                        "Absenkung im LOW-Band."),
        ("Hammer (33)", "F\u00fcgt den Hammer ein: eine S\u00e4ttigungsstufe mit ihren \u00dcbertragerfiltern (eine "
                        "Glocke bei etwa 18 Hz und ein Hochpass bei etwa 23 Hz, die st\u00e4ndig leicht wandern) "
                        "f\u00fcr Gewicht, Dichte und ver\u00e4nderte Obert\u00f6ne. Steuern Sie ihn mit OUT und VOICE an "
                        "und gleichen Sie den Pegel mit TRIM aus."),
        ("OS (2)", "Oversampling f\u00fcr die Eingangsansteuerung (VOICE) und den Hammer: vierfach unter 88,2 kHz, zweifach bei 88,2 und "
                   "96 kHz, keines \u00fcber 96 kHz. Es gl\u00e4ttet die Obert\u00f6ne, ohne die Klangfarbe zu "
                   "\u00e4ndern, und f\u00fcgt Latenz hinzu (siehe letztes Kapitel), die dem Host gemeldet wird."),
        ("OUT (13)", "Von -12 bis +12 dB in Schritten von 0,01 dB, Voreinstellung 0 dB. Der Pegel vor dem Hammer "
                     "und der Mischung: Bei eingeschaltetem Hammer bestimmt er dessen Ansteuerung."),
        ("TRIM (14)", "Von -12 bis +12 dB in Schritten von 0,01 dB, Voreinstellung 0 dB. Der endg\u00fcltige "
                      "Ausgangspegel nach der Mischung. Damit gleichen Sie Pegel an, um den Klang und nicht die "
                      "Lautst\u00e4rke zu beurteilen."),
        ("MIX (12)", "Von 0 bis 100 in Schritten von 1, Voreinstellung 0. 0 ist das voll bearbeitete Signal, "
                     "100 nur das trockene Signal, 50 eine gleichteilige Mischung. Der Wert lautet 0%D bis 100%D: "
                     "\u201e%D\u201c ist der Anteil des trockenen Signals in Prozent. Die Frequenzgang-Anzeige "
                     "zeigt immer das bearbeitete Signal."),
    ]),
    ("h2", "Schalter"),
    ("dl", [
        ("Bypass (1)", "Leitet das Eingangssignal durch, verz\u00f6gert um die Oversampling-Latenz, damit das "
                       "Timing nie springt. Es ist der Bypass-Parameter des Plug-ins; der Bypass des Hosts wirkt "
                       "daher genauso."),
        ("Polarit\u00e4t (10)", "Kehrt die Polarit\u00e4t des Ausgangssignals um (Drehung um 180\u00b0), etwa zum "
                                 "Angleichen von Mikrofonen."),
        ("Dual Mono (32)", "Ein (Voreinstellung): Die zuf\u00e4lligen Gain-Abweichungen der B\u00e4nder werden f\u00fcr "
                           "den linken und den rechten Kanal getrennt gezogen, f\u00fcr die nat\u00fcrliche Breite "
                           "zweier echter Kan\u00e4le. Aus: Beide Kan\u00e4le werden identisch bearbeitet. Es ist "
                           "kein Monoschalter."),
    ]),
    ("h2", "Frequenzstufen"),
    ("p", "Die Frequenzen so, wie das Bedienfeld sie zeigt. Die Filter der B\u00e4nder, des Hochpasses und des "
          "Tiefpasses arbeiten mit Werten nahe daran (die 30-Hz-Stufe des Hochpasses bei 32 Hz, die "
          "3,5-kHz-Stufe des Tiefpasses bei 3548 Hz)."),
    ("steps", None),
    ("h2", "Wertebereiche auf einen Blick"),
    ("table", {
        "headers": ["Bedienelement", "Bereich", "Schritt", "Vorgabe", "Anzeige"],
        "widths": [0.24, 0.24, 0.14, 0.16, 0.22],
        "rows": [
            ["Band-Gain", "-12 bis +12 dB", "0,5 oder 0,01 dB", "0 dB", "3.5 oder 3.27"],
            ["Band-Frequenz", "siehe Tabelle oben", "1 Hz oder Stufe", "tiefste Stufe", "420, 2.5K"],
            ["Kurvenform", "Punchx1, Punchx2, Peak", "\u2013", "Punchx1", "Punchx1"],
            ["Hochpass", "OFF, 20 bis 400 Hz", "13 Stufen", "OFF", "125"],
            ["Tiefpass", "800 Hz bis 20 kHz, OFF", "9 Stufen", "OFF", "3.5K"],
            ["LO-SHELF-Frequenz", "20 Hz bis 5 kHz", "1 Hz", "100 Hz", "100"],
            ["HI-SHELF-Frequenz", "60 Hz bis 18 kHz", "1 Hz", "10 kHz", "10.0K"],
            ["Shelf-St\u00e4rke", "-50 bis 100", "0,01", "0", "25.50"],
            ["VOICE", "-100 bis +100", "0,1", "0", "12.5"],
            ["TREMOR", "0 bis 1", "0,001", "0", "0.25"],
            ["MIX", "0 bis 100", "1", "0", "30%D"],
            ["OUT, TRIM", "-12 bis +12 dB", "0,01 dB", "0 dB", "-3.5dB"],
        ],
    }),
    ("p", "Die Anzeige der Werte folgt der Schreibweise des Hosts mit Dezimalpunkt (3.5, 2.5K)."),

    ("h1", "Bauteilstreuung"),
    ("p", "Jede Verarbeitungskette ahmt analoge Bauteile nach, deren Werte nie exakt sind. Solange Audio l\u00e4uft, "
          "zieht sie immer wieder neue zuf\u00e4llige Abweichungen, jede in ihrem eigenen Takt: den Gain jedes "
          "Bandes (alle 7 bis 39 ms, innerhalb der Streubreite, die die Gain-Einstellung des Bandes w\u00e4hlt, "
          "siehe Bandlampe oben), Frequenz, Gain und Resonanz des TREMOR-Filters (etwa alle 160 ms, bis zu 5 %), "
          "die Resonanz von Hoch- und Tiefpass (etwa alle 90 ms, je nach Stufe bis zu 2 %) und das "
          "Gleichspannungsfilter. Auch die \u00dcbertragerfilter des Hammers wandern fortlaufend und gleiten alle "
          "30 bzw. 60 ms zu neuen Werten. Der Klang driftet daher st\u00e4ndig ein wenig, wie bei einem echten "
          "Ger\u00e4t; er unterscheidet sich nicht um einen festen Betrag von Instanz zu Instanz. Mit Dual Mono "
          "werden die Abweichungen f\u00fcr links und rechts getrennt gezogen. Die Frequenzgang-Anzeige misst eine "
          "eigene Kette; ihre Kurve zeigt also dieselbe Art von Drift, nicht die exakten Werte der Kette, die "
          "Sie h\u00f6ren."),

    ("h1", "Tastatur und Maus"),
    ("dl", [
        ("Ziehen", "Ziehen Sie einen Regler nach oben oder unten (die runden Regler auch seitlich); das Mausrad "
                   "bewegt ihn ebenfalls."),
        ("Feineinstellung", "Halten Sie beim Ziehen Strg gedr\u00fcckt. Bei allen Reglern au\u00dfer den "
                            "Band-Frequenzreglern stellt auch Ziehen mit der rechten Maustaste fein ein (auf dem "
                            "Gain-Bogen eines Bandes h\u00f6rt es zugleich das Band ab, siehe unten)."),
        ("Wert eintippen", "Zeigen Sie auf einen Regler, bis sein Wert eingeblendet ist, klicken Sie in das "
                           "Wertefeld, tippen Sie den Wert und dr\u00fccken Sie die Eingabetaste (Esc bricht ab). "
                           "Frequenzen nehmen 1500, 1.5k oder 1.5 K an; Gains, OUT und TRIM erwarten dB, die "
                           "Shelf-St\u00e4rken den angezeigten Wert (25.5), MIX 0 bis 100. Beim Hochpass tippen Sie "
                           "die Stufennummer (0 ist OFF, 3 ist 40 Hz); beim Tiefpass eine Frequenz, und die "
                           "n\u00e4chste Stufe wird gew\u00e4hlt. Als Dezimaltrennzeichen dient der Punkt. Werte "
                           "au\u00dferhalb des Bereichs werden auf ihn begrenzt."),
        ("Doppelklick oder Alt + Klick auf einen gestuften Frequenzregler", "Setzt das Band im Stufenbetrieb "
                                                                             "auf seine erste Stufe zur\u00fcck "
                                                                             "(Stufe 0: 20, 70, 800 oder "
                                                                             "2500 Hz)."),
        ("Rechtsklick auf Frequenz- oder Gain-Regler eines Bandes", "H\u00f6rt das Band mit +12 dB ab, solange die "
                                                                    "Taste gehalten wird; mit Umschalt mit "
                                                                    "-12 dB. Sie h\u00f6ren die Anhebung oder "
                                                                    "Absenkung und sehen sie in der "
                                                                    "Frequenzgang-Anzeige; die "
                                                                    "Gain-Einstellung des Bandes \u00e4ndert sich "
                                                                    "nicht."),
        ("Strg + Alt \u00fcber einer Stufe", "Solange beide Tasten gehalten werden, wird jede Stufe, \u00fcber deren "
                                            "Regler der Zeiger f\u00e4hrt, aus dem Klang und aus der Kurve "
                                            "genommen; ihre Regler werden abgedunkelt und reagieren nicht mehr: "
                                            "der Tiefpass, jedes Band, der Hochpass, jeder Shelf, TREMOR, MIX "
                                            "und VOICE. Lassen Sie beide Tasten los, und alle kehren binnen "
                                            "einer Zehntelsekunde zur\u00fcck."),
        ("Umschalt + Ziehen an OUT oder TRIM", "Bewegt den anderen Regler um denselben Betrag in die "
                                               "Gegenrichtung: Der Gesamtpegel bleibt, die Ansteuerung des "
                                               "Hammers \u00e4ndert sich."),
        ("Umschalt + Alt + Ziehen an OUT oder TRIM", "Bewegt beide Regler gemeinsam um denselben Betrag."),
        ("Umschalt halten", "Zeigt die Wertefelder auch bei ausgeschalteten Beschriftungen."),
    ]),
    ("p", "Die Kopplung von OUT und TRIM wirkt nur unter Ihrer eigenen Hand: Automation, das Laden eines "
          "Presets oder der A/B-Schalter bewegen den anderen Regler nie."),

    ("h1", "Wertefelder und Hinweiszeile"),
    ("p", "Neunzehn Regler haben ein Wertefeld darunter: VOICE, MIX, OUT, TRIM, Hoch- und Tiefpass, TREMOR, "
          "die Frequenz- und Gain-Regler der B\u00e4nder und die vier Shelf-Regler. Ein Wertefeld wird "
          "eingeblendet, solange der Zeiger \u00fcber seinem Regler steht, und kurz nach dem Verlassen wieder "
          "ausgeblendet; solange es sichtbar ist, k\u00f6nnen Sie nach einem Klick darauf einen Wert eintippen. Die "
          "Werte lauten wie im Host (zum Beispiel -3.5dB, 2.5K, 30%D). \u201eLabels are OFF\u201c im "
          "Einstellungsmen\u00fc blendet die Wertefelder in allen Presets aus; solange Umschalt gedr\u00fcckt ist, "
          "erscheinen sie trotzdem."),
    ("p", "Die Hinweiszeile (35) am unteren Rand erkl\u00e4rt das Bedienelement unter dem Zeiger in ein oder zwei "
          "englischen S\u00e4tzen, die seiner Einstellung und verwandten Einstellungen folgen. Beim Ziehen bleibt "
          "sie bei dem Regler, den Sie halten. \u201eTooltip is OFF\u201c im Einstellungsmen\u00fc blendet sie in "
          "allen ge\u00f6ffneten Instanzen aus."),

    ("h1", "Die Frequenzgang-Anzeige"),
    ("p", "Die Anzeige rechts neben dem Bedienfeld zeigt in Gr\u00fcn den Frequenzgang der aktuellen "
          "Einstellungen. Etwa f\u00fcnfzigmal pro Sekunde schickt das Plug-in einen einzelnen Impuls durch eine "
          "zweite Kopie seiner Verarbeitungskette und misst, was herauskommt; die Kurve enth\u00e4lt daher "
          "Kurvenformen, Shelfs, Filter und die Kleinsignalwirkung der S\u00e4ttigungsstufen, mit der eigenen "
          "Bauteilstreuung dieser Kette. MIX geht nicht ein: Die Kurve zeigt immer das bearbeitete Signal. "
          "Die Frequenzachse reicht von 10 Hz bis zur halben Abtastrate; die linke Skala (gr\u00fcn) ist der "
          "dB-Bereich der Kurve."),
    ("dl", [
        ("IN und OUT", "Unter der Kurve wird das laufende Spektrum des Eingangs in Gelb gezeichnet und das des "
                       "Ausgangs in Blau dar\u00fcber. Ein Ton erscheint an seiner Frequenz im Raster; eine Spitze "
                       "erscheint sofort und f\u00e4llt binnen etwa 0,6 s zur\u00fcck. Die rechte Skala (wei\u00df, 0 bis "
                       "-90 dB) gilt f\u00fcr die Spektren. Die Tasten IN und OUT oben rechts blenden die Spektren "
                       "einzeln ein oder aus; die Wahl wird mit dem Projekt gespeichert und f\u00fcr neue Instanzen "
                       "\u00fcbernommen."),
        ("Zoom + und Zoom -", "Die beiden ZOOM-Tasten oben links bestimmen den dB-Bereich der Kurve, der immer "
                              "symmetrisch um 0 dB liegt. Die linke, \u201eZoom +\u201c (ihre Lupe zeigt ein "
                              "Minus), erweitert den Bereich um 2 dB und zeichnet die Kurve kleiner, bis "
                              "\u00b126 dB; die rechte, \u201eZoom -\u201c (Lupe mit Plus), verkleinert ihn um "
                              "2 dB, bis \u00b12 dB, f\u00fcr feine Details. Am Ende des Bereichs erscheint die "
                              "jeweilige Taste abgedunkelt. Der Zoom ist eine globale Einstellung und wird nicht "
                              "pro Preset gespeichert: Er wird in alle Presets geschrieben und gilt f\u00fcr alle "
                              "Instanzen."),
        ("Messwertanzeige", "Halten Sie die Maustaste innerhalb des Diagramms gedr\u00fcckt: Eine blaue Marke folgt "
                            "der Kurve an dem Punkt, der dem Zeiger am n\u00e4chsten liegt, und oben in der Anzeige "
                            "stehen Frequenz und Pegel, zum Beispiel Freq: 1000.0Hz | Amp: -3.5dB. Beim Loslassen "
                            "verschwinden beide."),
        ("Ein- und Ausblenden", "Die Grafik-Taste (34) am rechten Rand des Bedienfelds \u00f6ffnet und schlie\u00dft "
                                "die Anzeige. Ob sie sichtbar ist, wird mit dem Projekt und f\u00fcr neue Instanzen "
                                "gespeichert. Vor der ersten Messung steht dort \u201eWaiting for input "
                                "signal...\u201c."),
    ]),

    ("h1", "Pegelanzeige"),
    ("p", "Die Anzeige (16) unter OUT und TRIM zeigt links den Eingangs- und rechts den Ausgangspegel in dB mit "
          "einer Nachkommastelle, zwischen -60.0 und +12.0; bei Stereospuren den Mittelwert beider Kan\u00e4le. "
          "Die Schalter dar\u00fcber (15) lauten PEAK IN und PEAK OUT oder RMS IN und RMS OUT; ein Klick auf einen "
          "von beiden schaltet beide um. Peak zeigt den h\u00f6chsten Abtastwert, RMS den gemittelten Pegel plus "
          "3 dB, damit ein Sinuston in beiden Betriebsarten gleich angezeigt wird. Jede Anzeige h\u00e4lt ein neues "
          "Maximum eine Sekunde lang und f\u00e4llt dann ab; sie wird rot, sobald die Spitze 0 dB erreicht oder "
          "\u00fcberschreitet (in beiden Betriebsarten). Die Betriebsart wird mit dem Projekt und in Presets "
          "gespeichert; ohne gespeicherte Betriebsart zeigt die Anzeige Spitzenwerte."),

    ("h1", "A/B-Vergleich"),
    ("p", "Der A/B-Schalter (5) h\u00e4lt zwei vollst\u00e4ndige Einstellungen: A leuchtet, solange Sie Einstellung A "
          "h\u00f6ren, B bei Einstellung B. Jeder Wechsel speichert die Seite, die Sie verlassen, und stellt die "
          "Seite wieder her, zu der Sie wechseln, samt Preset-Namen. Der Kopierschalter (6) kopiert die h\u00f6rbare "
          "Einstellung in den anderen Speicher; sein Pfeil zeigt die Richtung (A\u2192B oder B\u2192A). Bei einer "
          "neuen Instanz beginnt B als Kopie von A. Beide Speicher bestehen, solange die Plug-in-Instanz "
          "besteht, auch wenn Sie das Fenster schlie\u00dfen und wieder \u00f6ffnen, werden aber nicht mit dem "
          "Projekt gespeichert."),

    ("h1", "Presets"),
    ("h2", "Die Namensleiste"),
    ("p", "Die Leiste oben im Bedienfeld zeigt den Namen des aktuellen Presets (4). Die Pfeile (3) laden das "
          "vorige oder n\u00e4chste Preset desselben Ordners; am Ende geht es nicht von vorn los. Ein roter Punkt "
          "an der oberen linken Ecke des Namens erscheint binnen einer Sekunde, wenn Sie nach dem Laden oder "
          "Speichern eine Einstellung \u00e4ndern (Bypass z\u00e4hlt nicht); Laden, Speichern und ein A/B-Wechsel "
          "l\u00f6schen ihn. Ein Klick auf den Namen \u00f6ffnet den Browser, ein weiterer schlie\u00dft ihn."),
    ("h2", "Der Browser"),
    ("p", "Der Browser zeigt links die Ordner und rechts die Presets des gew\u00e4hlten Ordners, \u201eDefault\u201c "
          "immer zuerst und die \u00fcbrigen alphabetisch. Oben im Ordnerbaum steht \u201eFavorites\u201c (gelb), "
          "darunter der Preset-Ordner mit seinen Unterordnern in nat\u00fcrlicher Reihenfolge (take 2 vor Take 10). "
          "Ein Klick auf einen Ordner listet seine Presets; ein Doppelklick \u00f6ffnet oder schlie\u00dft ihn. Ein "
          "Klick auf ein Preset l\u00e4dt es; ein Doppelklick l\u00e4dt es und schlie\u00dft den Browser. Die Tasten "
          "am unteren Rand:"),
    ("dl", [
        ("New Fldr", "Legt im gew\u00e4hlten Ordner \u201eNew Folder\u201c an (dann \u201eNew Folder (2)\u201c usw.) "
                     "und \u00f6ffnet gleich das Namensfeld, damit Sie ihn benennen k\u00f6nnen."),
        ("Save", "Fragt \u201eOverwrite the preset ...?\u201c und speichert mit \u2714 die aktuellen Einstellungen "
                 "\u00fcber das gew\u00e4hlte Preset. Ist keines gew\u00e4hlt, werden Sie gebeten, eines auszuw\u00e4hlen."),
        ("Save as", "\u00d6ffnet ein Namensfeld mit markiertem \u201eNew Preset\u201c: Namen tippen und mit der "
                    "Eingabetaste oder \u2714 best\u00e4tigen. Das Preset wird im gew\u00e4hlten Ordner gespeichert; "
                    "ein vorhandener Name erh\u00e4lt eine Nummer, statt \u00fcberschrieben zu werden (Bass(2), "
                    "Bass(3)). Esc oder \u2718 bricht ab."),
        ("Rename", "Benennt das gew\u00e4hlte Preset um, ohne gew\u00e4hltes Preset den gew\u00e4hlten Ordner. Einen "
                   "Namen, den dort schon ein anderes Preset oder ein anderer Ordner tr\u00e4gt (in beliebiger "
                   "Gro\u00df- und Kleinschreibung), lehnt der Browser ab."),
        ("Delete", "Fragt \u201eDelete preset ...?\u201c (oder \u201eDelete folder ...?\u201c, mit dem Zusatz "
                   "\u201eIt is not empty\u201c, wenn er etwas enth\u00e4lt) und verschiebt es in den Papierkorb des "
                   "Desktops, aus dem Sie es wiederherstellen k\u00f6nnen. Nimmt der Papierkorb es nicht an, wird es "
                   "gel\u00f6scht; ein Ordner wird ganz oder gar nicht gel\u00f6scht."),
        ("Close", "Schlie\u00dft den Browser."),
    ]),
    ("p", "Aus Namen werden die Zeichen \" # @ , ; : < > * ^ | ? \\ / sowie Zeilenumbr\u00fcche, f\u00fchrende und "
          "nachgestellte Leerzeichen und Punkte am Ende entfernt; ein Name hat h\u00f6chstens 128 Zeichen. Der "
          "Browser vergleicht Namen ohne R\u00fccksicht auf Gro\u00df- und Kleinschreibung. Der Name \u201eFAV\u201c "
          "ist f\u00fcr die Favoriten reserviert und kann keinem Ordner im Preset-Hauptordner gegeben werden."),
    ("h2", "Tasten im Browser"),
    ("dl", [
        ("Pfeil auf / ab in der Liste", "W\u00e4hlt und l\u00e4dt das Preset dar\u00fcber oder darunter."),
        ("Pfeil links in der Liste", "Springt zur\u00fcck in den Ordnerbaum."),
        ("Eingabetaste in der Liste", "Schlie\u00dft den Browser."),
        ("Pfeil auf / ab, Pos1 / Ende, Bild auf / Bild ab im Baum", "Bewegen durch die Ordner; die Liste zeigt "
                                                                    "die Presets des gew\u00e4hlten Ordners."),
        ("Eingabetaste im Baum", "\u00d6ffnet oder schlie\u00dft den gew\u00e4hlten Ordner."),
        ("Pfeil rechts im Baum", "Springt in die Liste und l\u00e4dt das gew\u00e4hlte (oder erste) Preset."),
        ("Strg + S", "Speichert sofort und ohne R\u00fcckfrage \u00fcber das gew\u00e4hlte Preset. Mit Bedacht "
                     "verwenden."),
    ]),
    ("p", "Andere Tasten, etwa die Leertaste, erreichen wie gewohnt den Host."),
    ("h2", "Ziehen und Ablegen"),
    ("ul", [
        "Ziehen Sie Presets aus der Liste oder einen Ordner aus dem Baum auf einen Ordner: Sie werden dorthin "
        "verschoben. Halten Sie beim Ablegen Umschalt gedr\u00fcckt, um sie stattdessen zu kopieren.",
        "Legen Sie .R958Preset-Dateien aus dem Dateimanager auf einem Ordner ab: Sie werden hineinkopiert "
        "(importiert); die Originale bleiben, wo sie sind.",
        "Nichts wird je \u00fcberschrieben: Ein Preset, dessen Name im Ziel schon vorkommt, wird ausgelassen und "
        "gemeldet, und ein gleichnamiger Ordner verhindert das Ablegen. \u201eDefault\u201c l\u00e4sst sich nicht "
        "ziehen, und ein Ordner kann nicht in sich selbst abgelegt werden.",
        "Favoriten und das aktuelle Preset folgen den Dateien, auf die sie zeigen.",
    ]),
    ("h2", "Favoriten"),
    ("p", "Klicken Sie auf den Stern links in einer Preset-Zeile, um das Preset als Favoriten zu markieren "
          "(gelber Stern); ein weiterer Klick entfernt die Markierung. Ein Klick auf den Stern l\u00e4dt das Preset "
          "nicht. W\u00e4hlen Sie \u201eFavorites\u201c im Baum, um alle Favoriten aus allen Ordnern aufzulisten; dort "
          "ist \u201eNew Fldr\u201c nicht verf\u00fcgbar und \u201eDelete\u201c erst nach einem Klick auf ein Preset. Die "
          "Favoriten stehen in der Einstellungsdatei des Browsers und gelten f\u00fcr alle Instanzen."),
    ("h2", "Das Preset \u201eDefault\u201c"),
    ("p", "\u201eDefault\u201c liegt im Hauptordner der Presets. Jede neue Instanz l\u00e4dt es, und es tr\u00e4gt auch die "
          "Anzeige-Einstellungen, die neue Instanzen \u00fcbernehmen: Hinweiszeile, Beschriftungen, "
          "Frequenzgang-Anzeige ein oder aus, die Spektren IN und OUT, den Zoom und die Standard-"
          "Fenstergr\u00f6\u00dfe. Es l\u00e4sst sich mit Save \u00fcberschreiben, aber weder umbenennen noch l\u00f6schen "
          "(\u201eCannot delete the Default Preset!\u201c). Fehlt es, legt die n\u00e4chste neue Instanz es mit den "
          "Werkseinstellungen neu an."),

    ("h1", "Einstellungsmen\u00fc"),
    ("p", "Die Men\u00fctaste (7) oben rechts im Bedienfeld \u00f6ffnet das Einstellungsmen\u00fc:"),
    ("dl", [
        ("About", "Zeigt Produkt, Version, Erstellungsdatum, Hersteller und Plug-in-Format \u00fcber einem "
                  "unscharfen Bild des Fensters. Ein Klick irgendwohin au\u00dfer auf den Link schlie\u00dft es."),
        ("Manuals", "Quick Guides \u00f6ffnet dieses Handbuch auf Englisch (Dark); darunter bieten EN, DE und JA "
                    "jeweils \u201eDark\u201c (f\u00fcr den Bildschirm) und \u201ePrint\u201c (zum Drucken). Ist ein "
                    "Handbuch nicht installiert, erscheint \u201eFile does not exist!\u201c."),
        ("Labels are ON / OFF", "Blendet die Wertefelder unter den Reglern ein oder aus; wird in alle Presets "
                                "geschrieben."),
        ("Tooltip is ON / OFF", "Blendet die Hinweiszeile ein oder aus, in allen ge\u00f6ffneten und in neuen "
                                "Instanzen."),
        ("Set Default Size", "Macht die aktuelle Fenstergr\u00f6\u00dfe zur Gr\u00f6\u00dfe, in der sich neue Instanzen "
                             "\u00f6ffnen (gespeichert im Preset \u201eDefault\u201c)."),
    ]),

    ("h1", "Dateien, Projekte und Latenz"),
    ("dl", [
        ("Presets", "~/Documents/Kestrine Tavrel/R958 Zerafine/Presets (oder der Dokumentenordner, den "
                    "XDG_DOCUMENTS_DIR nennt), eine .R958Preset-Datei pro Preset, in Ordnern Ihrer Wahl."),
        ("Browser-Einstellungen", "~/.config/Kestrine Tavrel/R958 Zerafine_Presets.settings (unter "
                                  "XDG_CONFIG_HOME, wenn gesetzt): die Favoriten."),
        ("Handb\u00fccher", "Kestrine Tavrel/R958 Zerafine/User Guides im selben Dokumentenordner: diese sechs "
                            "PDF-Dateien auf Englisch, Deutsch und Japanisch, jeweils dunkel (_D) und zum Drucken."),
        ("Das Projekt des Hosts", "Speichert alle 42 Parameter samt Namen des aktuellen Presets, rotem Punkt, "
                                  "Fenstergr\u00f6\u00dfe, Sichtbarkeit der Frequenzgang-Anzeige und der Spektren "
                                  "IN und OUT, Zoom, Betriebsart der Pegelanzeige und Beschriftungs-Einstellung. "
                                  "Die A/B-Speicher und die Favoriten geh\u00f6ren nicht dazu."),
        ("Latenz", "Ohne OS f\u00fcgt das Plug-in keine Latenz hinzu. Mit OS sind es 4 Samples bei 44,1 und 48 kHz "
                   "(8 mit Hammer) und 3 Samples bei 88,2 und 96 kHz (6 mit Hammer); \u00fcber 96 kHz gibt es kein "
                   "Oversampling und keine Latenz. Der Host erf\u00e4hrt es sofort, und Bypass beh\u00e4lt dieselbe "
                   "Verz\u00f6gerung bei."),
    ]),
]
