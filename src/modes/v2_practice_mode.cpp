/*
 * Runs practice in a match: draggable balls, table reset, shot replay and a repositioning toggle.
 * WireTable has to come before JoinMatch, because EnableMode works from the references it stores.
 * EnableMode collects the balls, gives their rendered copies drag handles and subscribes to the
 * interface's practice controls. SaveLastPositions fills the snapshot that ReplayShot restores.
 */
#include "modes/v2_practice_mode.h"

#include "frame/log/logger.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_practice_controller.h"
#include "modes/v2_ball_snapshot.h"
#include "modes/v2_practice_ball.h"
#include "modes/v2_practice_reposition.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/engine/transform.h"
#include "table/synchronized_render_object.h"
#include "table/v2_ball.h"
#include "table/v2_table_root.h"

namespace Quendra {

void V2PracticeMode::InitReferences(V2MatchView* gameManager, const std::vector<Ref<GameObject>>& balls,
                                    V2PracticeReposition* practiceReposition, GameObject* sideCameraContainer,
                                    GameObject* tournamentCameraContainer) {
    mGameManager = Ref<V2MatchView>(gameManager);
    mBallObjects = balls;
    mPracticeReposition = Ref<V2PracticeReposition>(practiceReposition);
    mSideCameraContainer = Ref<GameObject>(sideCameraContainer);
    mTournamentCameraContainer = Ref<GameObject>(tournamentCameraContainer);
}

void V2PracticeMode::WireTable(V2MatchView& match, V2TableRoot& table) {
    // The practice ball in hand works on the orchestrator itself.
    auto& gameManager = static_cast<V2MatchView&>(match);
    auto* practiceReposition = table.GetComponent<V2PracticeReposition>();
    InitReferences(&gameManager, table.Balls, practiceReposition, table.SideCameraContainer.Get(),
                   table.TournamentCameraContainer.Get());
    if (practiceReposition) practiceReposition->InitReferences(&gameManager, table.TopCamera.Get());
}

void V2PracticeMode::JoinMatch(V2MatchView& match, bool active) {
    static_cast<void>(match);
    active ? EnableMode() : DisableMode();
}

bool V2PracticeMode::IsModeOf(const V2MatchView& match) const { return match.Is(V2MatchKind::Practice); }

void V2PracticeMode::EnableMode() {
    V2MatchView* gm = mGameManager.Get();
    // Must run while mGuiManager still points to the interface the tokens came from; after the
    // next line they could no longer be removed from it.
    StopListening();
    mGuiManager = gm ? gm->Interface() : Ref<IngameUIManager>();
    ListenTo(mGuiManager.Get());
    mBalls.clear();
    // An empty object still takes a slot as a null ball, so the later loops check each reference.
    for (const auto& object : mBallObjects) mBalls.emplace_back(object ? object->GetComponent<V2Ball>() : nullptr);
    // A replay asked for before the first save then finds an empty snapshot and moves nothing.
    mBallSyncData.clear();
    for (const auto& ball : mBalls) {
        SynchronizedRenderObject* rendered = ball ? ball->RenderedBall.Get() : nullptr;
        if (!rendered || !gm) {
            Logger::LogWarning("V2PracticeMode.EnableMode: a ball without a rendered copy cannot be dragged");
            // Only the drag handle is skipped; the ball stays in mBalls and still takes part in
            // saving, replay and reset.
            continue;
        }
        auto* handle = rendered->GetGameObject()->AddComponent<V2PracticeBall>();
        handle->Initialize(ball->GetTransform(), mPracticeReposition.Get(), gm->PracticeBallColliderTemplate());
    }
    if (GameObject* side = mSideCameraContainer.Get()) side->SetActive(false);
    if (GameObject* tournament = mTournamentCameraContainer.Get()) tournament->SetActive(false);
}

void V2PracticeMode::ListenTo(IngameUIManager* ui) {
    if (!ui) return;
    // The handlers look the mode up through this reference at each call, so they do nothing once
    // it no longer resolves.
    const Ref<V2PracticeMode> self(this);
    auto on = [self](void (V2PracticeMode::*action)()) {
        return [self, action] {
            if (V2PracticeMode* mode = self.Get()) (mode->*action)();
        };
    };
    mControlTokens = {ui->Practice.ResetRequested.Add(this, on(&V2PracticeMode::ResetTable)),
                      ui->Practice.ReplayRequested.Add(this, on(&V2PracticeMode::ReplayShot)),
                      ui->Practice.RepositionToggleRequested.Add(this, on(&V2PracticeMode::ToggleReposition))};
}

void V2PracticeMode::StopListening() {
    // Tokens are matched by position, so the removals have to keep the order of the list in
    // ListenTo. The size check keeps the indexes valid when nothing was subscribed.
    if (IngameUIManager* ui = mGuiManager.Get(); ui && mControlTokens.size() == 3) {
        ui->Practice.ResetRequested.Remove(mControlTokens[0]);
        ui->Practice.ReplayRequested.Remove(mControlTokens[1]);
        ui->Practice.RepositionToggleRequested.Remove(mControlTokens[2]);
    }
    mControlTokens.clear();
}

void V2PracticeMode::DisableMode() {
    StopListening();
    if (V2PracticeReposition* rep = mPracticeReposition.Get()) rep->SetEnabled(false);
}

// Replaces the earlier snapshot, so a replay can go back to the latest save only.
void V2PracticeMode::SaveLastPositions() { mBallSyncData = V2BallSnapshot::Take(mBalls); }

void V2PracticeMode::ReplayShot() { LoadLastPosition(); }

void V2PracticeMode::LoadLastPosition() {
    V2BallSnapshot::Restore(mBalls, mBallSyncData);
    // The focus camera goes back to idle here once the match cameras are part of the scene.
}

void V2PracticeMode::ResetTable() {
    // The snapshot is left alone, so a replay after a reset still restores the last saved
    // positions.
    for (const auto& ball : mBalls)
        if (V2Ball* b = ball.Get()) b->Restart();
}

void V2PracticeMode::ToggleReposition() {
    V2PracticeReposition* rep = mPracticeReposition.Get();
    V2MatchView* gm = mGameManager.Get();
    if (!rep || !gm) return;
    IngameUIManager* ui = mGuiManager.Get();
    // Read once before the switch, so that the interface and the cue below follow the same
    // direction. When stopping, replay, reset and the cue are enabled; when starting, they are
    // disabled.
    const bool stopping = rep->IsEnabled();
    if (stopping) rep->StopReposition();
    else rep->StartReposition();
    // The interface is optional here: without it the cue is still switched.
    if (ui) {
        ui->SetHitPanelInteraction(stopping, !stopping);
        ui->Practice.SetReplayResetInteraction(stopping);
        // The camera button follows here once it is part of the interface.
    }
    if (stopping) gm->Commands().EnableCue();
    else gm->Commands().DisableCue();
}

void V2PracticeMode::OnBallPocketed(const std::string& ballName) {
    for (const auto& ball : mBalls) {
        const V2Ball* b = ball.Get();
        // Returns while another object ball is on the table. The ball just reported is left out by
        // name, as its state may still read OnTable. With two object balls left, pocketing one
        // stops here, and pocketing the last goes on to the tooltip.
        if (b && b->State() == BallState::OnTable && !b->IsCueBall() && b->GetGameObject()->Name() != ballName) return;
    }
    IngameUIManager* ui = mGuiManager.Get();
    if (V2PracticeController* controller = ui ? ui->PracticeController.Get() : nullptr) controller->ShowTooltip(true);
}

} // namespace Quendra
