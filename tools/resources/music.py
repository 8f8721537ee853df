"""Renders a looping piece of music from a small text score.

Score format (one statement per line, '#' starts a comment; an indented line
continues the statement above it):

    tempo 120                    beats per minute
    meter 4                      beats per bar
    chords C G Am F | ...        one chord per bar; the number of chords is
                                 the number of bars of the loop
    voice NAME INSTR GAIN        notes: C5, F#4, Bb3 with '/beats' (default 1),
                                 '-' is a rest; bars may be split with '|'
    pattern NAME INSTR GAIN      one bar of chord-relative notes, played on
                                 every bar: R root, T third, F fifth, O root an
                                 octave up, C the whole chord, '-' a rest
    drum NAME INSTR GAIN         sixteenth steps for one bar ('x' hit, 'o'
                                 soft hit, '.' nothing); several bars split
                                 with '|' are cycled

The loop is rendered circularly: whatever rings past the last sample (the tail
of the last notes) is added at the start, so the file's end runs straight into
its beginning and repeating it is seamless without any fade at the seam.
"""

import math

from synth import (RATE, add_at, apply, bandpass, envelope, mix, noise,
                   samples, sine, sweep)

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class ScoreError(ValueError):
    """A malformed score line, with its line number in the message."""


def midi_of(name):
    """MIDI number of a note name such as 'C4' (60), 'F#4' or 'Bb3'."""
    letter, rest = name[0].upper(), name[1:]
    if letter not in NOTE_INDEX or not rest:
        raise ScoreError(f"bad note '{name}'")
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_INDEX[letter] + shift


def chord_tones(name):
    """(root pitch class, intervals) of a chord name: C, Am, G7, Dm7."""
    root = NOTE_INDEX[name[0].upper()]
    q = name[1:]
    if q.startswith("#") or q.startswith("b"):
        root += 1 if q[0] == "#" else -1
        q = q[1:]
    third = 3 if q.startswith("m") else 4
    tones = [0, third, 7] + ([10] if q.endswith("7") else [])
    return root % 12, tones


def freq(midi):
    """Equal-tempered frequency of a MIDI note, A4 = 440 Hz."""
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# --- instruments -------------------------------------------------------------

def _partials(f, seconds, parts, attack=0.002, release=0.02):
    """Sum of decaying sine partials [(ratio, gain, tau)]; ends at zero."""
    n = samples(seconds)
    out = [0.0] * n
    for ratio, gain, tau in parts:
        if f * ratio >= RATE / 2:
            continue
        tone = apply(sine(f * ratio, seconds), envelope(n, attack, decay_tau=tau, release=release))
        out = [o + gain * t for o, t in zip(out, tone)]
    return out


def mallet(f, beats_s):
    """A toy xylophone: bright strike, quick bell-like decay."""
    return _partials(f, min(beats_s + 0.5, 1.1), [(1, 1.0, 0.35), (2, 0.12, 0.15), (4, 0.22, 0.05)])


def bass(f, beats_s):
    """A round plucked bass, cut just before the next note."""
    return _partials(f, max(0.08, beats_s * 0.92), [(1, 1.0, 0.5), (2, 0.35, 0.25), (3, 0.12, 0.12)],
                     attack=0.004, release=0.03)


def pluck(f, beats_s):
    """A ukulele-like strum tone: every harmonic decays faster than the last."""
    parts = [(h, 1.0 / h, 0.28 / math.sqrt(h)) for h in range(1, 7)]
    return _partials(f, min(beats_s + 0.2, 0.6), parts)


def kick(_f, _beats_s):
    """A soft kick: a sine dropping from 160 Hz to 48 Hz."""
    body = sweep(160.0, 48.0, 0.26, curve=0.35)
    return apply(body, envelope(len(body), 0.001, decay_tau=0.08, release=0.02))


def snare(_f, _beats_s):
    """A light snare: a noise burst over a short 190 Hz tone."""
    rattle = bandpass(noise(0.16, 501), 1200.0, 6000.0)
    tone = sine(190.0, 0.16)
    n = len(rattle)
    return apply(mix((1.0, rattle), (0.5, tone)), envelope(n, 0.001, decay_tau=0.045, release=0.02))


def hat(_f, _beats_s):
    """A closed hi-hat tick."""
    tick = bandpass(noise(0.06, 777), 6500.0, 14000.0)
    return apply(tick, envelope(len(tick), 0.0005, decay_tau=0.015, release=0.01))


