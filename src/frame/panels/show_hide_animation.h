#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"
#include "platform/ui/graphic_raycaster.h"

namespace Quendra {

// Shows and hides an in-match panel: sets the animator's triggers and ends each animation on a fixed
// timer (the animator only draws it). While a completion step is pending, further requests are
// dropped. Optionally blocks the canvas's pointer input for the duration.
class ShowHideAnimation : public KorvelBehaviour {
public:
    static constexpr float ANIMATION_DURATION = 0.25f;
    static constexpr const char* TRIGGER_SHOWING = "Showing";
    static constexpr const char* TRIGGER_HIDING = "Hiding";
    static constexpr const char* TRIGGER_VISIBLE = "Visible";
    static constexpr const char* TRIGGER_INVISIBLE = "Invisible";

    ShowHideAnimation() = default;
    ShowHideAnimation(const ShowHideAnimation& other) : KorvelBehaviour(other) {}

    Event<> ShowAnimationCompleted;
    Event<> HideAnimationCompleted;

    // Finds the animator and the root canvas's raycaster; turns the animator's warnings off.
    void Initialize();
    virtual void PlayShowAnimation(bool isInputAffected);
    virtual void PlayHideAnimation(bool isInputAffected);
    bool IsAnimationActive() const { return mPending; }

protected:
    void OnDisable() override;

private:
    Routine ShowCompletion(bool isInputAffected);
    Routine HideCompletion(bool isInputAffected);
    void SetTrigger(const char* trigger);
    void SetPointerInput(bool enabled);

    Ref<UI::Animator> mAnimator;
    Ref<UI::GraphicRaycaster> mRaycaster;
    bool mPending = false;
    bool mInputBlocked = false;
};

} // namespace Quendra
