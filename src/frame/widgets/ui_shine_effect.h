#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/vector2.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {

// Sweeps a shine stripe across a button in bursts of RepeatCount + 1 sweeps, pausing
// RepeatIntervalSecond after each sweep and AnimationIntervalSecond after each burst, for as long as
// it is enabled. Disabled mid-burst, it resumes with the sweeps that were left when enabled again.
class UIShineEffect : public KorvelBehaviour {
public:
    UIShineEffect() = default;
    UIShineEffect(const UIShineEffect& other);

    Ref<UI::RectTransform> Shine;
    Vector2 StartPosition;
    Vector2 EndPosition;
    int RepeatCount = 0;
    float RepeatIntervalSecond = 0.0f;
    float AnimationIntervalSecond = 1.0f;
    float Speed = 1.0f;
    bool PlayOnStart = false;

    void Play();
    // Sweeps shown in the current burst.
    int ShowedShineEffect() const { return mShowedShineEffect; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Sweep();
    void PlaceShine(Vector2 p);

    float mShineTime = 0.0f;
    int mRepeatCount = 0;
    int mShowedShineEffect = 0;
    bool mContinueShineEffect = false;
    Coroutine mSweep;
};

} // namespace Quendra
