/*
 * Passes values between the match and the aiming controls: the power bar, spin selector and aim
 * line receive stats and mirrored values, and CueHit sends the bar's fill with the chosen spin to
 * the cue. The hub's references are looked up again on each use, and a missing control is skipped.
 * SetInteraction and SetEnableMouseAim are separate gates, one for the controls and one for aiming
 * on the table. The fades run as coroutines on the hub, with a pair of handles for each canvas
 * group.
 */
#include "match_interface/ingame_hit_panel.h"

#include <algorithm>

#include "frame/log/logger.h"
#include "match/v2_aim_helper.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/panels/player_details_panel.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "match_interface/v2_player_info.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "table/synchronized_aim_line.h"

namespace Quendra {

void IngameHitPanel::CueHit(float fill) {
    const V2SpinController* spin = mHub.SpinController.Get();
    // Without a spin selector the shot still goes ahead, with a default Vector3 as its spin point.
    const Vector3 spinPosition = spin ? spin->GetSpinPosition() : Vector3{};
    V2Cue* cue = MatchCue();
    if (!cue) {
        Logger::LogError("IngameHitPanel.CueHit: the match has no cue");
        return;
    }
    cue->Hit(fill, spinPosition);
}

void IngameHitPanel::SetCueAimPosition(Vector2 spinPosition) {
    if (V2Cue* cue = MatchCue()) cue->SetAimPosition(spinPosition);
}

void IngameHitPanel::SetCueDistance(float distance) {
    if (V2Cue* cue = MatchCue()) cue->SetAimDistance(distance);
}

void IngameHitPanel::ApplyCuePowerSync(float power) {
    if (V2PowerController* bar = mHub.PowerController.Get()) bar->ApplyCuePowerSync(power);
}

void IngameHitPanel::ApplySpinPosSync(Vector2 spinPosition) {
    if (V2SpinController* spin = mHub.SpinController.Get()) spin->ApplySpinPosSync(spinPosition);
}

void IngameHitPanel::SetItemModifiers(bool isSinglePlayer) {
    const V2MatchView* gm = mHub.GameManager.Get();
    const auto player = gm && gm->Players() ? gm->Players()->ThisPlayer() : nullptr;
    if (!player) return;
    if (V2PowerController* bar = mHub.PowerController.Get()) bar->UpdatePowerStat(player->PlayerItemStatData.Power);
    if (V2SpinController* spin = mHub.SpinController.Get()) spin->SetItemModifier(player->PlayerItemStatData.Spin);
    if (SynchronizedAimLine* lane = AimLane()) lane->SetItemModifier(player->PlayerItemStatData.Helper);
    if (V2PlayerInfo* left = mHub.LeftPlayerInfo.Get()) left->SetItemModifier(player->PlayerItemStatData.Time);
    // Needs no new null check on the view or its players: a non-null player above could only have
    // come through both.
    const auto other = gm->Players()->OtherPlayer();
    if (V2PlayerInfo* right = mHub.RightPlayerInfo.Get(); right && other && !isSinglePlayer)
        right->SetItemModifier(other->PlayerItemStatData.Time);
}

void IngameHitPanel::UpdateItemStats() {
    const V2MatchView* gm = mHub.GameManager.Get();
    if (!gm || !gm->Players()) return;
    const auto& players = *gm->Players();
    // Bar, selector and aim line follow the shooter, so they show the opponent's stats during the
    // opponent's turn. The time stat belongs to a seat and is left to SetItemModifiers.
    const auto shooter = players.IsItMyTurn() ? players.ThisPlayer() : players.OtherPlayer();
    if (!shooter) return;
    if (V2PowerController* bar = mHub.PowerController.Get()) bar->UpdatePowerStat(shooter->PlayerItemStatData.Power);
    if (V2SpinController* spin = mHub.SpinController.Get()) spin->UpdateSpinStat(shooter->PlayerItemStatData.Spin);
    if (SynchronizedAimLine* lane = AimLane()) lane->UpdateHelperStat(shooter->PlayerItemStatData.Helper);
}

void IngameHitPanel::ResetPowerBar(bool blockSync) {
    V2PowerController* bar = mHub.PowerController.Get();
    if (!bar) return;
    bar->ResetBar();
    bar->ResetEventSystem();
    // Without the flag an existing block is left as it is, not lifted; ResetForTurn is what lifts
    // it.
    if (blockSync) bar->SetSyncBlock(true);
}

void IngameHitPanel::ResetForTurn() {
    if (V2PowerController* bar = mHub.PowerController.Get()) {
        bar->ResetBar();
        bar->ResetEventSystem();
    }
    CentreSpinDot();
    // Lifted last, once the bar is empty and the dot centred, so that mirrored powers are let in
    // on top of the reset state and not before it.
    if (V2PowerController* bar = mHub.PowerController.Get()) bar->SetSyncBlock(false);
}

void IngameHitPanel::CentreSpinDot() {
    if (V2SpinController* spin = mHub.SpinController.Get()) spin->SetDotToCenter();
}

void IngameHitPanel::SaveLastSpin() {
    if (V2SpinController* spin = mHub.SpinController.Get()) spin->SaveLastSpin();
}

void IngameHitPanel::LoadLastSpin() {
    if (V2SpinController* spin = mHub.SpinController.Get()) spin->LoadLastSpin();
}

void IngameHitPanel::SetInteraction(bool interaction) {
    // An empty optional equals neither true nor false, so the first call gets through even with
    // false. After that a repeated value does nothing, and precise aim is not ended a second time.
    if (mInteraction == interaction) return;
    if (V2SpinController* spin = mHub.SpinController.Get()) spin->SetInteraction(interaction);
    if (V2PowerController* bar = mHub.PowerController.Get()) bar->SetInteraction(interaction);
    if (!interaction)
        if (V2MatchView* gm = mHub.GameManager.Get()) gm->Commands().SetPreciseAim(false);
    mInteraction = interaction;
}

void IngameHitPanel::SetEnableMouseAim(bool enable) {
    // Aiming stays off while a blocking panel shows; the panel switches it on when it hides.
    if (const IngameMessageBox* box = mHub.MessageBox.Get(); enable && box && box->IsShown()) return;
    // The checks refuse only switching on; switching off gets past them all. A refused call
    // returns before any write, so mMouseAim, the cursor lock and the cue keep their previous
    // values.
    if (const V2ChatController* chat = mHub.MobileChatController.Get(); enable && chat && chat->IsShowingQuickChat)
        return;
    if (const CaromMatchPanel* carom = mHub.CaromPanel.Get(); enable && carom && carom->IsVisible) return;
    if (const Quendra::PlayerDetailsPanel* details = mHub.PlayerDetailsPanel.Get();
        enable && details && details->IsVisible)
        return;
    // Recorded even when the match has no cameras or cue yet, so MouseAimEnabled reports the last
    // accepted request and not what the scene took over.
    mMouseAim = enable;
    const V2MatchView* gm = mHub.GameManager.Get();
    if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr) cameras->CursorLock = enable;
    if (V2Cue* cue = MatchCue()) cue->MouseAimEnabled = enable;
}

