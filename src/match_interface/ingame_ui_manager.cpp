#include "match_interface/ingame_ui_manager.h"

#include <algorithm>

#include "frame/audio/ingame_audio_manager.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/settings/settings_manager.h"
#include "frame/tools/other_extensions.h"
#include "match_interface/ingame_button.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/player_details_panel.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/v2_center_message.h"
#include "platform/input/input.h"
#include "services/quendra_adjust.h"
#include "services/quendra_google_analytics.h"
#include "table/cross_platform_input.h"
#include "table/synchronized_aim_line.h"
#include "web/google_connection.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/v2_player_info.h"
#include "match/v2_turn_timer.h"
#include "platform/audio/audio_source.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_practice_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/ui/event_system.h"
#include "match/v2_camera_manager.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "match/v2_aim_helper.h"
#include "match/v2_cue.h"
#include "frame/log/logger.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "records/realtime/game_constants.h"
#include "frame/debug/developer_options_panel.h"
#include "frame/panels/gui_panel.h"
#include "frame/panels/scene_transition_panel.h"
#include "platform/json/json.h"
#include "records/web/buy_offer_request.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"
#include "realtime/v2_multi_session_client.h"

namespace Quendra {

namespace {
// The snooker rules' state that ends the frame.
constexpr int kSnookerGameOverState = 3;
} // namespace

V2CenterMessage* IngameUIManager::Centre() {
    if (!CenterMessage) CenterMessage = Ref<V2CenterMessage>(GetComponent<V2CenterMessage>());
    return CenterMessage.Get();
}

void IngameUIManager::Initialize() {
    if (V2CenterMessage* c = Centre()) c->Initialize();
    if (MatchResultPanel) MatchResultPanel->Initialize(this);
    if (MessageBox) MessageBox->Initialize(this);
    if (CaromMatchPanel* carom = CaromPanel.Get()) carom->Initialize(this);
    if (SceneTransitionPanel* transition = TransitionPanel.Get()) transition->Initialize(this);
    const Ref<IngameUIManager> self(this);
    if (!mConsoleToken)
        mConsoleToken = DeveloperOptionsPanel::ShownChanged.Add(self.Get(), [self](bool shown) {
            if (IngameUIManager* ui = self.Get()) shown ? ui->OnConsoleOpen() : ui->OnConsoleClose();
        });
    if (IngameButton* tap = CaromScoreboardButton.Get())
        tap->Initialize(
            this, [this] { OpenCaromMatchSettings(); }, true);
    if (!IngameHUD) IngameHUD = Ref<Quendra::IngameHUD>(FindObjectOfType<Quendra::IngameHUD>(true));
    if (LeftPlayerInfo) LeftPlayerInfo->Initialize(this, true);
    if (RightPlayerInfo) RightPlayerInfo->Initialize(this, false);
    if (LeftPlayerTurnIndicator) LeftPlayerTurnIndicator->Initialize(this);
    if (RightPlayerTurnIndicator) RightPlayerTurnIndicator->Initialize(this);
    const V2MatchView* gm = GameManager.Get();
    if (IngameAudioManager* audioManager = gm ? gm->GameAudioManager.Get() : nullptr)
        if (AudioSource* source = audio()) audioManager->RegisterAudioSource(AudioSourceType::UI, source);
    if (PracticeController) PracticeController->Initialize(this);
    if (PowerController) PowerController->Initialize(this);
    if (SpinController) SpinController->Initialize();
    if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr) cameras->Initialize();
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->Initialize(this, std::function<void()>{}, true);
    if (IngameButton* on = SoundOnButton.Get())
        on->Initialize(
            this, [this] { OnSoundOnButtonClicked(); }, false);
    if (IngameButton* off = SoundOffButton.Get())
        off->Initialize(
            this, [this] { OnSoundOffButtonClicked(); }, false);
    if (IngameButton* concede = ConcedeButton.Get())
        concede->Initialize(
            this, [this] { OnConcedeButtonClicked(); }, false);
    if (IngameButton* skip = SkipTurnButton.Get())
        skip->Initialize(
            this, [this] { OnSkipTurnButtonClicked(); }, false);
    // The buttons show the stored effects switch; the match mutes the sources themselves when it applies
    // its settings two frames after the room loads.
    if (const SettingsManager* settings = gm ? gm->Settings() : nullptr)
        SettingsManager::SoundMuted = !settings->IsSfxActive();
    CheckSoundButtons();
    if (Quendra::PlayerDetailsPanel* details = PlayerDetailsPanel.Get()) details->Initialize(this);
    for (const Ref<GuiPanel>& shop : {IngameBuyChipPanel, IngameBuyGoldPanel})
        if (GuiPanel* panel = shop.Get()) panel->Initialize(this);
    SetBlockerActive(false);
}

void IngameUIManager::CheckSoundButtons() {
    const bool muted = SettingsManager::SoundMuted;
    if (IngameButton* on = SoundOnButton.Get()) on->GetGameObject()->SetActive(!muted);
    if (IngameButton* off = SoundOffButton.Get()) off->GetGameObject()->SetActive(muted);
}

void IngameUIManager::OnSoundOnButtonClicked() {
    PlaySound(SoundType::ButtonClick, true);
    const V2MatchView* gm = GameManager.Get();
    if (SettingsManager* settings = gm ? gm->Settings() : nullptr) settings->ToggleMuteSound();
    else SettingsManager::SoundMuted = !SettingsManager::SoundMuted;
    CheckSoundButtons();
}

void IngameUIManager::OnSoundOffButtonClicked() { OnSoundOnButtonClicked(); }

void IngameUIManager::LoadAimCameraPref() {
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->LoadAimCameraPref();
}

void IngameUIManager::SaveAimCameraPref() {
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->SaveAimCameraPref();
}

void IngameUIManager::SetCameraStates(bool isMyTurn) {
    const V2MatchView* gm = GameManager.Get();
    if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr)
        cameras->SwitchState(isMyTurn ? V2CamManagerState::Aim : V2CamManagerState::Spectate);
}

