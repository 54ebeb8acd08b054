"""A small synthesiser. An instrument returns a list of samples; a Track mixes them."""
import random
import struct
import wave
from math import cos, exp, pi, sin, tanh

RATE = 44100
TAU = 2 * pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """Of a name such as "C4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def times(seconds):
    return [n / RATE for n in range(int(seconds * RATE))]


def shaped(samples, attack=0.002, release=0.02):
    """Fades both ends, so that nothing clicks."""
    count = len(samples)
    return [value * min(1, n / (attack * RATE), (count - n) / (release * RATE)) for n, value in enumerate(samples)]


def phases(frequency, seconds):
    """Pairs of time and phase for a pitch that is a function of time."""
    phase = 0
    for t in times(seconds):
        phase += TAU * frequency(t) / RATE
        yield t, phase


def noise(seconds, low, high):
    """Between two frequencies, with gentle slopes."""
    fast, slow = 1 - exp(-TAU * high / RATE), 1 - exp(-TAU * low / RATE)
    first = second = rumble = 0
    samples = []
    for _ in times(seconds):
        first += fast * (random.uniform(-1, 1) - first)
        second += fast * (first - second)
        rumble += slow * (second - rumble)
        samples.append(second - rumble)
    return samples


def dying(samples, decay):
    return [value * exp(-n / (decay * RATE)) for n, value in enumerate(samples)]


def added(*sounds):
    return [sum(values) for values in zip(*sounds)]


def struck(frequency, partials):
    """Partials are (ratio, strength, decay time)."""
    audible = [(TAU * frequency * ratio, strength, decay) for ratio, strength, decay in partials
               if frequency * ratio < 16000]
    return shaped([sum(strength * exp(-t / decay) * sin(speed * t) for speed, strength, decay in audible)
                   for t in times(5 * partials[0][2])])


def bell(note):
    return struck(hertz(note), [(1, 1, 0.3), (2.76, 0.3, 0.12), (5.4, 0.12, 0.05)])


def marimba(note):
    return struck(hertz(note), [(1, 1, 0.075), (4, 0.35, 0.025), (9.9, 0.1, 0.008)])


def wood(frequency):
    return struck(frequency, [(1, 1, 0.018), (1.58, 0.6, 0.012), (2.7, 0.4, 0.007)])


def coin(frequency):
    return struck(frequency, [(1, 1, 0.06), (1.51, 0.6, 0.05), (2.32, 0.4, 0.03)])


def timpani(note):
    return struck(hertz(note), [(1, 1, 0.28), (1.5, 0.6, 0.2), (1.98, 0.45, 0.15), (2.44, 0.3, 0.09)])


def brass(note, seconds):
    """Two players a hair apart. As in a horn, the harder the note is blown the brighter it is."""
    pitch = hertz(note)
    release = 0.06 + 0.25 * seconds

    def player(detune, vibrato):
        def frequency(t):
            return pitch * detune * (1 - 0.025 * exp(-t / 0.02) + 0.005 * min(1, t / 0.5) * sin(TAU * vibrato * t))

        for t, phase in phases(frequency, seconds + release):
            breath = (1 - exp(-t / 0.018)) * (0.8 + 0.2 * exp(-t / 0.1)) * min(1, (seconds + release - t) / release)
            # The closed form of harmonics that each are `ratio` times as strong as the one below.
            ratio = breath * exp(-pitch / 2600)
            yield breath * (1 - ratio * ratio) ** 0.5 * sin(phase) / (1 + ratio * ratio - 2 * ratio * cos(phase))

    return [value / 2 for value in added(player(0.998, 5.3), player(1.002, 5.9))]


def snare():
    skin = [0.35 * exp(-t / 0.025) * sin(TAU * 205 * t) for t in times(0.25)]
    return shaped(added(skin, dying(noise(0.25, 1200, 9000), 0.05)), attack=0.0005)


def cymbal(seconds):
    return shaped(dying(noise(seconds, 4500, 13000), seconds / 4.5), release=0.2)


def thump(pitch, decay):
    """Overdriven, since a television's speakers can only hint at bass through its overtones."""
    return shaped([tanh(3 * exp(-t / decay) * sin(phase))
                   for t, phase in phases(lambda t: pitch * (1 + exp(-t / 0.02)), 6 * decay)], attack=0.004)


def flute(frequency, seconds, breath=0.15):
    """Its pitch is a function of time."""
    tone = [sin(phase) + 0.12 * sin(2 * phase) + 0.08 * sin(3 * phase) for _, phase in phases(frequency, seconds)]
    return shaped(added(tone, [breath * value for value in noise(seconds, 900, 4000)]), seconds / 10, seconds / 3)


class Track:
    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def add(self, start, sound, gain=1.0):
        first = int(start * RATE)
        for n, value in enumerate(sound[: len(self.samples) - first], first):
            self.samples[n] += gain * value

    def write(self, path):
        scale = 16000 / max(map(abs, self.samples))
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(b"".join(struct.pack("<h", round(value * scale)) for value in self.samples))
