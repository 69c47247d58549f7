"""Voices, effects and music: spoken by espeak-ng, synthesised by sox, encoded to MP3 by lame.

Sources (assets/sounds/): voices.py (the words of each clip and its hold time), effects.py (the
layer recipes of each effect) and music.py (the note lines of the music and the jingle). Every
file is rebuilt only when its recipe file or this module changed.
"""

import importlib.util
import os
import shutil
import tempfile
from pathlib import Path

import common

RATE = 44100          # synthesis rate (sox's pluck needs 44.1 kHz)
VOICE_RATE = 22050    # espeak-ng's own rate
# Headroom left under a clip's hold time: lame's encoder delay and a little breath at the end.
HOLD_MARGIN = 0.2
LEAD_IN = 0.03        # silence before a voice, so its first consonant is not clipped


def _load(path):
    module_spec = importlib.util.spec_from_file_location(f"seamlark_sounds_{path.stem}", path)
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return module


def _run(args, what):
    return common.run(args, what).decode("utf-8", "replace")


def _duration(wav):
    return float(_run(["soxi", "-D", wav], wav).strip())


def _encode(wav, out, bitrate, what):
    """lame to a temporary name beside the target, then an atomic rename: an interrupted
    build never leaves a half-written clip that looks up to date."""
    tmp = out.with_name(out.name + ".part")
    _run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", bitrate, wav, tmp], what)
    os.replace(tmp, out)


# --- voices --------------------------------------------------------------------------------

def build_voice(name, words, limit, speaker, out):
    with tempfile.TemporaryDirectory(prefix="seamlark-voice-") as tmp:
        raw, trimmed, fitted = (Path(tmp) / f for f in ("raw.wav", "trim.wav", "fit.wav"))
        _run(["espeak-ng", *speaker, "-w", raw, words], name)
        # espeak-ng pads both ends with silence: cut it so the hold time is spent on words.
        _run(["sox", raw, trimmed, "silence", "1", "0.01", "0.3%",
              "reverse", "silence", "1", "0.01", "0.3%", "reverse"], name)
        effects = []
        if limit is not None:
            room = limit - HOLD_MARGIN - LEAD_IN
            spoken = _duration(trimmed)
            if spoken > room:
                effects += ["tempo", "-s", f"{spoken / room:.4f}"]
        effects += ["fade", "q", "0.01", "-0", "0.03", "pad", str(LEAD_IN), "0",
                    "gain", "-n", "-2"]
        _run(["sox", trimmed, "-r", VOICE_RATE, fitted, *effects], name)
        if limit is not None and _duration(fitted) > limit - HOLD_MARGIN + 0.01:
            raise common.AssetError(name, f"{_duration(fitted):.2f} s does not fit {limit} s")
        _encode(fitted, out, 48, name)


# --- effects -------------------------------------------------------------------------------

def _mix(layers, wav, peak, what, workdir):
    """Renders each (start, sox args) layer from silence, delays it by its start and mixes."""
    parts = []
    for i, (start, args) in enumerate(layers):
        part = Path(workdir) / f"layer{i}.wav"
        _run(["sox", "-r", RATE, "-c", 1, "-n", part, *args.split(),
              "pad", f"{start:.4f}", "0"], what)
        parts.append(part)
    if len(parts) == 1:
        _run(["sox", parts[0], wav, "gain", "-n", peak], what)
    else:
        _run(["sox", "-m", *parts, wav, "gain", "-n", peak], what)


def build_effect(name, recipe, out):
    with tempfile.TemporaryDirectory(prefix="seamlark-fx-") as tmp:
        wav = Path(tmp) / "mix.wav"
        _mix(recipe["layers"], wav, recipe.get("peak", -4), name, tmp)
        limit = recipe.get("limit")
        if limit is not None and _duration(wav) > limit - 0.05:
            raise common.AssetError(name, f"{_duration(wav):.2f} s is longer than its {limit} s")
        _encode(wav, out, 96, name)


