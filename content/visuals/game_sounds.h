#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Quendra {

// The game's short sounds, synthesised in code on first use: the table effects under their SfxType
// names ("BallHitBall", "BallPocketed", "CueHit", "CushionHit", "ClothPocketed") and the interface sounds
// under their SoundType names ("Info" .. "MouseOver"), the turn timer's "TurnWarning" and "TimeRunOut", and the
// lobby's background loop "LobbyMusic". Main thread.
class GameSounds {
public:
    // The clip of that name; null for an unknown name.
    static AudioClipPtr Get(std::string_view name);
    // Every name there is a clip for.
    static std::vector<std::string_view> Names();
    static constexpr int SampleRate = 44100;
};

} // namespace Quendra
