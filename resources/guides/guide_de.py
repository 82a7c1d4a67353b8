"""German user guide."""

LANGUAGE = "de"
TITLE = "R958 Zerafine"
SUBTITLE = "Benutzerhandbuch"
FOOTER = "R958 Zerafine Benutzerhandbuch"
VERSION_LINE = "Version {version} \u00b7 Kestrine Tavrel \u00b7 VST3-Plug-in f\u00fcr Linux"
PANEL_CAPTION = "Das Bedienfeld in seiner Entwurfsgr\u00f6\u00dfe; die Frequenzgang-Anzeige \u00f6ffnet sich rechts daneben."
STEP_TABLE_HEADERS = ("Regler", "Stufen (Hz)")
HIGH_PASS_NAME = "Hochpass"
LOW_PASS_NAME = "Tiefpass"
DECIMAL = ","

BLOCKS = [
    ("h1", "Willkommen"),
    ("p", "R958 Zerafine ist ein klangformender Equalizer f\u00fcr Mono- und Stereospuren. Er verbindet gestufte "
          "Hoch- und Tiefpassfilter, vier Equalizerb\u00e4nder mit je drei Kurvenformen, ein Bass- und ein "
          "H\u00f6henkuhschwanzfilter (Shelf), eine Eingangsansteuerung (VOICE), einen schaltbaren "
          "Ausgangs\u00fcbertrager (Hammer) mit wahlweisem Oversampling, einen Subbass-Regler (TREMOR), "
          "Polarit\u00e4tsumkehr, Dual-Mono-Bauteilstreuung, eine Trocken/Nass-Mischung, Ausgangspegel und Trim "
          "sowie Pegelanzeigen f\u00fcr Ein- und Ausgang."),
    ("p", "Wie ein analoges Ger\u00e4t w\u00fcrfelt jede Instanz kleine Abweichungen ihrer Bauteilwerte aus: "
          "Bandverst\u00e4rkungen, Filterresonanzen und die \u00dcbertragerfilter unterscheiden sich von Instanz zu "
          "Instanz leicht, und die \u00dcbertragerfilter wandern w\u00e4hrend der Wiedergabe sanft weiter. Die "
          "gesamte Verarbeitung rechnet mit doppelter Genauigkeit."),
    ("p", "Das Plug-in liegt als \u201eR958 Zerafine.vst3\u201c in ~/.vst3. Presets liegen in "
          "\u201eKestrine Tavrel/R958 Zerafine/Presets\u201c und diese Handb\u00fccher in "
          "\u201eKestrine Tavrel/R958 Zerafine/User Guides\u201c Ihres Dokumente-Ordners."),

    ("h1", "Das Bedienfeld"),
    ("panel", None),
    ("p", "Die linke Spalte enth\u00e4lt alle Regler; die Anzeige rechts zeigt die Kurve der aktuellen "
          "Einstellungen mit dem laufenden Ein- und Ausgangsspektrum. Die Graph-Taste am rechten Rand des "
          "Bedienfelds \u00f6ffnet und schlie\u00dft die Anzeige; das Fenster blendet dabei kurz nach Schwarz und "
          "zur\u00fcck. Ziehen Sie die Ecke unten rechts, um das ganze Fenster zu skalieren; es beh\u00e4lt seine "
          "Proportionen."),
    ("p", "Unter den Reglern erkl\u00e4rt die Hinweiszeile den Regler unter dem Mauszeiger passend zu seiner "
          "aktuellen Einstellung. Beim Bewegen eines Reglers erscheint sein Wert in einem kleinen Feld darunter "
          "(die Beschriftungen lassen sich im Einstellungsmen\u00fc abschalten; mit gehaltener Umschalttaste "
          "erscheinen sie trotzdem)."),

    ("h1", "Signalfluss"),
    ("p", "TREMOR (Subbass) \u2192 VOICE (Eingangsansteuerung) \u2192 B\u00e4nder LOW, LO-MID, HI-MID und HIGH "
          "\u2192 Operationsverst\u00e4rker-F\u00e4rbung \u2192 LO SHELF \u2192 HI SHELF \u2192 Tiefpass \u2192 "
          "Hochpass (wenn vor dem Hammer) \u2192 OUT \u2192 Hammer \u2192 Hochpass (wenn nach dem Hammer) \u2192 "
          "MIX mit dem trockenen Signal \u2192 TRIM \u2192 Polarit\u00e4t."),

    ("h1", "Regler"),
    ("h2", "Equalizerb\u00e4nder"),
    ("p", "Jedes der vier B\u00e4nder (LOW, LO-MID, HI-MID, HIGH) hat einen Ein/Aus-Schalter, einen "
          "Frequenzregler, einen Gain-Regler (\u00b112 dB), eine Formwahl und einen Stufenschalter."),
    ("dl", [
        ("Form", "Contour: Anhebung oder Absenkung mit einer automatisch geformten Gegensenke daneben, nach Art "
                 "klassischer passiver Equalizer. Contour X2: tiefere, kr\u00e4ftigere Formung. Bell: eine "
                 "Glockenkurve, deren G\u00fcte mit der Verst\u00e4rkung schmaler wird \u2013 breit bei sanften "
                 "Einstellungen, pr\u00e4zise bei kr\u00e4ftigen. Klicken Sie in das linke, mittlere oder rechte "
                 "Drittel der Formfl\u00e4che."),
        ("Stufenschalter", "Ein: Der Frequenzregler l\u00e4uft durch ausgew\u00e4hlte Stufen (Tabelle unten), "
                           "der Gain in 0,5-dB-Schritten. Aus: Die Frequenz ist stufenlos, der Gain bewegt sich "
                           "in 0,01-dB-Schritten. Beim Einschalten springt die Frequenz zur n\u00e4chsten Stufe."),
        ("Ein/Aus-Schalter", "Ein abgeschaltetes Band l\u00e4sst die Kurve flach, gibt seinem Bereich aber "
                             "weiter die Operationsverst\u00e4rker-Farbe seiner Form; der Gain-Regler bestimmt "
                             "dann, wie viel Farbe hinzukommt. Der Ring um den Frequenzregler leuchtet rot, "
                             "solange ein Band aus ist."),
    ]),
    ("h2", "Filter und Shelves"),
    ("dl", [
        ("Hochpass", "Zw\u00f6lf resonante Stufen von 20 Hz bis 400 Hz sowie OFF. Sein Schalter nimmt ihn aus "
                     "der Kette; der HPF-Positionsschalter setzt ihn vor oder hinter den Hammer (dahinter ist "
                     "die Voreinstellung: der \u00dcbertrager sieht zuerst das volle Signal)."),
        ("Tiefpass", "Acht Stufen von 800 Hz bis 20 kHz sowie OFF. Schon die 20-kHz-Stufe gl\u00e4ttet die "
                     "H\u00f6hen ein wenig."),
        ("LO SHELF / HI SHELF", "Ein Bass-Shelf (20 Hz bis 5 kHz) und ein H\u00f6hen-Shelf (60 Hz bis 18 kHz) "
                                "mit eigenen Schaltern. Ihre Gain-Regler zeigen -50 bis 100; positive Werte "
                                "heben an, negative nehmen zur\u00fcck."),
    ]),
    ("h2", "Ansteuerung, Hammer und Ausgang"),
    ("dl", [
        ("VOICE", "Steuert die Eingangsstufe st\u00e4rker an (positiv) oder nimmt sie f\u00fcr sauberere "
                  "Obert\u00f6ne zur\u00fcck (negativ); bestimmt au\u00dferdem die Ansteuerung um den Hammer."),
        ("Hammer", "Schaltet die Ausgangs\u00fcbertrager-Stufe ein: Gewicht, Dichte und Obertonformung. Mit OUT "
                   "ansteuern, mit TRIM den Pegel angleichen."),
        ("OS", "Oversampling f\u00fcr die S\u00e4ttigung: vierfach unter 88,2 kHz, zweifach bei 88,2 und 96 kHz, "
               "dar\u00fcber keines. Es gl\u00e4ttet die Obert\u00f6ne, ohne den Klangcharakter zu \u00e4ndern, und "
               "f\u00fcgt etwas Latenz hinzu, die dem Host mitgeteilt wird."),
        ("TREMOR", "Subbass-Resonanz vor den B\u00e4ndern; sie belebt die B\u00e4nder dar\u00fcber."),
        ("OUT / TRIM", "OUT bestimmt den Pegel vor der Mischung (und damit die Ansteuerung des Hammers); TRIM den "
                       "Endpegel danach."),
        ("MIX", "0 ist voll bearbeitet, 100 nur das trockene Signal."),
        ("Bypass, Polarit\u00e4t, Dual Mono", "Bypass l\u00e4sst das Eingangssignal durch, verz\u00f6gert um die "
                                              "Oversampling-Latenz, damit das Timing nie springt. Polarit\u00e4t "
                                              "kehrt den Ausgang um. Dual Mono gibt beiden Kan\u00e4len eigene "
                                              "Bauteilstreuung f\u00fcr nat\u00fcrliche Breite; aus werden beide "
                                              "Kan\u00e4le gleich bearbeitet."),
        ("Pegelanzeige", "Die Anzeige unter OUT und TRIM zeigt den Eingangs- (links) und Ausgangspegel (rechts) "
                         "in dB. Die Schalter IN und OUT dar\u00fcber w\u00e4hlen Spitzen- oder RMS-Anzeige; "
                         "RMS-Werte werden eine Sekunde gehalten."),
    ]),
    ("h2", "Gestufte Frequenzen"),
    ("steps", None),

    ("h1", "Presets"),
    ("p", "Die Namensleiste oben im Bedienfeld zeigt das aktuelle Preset; die Pfeile springen zum vorigen oder "
          "n\u00e4chsten Preset seines Ordners. Ein roter Punkt erscheint, wenn die Einstellungen vom zuletzt "
          "geladenen oder gespeicherten Preset abweichen. Ein Klick auf den Namen \u00f6ffnet den Browser: "
          "Ordner links, Presets rechts, darunter die Tasten New Fldr, Save, Save as, Rename, Delete und Close."),
    ("ul", [
        "Ein Klick auf ein Preset l\u00e4dt es; ein Doppelklick l\u00e4dt es und schlie\u00dft den Browser. Der Stern "
        "links in einer Zeile markiert Favoriten; sie stehen unter Favorites.",
        "Presets oder Ordner auf einen Ordner ziehen verschiebt sie; mit gehaltener Umschalttaste werden sie kopiert.",
        ".R958Preset-Dateien aus dem Dateimanager auf einen Ordner ziehen importiert sie.",
        "Das Preset Default im Preset-Ordner l\u00e4dt jede neue Instanz; es tr\u00e4gt die gemeinsamen "
        "Anzeigeeinstellungen und l\u00e4sst sich nicht l\u00f6schen.",
    ]),

    ("h1", "A/B-Vergleich"),
    ("p", "Der A/B-Schalter h\u00e4lt zwei vollst\u00e4ndige Einstellungen und wechselt zwischen ihnen; der "
          "Kopierschalter kopiert die aktuelle Einstellung in den anderen Platz. So probieren Sie eine Variante "
          "aus und kehren jederzeit zur\u00fcck."),

    ("h1", "Einstellungsmen\u00fc"),
    ("p", "Die Men\u00fctaste oben rechts im Bedienfeld \u00f6ffnet das Einstellungsmen\u00fc:"),
    ("dl", [
        ("About", "Zeigt Version, Erstellungsdatum und Plug-in-Format \u00fcber einem unscharfen Bild des "
                  "Fensters. Ein Klick au\u00dferhalb des Links schlie\u00dft es."),
        ("Manuals", "Quick Guides sowie dieses Handbuch auf Englisch (EN), Deutsch (DE) und Japanisch (JA), "
                    "jeweils als Dark-Fassung f\u00fcr den Bildschirm und als Print-Fassung zum Drucken."),
        ("Labels are ON / OFF", "Zeigt oder verbirgt die Wertfelder unter den Reglern, in allen Presets."),
        ("Tooltip is ON / OFF", "Zeigt oder verbirgt die Hinweiszeile, in allen ge\u00f6ffneten Instanzen."),
        ("Set Default Size", "Macht die aktuelle Fenstergr\u00f6\u00dfe zur Gr\u00f6\u00dfe neuer Instanzen."),
    ]),

    ("h1", "Tastatur und Maus"),
    ("dl", [
        ("Umschalt + Ziehen an OUT oder TRIM", "Bewegt den anderen Regler gegenl\u00e4ufig, der Gesamtpegel bleibt."),
        ("Umschalt + Alt + Ziehen an OUT oder TRIM", "Bewegt beide Regler gemeinsam."),
        ("Strg + Alt + \u00dcberfahren", "Solange beide Tasten gehalten sind, wird jede Reglergruppe, \u00fcber "
                                          "die der Zeiger f\u00e4hrt, aus dem Klang und aus der Kurve genommen, "
                                          "und ihre Regler werden gedimmt. Lassen Sie beide Tasten los, um alle "
                                          "zur\u00fcckzuholen."),
        ("Rechtsklick auf einen Bandregler", "H\u00f6rt das Band bei +12 dB ab, solange die Taste gehalten "
                                             "wird; mit Umschalttaste bei -12 dB. Die Einstellung des Bandes "
                                             "\u00e4ndert sich nicht."),
        ("Doppelklick auf einen Stufenregler", "Setzt ihn auf die erste Stufe zur\u00fcck (Alt + Klick ebenso)."),
        ("Umschalttaste halten", "Zeigt die Wertfelder auch bei abgeschalteten Beschriftungen."),
    ]),
]
