#include "match_interface/ingame_ui_manager.h"
#include <algorithm>

#include "frame/audio/ingame_audio_manager.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/v2_player_info.h"
#include "platform/audio/audio_source.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_practice_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/ui/event_system.h"
#include "match/v2_camera_manager.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "match/v2_cue.h"
#include "frame/log/logger.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/ui/canvas_group.h"
#include "realtime/records/game_constants.h"
#include "web/web_api_connection.h"

namespace Quendra {

V2CenterMessage* IngameUIManager::Centre() {
    if (!CenterMessage) CenterMessage = Ref<V2CenterMessage>(GetComponent<V2CenterMessage>());
    return CenterMessage.Get();
}

void IngameUIManager::Initialize() {
    if (LeftPlayerInfo) LeftPlayerInfo->Initialize(this, true);
    if (RightPlayerInfo) RightPlayerInfo->Initialize(this, false);
    if (LeftPlayerTurnIndicator) LeftPlayerTurnIndicator->Initialize(this);
    if (RightPlayerTurnIndicator) RightPlayerTurnIndicator->Initialize(this);
    const V2KorvelGameManager* gm = GameManager.Get();
    if (IngameAudioManager* audioManager = gm ? gm->GameAudioManager.Get() : nullptr)
        if (AudioSource* source = audio()) audioManager->RegisterAudioSource(AudioSourceType::UI, source);
    if (PracticeController) PracticeController->Initialize(this);
    if (PowerController) PowerController->Initialize(this);
    if (SpinController) SpinController->Initialize();
    if (V2CameraManager* cameras = gm ? gm->GameCameraManager.Get() : nullptr) cameras->Initialize();
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->Initialize(this, std::function<void()>{}, true);
}

void IngameUIManager::LoadAimCameraPref() {
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->LoadAimCameraPref();
}

void IngameUIManager::SaveAimCameraPref() {
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->SaveAimCameraPref();
}

void IngameUIManager::SetCameraStates(bool isMyTurn) {
    const V2KorvelGameManager* gm = GameManager.Get();
    if (V2CameraManager* cameras = gm ? gm->GameCameraManager.Get() : nullptr)
        cameras->SwitchState(isMyTurn ? V2CamManagerState::Aim : V2CamManagerState::Spectate);
}

void IngameUIManager::LateInitialize() {}

void IngameUIManager::InitGui(bool tutorial, bool practice, bool challenge, bool versusAI, bool hotseat) {
    mSinglePlayer = tutorial || practice || challenge;
    SetItemModifiers(mSinglePlayer);
    SetPracticeMode(practice);
    if (mSinglePlayer) return;
    if (LeftPlayerInfo) LeftPlayerInfo->InitTimer();
    if (RightPlayerInfo) RightPlayerInfo->InitTimer();
}

void IngameUIManager::SetInfoMessage(const std::string& header, const std::string& message, float duration) {
    if (V2CenterMessage* c = Centre()) c->ShowMessage(header, message, duration);
}

void IngameUIManager::SetInfoMessageNoWait(const std::string& header, const std::string& message, float duration, bool background) {
    if (V2CenterMessage* c = Centre()) c->ShowMessageNoWait(header, message, duration, background);
}

void IngameUIManager::HideInfoMessage() {
    if (V2CenterMessage* c = Centre()) c->Hide();
}

std::string IngameUIManager::GetGoodLuckMessage() const { return Localization::Localize("ID_GoodLuck"); }

float IngameUIManager::TurnMessageDuration() const {
    const V2KorvelGameManager* gm = GameManager.Get();
    const bool low = gm && gm->GamePlayerManager && gm->GamePlayerManager->ThisPlayer()->Level < 5;
    return low ? 10.0f : 5.0f;
}

void IngameUIManager::StartTimer(bool thisClient) {
    StopTimer();
    const V2KorvelGameManager* gm = GameManager.Get();
    float extra = 0.0f;
    if (gm && gm->GameStateManager && gm->GameStateManager->TurnNumber == 1) {
        extra = static_cast<float>(QuendraNetwork::GameConstants::FirstBreakBonus);
        if (thisClient)
            SetInfoMessageNoWait(Localization::Localize("ID_ExtraTime"),
                                 Localization::Format(Localization::Localize("ID_FirstRoundBonus"), {"10"}), 2.0f, false);
    }
    V2PlayerInfo* panel = thisClient ? LeftPlayerInfo.Get() : RightPlayerInfo.Get();
    if (panel) panel->StartTimer(extra);
}

void IngameUIManager::StopTimer() {
    if (LeftPlayerInfo) LeftPlayerInfo->StopTimer();
    if (RightPlayerInfo) RightPlayerInfo->StopTimer();
}

void IngameUIManager::PauseTimer() {
    if (LeftPlayerInfo) LeftPlayerInfo->PauseTimer();
    if (RightPlayerInfo) RightPlayerInfo->PauseTimer();
}

void IngameUIManager::ResumeTimer() {
    if (LeftPlayerInfo) LeftPlayerInfo->ResumeTimer();
    if (RightPlayerInfo) RightPlayerInfo->ResumeTimer();
}

void IngameUIManager::NotifyTurnStart() {
    V2KorvelGameManager* gm = GameManager.Get();
    if (!gm || !gm->GamePlayerManager) return;
    gm->IsTurnTimerExpired = false;
    if (V2Cue* cue = gm->Cue.Get()) cue->ResetFirstTouchMade();
    SetCameraStates(gm->GamePlayerManager->IsItMyTurn());
    if (!mSinglePlayer) StartTimer(gm->GamePlayerManager->IsItMyTurn() || gm->GamePlayerManager->IsItHotseatsTurn());
    if (V2PowerController* bar = PowerController.Get()) {
        bar->ResetBar();
        bar->ResetEventSystem();
    }
    if (V2SpinController* spin = SpinController.Get()) spin->SetDotToCenter();
    if (V2PowerController* bar = PowerController.Get()) bar->SetSyncBlock(false);
    UpdateItemStats();
    if (mConcedePending && (gm->GamePlayerManager->IsItMyTurn() || gm->GamePlayerManager->IsItHotseatsTurn())) {
        mConcedePending = false;
        mConcedeShown = true;
    }
    SetEnableMouseAim(true);
}

void IngameUIManager::AddBallToBed(int ballNumber) {
    if (ballNumber >= 1 && ballNumber <= 15) mBallBed.push_back(ballNumber);
}

void IngameUIManager::UpdateBallbed(const std::vector<int>& pocketedBalls) {
    mBallBed.clear();
    for (int n : pocketedBalls) AddBallToBed(n);
}

void IngameUIManager::InitEightBallBed(QuendraNetwork::EightBallType localGroup) { mBedGroup = localGroup; }
void IngameUIManager::InitEightballScoreboard() { mBallBed.clear(); }

void IngameUIManager::SetHitPanelInteraction(bool interaction, bool) {
    if (interaction == mHitPanelInteraction) return;
    if (V2SpinController* spin = SpinController.Get()) spin->SetInteraction(interaction);
    if (V2PowerController* bar = PowerController.Get()) bar->SetInteraction(interaction);
    if (!interaction)
        if (V2KorvelGameManager* gm = GameManager.Get()) gm->PreciseAimOn = false;
    mHitPanelInteraction = interaction;
}

void IngameUIManager::SetEnableSnookerSkip(bool enable) { mSkipShown = enable; }
void IngameUIManager::ResetPowerBar(bool blockSync) {
    V2PowerController* bar = PowerController.Get();
    if (!bar) return;
    bar->ResetBar();
    bar->ResetEventSystem();
    if (blockSync) bar->SetSyncBlock(true);
}

void IngameUIManager::UpdateItemStats() {
    const V2KorvelGameManager* gm = GameManager.Get();
    if (!gm || !gm->GamePlayerManager) return;
    const auto& players = *gm->GamePlayerManager;
    const auto shooter = players.IsItMyTurn() ? players.ThisPlayer() : players.OtherPlayer();
    if (!shooter) return;
    if (V2PowerController* bar = PowerController.Get()) bar->UpdatePowerStat(shooter->PlayerItemStatData.Power);
    if (V2SpinController* spin = SpinController.Get()) spin->UpdateSpinStat(shooter->PlayerItemStatData.Spin);
}

void IngameUIManager::SetItemModifiers(bool) {
    const V2KorvelGameManager* gm = GameManager.Get();
    const auto player = gm && gm->GamePlayerManager ? gm->GamePlayerManager->ThisPlayer() : nullptr;
    if (!player) return;
    if (V2PowerController* bar = PowerController.Get()) bar->UpdatePowerStat(player->PlayerItemStatData.Power);
    if (V2SpinController* spin = SpinController.Get()) spin->SetItemModifier(player->PlayerItemStatData.Spin);
}

UI::EventSystem* IngameUIManager::UIEventSystem() const {
    if (UI::EventSystem* events = EventSystem.Get()) return events;
    return UI::EventSystem::Current();
}

V2Cue* IngameUIManager::MatchCue() const {
    const V2KorvelGameManager* gm = GameManager.Get();
    return gm ? gm->Cue.Get() : nullptr;
}

// The power bar's release: the cue shoots with the bar value and the spin selector's point.
void IngameUIManager::CueHit(float power) {
    const V2SpinController* spin = SpinController.Get();
    const Vector3 spinPosition = spin ? spin->GetSpinPosition() : Vector3{};
    V2Cue* cue = MatchCue();
    if (!cue) {
        Logger::LogError("IngameUIManager.CueHit: the match has no cue");
        return;
    }
    cue->Hit(power, spinPosition);
}

void IngameUIManager::SetCueAimPosition(Vector2 spinPosition) {
    if (V2Cue* cue = MatchCue()) cue->SetAimPosition(spinPosition);
}

void IngameUIManager::SetCueDistance(float distance) {
    if (V2Cue* cue = MatchCue()) cue->SetAimDistance(distance);
}

void IngameUIManager::ApplyCuePoweSync(float power) {
    if (V2PowerController* bar = PowerController.Get()) bar->ApplyCuePowerSync(power);
}

void IngameUIManager::ApplySpinPosSync(Vector2 spinPosition) {
    if (V2SpinController* spin = SpinController.Get()) spin->ApplySpinPosSync(spinPosition);
}
void IngameUIManager::SetEnableMouseAim(bool enable) {
    mMouseAim = enable;
    const V2KorvelGameManager* gm = GameManager.Get();
    if (V2CameraManager* cameras = gm ? gm->GameCameraManager.Get() : nullptr) cameras->CursorLock = enable;
    if (V2Cue* cue = MatchCue()) cue->MouseAimEnabled = enable;
}
void IngameUIManager::SaveLastSpin() {
    if (V2SpinController* spin = SpinController.Get()) spin->SaveLastSpin();
}

void IngameUIManager::LoadLastSpin() {
    if (V2SpinController* spin = SpinController.Get()) spin->LoadLastSpin();
}

void IngameUIManager::SetPracticeMode(bool enabled) {
    if (PracticeController) PracticeController->GetGameObject()->SetActive(enabled);
}

void IngameUIManager::SetPracticeReplayResetInteraction(bool interaction) {
    if (PracticeController) PracticeController->SetInteractionReplayReset(interaction);
}

void IngameUIManager::SetPracticeRepositionInteraction(bool interaction) {
    if (PracticeController) PracticeController->SetInteractionReposition(interaction);
}

void IngameUIManager::PracticeResetTable() {
    PracticeResetRequested.Invoke();
    if (V2SpinController* spin = SpinController.Get()) spin->SetDotToCenter();
}

void IngameUIManager::PracticeReplayShot() {
    PracticeReplayRequested.Invoke();
    LoadLastSpin();
    mReplayPressed = true;
}

void IngameUIManager::PracticeToggleReposition() {
    PracticeRepositionToggleRequested.Invoke();
}

void IngameUIManager::NotifyPracticeTurnStart() {
    SetPracticeRepositionInteraction(true);
    SetEnableMouseAim(true);
    SetCameraStates(true);
    // A replay keeps the spin point of the replayed shot.
    if (!mReplayPressed)
        if (V2SpinController* spin = SpinController.Get()) spin->SetDotToCenter();
    mReplayPressed = false;
}

void IngameUIManager::EnableConcede() {
    PlaySound(SoundType::IngameMatchNotif, true);
    const V2KorvelGameManager* gm = GameManager.Get();
    const bool turn = gm && gm->GamePlayerManager && (gm->GamePlayerManager->IsItMyTurn() || gm->GamePlayerManager->IsItHotseatsTurn());
    if (turn) mConcedeShown = true;
    else mConcedePending = true;
}

void IngameUIManager::OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) {
    mGameOver = data;
    if (data.Win) {
        PlaySound(SoundType::Win, true);
        PlaySound(SoundType::YouWonMatch, true);
    } else {
        PlaySound(SoundType::Lose, true);
    }
}