void IngameUIManager::LateInitialize() {}

void IngameUIManager::InitGui(bool tutorial, bool practice, bool challenge, bool versusAI, bool hotseat) {
    mSinglePlayer = tutorial || practice || challenge;
    SetItemModifiers(mSinglePlayer);
    // Single-player hides both panels; otherwise each side's panel shows its player, with rookie time.
    const V2MatchView* gm = GameManager.Get();
    const auto* players = gm ? gm->Players() : nullptr;
    for (V2PlayerInfo* panel : {LeftPlayerInfo.Get(), RightPlayerInfo.Get()}) {
        if (!panel) continue;
        if (mSinglePlayer) {
            panel->SetEnable(false);
            continue;
        }
        const auto player =
            players ? (panel == LeftPlayerInfo.Get() ? players->ThisPlayer() : players->OtherPlayer()) : nullptr;
        panel->Init(false, player && player->IsRookie);
    }
    SetPracticeMode(practice);
    // Chat between two people of a live match, or any friendly match; none with a generated opponent.
    if (V2ChatController* chat = MobileChatController.Get()) {
        const WebApiConnection* web = gm ? gm->Web() : nullptr;
        const bool generatedOpponent = versusAI && !(web && web->IsAIOpponentFromDatabase);
        const auto match = gm ? gm->CurrentMatchData() : nullptr;
        const bool friendly = match && match->MatchType == QuendraService::MatchType::Friendly;
        const bool enabled = (!mSinglePlayer && !hotseat && !generatedOpponent) || friendly;
        if (enabled && players) chat->InitPlayerNames(players->ThisPlayer()->Name(), players->OtherPlayer()->Name());
        chat->SendToMatch = [this](const std::string& text, bool isQuickChat) {
            if (V2MatchView* match = GameManager.Get()) match->Commands().SendChatMessage(text, isQuickChat);
        };
        chat->Initialize(this, enabled, match && match->PlayingWithFriend && !versusAI);
    }
}

void IngameUIManager::PostOpponentChatMessage(const std::string& message, bool isQuickChat) {
    if (V2ChatController* chat = MobileChatController.Get()) chat->PostOpponentMessage(message, isQuickChat);
}

V2ChatController* IngameUIManager::CurrentChatController() const { return MobileChatController.Get(); }

void IngameUIManager::NotifyOpponentQuit() {
    mOpponentQuitted = true;
    if (V2ChatController* chat = MobileChatController.Get())
        chat->PostSystemMessage(Localization::Localize("ID_OpponentLeftChatRoom"));
    Quendra::MatchResultPanel* panel = MatchResultPanel.Get();
    if (panel) panel->HideRematchButton();
    if (!panel || !panel->IsVisible()) SetInfoMessageNoWait(Localization::Localize("ID_OpponentQuit"), "", 2.0f, false);
}

void IngameUIManager::NotifyRematchRequest() {
    if (Quendra::MatchResultPanel* panel = MatchResultPanel.Get()) panel->ShowOpponentRematchRequest();
}

void IngameUIManager::GetMatchScoreOffer(int score) {
    // An end score is above 0 and no higher than this match's highest offer; any other is no honest offer.
    CaromMatchPanel* carom = CaromPanel.Get();
    const bool honest = carom && !carom->Offers().empty() && score > 0 &&
                        score <= *std::max_element(carom->Offers().begin(), carom->Offers().end());
    if (!honest) {
        Logger::LogError("Opponent's end-score offer " + std::to_string(score) + " is out of range; dropped");
        return;
    }
    PlaySound(SoundType::IngameMatchNotif, true);
    carom->OpenOpponenentOffered(score);
    carom->UpdateOfferExpire(true);
}

int IngameUIManager::GetMatchScoreOfferResponse(bool accepted) {
    PlaySound(SoundType::IngameMatchNotif, true);
    CaromMatchPanel* carom = CaromPanel.Get();
    if (!carom) return 0;
    carom->UpdateOfferExpire(false);
    if (accepted) carom->OpenAcceptedMain();
    else carom->UpdateNewEndScoreStatus(false);
    return accepted ? carom->OfferedScore() : carom->EndScore();
}

void IngameUIManager::OpenCaromMatchSettings() {
    const V2MatchView* gm = GameManager.Get();
    CaromMatchPanel* carom = CaromPanel.Get();
    if (!gm || !carom || gm->IsOver() || !gm->Players()) return;
    PlaySound(SoundType::ButtonClick, true);
    carom->OpenCaromMatchSettings(gm->Players()->SetScore);
}

void IngameUIManager::InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet) {
    if (CaromMatchPanel* carom = CaromPanel.Get()) carom->InitCaromMatchOffers(threeCushion, bet);
}

void IngameUIManager::SetInfoMessage(const std::string& header, const std::string& message, float duration) {
    if (V2CenterMessage* c = Centre()) c->ShowMessage(header, message, duration);
}

void IngameUIManager::SetInfoMessageNoWait(const std::string& header, const std::string& message, float duration,
                                           bool background) {
    if (V2CenterMessage* c = Centre()) c->ShowMessageNoWait(header, message, duration, background);
}

void IngameUIManager::HideInfoMessage() {
    if (V2CenterMessage* c = Centre()) c->Hide();
}

std::string IngameUIManager::GetGoodLuckMessage() const { return Localization::Localize("ID_GoodLuck"); }

float IngameUIManager::TurnMessageDuration() const {
    const V2MatchView* gm = GameManager.Get();
    const bool low = gm && gm->Players() && gm->Players()->ThisPlayer()->Level < 5;
    return low ? 10.0f : 5.0f;
}

