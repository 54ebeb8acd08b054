"""The show's effects. All are in C major, so that any two that overlap agree."""
import random
from math import exp, sin

from instruments import (TAU, Track, bell, brass, coin, cymbal, dying, flute, hertz, marimba, noise, phases, shaped,
                         snare, thump, timpani, wood)

BEAT = 0.12


def band(track, start, score):
    """Plays (notes, beats) in turn on the brass, the first note of each chord leading; returns when the last began."""
    for chord, beats in score:
        lead, *harmony = chord.split()
        length = beats * BEAT * 0.75
        track.add(start, brass(lead, length))
        for note in harmony:
            track.add(start, brass(note, length), 0.5)
        last, start = start, start + beats * BEAT
    return last


def chimes(track, start, notes, gap=0.06, gain=0.5):
    for n, note in enumerate(notes.split()):
        track.add(start + n * gap, bell(note), gain)


def roll(track, start, seconds, gain):
    """A snare roll that swells up to `gain`, the left hand a little weaker than the right."""
    strokes = int(seconds * 26)
    for n in range(strokes):
        force = (0.3 + 0.7 * (n / strokes) ** 1.5) * (0.8 if n % 2 else 1) * random.uniform(0.9, 1)
        track.add(start + n * seconds / strokes + random.uniform(0, 0.004), snare(), gain * force)


def crash(track, start, bass, seconds):
    track.add(start, timpani(bass), 0.9)
    track.add(start, cymbal(seconds), 2.2)


def coins(track, start, seconds, count, gain):
    for n in range(count):
        track.add(start + seconds * (n + random.random()) / count, coin(random.uniform(2900, 4600)),
                  gain * random.uniform(0.5, 1) * (1 - 0.7 * n / count))


def ball_appears(track):
    track.add(0, shaped([exp(-t / 0.03) * sin(phase) for t, phase in phases(lambda t: 260 + 5200 * t, 0.12)]), 0.8)
    track.add(0.05, marimba("G5"), 0.7)
    track.add(0.12, marimba("C6"), 0.7)


def bird_house(track):
    """The little door, then a cuckoo's falling third."""
    track.add(0, wood(1100), 0.6)
    track.add(0.05, flute(lambda t: hertz("G5") * (1 - 0.05 * exp(-t / 0.015)), 0.13))
    track.add(0.24, flute(lambda t: hertz("E5") * (1 - 0.06 * t), 0.24), 0.9)


def prize_kuadra(track):
    """Two trumpets and a few bells."""
    end = band(track, 0, [("E4 C4", 1), ("G4 E4", 1), ("C5 G4", 2), ("D5 B4", 2), ("B4 G4", 2), ("C5 G4 E4", 13)])
    track.add(end, timpani("C3"), 0.6)
    chimes(track, end, "C6 E6 G6 C7", gap=0.12)
    chimes(track, end + 0.85, "G6 C7", gap=0.12, gain=0.3)


def prize_kina(track):
    """The Kuadra's call, answered a step higher by the whole section."""
    end = band(track, 0, [("E4 C4", 1), ("G4 E4", 1), ("C5 G4 C3", 2), ("F4 C4", 1), ("A4 F4", 1), ("D5 A4 F3", 2),
                          ("D5 B4 G3", 1), ("D5 B4 G3", 1), ("F5 B4 G3", 2), ("E5 C5 G4 C3", 14)])
    for beat in (2, 6, 8, 9, 10):
        track.add(beat * BEAT, snare(), 1.2)
    crash(track, end, "C3", 1.8)
    chimes(track, end, "C6 E6 G6 C7 E7 C7 E7", gap=0.09)


def prize_keno(track):
    """A drum lead-in, and the call carried up to the high G."""
    roll(track, 0, 0.36, 1.4)
    end = band(track, 0.36, [("G4 E4", 1), ("C5 G4", 1), ("E5 C5 G4 C3", 3), ("C5 G4", 1), ("F5 C5 A4 F3", 3),
                             ("E5 C5", 1), ("D5 B4 G4 G3", 1), ("E5 C5 G4", 1), ("F5 D5 B4 G3", 2),
                             ("G5 E5 C5 G4 C4 C3", 17)])
    for beat, bass in ((2, "C3"), (6, "F2"), (10, "G2"), (12, "G2")):
        track.add(0.36 + beat * BEAT, timpani(bass), 0.7)
        track.add(0.36 + beat * BEAT, snare(), 1.2)
    crash(track, end, "C3", 2.2)
    chimes(track, end, "C6 D6 E6 G6 A6 C7 D7 E7 G7 E7 C7 G7", gap=0.075)


