"""The caller's voice: the 90 numbers and the lobby's announcements, in Brazilian Portuguese."""
import subprocess

# Numbers are given as espeak-ng phonemes. Left to itself it says "vinte e um" with two vowels in a row, where a
# Brazilian says "vintchi um", and it leans on the weak first syllable of "quarenta" and its like.
UNITS = "'u~N d'oIs tR'es kw'atRU s'iNkU s'eIs s'EtSy 'oItU n'Ovy".split()
TEENS = "d'Es 'oNzy d'ozy tR'ezy kat'o*@-zy k'iNzy d,ezes'eIs d,ezes'EtSy dez'oItU d,ezen'Ovy".split()
TENS = "v'iNtSy tR'iNt& kwa*'eINt& siNkw'eINt& ses'eINt& set'eINt& oIt'eINt& nov'eINt&".split()


def phonemes(number):
    tens, units = divmod(number, 10)
    if tens == 0:
        return UNITS[units - 1]
    if tens == 1:
        return TEENS[units]
    if units == 0:
        return TENS[tens - 2]
    tens_and = "v'iNtSi" if tens == 2 else TENS[tens - 2] + " i"
    return f"{tens_and} {UNITS[units - 1]}"


def pace(number):
    """Words a minute. A single word is drawn out, or it would be gone before the room had looked up."""
    return 115 if number <= 20 or number % 10 == 0 else 142


CLIPS = {f"numbers/{number}": (f"[[{phonemes(number)}]]!", pace(number)) for number in range(1, 91)} | {
    "lobby/two-minutes": ("Faltam dois minutos!", 140),
    "lobby/one-minute": ("Falta um minuto!", 140),
    "lobby/donations-closed": ("Doações encerradas!", 140),
}

QUALITY = 2
MASTERING = """
    gain -6 highpass 85
    equalizer 180 1q 2 equalizer 450 1.2q -2.5 equalizer 2800 1q 3.5 treble 2 6000
    compand 0.004,0.08 6:-70,-70,-45,-40,-24,-19,0,-11 0 -90 0.004
    pad 0 0.3 reverb 22 60 35 0 12 -7
    silence 1 0.002 -66d reverse silence 1 0.01 -62d fade t 0.04 reverse pad 0.01 0
"""


def record(name, path):
    text, words_a_minute = CLIPS[name]
    subprocess.run(["espeak-ng", "-v", "pt-br", "-s", str(words_a_minute), "-p", "56", "-a", "80", "-w", path, text],
                   check=True)
