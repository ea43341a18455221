/*
 * Hands the chat text to the chat controller when editing ends, and holds touch aiming and
 * repositioning off from pointer down to pointer up.
 */
#include "match_interface/ingame_input_field.h"

#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/v2_chat_controller.h"

namespace Quendra {

// Both pointers are kept unowned and may be null; the chat pointer is read when editing ends, not
// when this runs.
void IngameInputField::Initialize(IngameUIManager* hub, V2ChatController* chat) {
    mIngameUIManager = hub;
    mChatController = chat;
    OnEndEdit.Add(this, [this](const std::string& text) {
        if (mChatController) mChatController->ProcessChatInput(text);
    });
}

void IngameInputField::OnPointerDown(UI::PointerEventData& eventData) {
    UI::InputField::OnPointerDown(eventData);
    if (!mIngameUIManager) return;
    mIngameUIManager->SetEnableMouseAim(false);
    mIngameUIManager->RepositionActive = false;
}

void IngameInputField::OnPointerUp(UI::PointerEventData& eventData) {
    UI::InputField::OnPointerUp(eventData);
    if (!mIngameUIManager) return;
    mIngameUIManager->SetEnableMouseAim(true);
    mIngameUIManager->RepositionActive = true;
}

} // namespace Quendra
