#include "match_interface/ingame_button.h"

#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace Quendra {

void IngameButton::Initialize(IngameUIManager* hub, std::function<void()> onClick, bool active) {
    GetGameObject()->SetActive(active);
    mIsInited = true;
    mIngameUIManager = Ref<IngameUIManager>(hub);
    mOnClick = std::move(onClick);
}

void IngameButton::SetInteraction(bool interaction, bool isSpinButton) {
    SetInteractable(interaction);
    if (UI::Image* image = GetImage()) {
        if (isSpinButton) image->SetColor(interaction ? Color::White() : Color::Gray());
        else image->SetEnabled(interaction);
    }
    mHasInteraction = interaction;
}

void IngameButton::OnPointerClick(UI::PointerEventData& eventData) {
    if (!Accepts()) return;
    UI::Button::OnPointerClick(eventData);
    if (mOnClick) mOnClick();
}

void IngameButton::OnSubmit(UI::BaseEventData& eventData) {
    if (!Accepts()) return;
    UI::Button::OnSubmit(eventData);
    if (mOnClick) mOnClick();
}

void IngameButton::OnPointerDown(UI::PointerEventData& eventData) {
    if (!Accepts()) return;
    UI::Button::OnPointerDown(eventData);
    if (IngameUIManager* hub = mIngameUIManager.Get()) {
        hub->SetEnableMouseAim(false);
        hub->RepositionActive = false;
    }
}

void IngameButton::OnPointerUp(UI::PointerEventData& eventData) {
    if (!Accepts()) return;
    UI::Button::OnPointerUp(eventData);
    if (IngameUIManager* hub = mIngameUIManager.Get()) {
        hub->SetEnableMouseAim(true);
        hub->RepositionActive = true;
    }
}

} // namespace Quendra