# --- songs ---------------------------------------------------------------------------------

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(pitch):
    """"A4" -> 440.0; "F#3", "Bb2" allowed."""
    letter, rest = pitch[0], pitch[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + NOTE_INDEX[letter] + shift
    return 440.0 * 2 ** ((midi - 69) / 12)


def _note_args(instrument, pitches, length):
    """sox arguments that render one note (or chord) of exactly `length` seconds."""
    tones = []
    for p in pitches:
        f = frequency(p)
        tones += [instrument["wave"], f"{f:.2f}"]
        if "overtone" in instrument:
            tones += ["sine", f"{f * instrument['overtone'][0]:.2f}"]
    gains = []
    if "overtone" in instrument:
        # Channels alternate fundamental / overtone; weight the overtones down before mixing.
        over = 10 ** (instrument["overtone"][1] / 20)
        gains = [f"{1.0 if i % 2 == 0 else over:.3f}" for i in range(len(tones) // 2)]
    fade = instrument["fade"].format(d=f"{length:.4f}", r=f"{min(length * 0.85, 1.2):.4f}",
                                     a=f"{length * 0.25:.4f}").split()
    channels = len(tones) // 2
    remix = ["remix", "-"] if channels > 1 else []
    if gains:
        remix = ["remix", ",".join(f"{i + 1}v{g}" for i, g in enumerate(gains))]
    return channels, ["synth", f"{length:.4f}", *tones, *remix, *fade]


def _parse_line(notes):
    for token in notes.replace("|", " ").split():
        pitch, beats = token.split(":")
        yield (None if pitch == "r" else pitch.split("+")), float(beats)


def build_song(name, song, instruments, out):
    with tempfile.TemporaryDirectory(prefix="seamlark-song-") as tmp:
        tmp = Path(tmp)
        cache = {}   # (instrument, pitches, length) -> rendered note file
        lines = []
        for li, (inst_name, gain, notes) in enumerate(song["lines"]):
            instrument = instruments[inst_name]
            files = []
            for pitches, beats in _parse_line(notes):
                # Whole samples per note keep every line exactly in step.
                length = round(beats * song["beat"] * RATE) / RATE
                key = (inst_name, tuple(pitches or ()), length)
                if key not in cache:
                    note = tmp / f"n{len(cache)}.wav"
                    if pitches is None:
                        _run(["sox", "-r", RATE, "-c", 1, "-n", note, "trim", "0",
                              f"{length:.6f}"], name)
                    else:
                        channels, args = _note_args(instrument, pitches, length)
                        _run(["sox", "-r", RATE, "-c", channels, "-n", note, *args], name)
                    cache[key] = note
                files.append(cache[key])
            line = tmp / f"line{li}.wav"
            _run(["sox", *files, line, "gain", str(gain)], name)
            lines.append(line)
        wav = tmp / "song.wav"
        if len(lines) == 1:
            shutil.copy(lines[0], wav)
        else:
            _run(["sox", "-m", *lines, tmp / "mixed.wav"], name)
            _run(["sox", tmp / "mixed.wav", wav, "gain", "-n", song.get("peak", -4)], name)
        _encode(wav, out, 128 if len(song["lines"]) > 1 else 96, name)


# --- pipeline entry --------------------------------------------------------------------------

def jobs(src, out):
    """(output path, inputs, callable, args) for every clip, the same list each run."""
    src, out = Path(src), Path(out)
    voices_py, music_py = src / "sounds" / "voices.py", src / "sounds" / "music.py"
    voices, music = _load(voices_py), _load(music_py)
    result = []
    seen = set()

    def claim(name, path):
        if name in seen:
            raise common.AssetError(name, f"listed twice (again in sounds/{path.name})")
        seen.add(name)

    # Every recipe file of sounds/ but the music: voices.py, effects.py and one file per
    # workshop or side game (trousers.py, ...), each with VOICES and/or EFFECTS.
    for path in sorted((src / "sounds").glob("*.py")):
        if path == music_py:
            continue
        module = voices if path == voices_py else _load(path)
        for name, (words, limit) in getattr(module, "VOICES", {}).items():
            claim(name, path)
            result.append((out / name, [path], build_voice,
                           (name, words, limit, voices.SPEAKER, out / name)))
        effects = getattr(module, "EFFECTS", {})
        for name, recipe in effects.items():
            claim(name, path)
            recipe = effects[recipe["same_as"]] if "same_as" in recipe else recipe
            result.append((out / name, [path], build_effect, (name, recipe, out / name)))
    for name, song in music.SONGS.items():
        result.append((out / name, [music_py], build_song,
                       (name, song, music.INSTRUMENTS, out / name)))
    return result


def build(ctx):
    ctx.out.mkdir(parents=True, exist_ok=True)
    futures = [ctx.submit(target.name, fn, *args)
               for target, inputs, fn, args in jobs(ctx.src, ctx.out)
               if ctx.needs(target, inputs)]
    common.wait_all(futures)
