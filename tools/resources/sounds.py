"""Builds one sound of resources/sounds/sounds.json: synthesise, normalise,
write WAV, and for .mp3 names encode with lame.

MP3 and loops: lame puts an encoder delay (576 + 529 decoder samples) in
front of the audio and pads the last frame, and records both in its
LAME/Info tag. Gapless decoders (libmpg123, which SDL2_mixer uses, and
`lame --decode`) read that tag and drop exactly those samples, so the decoded
loop has the source's sample count and its end meets its start. The build's
resource test decodes game.mp3 and checks both.
"""

import json
import math
import os
import subprocess
import tempfile
import wave

import effects
import music
import synth

TOOL_FILES = ("synth.py", "effects.py", "music.py", "sounds.py")


def recipe_text(name, recipe, src_dir):
    """Everything the output depends on, as text: the recipe and its score."""
    parts = [name, json.dumps(recipe, sort_keys=True)]
    if recipe.get("score"):
        with open(os.path.join(src_dir, recipe["score"]), encoding="utf-8") as f:
            parts.append(f.read())
    return "\n".join(parts)


def is_fresh(out, stamp, text, tool_dir):
    """True when out exists, its stamp holds the same recipe text and no tool
    file changed since."""
    try:
        with open(stamp, encoding="utf-8") as f:
            same = f.read() == text
        t = os.path.getmtime(out)
    except OSError:
        return False
    tools = [os.path.join(tool_dir, n) for n in TOOL_FILES]
    return same and all(os.path.getmtime(p) <= t for p in tools)


def synthesise(recipe, src_dir):
    """The normalised signal of a recipe."""
    if recipe["generator"] == "music":
        with open(os.path.join(src_dir, recipe["score"]), encoding="utf-8") as f:
            sig = music.render(f.read())
    else:
        sig = effects.render(recipe["generator"], recipe.get("params", {}))
    return synth.normalise(sig, recipe.get("peak_dbfs", -3.0))


def decode(path):
    """(rate, channels, samples) of a WAV, or of an MP3 decoded gaplessly."""
    if not path.endswith(".mp3"):
        return synth.read_wav(path)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "decoded.wav")
        subprocess.run(["lame", "--decode", "--silent", path, wav], check=True, capture_output=True)
        return synth.read_wav(wav)


def encode_mp3(sig, wav, out, bitrate, target_dbfs):
    """Encodes sig to out. MP3 coding moves the peak by a few tenths of a dB,
    so the peak of the decoded file is measured and, if it is off by more than
    0.2 dB, the source is scaled by the error and encoded once more."""
    for _attempt in range(2):
        synth.write_wav(wav, sig)
        cmd = ["lame", "--silent", "--noreplaygain", "-q", "2", "-m", "m", "-b", str(bitrate), wav, out]
        subprocess.run(cmd, check=True, capture_output=True)
        top = synth.peak(decode(out)[2])
        error_db = target_dbfs - 20.0 * math.log10(top) if top > 0 else 0.0
        if abs(error_db) <= 0.2:
            return
        sig = [x * 10.0 ** (error_db / 20.0) for x in sig]


def build(name, recipe, src_dir, out, work_dir, tool_dir):
    """Builds the sound if stale. Returns (name, built?, error text or None)."""
    os.makedirs(work_dir, exist_ok=True)
    stamp = os.path.join(work_dir, name + ".recipe")
    try:
        text = recipe_text(name, recipe, src_dir)
        if is_fresh(out, stamp, text, tool_dir):
            return name, False, None
        sig = synthesise(recipe, src_dir)
        wav = os.path.join(work_dir, os.path.splitext(name)[0] + ".wav")
        stem, ext = os.path.splitext(out)
        tmp = stem + ".tmp" + ext
        if name.endswith(".mp3"):
            encode_mp3(sig, wav, tmp, recipe.get("bitrate", 128), recipe.get("peak_dbfs", -3.0))
        else:
            synth.write_wav(wav, sig)
            os.replace(wav, tmp)
        os.replace(tmp, out)
        with open(stamp, "w", encoding="utf-8") as f:
            f.write(text)
        return name, True, None
    except (OSError, ValueError, KeyError, wave.Error, subprocess.CalledProcessError) as err:
        return name, False, f"{name}: {err}"
