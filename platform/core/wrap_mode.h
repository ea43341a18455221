#pragma once

namespace Quendra {

// What an AnimationCurve does outside its first and last key.
enum class WrapMode {
    Clamp,    // hold the end key's value
    Loop,     // repeat the key range
    PingPong, // run the key range forwards, then backwards
};

} // namespace Quendra
