#include "frame/settings/graphic_option_manager.h"

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"

namespace Quendra {

void GraphicOptionManager::SetGlassMaterials(bool highQuality) {
    if (Renderer* bardak = PropBardak.Get()) bardak->SetSharedMaterial(highQuality ? propGlassBardakMat : propGlassStandardMat);
    if (Renderer* glass = PropGlass.Get()) glass->SetSharedMaterial(highQuality ? propGlassMat : propGlassStandardMat);
}

void GraphicOptionManager::SetSceneEffects(bool enable) {
    if (GameObject* effects = EffectsContainer.Get()) effects->SetActive(enable);
}

} // namespace Quendra