void IngameUIManager::StartTimer(bool thisClient) {
    StopTimer();
    const V2MatchView* gm = GameManager.Get();
    float extra = 0.0f;
    if (gm && gm->States() && gm->States()->TurnNumber == 1) {
        extra = static_cast<float>(QuendraNetwork::GameConstants::FirstBreakBonus);
        if (thisClient)
            SetInfoMessageNoWait(Localization::Localize("ID_ExtraTime"),
                                 Localization::Format(Localization::Localize("ID_FirstRoundBonus"), {"10"}), 2.0f,
                                 false);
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

void IngameUIManager::HoldTimers(bool held) {
    const V2MatchView* gm = GameManager.Get();
    if (!gm || gm->IsLive()) return;
    for (V2PlayerInfo* panel : {LeftPlayerInfo.Get(), RightPlayerInfo.Get()})
        if (V2TurnTimer* timer = panel ? panel->TurnTimer.Get() : nullptr) timer->SetHeld(held);
}

void IngameUIManager::NotifyTurnStart() {
    V2MatchView* gm = GameManager.Get();
    if (!gm || !gm->Players()) return;
    if (gm->States() && gm->States()->TurnNumber == 2)
        if (ScoreboardController* boards = Scoreboards.Get()) boards->InitBreakingBed();
    const bool isMyTurn = gm->Players()->IsItMyTurn();
    const bool hotseatTurn = gm->Players()->IsItHotseatsTurn();
    gm->Commands().SetTurnTimerExpired(false);
    SetCameraStates(isMyTurn);
    TurnIndicator* left = LeftPlayerTurnIndicator.Get();
    TurnIndicator* right = RightPlayerTurnIndicator.Get();
    if (isMyTurn) {
        if (left) left->TurnStart(true);
        if (right) right->TurnEnd();
    } else {
        if (left) left->TurnEnd();
        if (right) right->TurnStart(gm->Is(V2MatchKind::Hotseat) && hotseatTurn);
    }
    if (!mSinglePlayer) StartTimer(isMyTurn);
    if (V2PowerController* bar = PowerController.Get()) {
        bar->ResetBar();
        bar->ResetEventSystem();
    }
    if (V2SpinController* spin = SpinController.Get()) spin->SetDotToCenter();
    if (V2PowerController* bar = PowerController.Get()) bar->SetSyncBlock(false);
    UpdateItemStats();
    CheckConcedeButton(ConcedeTurn(isMyTurn || hotseatTurn));
    SetEnableMouseAim(true);
    if (V2Cue* cue = gm->CueStick()) cue->ResetFirstTouchMade();
}

void IngameUIManager::SetPanic(bool panic, int side) {
    TurnIndicator* indicator = side == 0 ? LeftPlayerTurnIndicator.Get() : RightPlayerTurnIndicator.Get();
    if (indicator) indicator->TurnAboutToEnd(panic);
}

void IngameUIManager::AddBallToBed(int ballNumber) {
    if (ballNumber < 1 || ballNumber > 15) return;
    mBallBed.push_back(ballNumber);
    const V2MatchView* gm = GameManager.Get();
    ScoreboardController* boards = Scoreboards.Get();
    if (!gm || !boards) return;
    if (gm->TheGameType == QuendraService::GameType::NineBall && ballNumber != 9)
        boards->AddToNineBallPocket(ballNumber);
    else if (gm->TheGameType == QuendraService::GameType::EightBall &&
             gm->TypeOfMatch() != QuendraService::MatchType::SoloChallenge)
        boards->AddToEightBallPocket(ballNumber);
}

void IngameUIManager::UpdateBallbed(const std::vector<int>& pocketedBalls) {
    mBallBed.clear();
    for (int n : pocketedBalls)
        if (n >= 1 && n <= 15) mBallBed.push_back(n);
    const V2MatchView* gm = GameManager.Get();
    ScoreboardController* boards = Scoreboards.Get();
    if (!gm || !boards) return;
    if (gm->TheGameType == QuendraService::GameType::EightBall) boards->UpdateEightBallBed(mBallBed);
    else boards->UpdateNineBallBed(mBallBed);
}

void IngameUIManager::InitEightBallBed(QuendraNetwork::EightBallType localGroup) {
    mBedGroup = localGroup;
    if (ScoreboardController* boards = Scoreboards.Get()) boards->InitEightBallBed(localGroup);
}

void IngameUIManager::InitEightballScoreboard() {
    mBallBed.clear();
    if (ScoreboardController* boards = Scoreboards.Get()) boards->InitEightBallScoreboard(this);
}

void IngameUIManager::InitNineBallScoreboard() {
    if (ScoreboardController* boards = Scoreboards.Get()) boards->InitNineBallScoreboard(this);
}

void IngameUIManager::InitSnookerScoreboard(bool leftPlayerTurn) {
    if (ScoreboardController* boards = Scoreboards.Get()) boards->InitSnookerScoreboard(this, leftPlayerTurn);
}

void IngameUIManager::InitCaromScoreboard(bool leftPlayerTurn) {
    // The end score and its offers are set up once per match.
    if (const V2MatchView* gm = GameManager.Get(); gm && !mCaromOffersReady) {
        mCaromOffersReady = true;
        const auto match = gm->CurrentMatchData();
        InitCaromMatchOffers(gm->TheGameType == QuendraService::GameType::ThreeCushion,
                             match ? match->Bet : QuendraService::Bet::Casual);
    }
    if (ScoreboardController* boards = Scoreboards.Get()) boards->InitCaromScoreboard(this, leftPlayerTurn);
}

void IngameUIManager::AddBallToSnookerScoreboard(bool thisPlayer, int ball) {
    if (ScoreboardController* boards = Scoreboards.Get()) boards->AddBallToSnookerScoreboard(thisPlayer, ball);
}

void IngameUIManager::EnableNineBallIndicator(int ballNumber) {
    const V2MatchView* gm = GameManager.Get();
    if (gm && gm->TheGameType == QuendraService::GameType::NineBall)
        if (ScoreboardController* boards = Scoreboards.Get()) boards->EnableNineballIndicator(ballNumber);
}

void IngameUIManager::DisableNineBallIndicator() {
    const V2MatchView* gm = GameManager.Get();
    if (gm && gm->TheGameType == QuendraService::GameType::NineBall)
        if (ScoreboardController* boards = Scoreboards.Get()) boards->DisableNineballIndicator();
}

void IngameUIManager::UpdateSnookerScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                                         bool leftPlayerTurn) {
    if (ScoreboardController* boards = Scoreboards.Get())
        boards->UpdateNumericScore(leftScore, rightScore, leftStreak, rightStreak, leftPlayerTurn);
    SendScore(leftScore);
}

void IngameUIManager::SendScore(int leftScore) {
    // The game server hears the local player's score in a match against a person who plays elsewhere.
    const V2MatchView* gm = GameManager.Get();
    if (!gm || gm->Is(V2MatchKind::VersusAI) || gm->Is(V2MatchKind::Hotseat)) return;
    if (V2MultiSessionClient* session = gm->Session()) session->SendScore(leftScore);
}

void IngameUIManager::UpdateCaromScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                                       bool leftPlayerTurn, int leftTurns, int rightTurns) {
    ScoreboardController* boards = Scoreboards.Get();
    if (!boards) return;
    boards->UpdateNumericScore(leftScore, rightScore, leftStreak, rightStreak, leftPlayerTurn);
    const auto average = [](int score, int turns) {
        return turns == 0 ? 0.0f : static_cast<float>(score) / static_cast<float>(turns);
    };
    boards->UpdateCaromAverageScore(average(leftScore, leftTurns), average(rightScore, rightTurns));
    if (CaromMatchPanel* carom = CaromPanel.Get()) carom->TurnPassed();
    SendScore(leftScore);
}

