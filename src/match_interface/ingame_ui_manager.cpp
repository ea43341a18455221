/*
 * Ties the match screen's widgets to the running match. Initialize hands the widgets the hub,
 * InitGui sets panels, items and chat for the kind of match, and NotifyTurnStart puts the screen
 * in order for each turn, relying on the single-player flag that InitGui stored. Scores,
 * purchases, timers, shots and the match's end are passed to helper members, which reach shared
 * widgets back through the hub. The hub itself keeps the open panel list for the back button and
 * the input blocker.
 */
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
// The centre message, found on the hub's object when the scene did not set it.
V2CenterMessage* Centre(IngameUIManager& hub) {
    // Looked up again while the reference is empty and kept once found. The result can still be
    // null, so each caller checks it.
    if (!hub.CenterMessage) hub.CenterMessage = Ref<V2CenterMessage>(hub.GetComponent<V2CenterMessage>());
    return hub.CenterMessage.Get();
}
} // namespace

// Widgets are optional here: a missing one is skipped and the rest are still set up. GameManager
// should be set beforehand, because the interface's audio source is registered and the cameras are
// initialized only when a match view is found.
void IngameUIManager::Initialize() {
    if (V2CenterMessage* c = Centre(*this)) c->Initialize();
    if (MatchResultPanel) MatchResultPanel->Initialize(this);
    if (MessageBox) MessageBox->Initialize(this);
    if (CaromMatchPanel* carom = CaromPanel.Get()) carom->Initialize(this);
    if (SceneTransitionPanel* transition = TransitionPanel.Get()) transition->Initialize(this);
    // ShownChanged belongs to the console's class and not to this hub, so its handler holds a Ref
    // and does nothing once the hub is gone.
    const Ref<IngameUIManager> self(this);
    // The developers' console takes the mouse while it is open.
    mConsoleScope.Reset();
    // The handler inverts the flag: console shown means mouse aim off, console closed means aim on
    // again.
    DeveloperOptionsPanel::ShownChanged.Add(mConsoleScope, [self](bool shown) {
        if (IngameUIManager* ui = self.Get()) ui->SetEnableMouseAim(!shown);
    });
    if (IngameButton* tap = CaromScoreboardButton.Get())
        tap->Initialize(
            this, [this] { ScoreRelay.OpenCaromMatchSettings(); }, true);
    // Searched for only when the scene has not set the reference.
    if (!IngameHUD) IngameHUD = Ref<Quendra::IngameHUD>(FindObjectOfType<Quendra::IngameHUD>(true));
    // The flag tells a panel its side: true for this player on the left, false for the opponent on
    // the right.
    if (LeftPlayerInfo) LeftPlayerInfo->Initialize(this, true);
    if (RightPlayerInfo) RightPlayerInfo->Initialize(this, false);
    if (LeftPlayerTurnIndicator) LeftPlayerTurnIndicator->Initialize(this);
    if (RightPlayerTurnIndicator) RightPlayerTurnIndicator->Initialize(this);
    const V2MatchView* gm = GameManager.Get();
    // Registered under the UI type, which needs both the match's audio manager and a source on
    // this object.
    if (IngameAudioManager* audioManager = gm ? gm->GameAudioManager() : nullptr)
        if (AudioSource* source = audio()) audioManager->RegisterAudioSource(AudioSourceType::UI, source);
    if (PracticeController) PracticeController->Initialize(this);
    if (PowerController) PowerController->Initialize(this);
    if (SpinController) SpinController->Initialize();
    if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr) cameras->Initialize();
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->Initialize(this, std::function<void()>{}, true);
    SoundButtons.Initialize();
    TurnButtons.Initialize();
    if (Quendra::PlayerDetailsPanel* details = PlayerDetailsPanel.Get()) details->Initialize(this);
    for (const Ref<GuiPanel>& shop : {IngameBuyChipPanel, IngameBuyGoldPanel})
        if (GuiPanel* panel = shop.Get()) panel->Initialize(this);
    // Also enables input, so initialization ends with the screen unblocked whatever state was left
    // before.
    SetBlockerActive(false);
}

