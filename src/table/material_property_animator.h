#pragma once
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/animation_curve.h"
#include "platform/core/vector2.h"

namespace Quendra {

enum class MaterialPropertyType { Float = 0, ColorAlpha = 1 };

struct MaterialPropertyAnimatorMeta {
    int materialIndex = 0;
    std::string property;
    AnimationCurve Curve;
    MaterialPropertyType Type = MaterialPropertyType::Float;
};

// Plays looping curves into properties of the renderer's materials (neon signs, pulsing lights); a colour
// entry sets all four channels to the curve's value. Each entry keeps its own clock. Main thread.
class MaterialPropertyAnimator : public KorvelBehaviour {
public:
    std::vector<MaterialPropertyAnimatorMeta> PropertyAnimatorMetas;
    std::vector<float> CurrentSeconds;

protected:
    void Awake() override;
    void Update() override;
};

struct TextureAnimatorMeta {
    int materialIndex = 0;
    float SpeedX = 0.0f, SpeedY = 0.0f;
};

// Scrolls a texture of the renderer's materials by a speed per second (screens, water, tickers). Main thread.
class TextureAnimator : public KorvelBehaviour {
public:
    std::vector<TextureAnimatorMeta> TextureAnimatorMetas;
    std::string propertyName = "_MainTex";

protected:
    void Update() override;
};

} // namespace Quendra