void IngameUIManager::ResetScoreboard() {
    if (ScoreboardController* boards = Scoreboards.Get()) boards->ResetScoreboard();
    if (CaromMatchPanel* carom = CaromPanel.Get()) carom->HideCaromMatchSettings();
    if (TurnIndicator* left = LeftPlayerTurnIndicator.Get()) left->TurnEnd();
    if (TurnIndicator* right = RightPlayerTurnIndicator.Get()) right->TurnEnd();
}

void IngameUIManager::SetHitPanelInteraction(bool interaction, bool) {
    if (interaction == mHitPanelInteraction) return;
    if (V2SpinController* spin = SpinController.Get()) spin->SetInteraction(interaction);
    if (V2PowerController* bar = PowerController.Get()) bar->SetInteraction(interaction);
    if (!interaction)
        if (V2MatchView* gm = GameManager.Get()) gm->Commands().SetPreciseAim(false);
    mHitPanelInteraction = interaction;
}

void IngameUIManager::SetEnableSnookerSkip(bool enable) {
    mSkipShown = enable;
    if (IngameButton* skip = SkipTurnButton.Get()) skip->GetGameObject()->SetActive(enable);
    CancelInvoke("SkipTurnNotice");
    if (enable) Invoke("SkipTurnNotice", 0.5f, [this] { PlaySound(SoundType::IngameMatchNotif, true); });
}

void IngameUIManager::OnSkipTurnButtonClicked() {
    if (mSkipShown) {
        SendSkipTurn();
        PlaySound(SoundType::ButtonClick, true);
    }
    SetEnableMouseAim(true);
    SetEnableSnookerSkip(false);
}

void IngameUIManager::SendSkipTurn() {
    if (V2MatchView* gm = GameManager.Get()) gm->Commands().SendSkipTurn();
}

void IngameUIManager::ResetPowerBar(bool blockSync) {
    V2PowerController* bar = PowerController.Get();
    if (!bar) return;
    bar->ResetBar();
    bar->ResetEventSystem();
    if (blockSync) bar->SetSyncBlock(true);
}

void IngameUIManager::UpdateItemStats() {
    const V2MatchView* gm = GameManager.Get();
    if (!gm || !gm->Players()) return;
    const auto& players = *gm->Players();
    const auto shooter = players.IsItMyTurn() ? players.ThisPlayer() : players.OtherPlayer();
    if (!shooter) return;
    if (V2PowerController* bar = PowerController.Get()) bar->UpdatePowerStat(shooter->PlayerItemStatData.Power);
    if (V2SpinController* spin = SpinController.Get()) spin->UpdateSpinStat(shooter->PlayerItemStatData.Spin);
    if (SynchronizedAimLine* lane = AimLane()) lane->UpdateHelperStat(shooter->PlayerItemStatData.Helper);
}

void IngameUIManager::SetItemModifiers(bool isSinglePlayer) {
    const V2MatchView* gm = GameManager.Get();
    const auto player = gm && gm->Players() ? gm->Players()->ThisPlayer() : nullptr;
    if (!player) return;
    if (V2PowerController* bar = PowerController.Get()) bar->UpdatePowerStat(player->PlayerItemStatData.Power);
    if (V2SpinController* spin = SpinController.Get()) spin->SetItemModifier(player->PlayerItemStatData.Spin);
    if (SynchronizedAimLine* lane = AimLane()) lane->SetItemModifier(player->PlayerItemStatData.Helper);
    if (V2PlayerInfo* left = LeftPlayerInfo.Get()) left->SetItemModifier(player->PlayerItemStatData.Time);
    const auto other = gm->Players()->OtherPlayer();
    if (V2PlayerInfo* right = RightPlayerInfo.Get(); right && other && !isSinglePlayer)
        right->SetItemModifier(other->PlayerItemStatData.Time);
}

UI::EventSystem* IngameUIManager::UIEventSystem() const {
    if (UI::EventSystem* events = EventSystem.Get()) return events;
    return UI::EventSystem::Current();
}

V2Cue* IngameUIManager::MatchCue() const {
    const V2MatchView* gm = GameManager.Get();
    return gm ? gm->CueStick() : nullptr;
}

SynchronizedAimLine* IngameUIManager::AimLane() const {
    const V2Cue* cue = MatchCue();
    const V2AimHelper* helper = cue ? cue->AimHelper() : nullptr;
    return helper ? helper->AimLine.Get() : nullptr;
}