void IngameUIManager::LoadAimCameraPref() {
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->LoadAimCameraPref();
}

void IngameUIManager::SaveAimCameraPref() {
    if (V2CameraUIManager* button = CameraUIMgr.Get()) button->SaveAimCameraPref();
}

void IngameUIManager::SetCameraStates(bool isMyTurn) {
    const V2MatchView* gm = GameManager.Get();
    // Two states only: Aim on this player's turn, Spectate on any other.
    if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr)
        cameras->SwitchState(isMyTurn ? V2CamManagerState::Aim : V2CamManagerState::Spectate);
}

void IngameUIManager::LateInitialize() {}

void IngameUIManager::InitGui(bool tutorial, bool practice, bool challenge, bool versusAI, bool hotseat) {
    // Stored before anything else, since the item setup and the panel loop below use it and
    // NotifyTurnStart reads it later to leave the turn timers off.
    mSinglePlayer = tutorial || practice || challenge;
    SetItemModifiers(mSinglePlayer);
    // Single-player hides both panels; otherwise each side's panel shows its player, with rookie time.
    const V2MatchView* gm = GameManager.Get();
    // May be null without a match; the panels are then still initialized, just without rookie
    // time, and the chat gets no names.
    const auto* players = gm ? gm->Players() : nullptr;
    for (V2PlayerInfo* panel : {LeftPlayerInfo.Get(), RightPlayerInfo.Get()}) {
        if (!panel) continue;
        if (mSinglePlayer) {
            panel->SetEnable(false);
            continue;
        }
        // One loop serves both sides, so the panel's identity picks the player: the left panel
        // takes ThisPlayer, the other one OtherPlayer.
        const auto player =
            players ? (panel == LeftPlayerInfo.Get() ? players->ThisPlayer() : players->OtherPlayer()) : nullptr;
        panel->Init(false, player && player->IsRookie);
    }
    Practice.SetMode(practice);
    // Chat between two people of a live match, or any friendly match; none with a generated opponent.
    if (V2ChatController* chat = MobileChatController.Get()) {
        const WebApiConnection* web = gm ? gm->Web() : nullptr;
        // An AI match whose opponent is flagged as coming from the database does not count as
        // generated, so chat stays on there. Without a web connection the flag cannot be read and
        // the opponent counts as generated.
        const bool generatedOpponent = versusAI && !(web && web->IsAIOpponentFromDatabase);
        const auto match = gm ? gm->CurrentMatchData() : nullptr;
        const bool friendly = match && match->MatchType == QuendraService::MatchType::Friendly;
        // A friendly match switches chat on by itself, whatever the first part says. Otherwise one
        // of single player, hotseat or a generated opponent is enough to switch it off.
        const bool enabled = (!mSinglePlayer && !hotseat && !generatedOpponent) || friendly;
        if (enabled && players) chat->InitPlayerNames(players->ThisPlayer()->Name(), players->OtherPlayer()->Name());
        // The match is looked up at each send, so a message typed after the match view is gone is
        // dropped. The handler is set before Initialize, so it is in place when the chat starts.
        chat->SendToMatch = [this](const std::string& text, bool isQuickChat) {
            if (V2MatchView* match = GameManager.Get()) match->Commands().SendChatMessage(text, isQuickChat);
        };
        // Initialized even when disabled, so the controller learns that it is off. The last flag
        // marks play with a friend and is false in any AI match.
        chat->Initialize(this, enabled, match && match->PlayingWithFriend && !versusAI);
    }
}

void IngameUIManager::PostOpponentChatMessage(const std::string& message, bool isQuickChat) {
    if (V2ChatController* chat = MobileChatController.Get()) chat->PostOpponentMessage(message, isQuickChat);
}

V2ChatController* IngameUIManager::CurrentChatController() const { return MobileChatController.Get(); }

void IngameUIManager::NotifyOpponentQuit() { MatchEnd.NotifyOpponentQuit(); }

void IngameUIManager::NotifyRematchRequest() { MatchEnd.NotifyRematchRequest(); }

