/*
 * Runs snooker's concede and skip-turn buttons through the hub, which supplies the buttons,
 * sounds, message box and match view. Three flags carry the state between calls: concede shown,
 * concede pending and skip shown. Initialize connects the presses; EnableConcede and
 * CheckConcedeButton then work together to reveal the concede button on a suitable turn.
 */
#include "match_interface/snooker_turn_buttons.h"

#include <algorithm>

#include "frame/localization/localization.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"

namespace Quendra {

namespace {
// The snooker rules' state that ends the frame.
constexpr int kSnookerGameOverState = 3;
} // namespace

void SnookerTurnButtons::Initialize() {
    // The press handlers capture this object, so it has to outlive their use by the buttons.
    if (IngameButton* concede = mHub.ConcedeButton.Get())
        concede->Initialize(
            &mHub, [this] { OnConcedeButtonClicked(); }, false);
    if (IngameButton* skip = mHub.SkipTurnButton.Get())
        skip->Initialize(
            &mHub, [this] { OnSkipTurnButtonClicked(); }, false);
}

void SnookerTurnButtons::SetEnableSkip(bool enable) {
    mSkipShown = enable;
    if (IngameButton* skip = mHub.SkipTurnButton.Get()) skip->GetGameObject()->SetActive(enable);
    // Dropping the earlier timer first means a button hidden within half a second makes no sound,
    // and showing it twice does not sound twice.
    mHub.CancelInvoke("SkipTurnNotice");
    if (enable) mHub.Invoke("SkipTurnNotice", 0.5f, [this] { mHub.PlaySound(SoundType::IngameMatchNotif, true); });
}

void SnookerTurnButtons::OnSkipTurnButtonClicked() {
    // The flag stops a repeated press from skipping again. It must be read before
    // SetEnableSkip(false) clears it.
    if (mSkipShown) {
        SendSkipTurn();
        mHub.PlaySound(SoundType::ButtonClick, true);
    }
    mHub.SetEnableMouseAim(true);
    SetEnableSkip(false);
}

void SnookerTurnButtons::SendSkipTurn() {
    if (V2MatchView* gm = mHub.GameManager.Get()) gm->Commands().SendSkipTurn();
}

void SnookerTurnButtons::EnableConcede() {
    mHub.PlaySound(SoundType::IngameMatchNotif, true);
    const V2MatchView* gm = mHub.GameManager.Get();
    const bool turn = gm && gm->Players() && (gm->Players()->IsItMyTurn() || gm->Players()->IsItHotseatsTurn());
    // Without a match view or players the concede also waits, for the next
    // CheckConcedeButton(true).
    mConcedePending = !turn;
    if (turn) SetConcedeButton(true, true);
}

void SnookerTurnButtons::CheckConcedeButton(bool isCorrectTurn) {
    // Handled before the interaction update below, which needs mConcedeShown to be current.
    // Enabled on the opponent's turn, the button appears at the next local turn and stays visible
    // but inert when that turn passes.
    if (mConcedePending && isCorrectTurn) {
        mConcedePending = false;
        SetConcedeButton(true, true);
    }
    if (IngameButton* concede = mHub.ConcedeButton.Get())
        concede->SetInteraction(isCorrectTurn && mConcedeShown, false);
}

bool SnookerTurnButtons::ConcedeTurn(bool localTurn) const {
    const V2MatchView* gm = mHub.GameManager.Get();
    if (!localTurn || !gm || !gm->Is(V2MatchKind::Hotseat)) return localTurn;
    // Rules that are absent or not snooker's give null here, and the answer is then no.
    const auto* rules = dynamic_cast<const V2SnookerRules*>(gm->Rules());
    return rules && rules->CanPlayerConcede();
}

void SnookerTurnButtons::SetConcedeButton(bool shown, bool interactive) {
    // Recorded even when the hub has no button, as CheckConcedeButton reads it.
    mConcedeShown = shown;
    if (IngameButton* concede = mHub.ConcedeButton.Get()) {
        concede->GetGameObject()->SetActive(shown);
        concede->SetInteraction(interactive, false);
    }
}

void SnookerTurnButtons::OnConcedeButtonClicked() {
    mHub.PlaySound(SoundType::ButtonClick, true);
    // Aiming returns before the box is looked up, so a missing box does not leave it switched off.
    mHub.SetEnableMouseAim(true);
    IngameMessageBox* box = mHub.MessageBox.Get();
    if (!box) return;
    box->SetupConfirmMessageBox(
        true, "", Localization::Localize("ID_ConcedeSnookerMessage"), [this] { SendConcede(true); }, nullptr,
        ButtonType::Blue, ButtonType::Yellow, "", "", true, false);
}

void SnookerTurnButtons::SendConcede(bool concedeActive) {
    if (concedeActive) {
        V2MatchView* gm = mHub.GameManager.Get();
        // Without a peer the frame ends here; the game-over state settles it on the points.
        if (gm && (gm->Is(V2MatchKind::VersusAI) || gm->Is(V2MatchKind::Hotseat))) {
            if (gm->States()) gm->States()->ChangeState(kSnookerGameOverState);
        } else if (gm) {
            gm->Commands().SendConcede();
        }
    }
    // Conceding hides and disables the button even without a match view; false shows and enables
    // it.
    SetConcedeButton(concedeActive ? false : true, !concedeActive);
}

} // namespace Quendra
