#pragma once
#include "platform/render/texture.h"

namespace Quendra {

// The pictures that stand in for a player or a flag the content host has none of, drawn in code.
class PlayerPictures {
public:
    // A grey head-and-shoulders on blue: a player without a picture of their own.
    static TexturePtr Guest(int size = 128);
    // The same figure on the felt's green: the player of a platform account without a picture.
    static TexturePtr PlatformPlayer(int size = 128);
    // A neutral flag, square and round, for a hidden or missing country.
    static TexturePtr DefaultFlag(int size = 64);
    static TexturePtr DefaultCircleFlag(int size = 64);
};

} // namespace Quendra
