/*
 * Puts one gate, CanAct, in front of the toolkit's click, submit, press and release handling, and
 * runs the stored actions behind it. The two Initialize overloads fill different action slots and
 * leave the other's slots alone, so a button given both runs both on a click. Press and release
 * also switch the hub's mouse aim and RepositionActive off and on as a pair.
 */
#include "match_interface/ingame_button.h"

#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"

namespace Quendra {

namespace {
constexpr Color kSpinDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};
}

void IngameButton::Initialize(IngameUIManager* hub, PointerAction onClickWithData, PointerAction onPointerDown,
                              PointerAction onPointerUp, bool active) {
    GetGameObject()->SetActive(active);
    mIngameUIManager = Ref<IngameUIManager>(hub);
    mIsInited = true;
    mOnClickWithData = std::move(onClickWithData);
    mOnPointerDown = std::move(onPointerDown);
    mOnPointerUp = std::move(onPointerUp);
}

void IngameButton::Initialize(IngameUIManager* hub, std::function<void()> onClick, bool active) {
    GetGameObject()->SetActive(active);
    mIsInited = true;
    mIngameUIManager = Ref<IngameUIManager>(hub);
    mOnClick = std::move(onClick);
}

void IngameButton::SetInteraction(bool interaction, bool isSpinButton) {
    SetInteractable(interaction);
    if (UI::Image* image = GetImage()) {
        if (isSpinButton) image->SetColor(interaction ? Color::White() : kSpinDisabledGrey);
        else image->SetEnabled(interaction);
    }
    // Kept apart from the toolkit's interactable state, which CanAct reads: HasInteraction stays
    // false until the first SetInteraction, even on a button that already accepts clicks.
    mHasInteraction = interaction;
}

void IngameButton::RunClickActions(UI::PointerEventData* eventData) {
    if (mOnClick) mOnClick();
    if (mOnClickWithData) mOnClickWithData(eventData);
}

void IngameButton::OnPointerClick(UI::PointerEventData& eventData) {
    if (!CanAct()) return;
    Button::OnPointerClick(eventData);
    RunClickActions(&eventData);
}

void IngameButton::OnSubmit(UI::BaseEventData& eventData) {
    if (!CanAct()) return;
    Button::OnSubmit(eventData);
    RunClickActions(nullptr);
}

void IngameButton::OnPointerDown(UI::PointerEventData& eventData) {
    if (!CanAct()) return;
    Button::OnPointerDown(eventData);
    if (IngameUIManager* hub = mIngameUIManager.Get()) {
        hub->SetEnableMouseAim(false);
        hub->RepositionActive = false;
    }
    if (mOnPointerDown) mOnPointerDown(&eventData);
}

void IngameButton::OnPointerUp(UI::PointerEventData& eventData) {
    if (!CanAct()) return;
    Button::OnPointerUp(eventData);
    if (IngameUIManager* hub = mIngameUIManager.Get()) {
        hub->SetEnableMouseAim(true);
        hub->RepositionActive = true;
    }
    if (mOnPointerUp) mOnPointerUp(&eventData);
}

bool IngameButton::ClickFromPad() {
    // A pad press does not come through the toolkit's pointer events, so visibility is tested
    // here; a button under a hidden parent counts as not shown and the caller gets false.
    if (!CanAct() || !GetGameObject()->ActiveInHierarchy()) return false;
    RunClickActions(nullptr);
    return true;
}

} // namespace Quendra
