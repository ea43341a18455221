#pragma once
#include "platform/core/vector2.h"
#include "platform/engine/behaviour.h"

namespace Quendra::UI {

// Scales its canvas with the screen: the scale factor is screen width / reference width (1920), so
// layout values written for a 1920-wide screen keep their proportions on any screen.
class CanvasScaler : public Behaviour {
public:
    static constexpr float kReferenceWidth = 1920.0f;

    Vector2 ReferenceResolution() const { return mReferenceResolution; }
    void SetReferenceResolution(Vector2 r) { mReferenceResolution = r; }
    // Applies the factor to the canvas on this object now (also done every late update).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    Vector2 mReferenceResolution{kReferenceWidth, 1080.0f};
};

} // namespace Quendra::UI
