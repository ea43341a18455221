#pragma once
#include "platform/ui/input_field.h"

namespace Quendra {

class IngameUIManager;
class V2ChatController;

// The chat's text entry in the match: the text goes to the chat when editing ends, and like the HUD
// buttons it stops touch aiming and ball in hand while it is pressed. Main thread.
class IngameInputField : public UI::InputField {
public:
    void Initialize(IngameUIManager* hub, V2ChatController* chat);
    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;

private:
    IngameUIManager* mIngameUIManager = nullptr;
    V2ChatController* mChatController = nullptr;
};

} // namespace Quendra
