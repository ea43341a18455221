#include "frame/widgets/button_animation_helper.h"

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace Quendra {

void ButtonAnimationHelper::Awake() {
    mButton = Ref<UI::Selectable>(GetComponent<UI::Selectable>());
    if (!mButton) {
        Debug::LogError("ButtonAnimationHelper.Initialize: This script must be attached to a Button.");
        Destroy(this);
        return;
    }
    if (!TargetImage) TargetImage = Ref<UI::Image>(mButton->GetImage());
    if (UI::Image* image = TargetImage.Get()) mNormalSprite = image->GetSprite();
}

void ButtonAnimationHelper::OnDeselect(UI::BaseEventData&) {
    mIsSelected = false;
    OnDeselected();
}

void ButtonAnimationHelper::OnSelect(UI::BaseEventData&) {
    mIsSelected = true;
    OnSelected();
}

void ButtonAnimationHelper::OnPointerEnter(UI::PointerEventData&) {
    mIsHighlighted = true;
    OnPointerEntered();
}

void ButtonAnimationHelper::OnPointerExit(UI::PointerEventData&) {
    mIsHighlighted = false;
    OnPointerExited();
}

void ButtonAnimationHelper::OnDisable() {
    mIsSelected = mIsHighlighted = false;
    UpdateState();
}

void ButtonAnimationHelper::UpdateState() {
    UI::Image* image = TargetImage.Get();
    if (!image) return;
    const bool lit = mIsSelected || mIsHighlighted;
    if (DisableTargetImageOnNormalState) image->SetEnabled(lit);
    image->SetSprite(lit ? HighlightedSprite : mNormalSprite);
}

} // namespace Quendra
