#!/usr/bin/env python3
"""Writes the game's short sounds as WAV files (mono, 16-bit, 22050 Hz) into content/resources/Sounds.

Each sound is a few decaying tones (each may start late and glide in pitch) plus a burst of noise. Run it after
changing a recipe and commit the files it writes; the game only reads them.
Usage: scripts/make_sounds.py [output folder]
"""
import math
import os
import struct
import sys
import wave

SAMPLE_RATE = 22050
# The whole set stays small: it ships with the game.
MAX_TOTAL_BYTES = 2 * 1024 * 1024


def tone(frequency, start, decay, glide, gain):
    return (frequency, start, decay, glide, gain)


def lobby_music():
    """A soft arpeggio over C, A minor, F and G, two seconds a chord, eight in all; it loops."""
    chords = [[261.6, 329.6, 392.0, 523.3], [220.0, 261.6, 329.6, 440.0],
              [174.6, 220.0, 261.6, 349.2], [196.0, 246.9, 293.7, 392.0]]
    tones = []
    for chord in range(4):
        tones.append(tone(chords[chord][0] / 2, chord * 2.0, 1.2, 0, 0.18))
        for step in range(8):
            note = step if step < 4 else 7 - step
            tones.append(tone(chords[chord][note], chord * 2.0 + step * 0.25, 0.35, 0, 0.12))
    return ("LobbyMusic", 8.0, tones, 0, 1)


# (name, seconds, tones, noise gain, noise decay)
RECIPES = [
    # The table's effects.
    ("BallHitBall", 0.09, [tone(2600, 0, 0.012, 0, 0.6), tone(5200, 0, 0.006, 0, 0.25)], 0.35, 0.004),
    ("BallPocketed", 0.35, [tone(180, 0, 0.08, -0.3, 0.7), tone(900, 0.05, 0.03, 0, 0.3),
                            tone(700, 0.12, 0.03, 0, 0.25)], 0.25, 0.05),
    ("CueHit", 0.07, [tone(1400, 0, 0.01, 0, 0.5), tone(350, 0, 0.02, 0, 0.3)], 0.5, 0.006),
    ("CushionHit", 0.14, [tone(140, 0, 0.04, -0.2, 0.8), tone(420, 0, 0.015, 0, 0.2)], 0.3, 0.01),
    ("ClothPocketed", 0.25, [tone(110, 0, 0.07, -0.3, 0.6)], 0.4, 0.06),
    # The interface sounds.
    ("Info", 0.25, [tone(880, 0, 0.08, 0, 0.4), tone(1320, 0.08, 0.08, 0, 0.35)], 0, 1),
    ("ButtonClick", 0.05, [tone(1200, 0, 0.012, 0, 0.5)], 0.1, 0.003),
    ("Duel", 0.5, [tone(523, 0, 0.1, 0, 0.4), tone(659, 0.12, 0.1, 0, 0.4), tone(784, 0.24, 0.15, 0, 0.4)], 0, 1),
    ("MenuClick", 0.06, [tone(900, 0, 0.015, 0.2, 0.5)], 0.05, 0.003),
    ("LuckySpinSpinning", 0.12, [tone(1500, 0, 0.02, 0, 0.4)], 0.1, 0.01),
    ("LuckySpinStop", 0.4, [tone(660, 0, 0.12, 0, 0.4), tone(990, 0.1, 0.15, 0, 0.4)], 0, 1),
    ("GetReady", 0.2, [tone(740, 0, 0.06, 0, 0.5)], 0, 1),
    ("Friend", 0.3, [tone(700, 0, 0.07, 0, 0.4), tone(1050, 0.1, 0.08, 0, 0.35)], 0, 1),
    ("IngameMatchNotif", 0.3, [tone(988, 0, 0.07, 0, 0.4), tone(740, 0.1, 0.09, 0, 0.35)], 0, 1),
    ("IngameOtherNotif", 0.2, [tone(620, 0, 0.06, 0, 0.4)], 0, 1),
    ("Disconnect", 0.45, [tone(440, 0, 0.12, -0.4, 0.5)], 0, 1),
    ("TurnPass", 0.3, [tone(587, 0, 0.08, 0, 0.4), tone(880, 0.1, 0.1, 0, 0.35)], 0, 1),
    ("LevelUp", 0.7, [tone(523, 0, 0.1, 0, 0.4), tone(659, 0.12, 0.1, 0, 0.4), tone(784, 0.24, 0.1, 0, 0.4),
                      tone(1047, 0.36, 0.2, 0, 0.4)], 0, 1),
    ("Trophy", 0.8, [tone(784, 0, 0.15, 0, 0.4), tone(1175, 0.15, 0.25, 0, 0.4)], 0.02, 0.3),
    ("Win", 0.9, [tone(523, 0, 0.12, 0, 0.4), tone(659, 0.15, 0.12, 0, 0.4), tone(784, 0.3, 0.12, 0, 0.4),
                  tone(1047, 0.45, 0.3, 0, 0.45)], 0, 1),
    ("Lose", 0.9, [tone(392, 0, 0.15, 0, 0.4), tone(330, 0.2, 0.15, 0, 0.4), tone(262, 0.4, 0.3, -0.1, 0.45)], 0, 1),
    ("ChallengeWelcome", 0.5, [tone(660, 0, 0.1, 0, 0.4), tone(880, 0.15, 0.2, 0, 0.4)], 0, 1),
    ("ChallengeStepSuccess", 0.5, [tone(784, 0, 0.08, 0, 0.4), tone(1047, 0.1, 0.2, 0, 0.4)], 0, 1),
    ("YouAreBreaking", 0.6, [tone(440, 0, 0.1, 0, 0.4), tone(554, 0.15, 0.1, 0, 0.4), tone(659, 0.3, 0.2, 0, 0.4)],
     0, 1),
    ("WhatAShot", 0.7, [tone(659, 0, 0.1, 0.1, 0.4), tone(988, 0.2, 0.3, 0, 0.4)], 0, 1),
    ("YouWonMatch", 1.0, [tone(784, 0, 0.12, 0, 0.4), tone(988, 0.18, 0.12, 0, 0.4), tone(1175, 0.36, 0.35, 0, 0.45)],
     0, 1),
    ("YouWonChampionship", 1.2, [tone(523, 0, 0.15, 0, 0.4), tone(784, 0.2, 0.15, 0, 0.4),
                                 tone(1047, 0.4, 0.15, 0, 0.4), tone(1568, 0.6, 0.4, 0, 0.4)], 0, 1),
    ("MouseOver", 0.03, [tone(1800, 0, 0.008, 0, 0.3)], 0, 1),
    # The player panel's warning tick (looped, one tick a second) and the run-out buzz.
    ("TurnWarning", 1.0, [tone(1320, 0, 0.02, 0, 0.45), tone(660, 0, 0.03, 0, 0.25)], 0, 1),
    ("TimeRunOut", 0.6, [tone(220, 0, 0.25, -0.2, 0.5), tone(233, 0, 0.25, -0.2, 0.4)], 0.05, 0.2),
    # The energy blade's ignition, retraction, hum (looped), swings and strikes.
    ("LaserCuePStart", 0.7, [tone(110, 0, 0.5, 1.2, 0.4), tone(220, 0, 0.4, 1.2, 0.25)], 0.1, 0.3),
    ("LaserCuePStop", 0.5, [tone(240, 0, 0.3, -0.8, 0.4), tone(120, 0, 0.3, -0.8, 0.3)], 0.08, 0.2),
    ("LaserCuePHum", 1.0, [tone(90, 0, 100, 0, 0.18), tone(180, 0, 100, 0, 0.08), tone(271, 0, 100, 0, 0.04)], 0, 1),
    ("LaserCuePSwing1", 0.35, [tone(160, 0, 0.2, 0.9, 0.35)], 0.12, 0.15),
    ("LaserCuePSwing2", 0.4, [tone(140, 0, 0.22, -0.6, 0.35)], 0.12, 0.18),
    ("LaserCuePHit1", 0.3, [tone(600, 0, 0.08, -0.5, 0.4), tone(1900, 0, 0.03, 0, 0.2)], 0.3, 0.05),
    ("LaserCuePHit2", 0.3, [tone(520, 0, 0.09, -0.5, 0.4), tone(1700, 0, 0.03, 0, 0.2)], 0.3, 0.06),
    lobby_music(),
]


