#pragma once
#include "platform/render/texture.h"

namespace Quendra {

// What a picture slot shows while its download is on its way and after it failed: an empty rounded frame,
// so the slot keeps its place and never shows a hole or the picture it held before.
struct PicturePlaceholder {
    // One shared texture (main thread).
    static const TexturePtr& Frame();
};

} // namespace Quendra