float IngameHitPanel::MirroredPower() const {
    const V2PowerController* bar = mHub.PowerController.Get();
    return bar ? bar->PowerSync : 0.0f;
}

void IngameHitPanel::SetPowerBarCueTexture(const std::shared_ptr<Texture>& texture) {
    if (V2PowerController* bar = mHub.PowerController.Get()) bar->SetCueTexture(texture);
}

// Needs a call in the frame a touch begins, since only then is the position tested. A finger that
// lands on the power bar and slides onto the table still counts as the interface's; one that
// starts on the table and crosses a button does not. With no touches the answer is false.
bool IngameHitPanel::InterfaceHoldsPointer() {
    if (Input::TouchCount() == 0) {
        mInterfaceTouch = false;
        return false;
    }
    if (Input::GetTouch(0).Phase == TouchPhase::Began) {
        const UI::EventSystem* events = UIEventSystem();
        mInterfaceTouch = events && events->IsPointerOverGameObject();
    }
    return mInterfaceTouch;
}

UI::EventSystem* IngameHitPanel::UIEventSystem() const {
    if (UI::EventSystem* events = mHub.EventSystem.Get()) return events;
    return UI::EventSystem::Current();
}

V2Cue* IngameHitPanel::MatchCue() const {
    const V2MatchView* gm = mHub.GameManager.Get();
    return gm ? gm->CueStick() : nullptr;
}

// The aim line hangs off the cue's helper, so a missing view, cue or helper each gives null, and
// callers test only the result.
SynchronizedAimLine* IngameHitPanel::AimLane() const {
    const V2Cue* cue = MatchCue();
    const V2AimHelper* helper = cue ? cue->AimHelper() : nullptr;
    return helper ? helper->AimLine.Get() : nullptr;
}

void IngameHitPanel::FadeTopBar(bool fadeOut) { StartFade(mTopBarFade, mHub.StateTopBar.Get(), fadeOut); }

void IngameHitPanel::FadeStateCanvas(bool fadeOut) { StartFade(mStateCanvasFade, mHub.StateCanvas.Get(), fadeOut); }

void IngameHitPanel::StartFade(Fade& fade, UI::CanvasGroup* group, bool fadeOut) {
    if (!group) return;
    Coroutine& wanted = fadeOut ? fade.Out : fade.In;
    Coroutine& other = fadeOut ? fade.In : fade.Out;
    // A repeated request, for instance one per frame of a drag, must not start a second routine,
    // as two would each move the alpha and double the speed.
    if (wanted.IsRunning()) return;
    // The opposite fade has to stop first, or the two would pull the alpha in both directions. The
    // new one goes on from the alpha reached so far, so the group does not jump.
    if (other.IsRunning()) mHub.StopCoroutine(other);
    other = {};
    wanted = mHub.StartCoroutine(FadeRoutine(Ref<UI::CanvasGroup>(group), fadeOut ? 0.0f : 1.0f));
}

Routine IngameHitPanel::FadeRoutine(Ref<UI::CanvasGroup> group, float to) {
    constexpr float kFadeSeconds = 0.25f;
    // The group is looked up anew after each frame's wait, so the routine ends by itself once the
    // group is gone.
    while (UI::CanvasGroup* g = group.Get()) {
        // A full fade takes 0.25 s: a frame of 0.02 s moves the alpha by 0.08, from 1 to 0.92. A
        // fade turned round at 0.4 needs 0.15 s to get back to 1.
        const float step = Time::DeltaTime() / kFadeSeconds;
        const float alpha = g->Alpha();
        if (alpha == to) co_return;
        // The clamp lands exactly on the target instead of stepping past it, which is what lets
        // the equality test above end the routine.
        g->SetAlpha(alpha < to ? std::min(to, alpha + step) : std::max(to, alpha - step));
        co_await Wait::NextFrame();
    }
}

} // namespace Quendra