def synthesise(recipe):
    _, seconds, tones, noise, noise_decay = recipe
    n = int(seconds * SAMPLE_RATE)
    out = []
    seed = 0x9E3779B9
    for i in range(n):
        t = i / SAMPLE_RATE
        s = 0.0
        for frequency, start, decay, glide, gain in tones:
            local = t - start
            # Past twenty time constants a tone is below the 16-bit floor.
            if local < 0 or local > 20 * decay:
                continue
            # The glide bends the pitch by that fraction per second.
            phase = 2 * math.pi * frequency * (local + 0.5 * glide * local * local)
            attack = min(local / 0.002, 1.0)
            s += gain * attack * math.exp(-local / decay) * math.sin(phase)
        if noise > 0:
            seed = (seed * 1664525 + 1013904223) & 0xFFFFFFFF
            white = (seed >> 8) / 8388608.0 - 1.0
            s += noise * white * math.exp(-t / noise_decay)
        # Fade the last few milliseconds so clips end (and loops wrap) without a click.
        tail = min((seconds - t) / 0.005, 1.0)
        out.append(math.tanh(s) * tail)
    return out


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SAMPLE_RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "resources", "Sounds")
    os.makedirs(folder, exist_ok=True)
    total = 0
    for recipe in RECIPES:
        path = os.path.join(folder, recipe[0] + ".wav")
        write_wav(path, synthesise(recipe))
        total += os.path.getsize(path)
    print(f"{len(RECIPES)} sounds, {total} bytes in {folder}")
    if total > MAX_TOTAL_BYTES:
        sys.exit(f"the sounds take {total} bytes, more than {MAX_TOTAL_BYTES}")


if __name__ == "__main__":
    main()