void IngameUIManager::GetMatchScoreOffer(int score) { ScoreRelay.GetMatchScoreOffer(score); }

int IngameUIManager::GetMatchScoreOfferResponse(bool accepted) {
    return ScoreRelay.GetMatchScoreOfferResponse(accepted);
}

void IngameUIManager::InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet) {
    ScoreRelay.InitCaromMatchOffers(threeCushion, bet);
}

// Differs from SetInfoMessageNoWait only in the centre message call it uses, and it has no choice
// of background.
void IngameUIManager::SetInfoMessage(const std::string& header, const std::string& message, float duration) {
    if (V2CenterMessage* c = Centre(*this)) c->ShowMessage(header, message, duration);
}

void IngameUIManager::SetInfoMessageNoWait(const std::string& header, const std::string& message, float duration,
                                           bool background) {
    if (V2CenterMessage* c = Centre(*this)) c->ShowMessageNoWait(header, message, duration, background);
}

void IngameUIManager::HideInfoMessage() {
    if (V2CenterMessage* c = Centre(*this)) c->Hide();
}

std::string IngameUIManager::GetGoodLuckMessage() const { return Localization::Localize("ID_GoodLuck"); }

float IngameUIManager::TurnMessageDuration() const {
    const V2MatchView* gm = GameManager.Get();
    // Newer players get longer to read: level 4 gives 10 seconds, level 5 gives 5. Without a match
    // or players the shorter time applies.
    const bool low = gm && gm->Players() && gm->Players()->ThisPlayer()->Level < 5;
    return low ? 10.0f : 5.0f;
}

void IngameUIManager::StartTimer(bool thisClient) { TurnTimers.Start(thisClient); }

void IngameUIManager::StopTimer() { TurnTimers.Stop(); }

void IngameUIManager::PauseTimer() { TurnTimers.Pause(); }

void IngameUIManager::ResumeTimer() { TurnTimers.Resume(); }

// The order matters in places: the expired flag is cleared before a new timer starts, and the turn
// number must already be the new turn's, because both the breaking bed here and the first-turn
// bonus in the timers depend on it. Without a match or its players nothing is reset.
void IngameUIManager::NotifyTurnStart() {
    V2MatchView* gm = GameManager.Get();
    if (!gm || !gm->Players()) return;
    // The breaking bed is set up as the second turn starts, when the first turn is over.
    if (gm->States() && gm->States()->TurnNumber == 2)
        if (ScoreboardController* boards = Scoreboards.Get()) boards->InitBreakingBed();
    const bool isMyTurn = gm->Players()->IsItMyTurn();
    const bool hotseatTurn = gm->Players()->IsItHotseatsTurn();
    // Cleared first, so that an expiry of the previous turn does not carry over into this one.
    gm->Commands().SetTurnTimerExpired(false);
    SetCameraStates(isMyTurn);
    TurnIndicator* left = LeftPlayerTurnIndicator.Get();
    TurnIndicator* right = RightPlayerTurnIndicator.Get();
    // One banner opens and the other closes at every turn, so the two never both show a running
    // turn after this block.
    if (isMyTurn) {
        if (left) left->TurnStart(true);
        if (right) right->TurnEnd();
    } else {
        if (left) left->TurnEnd();
        // The right banner is told it is a local turn only in a hotseat match where the second
        // player is up; for a remote or AI opponent it gets false.
        if (right) right->TurnStart(gm->Is(V2MatchKind::Hotseat) && hotseatTurn);
    }
    // Single-player modes have their panels hidden by InitGui and run no clock.
    if (!mSinglePlayer) StartTimer(isMyTurn);
    HitPanel.ResetForTurn();
    UpdateItemStats();
    // A hotseat turn counts as a local one here, so the second person at this device is treated
    // like the first for conceding.
    TurnButtons.CheckConcedeButton(TurnButtons.ConcedeTurn(isMyTurn || hotseatTurn));
    // Turned on at every turn start, the opponent's included, which undoes any earlier switch-off.
    SetEnableMouseAim(true);
    if (V2Cue* cue = gm->CueStick()) cue->ResetFirstTouchMade();
}

