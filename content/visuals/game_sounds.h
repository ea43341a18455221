#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Quendra {

// The game's short sounds, read on first use from the WAV files of the resources folder's "Sounds"
// (scripts/make_sounds.py writes them): the table effects under their SfxType names ("BallHitBall",
// "BallPocketed", "CueHit", "CushionHit", "ClothPocketed"), the interface sounds under their SoundType names
// ("Info" .. "MouseOver"), the turn timer's "TurnWarning" and "TimeRunOut", the energy blade's sounds and the
// lobby's background loop "LobbyMusic". A missing or unreadable file is logged once and that sound stays silent
// (null). Main thread.
class GameSounds {
public:
    // The clip of that name; null for an unknown name or a file that cannot be read.
    static AudioClipPtr Get(std::string_view name);
    // Every name the game asks for.
    static const std::vector<std::string_view>& Names();
    // The folder the files are read from (below the resources folder, so they ship with the game).
    static std::string Folder();
};

} // namespace Quendra
