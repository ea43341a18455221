/*
 * Passes the practice and tutorial requests on as events and keeps the spin point in step with
 * them: a replay press loads the last spin and sets a flag, which the next turn start reads and
 * clears.
 */
#include "match_interface/ingame_practice_controls.h"

#include <algorithm>

#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_practice_controller.h"

namespace Quendra {

void IngamePracticeControls::SetMode(bool enabled) {
    if (mHub.PracticeController) mHub.PracticeController->GetGameObject()->SetActive(enabled);
}

void IngamePracticeControls::SetReplayResetInteraction(bool interaction) {
    if (mHub.PracticeController) mHub.PracticeController->SetInteractionReplayReset(interaction);
}

void IngamePracticeControls::SetRepositionInteraction(bool interaction) {
    if (mHub.PracticeController) mHub.PracticeController->SetInteractionReposition(interaction);
}

void IngamePracticeControls::ResetTable() {
    ResetRequested.Invoke();
    mHub.HitPanel.CentreSpinDot();
}

void IngamePracticeControls::ReplayShot() {
    ReplayRequested.Invoke();
    mHub.HitPanel.LoadLastSpin();
    mReplayPressed = true;
}

void IngamePracticeControls::ToggleReposition() { RepositionToggleRequested.Invoke(); }

// Same steps as ReplayShot but with its own event, so the tutorial mode answers instead of the
// practice mode.
void IngamePracticeControls::TutorialReplayShot() {
    TutorialReplayRequested.Invoke();
    mHub.HitPanel.LoadLastSpin();
    mReplayPressed = true;
}

void IngamePracticeControls::NotifyTurnStart() {
    SetRepositionInteraction(true);
    mHub.SetEnableMouseAim(true);
    mHub.SetCameraStates(true);
    // A replay keeps the spin point of the replayed shot.
    if (!mReplayPressed) mHub.HitPanel.CentreSpinDot();
    // One replay press covers one turn start; the turn after it centres the spin dot again, unless
    // replay was pressed anew.
    mReplayPressed = false;
}

void IngamePracticeControls::OpenTourPopup(bool open) {
    if (GameObject* panel = mHub.TutorialPanelObject.Get()) panel->SetActive(open);
}

} // namespace Quendra
