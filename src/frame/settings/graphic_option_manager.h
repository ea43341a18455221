#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"

namespace Quendra {

class Renderer;

// The room scene's graphics switches that follow the video quality setting: the glass materials of two
// props, the normal maps of the room's materials and a container of extra scene effects. Set up with the room scene, which also hands it to the
// match's game manager. Main thread only.
class GraphicOptionManager : public KorvelBehaviour {
public:
    // The room's root object.
    Ref<GameObject> RoomContainer;
    // The object holding the extra effects.
    Ref<GameObject> EffectsContainer;
    // The two glass props.
    Ref<Renderer> PropBardak;
    Ref<Renderer> PropGlass;
    // The standard glass of both props, and each prop's high-quality glass.
    MaterialPtr propGlassStandardMat, propGlassBardakMat, propGlassMat;

    // High quality: each prop its own glass; otherwise both the standard glass.
    void SetGlassMaterials(bool highQuality);
    // Switches the effects container on or off.
    void SetSceneEffects(bool enable);
    // Turns the normal maps of the room's active renderers on or off: only materials with a normal-map
    // texture, and never the table lights.
    void SetNormalMaps(bool active);
};

} // namespace Quendra