void IngameUIManager::AddBallToBed(int ballNumber) { ScoreRelay.AddBallToBed(ballNumber); }

void IngameUIManager::UpdateBallbed(const std::vector<int>& pocketedBalls) { ScoreRelay.UpdateBallbed(pocketedBalls); }

void IngameUIManager::InitEightBallBed(QuendraNetwork::EightBallType localGroup) {
    ScoreRelay.InitEightBallBed(localGroup);
}

void IngameUIManager::InitEightballScoreboard() { ScoreRelay.InitEightballScoreboard(); }

void IngameUIManager::InitNineBallScoreboard() { ScoreRelay.InitNineBallScoreboard(); }

void IngameUIManager::InitSnookerScoreboard(bool leftPlayerTurn) { ScoreRelay.InitSnookerScoreboard(leftPlayerTurn); }

void IngameUIManager::InitCaromScoreboard(bool leftPlayerTurn) { ScoreRelay.InitCaromScoreboard(leftPlayerTurn); }

void IngameUIManager::AddBallToSnookerScoreboard(bool thisPlayer, int ball) {
    ScoreRelay.AddBallToSnookerScoreboard(thisPlayer, ball);
}

void IngameUIManager::EnableNineBallIndicator(int ballNumber) { ScoreRelay.EnableNineBallIndicator(ballNumber); }

void IngameUIManager::DisableNineBallIndicator() { ScoreRelay.DisableNineBallIndicator(); }

void IngameUIManager::UpdateSnookerScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                                         bool leftPlayerTurn) {
    ScoreRelay.UpdateSnookerScore(leftScore, rightScore, leftStreak, rightStreak, leftPlayerTurn);
}

void IngameUIManager::UpdateCaromScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                                       bool leftPlayerTurn, int leftTurns, int rightTurns) {
    ScoreRelay.UpdateCaromScore(leftScore, rightScore, leftStreak, rightStreak, leftPlayerTurn, leftTurns, rightTurns);
}

// The second argument is accepted but has no effect.
void IngameUIManager::SetHitPanelInteraction(bool interaction, bool) { HitPanel.SetInteraction(interaction); }

void IngameUIManager::SetEnableSnookerSkip(bool enable) { TurnButtons.SetEnableSkip(enable); }

void IngameUIManager::SendSkipTurn() { TurnButtons.SendSkipTurn(); }

void IngameUIManager::ResetPowerBar(bool blockSync) { HitPanel.ResetPowerBar(blockSync); }

void IngameUIManager::UpdateItemStats() { HitPanel.UpdateItemStats(); }

void IngameUIManager::SetItemModifiers(bool isSinglePlayer) { HitPanel.SetItemModifiers(isSinglePlayer); }

// The power bar's release: the cue shoots with the bar's fill and the spin selector's point.
void IngameUIManager::CueHit(float fill) { HitPanel.CueHit(fill); }

void IngameUIManager::SetCueAimPosition(Vector2 spinPosition) { HitPanel.SetCueAimPosition(spinPosition); }

void IngameUIManager::SetCueDistance(float distance) { HitPanel.SetCueDistance(distance); }

void IngameUIManager::ApplyCuePoweSync(float power) { HitPanel.ApplyCuePowerSync(power); }

void IngameUIManager::ApplySpinPosSync(Vector2 spinPosition) { HitPanel.ApplySpinPosSync(spinPosition); }
void IngameUIManager::SetEnableMouseAim(bool enable) { HitPanel.SetEnableMouseAim(enable); }
void IngameUIManager::SaveLastSpin() { HitPanel.SaveLastSpin(); }

void IngameUIManager::SetPracticeRepositionInteraction(bool interaction) {
    Practice.SetRepositionInteraction(interaction);
}

void IngameUIManager::PracticeReplayShot() { Practice.ReplayShot(); }

void IngameUIManager::TutorialReplayShot() { Practice.TutorialReplayShot(); }