def prize_acumulado(track):
    """Everything at once: the climb through two borrowed chords to the top C, under a shower of coins."""
    crash(track, 0, "C3", 1.4)
    end = band(track, 0, [("C5 G4 E4 C3", 2), ("C5 G4", 1), ("E5 C5", 1), ("G5 E5 C5 C3", 4),
                          ("Ab5 Eb5 C5 Ab2", 2), ("Eb5 C5", 1), ("Ab5 Eb5 C5 Ab3", 2),
                          ("Bb5 F5 D5 Bb2", 2), ("F5 D5", 1), ("Bb5 F5 D5 Bb3", 3), ("C6 G5 E5 C5 G4 C4 C3", 18)])
    crash(track, 8 * BEAT, "Ab2", 1)
    crash(track, 13 * BEAT, "Bb2", 1)
    roll(track, 13 * BEAT, 6 * BEAT, 1.8)
    crash(track, end, "C3", 2.5)
    for n in range(1, 12):
        track.add(end + n * BEAT, timpani("G2" if n % 2 else "C3"), 0.35)
    chimes(track, end, "C6 E6 G6 C7 E6 G6 C7 E7 G6 C7 E7 G7", gap=0.08)
    coins(track, end + 0.2, 2, 40, 0.35)


def heart_beat(track):
    track.add(0, thump(68, 0.05))
    track.add(0.28, thump(84, 0.04), 0.75)


def drums(track):
    track.add(0, timpani("G2"), 0.25)
    track.add(0, snare(), 0.8)
    roll(track, 0.05, 2.3, 1)


def surprise(track):
    """Ta-daa."""
    end = band(track, 0, [("E5 C5 G4", 1), ("G5 E5 C5 C4", 7)])
    crash(track, end, "C3", 1.5)
    chimes(track, end, "G6 C7 E7 G7", gap=0.05)


def beep(track):
    track.add(0, shaped([sin(phase) + 0.2 * sin(2 * phase) for _, phase in phases(lambda t: hertz("A5"), 0.18)],
                        attack=0.005, release=0.08))


def chest(track):
    """The lock, a creaking lid, and the gold inside."""
    track.add(0, wood(900))
    track.add(0.08, wood(520))
    time = 0.18
    while time < 0.7:
        track.add(time, wood(380 + 500 * time), 0.2)
        time += 0.034 - 0.036 * time
    track.add(0.72, thump(80, 0.04), 0.6)
    chimes(track, 0.75, "C5 E5 G5 A5 C6 E6 G6 A6 C7", gain=0.4)
    coins(track, 0.85, 1.2, 26, 0.3)


def pop(track):
    """A party popper, and its paper coming down."""
    cork = phases(lambda t: 240 + 800 * exp(-t / 0.012), 0.25)
    track.add(0, shaped([exp(-t / 0.05) * sin(phase) for t, phase in cork]))
    track.add(0, shaped(dying(noise(0.15, 600, 6000), 0.025), attack=0.0005), 1.2)
    track.add(0.03, shaped(dying(noise(0.5, 4000, 11000), 0.14), attack=0.03), 0.4)


def whistle(track):
    """A slide whistle going up two octaves."""
    track.add(0, flute(lambda t: hertz("C5") * 4 ** min(1, t / 0.55) * (1 + 0.025 * t * sin(TAU * 9 * t)), 0.9))


# The score and the length in seconds.
CLIPS = {
    "match/ball-appears": (ball_appears, 0.5),
    "match/bird-house": (bird_house, 0.65),
    "match/prize-kuadra": (prize_kuadra, 3.1),
    "match/prize-kina": (prize_kina, 3.6),
    "match/prize-keno": (prize_keno, 4.4),
    "match/prize-acumulado": (prize_acumulado, 4.9),
    "match/heart-beat": (heart_beat, 0.9),
    "match/drums": (drums, 2.5),
    "match/surprise": (surprise, 1.8),
    "lobby/beep": (beep, 0.4),
    "super/chest": (chest, 2.5),
    "super/pop": (pop, 0.6),
    "super/whistle": (whistle, 1.1),
}

QUALITY = 3
MASTERING = "highpass 45 reverb 40 50 60 0 10 -5 fade h 0 -0 0.15"


def record(name, path):
    random.seed(name)
    score, seconds = CLIPS[name]
    track = Track(seconds)
    score(track)
    track.write(path)
