/*
 * Connects three practice buttons to the hub: each click looks the hub up, runs its operation
 * there and then plays the click sound, or does nothing without a hub. The strip keeps no match
 * state of its own, just whether the hint is showing.
 */
#include "match_interface/v2_practice_controller.h"

#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "table/cross_platform_input.h"

namespace Quendra {

void V2PracticeController::Initialize(IngameUIManager* ingameUIManager) {
    mIngameUIManager = Ref<IngameUIManager>(ingameUIManager);
    const Ref<V2PracticeController> self(this);
    // The callback holds a Ref and looks the controller up at the click, so a click after it is
    // gone does nothing. A button absent from the scene is skipped.
    auto bind = [&](const Ref<IngameButton>& button, void (V2PracticeController::*handler)()) {
        if (IngameButton* b = button.Get())
            b->Initialize(
                ingameUIManager,
                [self, handler] {
                    if (V2PracticeController* c = self.Get()) (c->*handler)();
                },
                true);
    };
    bind(ResetButton, &V2PracticeController::OnResetClicked);
    bind(RepositionButton, &V2PracticeController::OnRepositionClicked);
    bind(ReplayShotButton, &V2PracticeController::OnReplayClicked);
}

void V2PracticeController::OnResetClicked() {
    if (IngameUIManager* hub = mIngameUIManager.Get()) {
        hub->Practice.ResetTable();
        hub->PlaySound(SoundType::ButtonClick, true);
    }
}

void V2PracticeController::OnRepositionClicked() {
    if (IngameUIManager* hub = mIngameUIManager.Get()) {
        hub->Practice.ToggleReposition();
        hub->PlaySound(SoundType::ButtonClick, true);
    }
}

void V2PracticeController::OnReplayClicked() {
    if (IngameUIManager* hub = mIngameUIManager.Get()) {
        hub->PracticeReplayShot();
        hub->PlaySound(SoundType::ButtonClick, true);
    }
}

// Hides the two buttons' objects altogether, while SetInteractionReposition leaves its button in
// place and changes only whether it reacts.
void V2PracticeController::SetInteractionReplayReset(bool interaction) {
    if (IngameButton* reset = ResetButton.Get()) reset->GetGameObject()->SetActive(interaction);
    if (IngameButton* replay = ReplayShotButton.Get()) replay->GetGameObject()->SetActive(interaction);
}

void V2PracticeController::SetInteractionReposition(bool interaction) {
    if (IngameButton* reposition = RepositionButton.Get()) reposition->SetInteraction(interaction, false);
}

void V2PracticeController::ShowTooltip(bool enable) {
    tooltipEnabled = enable;
    if (GameObject* tooltip = ResetTooltip.Get()) tooltip->SetActive(enable);
}

// The first primary press after the hint appears closes it, wherever it lands; the flag keeps
// later presses from hiding it again.
void V2PracticeController::Update() {
    if (tooltipEnabled && CrossPlatformInput::GetPrimaryHitInput()) ShowTooltip(false);
}

} // namespace Quendra