void IngameUIManager::ShowSceneTransitionPanel() {
    if (SceneTransitionPanel* transition = TransitionPanel.Get()) transition->ShowPanel();
}

void IngameUIManager::NotifyPracticeTurnStart() { Practice.NotifyTurnStart(); }

void IngameUIManager::EnableConcede() { TurnButtons.EnableConcede(); }

void IngameUIManager::SendConcede(bool concedeActive) { TurnButtons.SendConcede(concedeActive); }

void IngameUIManager::OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) {
    MatchEnd.OpenGameOverWindow(data);
}

bool IngameUIManager::InterfaceHoldsPointer() { return HitPanel.InterfaceHoldsPointer(); }

void IngameUIManager::Update() {
    InterfaceHoldsPointer();
    // The back button is ignored while input is disabled, so the blocker raised during a purchase
    // also keeps the player from leaving through it.
    if (CrossPlatformInput::GetBackButtonDown() && CrossPlatformInput::IsInputEnabled()) GoBack();
}

// Each press is used by one layer, from the top down: message box, last opened panel, HUD menu,
// result panel, and only then the question about quitting. Changing the order would let a press
// act on something hidden behind another layer.
void IngameUIManager::GoBack() {
    // An open message box swallows the press and stays open.
    if (IngameMessageBox::IsAnyShown()) return;
    while (!mPanelList.empty() && !mPanelList.back()) mPanelList.pop_back();
    // Dead entries at the end were removed above, so the last one can be called. It decides itself
    // what the press does, and this method does not take it off the list.
    if (!mPanelList.empty()) {
        mPanelList.back()->BackInput();
        return;
    }
    // An open HUD menu closes first.
    if (Quendra::IngameHUD* hud = IngameHUD.Get(); hud && hud->IsMenuOpen()) {
        hud->OnMenuButtonClicked();
        return;
    }
    // Once the result is showing there is no match left to quit, so the press is used up without
    // the question.
    if (const Quendra::MatchResultPanel* panel = MatchResultPanel.Get(); panel && panel->IsVisible()) return;
    MatchEnd.ShowQuitMessageBox();
}

void IngameUIManager::DirectReturnToLobby() { MatchEnd.ReturnToLobby(); }

void IngameUIManager::PlaySound(SoundType sound, bool normalVolume) {
    // Remembered even when no audio manager is there to play it.
    mLastSound = sound;
    const V2MatchView* gm = GameManager.Get();
    if (IngameAudioManager* audioManager = gm ? gm->GameAudioManager() : nullptr)
        audioManager->PlaySound(sound, normalVolume);
}

// The newest panel goes to the end, which is where GoBack looks first. Null is ignored, but a
// panel added twice is listed twice and needs two removals.
void IngameUIManager::AddToPanelList(GuiPanel* panel) {
    if (panel) mPanelList.emplace_back(panel);
}

void IngameUIManager::RemoveFromPanelList(GuiPanel* panel) {
    // Finds the earliest entry for the panel, not only the top one, so panels may close in any
    // order. An unknown panel leaves the list as it is.
    const auto it = std::find_if(mPanelList.begin(), mPanelList.end(),
                                 [panel](const Ref<GuiPanel>& p) { return p.Get() == panel; });
    if (it != mPanelList.end()) mPanelList.erase(it);
}

// Null without a match, so callers such as BuyOffer must check the result.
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
    // The event is logged in either case; one sent before the tracker starts is not queued for
    // later.
    if (analytics->Tracker().IsInitialized()) analytics->SendEvent(category, action, label, value);
}

std::string IngameUIManager::Localize(const std::string& key) { return Localization::Localize(key); }

void IngameUIManager::BuyOffer(const QuendraService::OfferData& offerData,
                               QuendraService::TransactionOrigin transactionOrigin, OfferCallback callback) {
    // The callback is a by-value parameter that is not used again here, so it is moved on instead
    // of copied.
    Shop.BuyOffer(offerData, transactionOrigin, std::move(callback));
}