void IngameUIManager::DirectReturnToLobby() {
    SaveAimCameraPref();
    if (V2KorvelGameManager* gm = GameManager.Get()) {
        const WebApiConnection* web = gm->WebConnection.Get();
        const bool rankedVersusAI = gm->IsVersusAI && web && web->IsAIOpponentFromDatabase;
        if (rankedVersusAI && gm->IsGameStarted && !gm->IsGameOver) gm->SendRankedVersusAIQuit();
        gm->LoadInterstitialOnce();
    }
    SceneManager::LoadScene(1);
}

void IngameUIManager::PlaySound(SoundType sound, bool normalVolume) {
    mLastSound = sound;
    const V2KorvelGameManager* gm = GameManager.Get();
    if (IngameAudioManager* audioManager = gm ? gm->GameAudioManager.Get() : nullptr) audioManager->PlaySound(sound, normalVolume);
}

void IngameUIManager::StateTopBarAlphaAnimation(bool fadeOut) { StartFade(mTopBarFade, StateTopBar.Get(), fadeOut); }
void IngameUIManager::StateCanvasAlphaAnimation(bool fadeOut) { StartFade(mStateCanvasFade, StateCanvas.Get(), fadeOut); }

void IngameUIManager::StartFade(Fade& fade, UI::CanvasGroup* group, bool fadeOut) {
    if (!group) return;
    Coroutine& wanted = fadeOut ? fade.Out : fade.In;
    Coroutine& other = fadeOut ? fade.In : fade.Out;
    if (wanted.IsRunning()) return;
    if (other.IsRunning()) StopCoroutine(other);
    other = {};
    wanted = StartCoroutine(FadeRoutine(Ref<UI::CanvasGroup>(group), fadeOut ? 0.0f : 1.0f));
}

Routine IngameUIManager::FadeRoutine(Ref<UI::CanvasGroup> group, float to) {
    constexpr float kFadeSeconds = 0.25f;
    while (UI::CanvasGroup* g = group.Get()) {
        const float step = Time::DeltaTime() / kFadeSeconds;
        const float alpha = g->Alpha();
        if (alpha == to) co_return;
        g->SetAlpha(alpha < to ? std::min(to, alpha + step) : std::max(to, alpha - step));
        co_await Wait::NextFrame();
    }
}

} // namespace Quendra
