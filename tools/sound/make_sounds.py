#!/usr/bin/env python3
"""Makes every clip in assets/sound again, or only those whose names begin with an argument ("numbers/", "super/pop").

Needs the Debian packages python3, espeak-ng, sox and ffmpeg. The same packages give the same bytes.
Each clip is measured after encoding, and the script fails if one is off its level or its length.
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

import effects
import speech

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
LOUDNESS = -23.0  # LUFS
LOUDNESS_TOLERANCE = 0.5
HIGHEST_PEAK = -1.0  # dBTP

# The screens' timelines leave this much room, in seconds.
LENGTHS = {"numbers/": (0.3, 1.7), "match/prize-": (3, 5), "match/heart-beat": (0.8, 1.2), "match/drums": (2.4, 2.6)}


def sox(*arguments):
    # -R: the same dither and the same stream serial number every time.
    subprocess.run(["sox", "-R", *map(str, arguments)], check=True)


def measure(path):
    """Integrated loudness and true peak. The padding lets the 400 ms gate see clips shorter than itself."""
    command = ["ffmpeg", "-nostats", "-i", path, "-af", "apad=pad_dur=0.4,ebur128=peak=true", "-f", "null", "-"]
    summary = subprocess.run(command, check=True, capture_output=True, text=True).stderr.rpartition("Summary")[2]
    return [float(re.search(label + r":\s+(\S+)", summary)[1]) for label in ("I", "Peak")]


def seconds(path):
    return float(subprocess.run(["soxi", "-D", path], check=True, capture_output=True).stdout)


def encode(master, target, quality):
    """Encoding shifts the level a little, so the second pass corrects the first."""
    target.parent.mkdir(parents=True, exist_ok=True)
    gain = 0
    for measured in (master, target):
        gain += LOUDNESS - measure(measured)[0]
        sox(master, "-C", quality, "--comment", "", target, "gain", f"{gain:.1f}")


def is_in_order(name, path):
    loudness, peak = measure(path)
    length = seconds(path)
    good = abs(loudness - LOUDNESS) <= LOUDNESS_TOLERANCE and peak < HIGHEST_PEAK
    good &= all(low <= length <= high for prefix, (low, high) in LENGTHS.items() if name.startswith(prefix))
    print(f"{name:24} {length:5.2f} s {loudness:6.1f} LUFS {peak:6.1f} dBTP", "" if good else "OUT OF BOUNDS")
    return good


def main(prefixes):
    good = True
    with tempfile.TemporaryDirectory() as folder:
        dry, master = Path(folder, "dry.wav"), Path(folder, "master.wav")
        for source in (speech, effects):
            for name in source.CLIPS:
                if prefixes and not name.startswith(prefixes):
                    continue
                source.record(name, dry)
                sox(dry, master, *source.MASTERING.split())
                target = FOLDER / f"{name}.ogg"
                encode(master, target, source.QUALITY)
                good &= is_in_order(name, target)
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main(tuple(sys.argv[1:])))
