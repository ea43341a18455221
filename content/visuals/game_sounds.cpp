#include "content/visuals/game_sounds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/console.h"

namespace Quendra {
namespace {

// A short sound: a few decaying tones (each may start late and glide in pitch) plus a burst of noise.
struct Tone {
    float Frequency, Start, Decay, Glide, Gain;
};
struct Recipe {
    std::string_view Name;
    float Seconds;
    std::vector<Tone> Tones;
    float Noise, NoiseDecay;
};

// The lobby's background loop: a soft arpeggio over C, A minor, F and G, two seconds a chord, eight in all.
Recipe LobbyMusic() {
    const float chords[4][4] = {{261.6f, 329.6f, 392.0f, 523.3f}, {220.0f, 261.6f, 329.6f, 440.0f},
                                {174.6f, 220.0f, 261.6f, 349.2f}, {196.0f, 246.9f, 293.7f, 392.0f}};
    std::vector<Tone> tones;
    for (int chord = 0; chord < 4; ++chord) {
        tones.push_back({chords[chord][0] / 2, chord * 2.0f, 1.2f, 0, 0.18f});
        for (int step = 0; step < 8; ++step) {
            const int note = step < 4 ? step : 7 - step;
            tones.push_back({chords[chord][note], chord * 2.0f + step * 0.25f, 0.35f, 0, 0.12f});
        }
    }
    return {"LobbyMusic", 8.0f, tones, 0, 1};
}

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> r = {
        {"BallHitBall", 0.09f, {{2600, 0, 0.012f, 0, 0.6f}, {5200, 0, 0.006f, 0, 0.25f}}, 0.35f, 0.004f},
        {"BallPocketed",
         0.35f,
         {{180, 0, 0.08f, -0.3f, 0.7f}, {900, 0.05f, 0.03f, 0, 0.3f}, {700, 0.12f, 0.03f, 0, 0.25f}},
         0.25f,
         0.05f},
        {"CueHit", 0.07f, {{1400, 0, 0.01f, 0, 0.5f}, {350, 0, 0.02f, 0, 0.3f}}, 0.5f, 0.006f},
        {"CushionHit", 0.14f, {{140, 0, 0.04f, -0.2f, 0.8f}, {420, 0, 0.015f, 0, 0.2f}}, 0.3f, 0.01f},
        {"ClothPocketed", 0.25f, {{110, 0, 0.07f, -0.3f, 0.6f}}, 0.4f, 0.06f},
        {"Info", 0.25f, {{880, 0, 0.08f, 0, 0.4f}, {1320, 0.08f, 0.08f, 0, 0.35f}}, 0, 1},
        {"ButtonClick", 0.05f, {{1200, 0, 0.012f, 0, 0.5f}}, 0.1f, 0.003f},
        {"Duel", 0.5f, {{523, 0, 0.1f, 0, 0.4f}, {659, 0.12f, 0.1f, 0, 0.4f}, {784, 0.24f, 0.15f, 0, 0.4f}}, 0, 1},
        {"MenuClick", 0.06f, {{900, 0, 0.015f, 0.2f, 0.5f}}, 0.05f, 0.003f},
        {"LuckySpinSpinning", 0.12f, {{1500, 0, 0.02f, 0, 0.4f}}, 0.1f, 0.01f},
        {"LuckySpinStop", 0.4f, {{660, 0, 0.12f, 0, 0.4f}, {990, 0.1f, 0.15f, 0, 0.4f}}, 0, 1},
        {"GetReady", 0.2f, {{740, 0, 0.06f, 0, 0.5f}}, 0, 1},
        {"Friend", 0.3f, {{700, 0, 0.07f, 0, 0.4f}, {1050, 0.1f, 0.08f, 0, 0.35f}}, 0, 1},
        {"IngameMatchNotif", 0.3f, {{988, 0, 0.07f, 0, 0.4f}, {740, 0.1f, 0.09f, 0, 0.35f}}, 0, 1},
        {"IngameOtherNotif", 0.2f, {{620, 0, 0.06f, 0, 0.4f}}, 0, 1},
        {"Disconnect", 0.45f, {{440, 0, 0.12f, -0.4f, 0.5f}}, 0, 1},
        {"TurnPass", 0.3f, {{587, 0, 0.08f, 0, 0.4f}, {880, 0.1f, 0.1f, 0, 0.35f}}, 0, 1},
        {"LevelUp",
         0.7f,
         {{523, 0, 0.1f, 0, 0.4f},
          {659, 0.12f, 0.1f, 0, 0.4f},
          {784, 0.24f, 0.1f, 0, 0.4f},
          {1047, 0.36f, 0.2f, 0, 0.4f}},
         0,
         1},
        {"Trophy", 0.8f, {{784, 0, 0.15f, 0, 0.4f}, {1175, 0.15f, 0.25f, 0, 0.4f}}, 0.02f, 0.3f},
        {"Win",
         0.9f,
         {{523, 0, 0.12f, 0, 0.4f},
          {659, 0.15f, 0.12f, 0, 0.4f},
          {784, 0.3f, 0.12f, 0, 0.4f},
          {1047, 0.45f, 0.3f, 0, 0.45f}},
         0,
         1},
        {"Lose", 0.9f, {{392, 0, 0.15f, 0, 0.4f}, {330, 0.2f, 0.15f, 0, 0.4f}, {262, 0.4f, 0.3f, -0.1f, 0.45f}}, 0, 1},
        {"ChallengeWelcome", 0.5f, {{660, 0, 0.1f, 0, 0.4f}, {880, 0.15f, 0.2f, 0, 0.4f}}, 0, 1},
        {"ChallengeStepSuccess", 0.5f, {{784, 0, 0.08f, 0, 0.4f}, {1047, 0.1f, 0.2f, 0, 0.4f}}, 0, 1},
        {"YouAreBreaking",
         0.6f,
         {{440, 0, 0.1f, 0, 0.4f}, {554, 0.15f, 0.1f, 0, 0.4f}, {659, 0.3f, 0.2f, 0, 0.4f}},
         0,
         1},
        {"WhatAShot", 0.7f, {{659, 0, 0.1f, 0.1f, 0.4f}, {988, 0.2f, 0.3f, 0, 0.4f}}, 0, 1},
        {"YouWonMatch",
         1.0f,
         {{784, 0, 0.12f, 0, 0.4f}, {988, 0.18f, 0.12f, 0, 0.4f}, {1175, 0.36f, 0.35f, 0, 0.45f}},
         0,
         1},
        {"YouWonChampionship",
         1.2f,
         {{523, 0, 0.15f, 0, 0.4f},
          {784, 0.2f, 0.15f, 0, 0.4f},
          {1047, 0.4f, 0.15f, 0, 0.4f},
          {1568, 0.6f, 0.4f, 0, 0.4f}},
         0,
         1},
        {"MouseOver", 0.03f, {{1800, 0, 0.008f, 0, 0.3f}}, 0, 1},
        // The player panel's warning tick (looped, one tick a second) and the run-out buzz.
        {"TurnWarning", 1.0f, {{1320, 0, 0.02f, 0, 0.45f}, {660, 0, 0.03f, 0, 0.25f}}, 0, 1},
        // The energy blade's ignition, retraction, hum (looped), swings and strikes.
        {"LaserCuePStart", 0.7f, {{110, 0, 0.5f, 1.2f, 0.4f}, {220, 0, 0.4f, 1.2f, 0.25f}}, 0.1f, 0.3f},
        {"LaserCuePStop", 0.5f, {{240, 0, 0.3f, -0.8f, 0.4f}, {120, 0, 0.3f, -0.8f, 0.3f}}, 0.08f, 0.2f},
        {"LaserCuePHum", 1.0f, {{90, 0, 100, 0, 0.18f}, {180, 0, 100, 0, 0.08f}, {271, 0, 100, 0, 0.04f}}, 0, 1},
        {"LaserCuePSwing1", 0.35f, {{160, 0, 0.2f, 0.9f, 0.35f}}, 0.12f, 0.15f},
        {"LaserCuePSwing2", 0.4f, {{140, 0, 0.22f, -0.6f, 0.35f}}, 0.12f, 0.18f},
        {"LaserCuePHit1", 0.3f, {{600, 0, 0.08f, -0.5f, 0.4f}, {1900, 0, 0.03f, 0, 0.2f}}, 0.3f, 0.05f},
        {"LaserCuePHit2", 0.3f, {{520, 0, 0.09f, -0.5f, 0.4f}, {1700, 0, 0.03f, 0, 0.2f}}, 0.3f, 0.06f},
        {"TimeRunOut", 0.6f, {{220, 0, 0.25f, -0.2f, 0.5f}, {233, 0, 0.25f, -0.2f, 0.4f}}, 0.05f, 0.2f},
        LobbyMusic(),
    };
    return r;
}

std::vector<float> Synthesise(const Recipe& r) {
    const int n = static_cast<int>(r.Seconds * GameSounds::SampleRate);
    std::vector<float> out(static_cast<size_t>(n), 0.0f);
    uint32_t seed = 0x9E3779B9u;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / GameSounds::SampleRate;
        float s = 0;
        for (const Tone& tone : r.Tones) {
            const float local = t - tone.Start;
            if (local < 0) continue;
            // The glide bends the pitch by that fraction per second.
            const float phase = 6.2831853f * tone.Frequency * (local + 0.5f * tone.Glide * local * local);
            const float attack = std::min(local / 0.002f, 1.0f);
            s += tone.Gain * attack * std::exp(-local / tone.Decay) * std::sin(phase);
        }
        if (r.Noise > 0) {
            seed = seed * 1664525u + 1013904223u;
            const float white = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
            s += r.Noise * white * std::exp(-t / r.NoiseDecay);
        }
        // Fade the last few milliseconds so clips end without a click.
        const float tail = std::min((r.Seconds - t) / 0.005f, 1.0f);
        out[static_cast<size_t>(i)] = std::tanh(s) * tail;
    }
    return out;
}

} // namespace

AudioClipPtr GameSounds::Get(std::string_view name) {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    for (const Recipe& r : Recipes())
        if (r.Name == name) {
            auto clip = AudioClip::Create(std::string(name), Synthesise(r), 1, SampleRate);
            if (!clip) {
                Console::Error("Sound " + std::string(name) + ": " + clip.Error());
                return nullptr;
            }
            return cache.emplace(std::string(name), clip.Value()).first->second;
        }
    return nullptr;
}

std::vector<std::string_view> GameSounds::Names() {
    std::vector<std::string_view> names;
    for (const Recipe& r : Recipes()) names.push_back(r.Name);
    return names;
}

} // namespace Quendra
