#pragma once
#include <functional>
#include "platform/engine/ref.h"
#include "platform/ui/button.h"

namespace Quendra {

class IngameUIManager;

// The button of the match HUD: ignores clicks, presses and submits until initialised, carries its hub,
// and switches touch aiming off while it is held. Main thread only.
class IngameButton : public UI::Button {
public:
    // An action given the pointer event (null for a keyboard or gamepad submit).
    using PointerAction = std::function<void(UI::PointerEventData*)>;

    // Keeps the hub and the click-with-event, press and release actions; the object's activity = active.
    virtual void Initialize(IngameUIManager* hub, PointerAction onClickWithData, PointerAction onPointerDown,
                            PointerAction onPointerUp, bool active);
    // Keeps the hub and the click action; the object's activity = active.
    virtual void Initialize(IngameUIManager* hub, std::function<void()> onClick, bool active);
    // Interactable or not; a spin button's image turns white or grey, any other button's image shows
    // only while interactive.
    virtual void SetInteraction(bool interaction, bool isSpinButton);

    // Whether the button was last made interactive; whether an Initialize has run.
    bool HasInteraction() const { return mHasInteraction; }
    bool IsInited() const { return mIsInited; }

    // Once initialised and interactable: the toolkit's handling, then this button's actions; a press and
    // its release also switch touch aiming and ball-in-hand placement off and on again.
    void OnPointerClick(UI::PointerEventData& eventData) override;
    void OnSubmit(UI::BaseEventData& eventData) override;
    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;
    // A pad button bound to this control: its click actions when it is shown and usable. Returns
    // whether it acted.
    bool ClickFromPad();

protected:
    // The click without the toolkit's part: the click action, then the click-with-event action.
    void RunClickActions(UI::PointerEventData* eventData);
    bool CanAct() const { return mIsInited && IsInteractable(); }

    Ref<IngameUIManager> mIngameUIManager;
    std::function<void()> mOnClick;
    PointerAction mOnClickWithData;
    PointerAction mOnPointerDown;
    PointerAction mOnPointerUp;
    bool mIsInited = false;
    bool mHasInteraction = false;
};

} // namespace Quendra
