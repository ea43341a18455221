#pragma once

namespace Quendra {

// What a registered match audio source plays, so sources can be muted by kind.
enum class AudioSourceType : int {
    Sfx = 0,
    Music = 1,
    UI = 2,
};

} // namespace Quendra
