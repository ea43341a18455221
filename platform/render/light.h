#pragma once
#include "platform/core/color.h"
#include "platform/engine/behaviour.h"

namespace Quendra {

// The kinds of light the shader handles.
enum class LightType { Directional, Point };

// A light: directional along the object's forward (+z), or a point light with a range. The shader takes
// the brightest directional light and up to four point lights. Registered while active and enabled.
class Light : public Behaviour {
public:
    LightType Type = LightType::Directional;
    Color LightColor = Color::White();
    float Intensity = 1.0f;
    float Range = 10.0f;
    // Whether balls under this light get blob shadows cast away from it (directional lights only).
    bool CastsBlobShadows = true;

    // The enabled directional light with the highest intensity; nullptr when none.
    static Light* MainDirectional();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quendra
