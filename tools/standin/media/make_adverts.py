#!/usr/bin/env python3
"""Makes advert.mp4 and advert-portrait.mp4, for a soft drink that does not exist, beside this script.

Needs the Debian packages python3, librsvg2-bin, fonts-inter, sox and ffmpeg.
"""
import math
import subprocess
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
FPS = 25

BOTTLE = """
<path d="M-34-400H34C34-260 124-220 124-90V330Q124 390 64 390H-64Q-124 390-124 330V-90C-124-220-34-260-34-400Z"
      fill="#FF9A1F" stroke="#FFF5DC" stroke-width="12"/>
<path d="M-86-100Q-84-170-40-230M-88 250V320" fill="none" stroke="#FFE0A0" stroke-width="20" stroke-linecap="round"/>
<rect x="-48" y="-440" width="96" height="52" rx="12" fill="#D42232"/>
<rect x="-128" y="-50" width="256" height="260" rx="10" fill="#FFF5DC"/>
<path d="M-36 10Q-62 96-30 116Q0 132 30 116Q62 96 36 10Q0-14-36 10Z" fill="#E8322E"/>
<path d="M0 2Q10-42 60-32Q48 8 0 2Z" fill="#1FAE4E"/>
<text y="182" font-size="46" text-anchor="middle" fill="#0A5F6B">Cajuzito</text>
"""


def arrival(time, start, length=0.6):
    """Goes from 0 to 1, overshooting a little."""
    x = min(max((time - start) / length, 0), 1) - 1
    return 1 + 2.7 * x**3 + 1.7 * x**2


def backdrop(time, width, height):
    bubbles = "".join(
        f'<circle cx="{n * 397 % width}" cy="{(n * 613 - time * 100) % (height + 100) - 50}" r="{12 + n * 7 % 26}"/>'
        for n in range(16)
    )
    return f"""<rect width="{width}" height="{height}" fill="#0B7480"/>
        <g fill="none" stroke="#3FB0B0" stroke-width="6">{bubbles}</g>"""


def sun_and_bottle(time, x, y):
    rays = "".join(f'<path d="M-34-358L0-425L34-358Z" transform="rotate({20 * n})"/>' for n in range(18))
    rise = arrival(time, 0.3, 0.8)
    tilt = 10 * rise + 6 * math.sin(time * 7) * math.exp(-1.5 * time)
    return f"""<g transform="translate({x} {y}) scale({0.6 + 0.4 * arrival(time, 0):.4f})" fill="#FFD257">
        <circle r="340"/>{rays}</g>
        <g transform="translate({x} {y + 20 + 1100 * (1 - rise):.1f}) rotate({tilt:.1f})">{BOTTLE}</g>"""


def popping(time, start, x, y, drawing):
    scale = max(arrival(time, start), 0.001)
    return f'<g transform="translate({x} {y}) scale({scale:.4f})" text-anchor="middle">{drawing}</g>'


def landscape(time):
    lines = [
        (1.0, 290, '<text font-size="84" fill="#FFF5DC">Deu sede? Vai de</text>'),
        (1.8, 510, '<text y="12" font-size="204" fill="#06444C">Cajuzito</text>'
                   '<text font-size="204" fill="#FFD257">Cajuzito</text>'),
        (2.8, 670, '<text font-size="60" fill="#FFF5DC">o refresco de caju geladinho</text>'),
        (3.6, 830, '<rect x="-330" y="-66" width="660" height="132" rx="66" fill="#E8322E"/>'
                   '<text y="24" font-size="66" fill="#FFF">Peça no balcão!</text>'),
    ]
    text = "".join(popping(time, start, 1396, y, drawing) for start, y, drawing in lines)
    return backdrop(time, 1920, 1080) + sun_and_bottle(time, 500, 540) + text


def portrait(time):
    name = '<text x="540" y="1620" font-size="204" text-anchor="middle" fill="#FFD257">Cajuzito</text>'
    return backdrop(time, 1080, 1920) + sun_and_bottle(time + 1, 540, 760) + name


def jingle(path, seconds):
    """Plucked strings: a bar of bass and tune for each chord, then a strum."""
    beat = 0.225
    tune = "C5 E5 G5 E5 F5 A5 - F5 G5 B5 D6 B5 C6 G5 E5 G5".split()
    notes = [(n * beat, note) for n, note in enumerate(tune) if note != "-"]
    notes += [(2 * n * beat, note) for n, note in enumerate("C3 G3 F3 C4 G3 D4 C3 G3".split())]
    notes += [(16 * beat + 0.03 * n, note) for n, note in enumerate("C3 G3 C4 E4 G4 C5 C6".split())]
    strings = [f"|sox -R -n -r 44100 -p synth 2.4 pluck {note} fade 0.003 2.4 2 pad {at:.3f}" for at, note in notes]
    subprocess.run(["sox", "-R", "-m", *strings, str(path), "lowpass", "5000", "norm", "-9", "reverb", "30",
                    "trim", "0", str(seconds), "fade", "0", "-0", "0.2"], check=True)


def film(name, draw, canvas, size, seconds):
    with tempfile.TemporaryDirectory() as folder:
        for frame in range(seconds * FPS):
            svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {canvas[0]} {canvas[1]}" width="{size[0]}"
                height="{size[1]}" font-family="Inter" font-weight="900">{draw(frame / FPS)}</svg>"""
            subprocess.run(["rsvg-convert", "-o", f"{folder}/{frame:03}.png"], input=svg.encode(), check=True)
        jingle(f"{folder}/jingle.wav", seconds)
        subprocess.run(
            ["ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-i", f"{folder}/%03d.png",
             "-i", f"{folder}/jingle.wav", "-vf", "scale=out_color_matrix=bt709", "-colorspace", "bt709",
             "-c:v", "libx264", "-preset", "slow", "-tune", "animation", "-crf", "30", "-pix_fmt", "yuv420p",
             "-threads", "2", "-c:a", "aac", "-b:a", "48k", "-movflags", "+faststart", "-bitexact", str(HERE / name)],
            check=True)


film("advert.mp4", landscape, (1920, 1080), (1920, 1080), 6)
film("advert-portrait.mp4", portrait, (1080, 1920), (180, 320), 1)
