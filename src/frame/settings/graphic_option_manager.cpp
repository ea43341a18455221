/*
 * Applies quality switches to the room's scene objects, skipping references that are not set.
 */
#include "frame/settings/graphic_option_manager.h"

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"

namespace Quendra {

void GraphicOptionManager::SetGlassMaterials(bool highQuality) {
    if (Renderer* bardak = PropBardak.Get())
        bardak->SetSharedMaterial(highQuality ? propGlassBardakMat : propGlassStandardMat);
    if (Renderer* glass = PropGlass.Get()) glass->SetSharedMaterial(highQuality ? propGlassMat : propGlassStandardMat);
}

void GraphicOptionManager::SetNormalMaps(bool active) {
    GameObject* room = RoomContainer.Get();
    if (!room) return;
    // The keyword is set on shared materials, so a change shows on other renderers using the same
    // one. Meeting a material twice is harmless, as it gets the same state again.
    for (Renderer* r : room->GetComponentsInChildren<Renderer>()) {
        if (r->GetGameObject()->CompareTag("TableLight")) continue;
        for (const MaterialPtr& material : r->SharedMaterials()) {
            // Passes over empty slots, materials without the property and those with no texture in
            // it.
            if (!material || !material->HasProperty("_BumpMap") || !material->GetTexture("_BumpMap")) continue;
            if (active) material->EnableKeyword("_NORMALMAP");
            else material->DisableKeyword("_NORMALMAP");
        }
    }
}

void GraphicOptionManager::SetSceneEffects(bool enable) {
    if (GameObject* effects = EffectsContainer.Get()) effects->SetActive(enable);
}

} // namespace Quendra
