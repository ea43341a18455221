#pragma once
#include <functional>
#include <vector>

#include "platform/render/texture.h"

namespace Quendra {

namespace UI {
class AbstractViewsHolder;
}

// The picture handling shared by the game's list and grid adapters: which visible row shows which
// texture, and handing a texture back to the texture cache when no visible row shows it any more.
struct KorvelAdapterPictures {
    // Where released textures go: the texture cache sets this (texture, owner instance id).
    static std::function<void(const TexturePtr&, int)>& TextureReleaser();
    // True when a raw image of a visible row other than `holder` (compared by item index) shows `texture`.
    static bool IsTextureUsedByAnotherViewsHolder(const TexturePtr& texture, const UI::AbstractViewsHolder& holder,
                                                  const std::vector<const UI::AbstractViewsHolder*>& visible);
    // Releases the row's pictures that no other visible row shows, then clears and disables its raw images.
    static void UnloadTexture(const UI::AbstractViewsHolder& holder, int instanceId,
                              const std::vector<const UI::AbstractViewsHolder*>& visible);
    static void DisableAllVisibleRawImages(const std::vector<const UI::AbstractViewsHolder*>& visible);
    // In each visible row, the image of the child "Image_Item": no sprite, disabled.
    static void DisableVisibleItemSprites(const std::vector<const UI::AbstractViewsHolder*>& visible);
};

} // namespace Quendra