// The power bar's release: the cue shoots with the bar's fill and the spin selector's point.
void IngameUIManager::CueHit(float fill) {
    const V2SpinController* spin = SpinController.Get();
    const Vector3 spinPosition = spin ? spin->GetSpinPosition() : Vector3{};
    V2Cue* cue = MatchCue();
    if (!cue) {
        Logger::LogError("IngameUIManager.CueHit: the match has no cue");
        return;
    }
    cue->Hit(fill, spinPosition);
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
    // Aiming stays off while a blocking panel shows; the panel switches it on when it hides.
    if (const IngameMessageBox* box = MessageBox.Get(); enable && box && box->IsShown()) return;
    if (const V2ChatController* chat = MobileChatController.Get(); enable && chat && chat->IsShowingQuickChat) return;
    if (const CaromMatchPanel* carom = CaromPanel.Get(); enable && carom && carom->IsVisible) return;
    if (const Quendra::PlayerDetailsPanel* details = PlayerDetailsPanel.Get(); enable && details && details->IsVisible)
        return;
    mMouseAim = enable;
    const V2MatchView* gm = GameManager.Get();
    if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr) cameras->CursorLock = enable;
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

void IngameUIManager::PracticeToggleReposition() { PracticeRepositionToggleRequested.Invoke(); }

void IngameUIManager::TutorialReplayShot() {
    TutorialReplayRequested.Invoke();
    LoadLastSpin();
    mReplayPressed = true;
}

void IngameUIManager::GotoTutorial() {
    if (GameObject* panel = TutorialPanelObject.Get()) panel->SetActive(true);
}

void IngameUIManager::CloseTutorialPopup() {
    if (GameObject* panel = TutorialPanelObject.Get()) panel->SetActive(false);
}

void IngameUIManager::ShowSceneTransitionPanel() {
    if (SceneTransitionPanel* transition = TransitionPanel.Get()) transition->ShowPanel();
}

bool IngameUIManager::OnConsoleOpen() {
    SetEnableMouseAim(false);
    return true;
}

bool IngameUIManager::OnConsoleClose() {
    SetEnableMouseAim(true);
    return true;
}

void IngameUIManager::OnDestroy() {
    if (mConsoleToken) DeveloperOptionsPanel::ShownChanged.Remove(mConsoleToken);
    mConsoleToken = 0;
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
    const V2MatchView* gm = GameManager.Get();
    const bool turn = gm && gm->Players() && (gm->Players()->IsItMyTurn() || gm->Players()->IsItHotseatsTurn());
    mConcedePending = !turn;
    if (turn) SetConcedeButton(true, true);
}

void IngameUIManager::CheckConcedeButton(bool isCorrectTurn) {
    if (mConcedePending && isCorrectTurn) {
        mConcedePending = false;
        SetConcedeButton(true, true);
    }
    if (IngameButton* concede = ConcedeButton.Get()) concede->SetInteraction(isCorrectTurn && mConcedeShown, false);
}

bool IngameUIManager::ConcedeTurn(bool localTurn) const {
    const V2MatchView* gm = GameManager.Get();
    if (!localTurn || !gm || !gm->Is(V2MatchKind::Hotseat)) return localTurn;
    const auto* rules = dynamic_cast<const V2SnookerRules*>(gm->Rules());
    return rules && rules->CanPlayerConcede();
}

void IngameUIManager::SetConcedeButton(bool shown, bool interactive) {
    mConcedeShown = shown;
    if (IngameButton* concede = ConcedeButton.Get()) {
        concede->GetGameObject()->SetActive(shown);
        concede->SetInteraction(interactive, false);
    }
}

void IngameUIManager::OnConcedeButtonClicked() {
    PlaySound(SoundType::ButtonClick, true);
    SetEnableMouseAim(true);
    IngameMessageBox* box = MessageBox.Get();
    if (!box) return;
    box->SetupConfirmMessageBox(
        true, "", Localization::Localize("ID_ConcedeSnookerMessage"), [this] { SendConcede(true); }, nullptr,
        ButtonType::Blue, ButtonType::Yellow, "", "", true, false);
}

void IngameUIManager::SendConcede(bool concedeActive) {
    if (concedeActive) {
        V2MatchView* gm = GameManager.Get();
        // Without a peer the frame ends here; the game-over state settles it on the points.
        if (gm && (gm->Is(V2MatchKind::VersusAI) || gm->Is(V2MatchKind::Hotseat))) {
            if (gm->States()) gm->States()->ChangeState(kSnookerGameOverState);
        } else if (gm) {
            gm->Commands().SendConcede();
        }
    }
    SetConcedeButton(concedeActive ? false : true, !concedeActive);
}

