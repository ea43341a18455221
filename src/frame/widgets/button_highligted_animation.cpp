#include "frame/widgets/button_highligted_animation.h"

#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace Quendra {

void ButtonHighligtedAnimation::Awake() {
    if (auto* button = GetComponent<UI::Selectable>()) {
        button->SetTransition(UI::Selectable::Transition::None);
        mImage = Ref<UI::Image>(button->GetImage());
    }
    if (!mImage) mImage = Ref<UI::Image>(GetComponent<UI::Image>());
}

void ButtonHighligtedAnimation::OnSelect(UI::BaseEventData&) {
    StopCoroutine(mPulse);
    mPulse = StartCoroutine(ButtonAnimation());
}

void ButtonHighligtedAnimation::OnDeselect(UI::BaseEventData&) {
    StopCoroutine(mPulse);
    if (UI::Image* image = mImage.Get()) {
        image->GetTransform()->SetLocalScale({1, 1, 1});
        image->SetSprite(DefaultSprite);
    }
}

void ButtonHighligtedAnimation::OnDisable() {
    if (UI::Image* image = mImage.Get()) image->SetSprite(DefaultSprite);
}

Routine ButtonHighligtedAnimation::ButtonAnimation() {
    // Shrink: each frame the scale moves toward targetScale by the fraction t.
    for (float t = 0.0f; t <= 1.0f;) {
        t += Time::DeltaTime() * Speed;
        if (UI::Image* image = mImage.Get()) {
            const float s = Mathf::Lerp(image->GetTransform()->LocalScale().x, targetScale, Mathf::Clamp01(t));
            image->GetTransform()->SetLocalScale({s, s, s});
        }
        co_await Wait::NextFrame();
    }
    for (float t = 0.0f; t <= 1.0f;) {
        t += Time::DeltaTime() * Speed;
        const float s = targetScale + (1.0f - targetScale) * Mathf::Clamp01(t);
        if (UI::Image* image = mImage.Get()) image->GetTransform()->SetLocalScale({s, s, s});
        co_await Wait::NextFrame();
    }
    if (UI::Image* image = mImage.Get()) image->SetSprite(HighlightedSprite);
}

} // namespace Quendra
