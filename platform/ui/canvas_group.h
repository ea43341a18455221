#pragma once
#include "platform/engine/behaviour.h"

namespace Quendra::UI {

// Controls a subtree as a whole: its alpha multiplies the graphics below, `Interactable` false makes
// the selectables below non-interactable, `BlocksRaycasts` false lets pointers pass through. A group
// with `IgnoreParentGroups` stops the groups above it from applying.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float a) { mAlpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool v) { mInteractable = v; }
    bool BlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool v) { mBlocksRaycasts = v; }
    bool IgnoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { mIgnoreParentGroups = v; }

    // The combined effect of the groups on an object and its ancestors.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const class GameObject* object);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

} // namespace Quendra::UI
