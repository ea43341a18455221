/*
 * Keeps enabled lights registered with the render scene and picks the strongest directional one
 * from that list.
 */
#include "platform/render/light.h"

#include "platform/render/render_scene.h"

namespace Quendra {

void Light::OnEnable() { RenderScene::Add(this); }
void Light::OnDisable() { RenderScene::Remove(this); }

Light* Light::MainDirectional() {
    Light* best = nullptr;
    // On equal intensity the light listed earlier stays chosen.
    for (Light* l : RenderScene::Lights())
        if (l->Type == LightType::Directional && (!best || l->Intensity > best->Intensity)) best = l;
    return best;
}

} // namespace Quendra
