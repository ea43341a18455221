/*
 * Finds the raw images below each row's root and compares their textures across the visible rows,
 * so that a picture shared by two rows is handed to the releaser only when no other row shows it.
 * The releaser is a single shared callback, and images are cleared whether or not it is set.
 */
#include "frame/widgets/korvel_adapter_pictures.h"

#include "platform/engine/game_object.h"
#include "platform/ui/abstract_views_holder.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

namespace Quendra {
namespace {

// Passing false leaves out images on inactive objects, so a texture held only by a hidden image
// does not count as shown. A holder without a root gives an empty list.
std::vector<UI::RawImage*> ActiveRawImages(const UI::AbstractViewsHolder& holder) {
    UI::RectTransform* root = holder.GetRoot();
    return root ? root->GetGameObject()->GetComponentsInChildren<UI::RawImage>(false) : std::vector<UI::RawImage*>{};
}

} // namespace

std::function<void(const TexturePtr&, int)>& KorvelAdapterPictures::TextureReleaser() {
    static std::function<void(const TexturePtr&, int)> releaser;
    return releaser;
}

bool KorvelAdapterPictures::IsTextureUsedByAnotherViewsHolder(
    const TexturePtr& texture, const UI::AbstractViewsHolder& holder,
    const std::vector<const UI::AbstractViewsHolder*>& visible) {
    if (!texture) return false;
    for (const UI::AbstractViewsHolder* other : visible) {
        // The list may contain the holder itself; its equal item index keeps its own images from
        // counting as another row's use.
        if (!other || other->ItemIndex == holder.ItemIndex) continue;
        for (UI::RawImage* image : ActiveRawImages(*other))
            if (image->GetTexture() == texture) return true;
    }
    return false;
}

void KorvelAdapterPictures::UnloadTexture(const UI::AbstractViewsHolder& holder, int instanceId,
                                          const std::vector<const UI::AbstractViewsHolder*>& visible) {
    for (UI::RawImage* image : ActiveRawImages(holder)) {
        // This local keeps the texture at hand for the check and the release, which both come
        // before the image is cleared.
        const TexturePtr texture = image->GetTexture();
        if (texture && !IsTextureUsedByAnotherViewsHolder(texture, holder, visible) && TextureReleaser())
            TextureReleaser()(texture, instanceId);
        image->SetTexture(nullptr);
        image->SetEnabled(false);
    }
}

void KorvelAdapterPictures::DisableAllVisibleRawImages(const std::vector<const UI::AbstractViewsHolder*>& visible) {
    for (const UI::AbstractViewsHolder* holder : visible) {
        UI::RectTransform* root = holder ? holder->GetRoot() : nullptr;
        if (!root) continue;
        // Passing true also reaches images on inactive objects, unlike UnloadTexture. Nothing is
        // handed to the releaser here.
        for (UI::RawImage* image : root->GetGameObject()->GetComponentsInChildren<UI::RawImage>(true)) {
            image->SetTexture(nullptr);
            image->SetEnabled(false);
        }
    }
}

void KorvelAdapterPictures::DisableVisibleItemSprites(const std::vector<const UI::AbstractViewsHolder*>& visible) {
    for (const UI::AbstractViewsHolder* holder : visible) {
        UI::RectTransform* root = holder ? holder->GetRoot() : nullptr;
        Transform* item = root ? root->Find("Image_Item") : nullptr;
        // Rows without the child are passed over, so lists may mix row layouts.
        if (!item) continue;
        if (UI::Image* image = item->GetGameObject()->GetComponent<UI::Image>()) {
            image->SetSprite(nullptr);
            image->SetEnabled(false);
        }
    }
}

} // namespace Quendra