void IngameUIManager::OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) {
    mGameOver = data;
    mGameOverDataArrived = true;
    ResetScoreboard();
    V2MatchView* gm = GameManager.Get();
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    int thisScore = 0, otherScore = 0;
    std::string division = "Gold 1";
    if (web && web->PlayerData) {
        PlayerData& session = *web->PlayerData;
        ++(data.Win ? session.UserScore : session.OpponentScore);
        thisScore = session.UserScore;
        otherScore = session.OpponentScore;
        if (!(gm && gm->Is(V2MatchKind::Hotseat))) {
            const auto& user = session.UserData;
            division = user && user->DivisionData && !user->DivisionData->DivisionName.empty()
                           ? user->DivisionData->DivisionName
                           : "Rookie";
        }
    }
    // The games service hears of the win when its session is signed in.
    GoogleConnection* gamesService = web && web->GoogleConnection && web->GoogleConnection->IsAuthenticated()
                                         ? web->GoogleConnection.get()
                                         : nullptr;
    const QuendraService::UserData* profile = web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
    if (gamesService && data.Win) {
        const auto match = gm ? gm->CurrentMatchData() : nullptr;
        if (match && match->Bet == QuendraService::Bet::Ranked) gamesService->SendFirstRankedMatchWin();
        if (profile) gamesService->SendMatchWin(profile->MatchesWon);
    }
    MatchResultPanelData result;
    const auto* players = gm ? gm->Players() : nullptr;
    const auto me = players ? players->ThisPlayer() : nullptr;
    const auto other = players ? players->OtherPlayer() : nullptr;
    if (me && other) {
        const bool p1 = me->PlayerType == QuendraNetwork::ClientType::Player1;
        me->SetElo(p1 ? data.P1Elo : data.P2Elo);
        me->SetXP(p1 ? data.P1XP : data.P2XP);
        me->SetChips(p1 ? data.P1Chips : data.P2Chips);
        other->SetElo(p1 ? data.P2Elo : data.P1Elo);
        other->SetXP(p1 ? data.P2XP : data.P1XP);
        other->SetChips(p1 ? data.P2Chips : data.P1Chips);
        for (const auto& reward : p1 ? data.P1MatchRewards : data.P2MatchRewards)
            result.Rewards.emplace_back(reward.first, reward.second);
        result.CurrentExperience = p1 ? data.P1XP : data.P2XP;
        result.CurrentElo = p1 ? data.P1Elo : data.P2Elo;
        result.EnteredDivisionName = p1 ? data.P1DivisionEnteredName : data.P2DivisionEnteredName;
        result.PreviousElo = result.CurrentElo - (p1 ? data.P1EloDif : data.P2EloDif);
        result.PreviousExperience = result.CurrentExperience - (p1 ? data.P1XpDif : data.P2XpDif);
        const bool hotseat = gm->Is(V2MatchKind::Hotseat);
        const std::string player = Localization::Localize("ID_Player");
        result.ThisPlayerName = hotseat ? player + " 1" : OtherExtensions::Truncate(me->Name(), 16, '.');
        result.OtherPlayerName = hotseat ? player + " 2" : OtherExtensions::Truncate(other->Name(), 16, '.');
    }
    result.ThisPlayerScore = thisScore;
    result.OtherPlayerScore = otherScore;
    result.DivisionName = division;
    result.IsWon = data.Win;
    if (data.Win) {
        PlaySound(SoundType::Win, true);
        PlaySound(SoundType::YouWonMatch, true);
    } else {
        PlaySound(SoundType::Lose, true);
    }
    if (gamesService) {
        gamesService->SendLevelup(QuendraService::UserData::GetLevel(result.CurrentExperience));
        if (profile && profile->DivisionData) gamesService->SendDivision(profile->DivisionData->DivisionName);
    }
    if (Quendra::MatchResultPanel* panel = MatchResultPanel.Get()) panel->ShowPanel(std::move(result));
    // The result closes any connection box.
    if (IngameMessageBox* box = MessageBox.Get()) box->Hide();
    IsConnectionProblemWindowVisible = false;
    mIsReconnectChoicePending = false;
    if (Quendra::PlayerDetailsPanel* details = PlayerDetailsPanel.Get(); details && details->IsVisible)
        details->HidePanel();
}

void IngameUIManager::ShowDivisionBadge(UI::Image* badge, std::string_view divisionName) const {
    if (!badge) return;
    SpritePtr sprite = DivisionSprite ? DivisionSprite(divisionName) : nullptr;
    badge->SetEnabled(sprite != nullptr);
    badge->SetSprite(std::move(sprite));
}

void IngameUIManager::ShowPlayerDetails() {
    Quendra::PlayerDetailsPanel* details = PlayerDetailsPanel.Get();
    const V2MatchView* gm = GameManager.Get();
    if (!details || !gm || details->IsVisible) return;
    if (WebApiConnection::IsOfflineModeEnabled || gm->Is(V2MatchKind::Practice) || gm->Is(V2MatchKind::SoloChallenge) ||
        gm->Is(V2MatchKind::Tutorial) || gm->Is(V2MatchKind::Hotseat))
        return;
    details->ShowPanel();
}

const char* IngameUIManager::GetQuitConfirmationText(QuendraService::MatchType matchType, QuendraService::Bet bet,
                                                     bool isGameOver) {
    using QuendraService::Bet;
    using QuendraService::MatchType;
    if (matchType == MatchType::VersusAI) {
        if (bet != Bet::Ranked) return "ID_AskReturnLobby";
        return isGameOver ? "ID_QuitConfirmationMessageGameOver" : "ID_QuitConfirmationMessageRanked";
    }
    if (matchType == MatchType::Normal) {
        if (isGameOver) return "ID_QuitConfirmationMessageGameOver";
        if (bet == Bet::Ranked) return "ID_QuitConfirmationMessageRanked";
        if (bet == Bet::Casual) return "ID_QuitConfirmationMessageCasual";
    }
    return "ID_AskReturnLobby";
}

void IngameUIManager::ShowQuitMessageBox() {
    IngameMessageBox* box = MessageBox.Get();
    if (!box) return;
    const V2MatchView* gm = GameManager.Get();
    const auto match = gm ? gm->CurrentMatchData() : nullptr;
    const QuendraService::MatchType type =
        match ? match->MatchType : (gm ? gm->TypeOfMatch() : QuendraService::MatchType::Normal);
    const QuendraService::Bet bet = match ? match->Bet : QuendraService::Bet::Casual;
    const char* text = GetQuitConfirmationText(type, bet, gm && gm->IsOver());
    box->SetupConfirmMessageBox(
        true, Localization::Localize("ID_ReturnToLobby"), Localization::Localize(text),
        [this] { ReturnToLobbyManual(); }, nullptr, ButtonType::Blue, ButtonType::Yellow,
        Localization::Localize("ID_Yes"), Localization::Localize("ID_No"), true, false);
    SetEnableMouseAim(false);
}

void IngameUIManager::ReturnToLobbyManual() { DirectReturnToLobby(); }

bool IngameUIManager::IsExitMessageBoxDisabled() const {
    const V2MatchView* gm = GameManager.Get();
    return gm && gm->Is(V2MatchKind::Tutorial);
}

