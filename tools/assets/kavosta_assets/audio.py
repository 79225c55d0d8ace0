"""Sound effects and music, synthesised with numpy.

Effects are 44.1 kHz 16-bit mono WAV; music is stereo, rendered around a
loop so its end runs into its start, and encoded to MP3 by lame. Everything
is levelled to one loudness and limited below full scale.
"""

import io
import math
import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
EFFECT_RMS_DB = -15.0
MUSIC_RMS_DB = -17.0
PEAK_DB = -1.0
MUSIC_BITRATE = 96


def db(x):
    return 10 ** (x / 20.0)


def seconds(n):
    return np.arange(int(n * RATE)) / RATE


def env(n, attack=0.005, decay=0.2, sustain=0.0, release=0.05, length=None):
    """Attack, exponential decay to a sustain level, linear release."""
    total = int((length or (attack + decay + release)) * RATE)
    t = np.arange(total) / RATE
    e = np.where(t < attack, t / max(attack, 1e-6), sustain + (1 - sustain) * np.exp(-(t - attack) / max(decay, 1e-6)))
    rel = int(release * RATE)
    if rel:
        e[-rel:] *= np.linspace(1, 0, rel)
    return e[:n] if n else e


def osc(freq, t, shape="sine"):
    """Band-limited oscillators; freq may be an array (sweeps)."""
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(freq, t.shape)) / RATE
    if shape == "sine":
        return np.sin(phase)
    f0 = float(np.max(freq))
    out = np.zeros_like(t)
    k = 1
    while k * f0 < 9000:
        if shape == "square" and k % 2 == 1:
            out += np.sin(k * phase) / k
        elif shape == "saw":
            out += np.sin(k * phase) / k * (1 if k % 2 else -1)
        elif shape == "tri" and k % 2 == 1:
            out += np.sin(k * phase) / (k * k) * (1 if (k // 2) % 2 == 0 else -1)
        k += 1
    return out


def noise(n, rng, low=None, high=None):
    x = rng.standard_normal(n)
    if low is None and high is None:
        return x
    spectrum = np.fft.rfft(x)
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    mask = np.ones_like(freqs)
    if low is not None:
        mask *= freqs >= low
    if high is not None:
        mask *= freqs <= high
    return np.fft.irfft(spectrum * mask, n)


def sweep(f0, f1, n, curve=1.0):
    k = np.linspace(0, 1, n) ** curve
    return f0 * (f1 / f0) ** k


def place(buf, sound, at):
    start = int(at * RATE)
    end = min(len(buf), start + len(sound))
    if end > start:
        buf[start:end] += sound[: end - start]
    return buf


def level(x, rms_db, peak_db=PEAK_DB, gate_db=-35.0):
    """Scale so the audible part has the target RMS; soft-limit the peaks."""
    x = np.asarray(x, dtype=np.float64)
    mono = x if x.ndim == 1 else x.mean(axis=1)
    peak = np.max(np.abs(mono)) or 1.0
    frame = 1024
    frames = [mono[i:i + frame] for i in range(0, len(mono), frame)]
    rms = np.array([np.sqrt(np.mean(f * f)) for f in frames if len(f)])
    active = rms[rms > peak * db(gate_db)]
    current = np.sqrt(np.mean(active ** 2)) if len(active) else 1.0
    x = x * (db(rms_db) / current)
    limit = db(peak_db)
    over = np.abs(x) > limit * 0.8
    knee = limit * 0.8
    x = np.where(over, np.sign(x) * (knee + (limit - knee) * np.tanh((np.abs(x) - knee) / (limit - knee))), x)
    return x


def to_pcm16(x):
    return np.round(np.clip(x, -1, 1) * 32767).astype("<i2")


def write_wav(path, x):
    data = to_pcm16(x)
    channels = 1 if data.ndim == 1 else data.shape[1]
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def write_mp3(path, stereo):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        write_wav(src, stereo)
        subprocess.run(["lame", "--quiet", "--nohist", "-m", "j", "-b", str(MUSIC_BITRATE), "--resample", "44.1",
                        src, path], check=True)


def stats(x):
    mono = x if x.ndim == 1 else x.mean(axis=1)
    peak = np.max(np.abs(x))
    rms = np.sqrt(np.mean(mono ** 2))
    return 20 * math.log10(max(peak, 1e-9)), 20 * math.log10(max(rms, 1e-9))


# sound effects ---------------------------------------------------------------

def _tone(freq, dur, shape="sine", decay=0.15, attack=0.004, vib=0.0):
    t = seconds(dur)
    f = freq * (1 + vib * np.sin(2 * np.pi * 6 * t)) if vib else freq
    return osc(f, t, shape) * env(len(t), attack, decay, 0.0, min(0.02, dur / 4), dur)


def _notes(seq, shape="sine", decay=0.12, gap=0.07, dur=0.25):
    total = gap * len(seq) + dur
    buf = np.zeros(int(total * RATE))
    for i, f in enumerate(seq):
        place(buf, _tone(f, dur, shape, decay) + 0.3 * _tone(2 * f, dur, "sine", decay * 0.6), i * gap)
    return buf


def _whoosh(rng, dur, low, high, rise=0.4):
    n = int(dur * RATE)
    x = noise(n, rng, low, high)
    shape = np.sin(np.linspace(0, np.pi, n)) ** (1.0 / max(rise, 0.1))
    return x * shape


def _boom(rng, dur, f0=120, f1=40, noise_amt=1.0):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    body = osc(sweep(f0, f1, n, 0.5), t) * np.exp(-t / (dur * 0.3))
    crack = noise(n, rng, 100, 5000) * np.exp(-t / (dur * 0.12)) * noise_amt
    return body + crack


def _crackle(rng, dur, density=300):
    n = int(dur * RATE)
    buf = np.zeros(n)
    count = int(density * dur)
    for _ in range(count):
        pos = rng.integers(0, n - 400)
        buf[pos:pos + 400] += noise(400, rng, 1500, 9000) * np.exp(-np.arange(400) / 60.0) * rng.uniform(0.3, 1)
    return buf


def _shimmer(rng, dur, base=1800, count=14):
    buf = np.zeros(int(dur * RATE))
    for i in range(count):
        f = base * (2 ** (rng.integers(0, 14) / 12.0))
        place(buf, _tone(f, 0.35, "sine", 0.12), rng.uniform(0, dur - 0.35))
    return buf


def _zap(rng, dur, f0=2400, f1=200):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    f = sweep(f0, f1, n, 0.6)
    x = osc(f, t, "square") * 0.5 + noise(n, rng, 2000, 10000) * 0.6
    x *= (0.6 + 0.4 * np.sign(np.sin(2 * np.pi * 60 * t)))
    return x * np.exp(-t / (dur * 0.4))


def mix(*parts):
    """Sum of sounds of different lengths, aligned at their starts."""
    out = np.zeros(max(len(p) for p in parts))
    for p in parts:
        out[: len(p)] += p
    return out


def sound_effects():
    rng = np.random.default_rng(4242)
    C5, E5, G5, C6 = 523.25, 659.26, 783.99, 1046.5
    fx = {}
    fx["Slot_Align.wav"] = _notes([C6, 1318.5, 1568.0, 2093.0], "tri", 0.12, 0.045, 0.3)
    fx["Slot_Gold.wav"] = mix(_tone(1975.5, 0.07, "square", 0.03) * 0.5, _tone(2637.0, 0.07, "sine", 0.03))
    fx["Slot_Recover.wav"] = mix(_notes([C5, E5, G5, C6, 1318.5], "sine", 0.2, 0.06, 0.4), _shimmer(rng, 0.7) * 0.3)
    t = seconds(0.35)
    fx["Slot_Start.wav"] = mix(osc(sweep(200, 900, len(t), 0.7), t, "tri") * env(len(t), 0.01, 0.3, 0.3, 0.05, 0.35),
                               _notes([G5, C6], "square", 0.05, 0.12, 0.12) * 0.4)
    fx["Slot_Stop.wav"] = mix(_boom(rng, 0.12, 900, 200, 0.6) * 0.8, _tone(1200, 0.06, "square", 0.02) * 0.3)
    n = int(0.6 * RATE)
    fx["System_AdventEnemy.wav"] = mix(_whoosh(rng, 0.6, 200, 3000, 0.5),
                                       osc(sweep(90, 60, n), seconds(0.6), "saw") * env(n, 0.05, 0.3, 0.2, 0.2, 0.6) * 0.5)
    fx["System_Alert.wav"] = _notes([E5, 1318.5], "tri", 0.15, 0.1, 0.3)
    fx["System_BtnPush.wav"] = mix(_tone(880, 0.06, "sine", 0.025), _tone(1760, 0.05, "tri", 0.015) * 0.5)
    fx["System_Cancel.wav"] = _notes([440.0, 329.6], "square", 0.08, 0.1, 0.18) * 0.6
    fx["System_Damage.wav"] = _boom(rng, 0.3, 220, 60, 1.2)
    fx["System_Dead.wav"] = _notes([523.25, 493.9, 466.2, 440.0, 349.2], "tri", 0.3, 0.16, 0.5)
    fx["System_GameStart.wav"] = _notes([G5 / 2, C5, E5, G5, C6], "square", 0.1, 0.07, 0.35) * 0.7
    fx["System_Recover.wav"] = mix(_notes([C5, G5, C6, 1568.0], "sine", 0.25, 0.08, 0.5), _shimmer(rng, 0.8, 2000) * 0.35)
    fx["System_StageClear.wav"] = _notes([C5, E5, G5, C6, G5, C6, 1318.5, 1568.0], "square", 0.12, 0.09, 0.4) * 0.6
    fx["Effect_Blast_0.wav"] = _boom(rng, 0.5, 160, 45, 1.0)
    fx["Effect_Blast_1.wav"] = mix(_boom(rng, 0.8, 130, 35, 1.3), _crackle(rng, 0.8, 120) * 0.3)
    fx["Effect_Blast_2.wav"] = mix(_boom(rng, 1.2, 110, 28, 1.5), _crackle(rng, 1.2, 160) * 0.4)
    for i, (dur, f0, f1) in enumerate(((0.6, 300, 80), (0.7, 200, 60), (0.9, 500, 60), (0.8, 150, 50), (1.0, 90, 40))):
        n = int(dur * RATE)
        t = np.arange(n) / RATE
        drone = osc(sweep(f0, f1, n), t, "saw") * env(n, 0.05, dur * 0.5, 0.3, 0.2, dur)
        fx["Effect_Dark_%d.wav" % i] = mix(drone * 0.6, _whoosh(rng, dur, 80, 1200 + 300 * i, 0.6) * 0.8)
    n = int(1.0 * RATE)
    t = np.arange(n) / RATE
    screech = osc(sweep(1400, 900, n) * (1 + 0.03 * np.sin(2 * np.pi * 9 * t)), t, "saw") * env(n, 0.05, 0.4, 0.2, 0.3, 1.0)
    fx["Effect_Fenix_0.wav"] = mix(screech * 0.4, _whoosh(rng, 1.0, 100, 4000, 0.5), _crackle(rng, 1.0, 200) * 0.4)
    fx["Effect_Fire_0.wav"] = mix(_whoosh(rng, 0.5, 150, 2500, 0.3), _crackle(rng, 0.5, 250) * 0.5)
    fx["Effect_Fire_1.wav"] = mix(_whoosh(rng, 0.6, 100, 2000, 0.5), _crackle(rng, 0.6, 300) * 0.5)
    fx["Effect_Fire_2.wav"] = mix(_whoosh(rng, 0.5, 300, 4000, 0.2), _crackle(rng, 0.5, 350) * 0.6)
    n = int(0.7 * RATE)
    fx["Effect_Ice_0.wav"] = mix(_shimmer(rng, 0.7, 2400, 18),
                                 noise(n, rng, 4000, 12000) * env(n, 0.002, 0.08, 0.0, 0.05, 0.7) * 0.6)
    fx["Effect_Ice_1.wav"] = mix(_shimmer(rng, 0.6, 1600, 12), _tone(3136, 0.5, "sine", 0.2) * 0.4)
    fx["Effect_Ice_2.wav"] = mix(_boom(rng, 0.5, 400, 120, 0.4) * 0.5, _crackle(rng, 0.6, 500),
                                 _shimmer(rng, 0.6, 2800, 10) * 0.5)
    fx["Effect_Lightning_0.wav"] = mix(_zap(rng, 0.5), _boom(rng, 0.5, 100, 40, 0.5) * 0.5)
    fx["Effect_Lightning_1.wav"] = _zap(rng, 0.3, 3000, 600)
    fx["Effect_Lightning_2.wav"] = mix(_zap(rng, 0.8, 1800, 100), _crackle(rng, 0.8, 400) * 0.5)
    fx["Effect_Slash_0.wav"] = mix(_whoosh(rng, 0.25, 1500, 9000, 0.3), _tone(2800, 0.2, "sine", 0.08) * 0.3)
    for i, dur in enumerate((0.45, 0.7, 0.6)):
        buf = _whoosh(rng, dur, 300, 3000, 0.3) * 0.6
        for k in range(6 + 3 * i):
            f = rng.uniform(400, 1400)
            drop = _tone(f * 1.0, 0.08, "sine", 0.03) * np.linspace(1, 0.2, int(0.08 * RATE)) * 0.5
            place(buf, drop, rng.uniform(0, dur - 0.1))
        fx["Effect_Water_%d.wav" % i] = buf
    for i, (dur, low, high) in enumerate(((0.5, 200, 2500), (0.7, 150, 3500), (0.9, 100, 4500))):
        fx["Effect_Wind_%d.wav" % i] = _whoosh(rng, dur, low, high, 0.8)
    return {name: level(x, EFFECT_RMS_DB) for name, x in fx.items()}


# music -----------------------------------------------------------------------

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]

# name: tempo, bars, root (MIDI), scale, progression (scale degrees per bar),
# lead shape, drum style, seed
SONGS = {
    "BGM_Start.mp3": (108, 24, 60, MAJOR, [0, 5, 3, 4, 0, 5, 1, 4], "tri", "light", 11),
    "BGM_Battle.mp3": (138, 24, 62, MINOR, [0, 5, 6, 4, 0, 3, 6, 4], "square", "rock", 12),
    "BGM_Boss_0.mp3": (150, 24, 57, MINOR, [0, 0, 5, 6, 0, 3, 4, 4], "saw", "rock", 13),
    "BGM_Boss_1.mp3": (160, 32, 55, MINOR, [0, 6, 5, 4, 0, 5, 3, 4], "saw", "drive", 14),
    "BGM_Clear.mp3": (120, 16, 65, MAJOR, [0, 3, 4, 0, 5, 3, 1, 4], "square", "light", 15),
    "BGM_Fever.mp3": (172, 24, 64, MAJOR, [0, 4, 5, 3, 0, 4, 3, 4], "square", "drive", 16),
}


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


def _chord(scale, root, degree):
    notes = []
    for k in (0, 2, 4):
        d = degree + k
        notes.append(root + scale[d % 7] + 12 * (d // 7))
    return notes


def _add_wrapped(buf, sound, start):
    n = len(buf)
    start %= n
    end = start + len(sound)
    if end <= n:
        buf[start:end] += sound
    else:
        first = n - start
        buf[start:] += sound[:first]
        rest = sound[first:]
        while len(rest):
            take = min(len(rest), n)
            buf[:take] += rest[:take]
            rest = rest[take:]


def _note(freq, dur, shape, amp, decay, attack=0.01, release=0.05):
    t = seconds(dur + release)
    e = env(len(t), attack, decay, 0.35, release, dur + release)
    return osc(freq, t, shape) * e * amp


def _drum(kind, rng):
    if kind == "kick":
        n = int(0.3 * RATE)
        t = np.arange(n) / RATE
        return osc(sweep(150, 45, n, 0.4), t) * np.exp(-t / 0.09) * 0.9
    if kind == "snare":
        n = int(0.22 * RATE)
        t = np.arange(n) / RATE
        return (noise(n, rng, 800, 9000) * np.exp(-t / 0.05) * 0.45 + osc(190, t) * np.exp(-t / 0.04) * 0.35)
    n = int(0.06 * RATE)
    t = np.arange(n) / RATE
    return noise(n, rng, 7000, 16000) * np.exp(-t / 0.012) * 0.25


def song(name):
    tempo, bars, root, scale, prog, lead_shape, drums, seed = SONGS[name]
    rng = np.random.default_rng(seed)
    beat = 60.0 / tempo
    bar = 4 * beat
    total = int(round(bars * bar * RATE))
    left = np.zeros(total)
    right = np.zeros(total)
    kit = {k: _drum(k, rng) for k in ("kick", "snare", "hat")}

    # a four-bar motif, varied in the second half of each phrase
    motifs = []
    for m in range(2):
        rhythm = []
        t = 0.0
        while t < 4 * 4 - 1e-6:
            d = rng.choice([0.5, 0.5, 1.0, 1.0, 1.5, 2.0]) if t % 4 < 3 else 1.0
            d = min(d, 16 - t)
            rhythm.append((t, d))
            t += d
        motifs.append(rhythm)
    step = 0
    for b in range(bars):
        degree = prog[b % len(prog)]
        chord = _chord(scale, root, degree)
        start = b * bar
        # bass on every beat (octave bounce), chords as soft stabs
        for k in range(4):
            f = midi(chord[0] - 24 + (12 if k % 2 else 0))
            s = _note(f, beat * 0.8, "tri", 0.42, beat * 0.6)
            _add_wrapped(left, s, int((start + k * beat) * RATE))
            _add_wrapped(right, s, int((start + k * beat) * RATE))
        for k in range(2 if drums == "light" else 4):
            at = start + k * (bar / (2 if drums == "light" else 4)) + beat * 0.5 * (drums != "light")
            for i, n in enumerate(chord):
                s = _note(midi(n), beat * 0.9, "saw", 0.06, beat * 0.5, 0.02, 0.1)
                _add_wrapped(left if i != 1 else right, s, int(at * RATE))
                _add_wrapped(right if i != 1 else left, s * 0.6, int(at * RATE))
        # arpeggio sparkle
        for k in range(8):
            n = chord[k % 3] + 12 * (1 + (k // 3) % 2)
            s = _note(midi(n), beat * 0.4, "sine", 0.08, beat * 0.25, 0.005, 0.05)
            _add_wrapped(right if k % 2 else left, s, int((start + k * beat / 2) * RATE))
        # drums
        for k in range(8):
            at = int((start + k * beat / 2) * RATE)
            if drums != "light" or k % 4 == 0:
                _add_wrapped(left, kit["hat"] * (0.8 if k % 2 else 1.0), at)
                _add_wrapped(right, kit["hat"] * (1.0 if k % 2 else 0.8), at)
            if k % 4 == 0 or (drums == "drive" and k % 2 == 0):
                _add_wrapped(left, kit["kick"], at)
                _add_wrapped(right, kit["kick"], at)
            if k % 4 == 2 and drums != "light":
                _add_wrapped(left, kit["snare"], at)
                _add_wrapped(right, kit["snare"], at)
        if drums == "light" and b % 2 == 1:
            at = int((start + 3 * beat) * RATE)
            _add_wrapped(left, kit["snare"] * 0.6, at)
            _add_wrapped(right, kit["snare"] * 0.6, at)
    # melody: phrases of four bars, chord tones on the beat, steps between
    phrase_bars = 4
    last = root + 12 + scale[2]
    for p in range(bars // phrase_bars):
        rhythm = motifs[p % 2]
        for t, d in rhythm:
            b = p * phrase_bars + int(t // 4)
            chord = _chord(scale, root + 12, prog[b % len(prog)])
            if float(t).is_integer():
                candidates = chord + [n + 12 for n in chord]
                target = min(candidates, key=lambda n: (abs(n - last), n))
                if rng.random() < 0.4:
                    target = candidates[int(rng.integers(0, len(candidates)))]
            else:
                idx = int(np.searchsorted([root + 12 + s for s in scale] + [root + 24 + s for s in scale], last))
                pool = [root + 12 + s for s in scale] + [root + 24 + s for s in scale]
                idx = min(max(idx + int(rng.choice([-1, 1])), 0), len(pool) - 1)
                target = pool[idx]
            target = int(min(max(target, root + 10), root + 31))
            if p % 2 == 1 and t >= 14:
                target = chord[0]
            last = target
            s = _note(midi(target) * (1 + 0.004 * np.sin(2 * np.pi * 5.5 * seconds(d * beat * 0.95 + 0.08))),
                      d * beat * 0.95, lead_shape, 0.16, d * beat * 0.8, 0.01, 0.08)
            at = int((p * phrase_bars * bar + t * beat) * RATE)
            _add_wrapped(left, s * 0.9, at)
            _add_wrapped(right, s, at)
            # an echo a dotted eighth later, quieter, on the other side
            _add_wrapped(right, s * 0.25, at + int(beat * 0.75 * RATE))
            _add_wrapped(left, s * 0.15, at + int(beat * 1.5 * RATE))
        step += 1
    stereo = np.stack([left, right], axis=1)
    stereo = level(stereo, MUSIC_RMS_DB)
    # a 4 ms ramp at the seam keeps players that do not trim the encoder's
    # padding from clicking; the rendered loop itself is continuous
    ramp = int(0.004 * RATE)
    stereo[:ramp] *= np.linspace(0, 1, ramp)[:, None]
    stereo[-ramp:] *= np.linspace(1, 0, ramp)[:, None]
    return stereo
