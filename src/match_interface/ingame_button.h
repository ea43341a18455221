#pragma once
#include <functional>
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace Quendra {

class IngameUIManager;

// The button of the match HUD: ignores clicks until initialised, carries its hub, and switches touch
// aiming and ball-in-hand dragging off while it is held. Main thread.
class IngameButton : public UI::Button {
public:
    IngameButton() = default;
    IngameButton(const IngameButton& other) : UI::Button(other) {}

    // Shows or hides the button, keeps the hub and replaces the click action.
    virtual void Initialize(IngameUIManager* hub, std::function<void()> onClick, bool active);
    // Interactable or not; a spin button greys its image, any other hides it while not interactive.
    virtual void SetInteraction(bool interaction, bool isSpinButton);
    bool IsInited() const { return mIsInited; }
    bool HasInteraction() const { return mHasInteraction; }

    void OnPointerClick(UI::PointerEventData& eventData) override;
    void OnSubmit(UI::BaseEventData& eventData) override;
    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;

private:
    bool Accepts() const { return mIsInited && IsInteractable(); }

    Ref<IngameUIManager> mIngameUIManager;
    std::function<void()> mOnClick;
    bool mIsInited = false;
    bool mHasInteraction = true;
};

} // namespace Quendra