bool IngameUIManager::InterfaceHoldsPointer() {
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

void IngameUIManager::Update() {
    InterfaceHoldsPointer();
    if (CrossPlatformInput::GetBackButtonDown() && CrossPlatformInput::IsInputEnabled()) GoBack();
}

void IngameUIManager::GoBack() {
    if (IngameMessageBox::IsAnyShown()) return;
    while (!mPanelList.empty() && !mPanelList.back()) mPanelList.pop_back();
    if (!mPanelList.empty()) {
        mPanelList.back()->BackInput();
        return;
    }
    // An open HUD menu closes first.
    if (Quendra::IngameHUD* hud = IngameHUD.Get(); hud && hud->IsMenuOpen()) {
        hud->OnMenuButtonClicked();
        return;
    }
    if (const Quendra::MatchResultPanel* panel = MatchResultPanel.Get(); panel && panel->IsVisible()) return;
    ShowQuitMessageBox();
}

void IngameUIManager::DirectReturnToLobby() {
    // A second press while the lobby is on its way sends nothing twice.
    if (mLobbyLoading) return;
    mLobbyLoading = true;
    if (TutorialOnReturnToLobby) TutorialOnReturnToLobby();
    SaveAimCameraPref();
    if (V2MatchView* gm = GameManager.Get()) {
        WebApiConnection* web = gm->Web();
        // Back from a challenge the lobby reopens the set's steps, unless it must offer tickets first.
        if (gm->Is(V2MatchKind::SoloChallenge) && web && web->LobbyInitState != NewLobbyInitState::ChallengeFailed)
            web->LobbyInitState = NewLobbyInitState::Challenge;
        const bool rankedVersusAI = gm->Is(V2MatchKind::VersusAI) && web && web->IsAIOpponentFromDatabase;
        if (rankedVersusAI && gm->IsStarted() && !gm->IsOver()) gm->Commands().SendRankedVersusAIQuit();
        gm->Commands().LoadInterstitialOnce();
        // A live session is left here, and the web service told the player left it.
        if (V2MultiSessionClient* session = gm->Session()) session->ReturnToLobby();
    }
    // A build without the lobby scene (the desktop hot-seat game) has nowhere to return to: leaving the
    // match ends the game.
    if (!SceneManager::CanLoadScene(1)) {
        Logger::Log("IngameUIManager: no lobby scene; leaving the match ends the game");
        Application::Quit();
        return;
    }
    ShowSceneTransitionPanel();
    // The load takes the match away at the end of its frame: the overlay is given its frames on the screen
    // first, so the player sees the please-wait rather than a frozen table.
    if (TransitionPanel.Get() && IsActiveAndEnabled()) StartCoroutine(LoadLobbyWhenCovered());
    else SceneManager::LoadScene(1);
}

Routine IngameUIManager::LoadLobbyWhenCovered() {
    co_await Wait::NextFrame();
    for (int frame = 0; frame < 60; ++frame) {
        const SceneTransitionPanel* panel = TransitionPanel.Get();
        if (!panel || !panel->IsAnimationActive()) break;
        co_await Wait::NextFrame();
    }
    // One frame with the overlay fully shown.
    co_await Wait::NextFrame();
    SceneManager::LoadScene(1);
}

void IngameUIManager::PlaySound(SoundType sound, bool normalVolume) {
    mLastSound = sound;
    const V2MatchView* gm = GameManager.Get();
    if (IngameAudioManager* audioManager = gm ? gm->GameAudioManager.Get() : nullptr)
        audioManager->PlaySound(sound, normalVolume);
}

void IngameUIManager::AddToPanelList(GuiPanel* panel) {
    if (panel) mPanelList.emplace_back(panel);
}

void IngameUIManager::RemoveFromPanelList(GuiPanel* panel) {
    const auto it = std::find_if(mPanelList.begin(), mPanelList.end(),
                                 [panel](const Ref<GuiPanel>& p) { return p.Get() == panel; });
    if (it != mPanelList.end()) mPanelList.erase(it);
}

WebApiConnection* IngameUIManager::GetWebConnection() {
    const V2MatchView* gm = GameManager.Get();
    return gm ? gm->Web() : nullptr;
}

void IngameUIManager::SendAnalyticsEvent(const std::string& category, const std::string& action,
                                         const std::string& label, int64_t value) {
    Logger::Log("analytics " + category + "/" + action + "/" + label + "/" + std::to_string(value),
                Logger::LogLevel::Debug_2);
    // Before the tracker is started (a match opened without the loading scene) the hub only logs.
    QuendraGoogleAnalytics* analytics = QuendraGoogleAnalytics::Instance();
    if (analytics->Tracker().IsInitialized()) analytics->SendEvent(category, action, label, value);
}

void IngameUIManager::SendNamedEvent(const std::string& name) {
    // The web analytics hear it through the hub, which waits for its tracker.
    QuendraAdjust::SendNamedEvent(name, false);
    SendAnalyticsEvent(name, name, name, 1);
}

std::string IngameUIManager::Localize(const std::string& key) { return Localization::Localize(key); }

void IngameUIManager::BuyOffer(const QuendraService::OfferData& offerData,
                               QuendraService::TransactionOrigin transactionOrigin, OfferCallback callback) {
    using QuendraService::PriceType;
    WebApiConnection* web = GetWebConnection();
    const auto user = web && web->PlayerData ? web->PlayerData->UserData : nullptr;
    const std::string description = Localization::Localize(offerData.Description);
    const int price = offerData.Price.value_or(0);
    // An offer without a price type is paid in chips; one in another currency has no balance here.
    const PriceType type = offerData.PriceType.value_or(PriceType::Chip);
    std::string currency;
    std::int64_t balance = 0;
    if (type == PriceType::Gold) {
        currency = Localization::Localize("ID_Gold");
        balance = user ? user->Gold : 0;
    } else if (type == PriceType::Chip) {
        currency = Localization::Localize("ID_Chips");
        balance = user ? user->Chips : 0;
    }
    if (balance < price) {
        if (transactionOrigin == QuendraService::TransactionOrigin::Shop)
            PaymentOriginData = QuendraService::PaymentOrigin::Shop;
        SetBlockerActive(false);
        OnNotEnoughCurrencyForBuyItemIngame(PaymentOriginData, type, price, web ? web->PlayerData.get() : nullptr,
                                            false, description, false);
        return;
    }
    IngameMessageBox* box = MessageBox.Get();
    if (!box) return;
    const std::string title = Localization::Format(Localization::Localize("ID_BuyFor"), {description, currency});
    const std::string text =
        Localization::Format(Localization::Localize("ID_DoYouWantoBuy"),
                             {description, std::to_string(price), currency}) +
        "\n" + Localization::Format(Localization::Localize("ID_YouHaveCurrency"), {std::to_string(balance), currency});
    Ref<IngameUIManager> self(this);
    box->SetupConfirmMessageBox(
        true, title, text,
        [self, offerData, transactionOrigin, callback] {
            IngameUIManager* hub = self.Get();
            WebApiConnection* connection = hub ? hub->GetWebConnection() : nullptr;
            if (!connection) return;
            QuendraService::BuyOfferRequest request;
            request.OfferId = offerData.OfferId;
            request.TransactionOrigin = transactionOrigin;
            connection->PostData(std::string(QuendraService::WebRoutes::BuyOffer), Json::Write(request),
                                 [callback, offerData](const ResponseResult& reply) {
                                     if (callback) callback(reply, offerData);
                                 });
            hub->SetBlockerActive(true);
        },
        nullptr, ButtonType::Yellow, ButtonType::Blue, Localization::Localize("ID_Buy"),
        Localization::Localize("ID_Cancel"), true, true);
}

void IngameUIManager::OnNotEnoughCurrencyForBuyItemIngame(QuendraService::PaymentOrigin paymentOrigin,
                                                          QuendraService::PriceType priceType, int, const PlayerData*,
                                                          bool isOwned, const std::string&, bool quickCharge) {
    using QuendraService::PaymentOrigin;
    PaymentOriginData = paymentOrigin;
    if (isOwned)
        PaymentOriginData = quickCharge ? PaymentOrigin::InGameOutOfChargePanel : PaymentOrigin::InGameRechargeItem;
    if (priceType == QuendraService::PriceType::Gold) ShowPaymentPanelGold();
    else ShowPaymentPanelChip();
}

void IngameUIManager::ShowPaymentPanelChip() {
    if (GuiPanel* panel = IngameBuyChipPanel.Get()) panel->ShowPanel();
}

void IngameUIManager::ShowPaymentPanelGold() {
    if (GuiPanel* panel = IngameBuyGoldPanel.Get()) panel->ShowPanel();
}

void IngameUIManager::HidePaymentPanelChip() { HideShop(IngameBuyChipPanel); }
void IngameUIManager::HidePaymentPanelGold() { HideShop(IngameBuyGoldPanel); }

void IngameUIManager::HideShop(const Ref<GuiPanel>& shop) {
    if (GuiPanel* panel = shop.Get(); panel && panel->IsVisible) panel->HidePanel();
}

void IngameUIManager::OnPaymentFinished() {
    HidePaymentPanelChip();
    HidePaymentPanelGold();
}

void IngameUIManager::SetBlockerActive(bool active) {
    mBlockerActive = active;
    if (GameObject* blocker = Blocker.Get()) blocker->SetActive(active);
    if (active) CrossPlatformInput::DisableInput();
    else CrossPlatformInput::EnableInput();
}

void IngameUIManager::StateTopBarAlphaAnimation(bool fadeOut) { StartFade(mTopBarFade, StateTopBar.Get(), fadeOut); }
void IngameUIManager::StateCanvasAlphaAnimation(bool fadeOut) {
    StartFade(mStateCanvasFade, StateCanvas.Get(), fadeOut);
}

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

void IngameUIManager::OpponentClientLoaded() {
    if (TurnIndicator* right = RightPlayerTurnIndicator.Get()) right->ClientLoaded();
}

void IngameUIManager::SetMenuButtonInteraction(bool interactive) {
    if (Quendra::IngameHUD* hud = IngameHUD.Get()) hud->SetMenuButtonInteraction(interactive);
}

float IngameUIManager::MirroredPower() const {
    const V2PowerController* bar = PowerController.Get();
    return bar ? bar->PowerSync : 0.0f;
}

void IngameUIManager::SetPowerBarCueTexture(const std::shared_ptr<Texture>& texture) {
    if (V2PowerController* bar = PowerController.Get()) bar->SetCueTexture(texture);
}

bool IngameUIManager::QuickTopView() const {
    const V2CameraUIManager* cameraButton = CameraUIMgr.Get();
    return cameraButton && cameraButton->QuickTop();
}

void IngameUIManager::ShowOpponentTimeout(bool offerNewOpponent) {
    IngameMessageBox* box = MessageBox.Get();
    if (!box) return;
    Ref<IngameUIManager> self(this);
    auto toLobby = [self] {
        if (IngameUIManager* u = self.Get()) u->DirectReturnToLobby();
    };
    if (offerNewOpponent) {
        box->SetupConfirmMessageBox(
            false, Localization::Localize("ID_SessionTimeout"), Localization::Localize("ID_OpponentNotShowup"), toLobby,
            [self] {
                IngameUIManager* u = self.Get();
                if (V2MatchView* gm = u ? u->GameManager.Get() : nullptr)
                    gm->Commands().RestartGameAsVersusAI(true, false);
            },
            ButtonType::Blue, ButtonType::Yellow, Localization::Localize("ID_ReturnToLobby"),
            Localization::Localize("ID_NewOpponent"), true, false);
    } else {
        box->SetupInfoMessageBox(Localization::Localize("ID_SessionTimeout"),
                                 Localization::Localize("ID_OpponentNotShowupNew"), toLobby, ButtonType::Yellow,
                                 Localization::Localize("ID_Ok"), true, false, false);
    }
}

} // namespace Quendra