INSTRUMENTS = {"mallet": mallet, "bass": bass, "pluck": pluck,
               "kick": kick, "snare": snare, "hat": hat}


# --- score -------------------------------------------------------------------

def _statements(text):
    """Joins continuation lines: [(line number, [words])]."""
    out = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        if raw[0] in " \t" and out:
            out[-1][1].extend(line.split())
        else:
            out.append((number, line.split()))
    return out


def _token(tok):
    """'E5/.5' -> ('E5', 0.5)."""
    name, _, length = tok.partition("/")
    return name, float(length) if length else 1.0


class Score:
    """A parsed score: tempo, meter, chords and the voices to render."""

    def __init__(self, text):
        self.tempo, self.meter, self.chords, self.parts = 120.0, 4, [], []
        for number, words in _statements(text):
            try:
                self._statement(words)
            except (ValueError, IndexError, KeyError) as err:
                raise ScoreError(f"line {number}: {err}") from None
        if not self.chords:
            raise ScoreError("no chords: the loop has no bars")
        for kind, name, _instr, _gain, body in self.parts:
            if kind == "voice":
                beats = sum(_token(t)[1] for t in body if t != "|")
                if abs(beats - self.bars * self.meter) > 1e-9:
                    raise ScoreError(f"voice {name} has {beats} beats, the loop {self.bars * self.meter}")
        try:
            list(self.events())
        except (ValueError, KeyError, IndexError) as err:
            raise ScoreError(f"bad note or pattern step: {err}") from None

    def _statement(self, words):
        key = words[0]
        if key == "tempo":
            self.tempo = float(words[1])
        elif key == "meter":
            self.meter = int(words[1])
        elif key == "chords":
            self.chords = [w for w in words[1:] if w != "|"]
            for c in self.chords:
                chord_tones(c)
        elif key in ("voice", "pattern", "drum"):
            if words[2] not in INSTRUMENTS:
                raise ScoreError(f"unknown instrument '{words[2]}'")
            self.parts.append((key, words[1], words[2], float(words[3]), words[4:]))
        else:
            raise ScoreError(f"unknown statement '{key}'")

    @property
    def bars(self):
        return len(self.chords)

    @property
    def beat_samples(self):
        return RATE * 60.0 / self.tempo

    @property
    def length(self):
        """Loop length in samples."""
        return int(round(self.bars * self.meter * self.beat_samples))

    def events(self):
        """Every note as (part index, start beat, MIDI or None, beats)."""
        for index, (kind, _name, _instr, _gain, body) in enumerate(self.parts):
            yield from getattr(self, "_" + kind)(index, body)

    def _voice(self, index, body):
        beat = 0.0
        for tok in body:
            if tok == "|":
                continue
            name, length = _token(tok)
            if name != "-":
                yield index, beat, midi_of(name), length
            beat += length

    def _pattern(self, index, body):
        for bar, chord in enumerate(self.chords):
            root, tones = chord_tones(chord)
            low = 40 + (root - 40) % 12          # bass register E2..D#3
            beat = bar * self.meter
            for tok in body:
                name, length = _token(tok)
                for m in self._pattern_notes(name, root, tones, low):
                    yield index, beat, m, length
                beat += length

    @staticmethod
    def _pattern_notes(name, root, tones, low):
        if name == "-":
            return []
        if name == "C":                      # comp register A3..G#4
            return [57 + (root + t - 57) % 12 for t in tones]
        offset = {"R": 0, "T": tones[1], "F": 7, "O": 12}[name]
        return [low + offset]

    def _drum(self, index, body):
        bars = " ".join(body).split("|")
        steps_per_beat = 4
        for bar in range(self.bars):
            steps = bars[bar % len(bars)].replace(" ", "")
            for step, ch in enumerate(steps):
                if ch in "xo":
                    beat = bar * self.meter + step / steps_per_beat
                    yield index, beat, 1.0 if ch == "x" else 0.55, 0.25


def render(text):
    """Renders a score to one seamless loop (list of floats)."""
    score = Score(text)
    out = [0.0] * score.length
    cache = {}
    for index, beat, pitch, beats in score.events():
        kind, _name, instr, gain, _body = score.parts[index]
        velocity = pitch if kind == "drum" else 1.0
        f = 0.0 if kind == "drum" else freq(pitch)
        key = (instr, f, beats)
        if key not in cache:
            cache[key] = INSTRUMENTS[instr](f, beats * 60.0 / score.tempo)
        start = int(round(beat * score.beat_samples))
        add_at(out, start, cache[key], gain * velocity, wrap=True)
    return out