// The unnamed parameters are not used; only the origin, the price type and the two recharge flags
// affect what opens.
void IngameUIManager::OnNotEnoughCurrencyForBuyItemIngame(QuendraService::PaymentOrigin paymentOrigin,
                                                          QuendraService::PriceType priceType, int, const PlayerData*,
                                                          bool isOwned, const std::string&, bool quickCharge) {
    Shop.OnNotEnoughCurrency(paymentOrigin, priceType, isOwned, quickCharge);
}

void IngameUIManager::ShowPaymentPanelChip() { Shop.ShowPanel(false); }

void IngameUIManager::ShowPaymentPanelGold() { Shop.ShowPanel(true); }

void IngameUIManager::HidePaymentPanelChip() { Shop.HidePanel(false); }
void IngameUIManager::HidePaymentPanelGold() { Shop.HidePanel(true); }

// Sets the flag, the covering object and the input switch together, so use this instead of
// changing one of them alone. Input follows the argument even when the scene has no blocker
// object. The flag does not count calls: after two calls with true, one with false clears it.
void IngameUIManager::SetBlockerActive(bool active) {
    mBlockerActive = active;
    if (GameObject* blocker = Blocker.Get()) blocker->SetActive(active);
    if (active) CrossPlatformInput::DisableInput();
    else CrossPlatformInput::EnableInput();
}

void IngameUIManager::StateTopBarAlphaAnimation(bool fadeOut) { HitPanel.FadeTopBar(fadeOut); }
void IngameUIManager::StateCanvasAlphaAnimation(bool fadeOut) { HitPanel.FadeStateCanvas(fadeOut); }

void IngameUIManager::OpponentClientLoaded() {
    // The opponent is on the right-hand side, so only that banner is told.
    if (TurnIndicator* right = RightPlayerTurnIndicator.Get()) right->ClientLoaded();
}

void IngameUIManager::SetMenuButtonInteraction(bool interactive) {
    if (Quendra::IngameHUD* hud = IngameHUD.Get()) hud->SetMenuButtonInteraction(interactive);
}

float IngameUIManager::MirroredPower() const { return HitPanel.MirroredPower(); }

void IngameUIManager::SetPowerBarCueTexture(const std::shared_ptr<Texture>& texture) {
    HitPanel.SetPowerBarCueTexture(texture);
}

bool IngameUIManager::QuickTopView() const {
    const V2CameraUIManager* cameraButton = CameraUIMgr.Get();
    // Without a camera button the answer is false.
    return cameraButton && cameraButton->QuickTop();
}

void IngameUIManager::ShowOpponentTimeout(bool offerNewOpponent) {
    ConnectionDialogs.ShowOpponentTimeout(offerNewOpponent);
}

void IngameUIManager::OpenConnectionProblemWindow(bool thisPlayer) { ConnectionDialogs.OpenProblemWindow(thisPlayer); }
void IngameUIManager::CantReconnect() { ConnectionDialogs.CantReconnect(); }
void IngameUIManager::Reconnected(bool thisPlayer, int reconnectLeft) {
    ConnectionDialogs.Reconnected(thisPlayer, reconnectLeft);
}
void IngameUIManager::NotifySessionOver() { ConnectionDialogs.NotifySessionOver(); }
void IngameUIManager::NotifyReconnectionChancesLeft() { ConnectionDialogs.NotifyReconnectionChancesLeft(); }
void IngameUIManager::NotifyCantConnect() { ConnectionDialogs.NotifyCantConnect(); }

// Shows the badge for a division, or hides it when no sprite can be had, either because no lookup
// was given or because it found nothing. A null badge is ignored.
void ShowDivisionBadge(const std::function<SpritePtr(std::string_view)>& sprites, UI::Image* badge,
                       std::string_view divisionName) {
    if (!badge) return;
    SpritePtr sprite = sprites ? sprites(divisionName) : nullptr;
    // Has to run before the next line, which moves the sprite away and would leave nothing to
    // test. With no sprite the image is disabled, and its old picture is replaced by null, so an
    // earlier division's badge cannot reappear.
    badge->SetEnabled(sprite != nullptr);
    badge->SetSprite(std::move(sprite));
}

} // namespace Quendra
