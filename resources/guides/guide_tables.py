"""Numbers the guides print in every language: the bands' continuous ranges and the stepped
frequencies as the panel shows them (the guides' check compares them with the plug-in's tables)."""

HIGH_PASS_STEPS = ["OFF", "20", "30", "40", "50", "70", "80", "90", "125", "160", "190", "250", "400"]
LOW_PASS_STEPS = ["800", "3.5K", "5K", "6K", "8K", "10K", "15K", "20K", "OFF"]

# Band name -> panel frequencies of the stepped mode (Hz).
BAND_STEPS = [
    ("LOW", [20, 30, 40, 50, 60, 70, 80, 100, 120, 150, 180, 200, 300, 400]),
    ("LO-MID", [70, 80, 90, 125, 150, 180, 200, 240, 250, 290, 400, 500, 700, 1000]),
    ("HI-MID", [800, 1000, 1500, 2000, 2500, 3000, 5000, 8000, 9500, 11500]),
    ("HIGH", [2500, 4000, 5000, 6000, 7000, 9000, 12000, 15000, 18000]),
]

# Band name -> (lowest, highest) frequency of the continuous mode (Hz), in 1 Hz steps.
BAND_RANGES = {"LOW": (20, 420), "LO-MID": (70, 1000), "HI-MID": (800, 11500), "HIGH": (2500, 18500)}


def hz(value, decimal="."):
    """1500 -> "1.5k" (or "1,5k" with a decimal comma), 400 -> "400"."""
    if value >= 1000:
        text = ("%.1f" % (value / 1000.0)).rstrip("0").rstrip(".")
        return text.replace(".", decimal) + "k"
    return str(value)
