#pragma once
#include <optional>
#include <string>
#include <vector>
#include "frame/audio/sound_type.h"
#include <functional>
#include "frame/core/korvel_behaviour.h"
#include "match/ingame_ui_base.h"
#include "match_interface/ingame_connection_dialogs.h"
#include "match_interface/ingame_hit_panel.h"
#include "match_interface/ingame_match_end.h"
#include "match_interface/ingame_practice_controls.h"
#include "match_interface/ingame_score_relay.h"
#include "match_interface/ingame_shop.h"
#include "match_interface/ingame_sound_buttons.h"
#include "match_interface/ingame_turn_timers.h"
#include "match_interface/snooker_turn_buttons.h"
#include "frame/panels/i_ingame_panel_host.h"
#include "platform/core/event.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "records/realtime/eight_ball_type.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/bet.h"
#include "records/web/match_type.h"
#include "records/web/offer_data.h"
#include "records/web/payment_origin.h"
#include "records/web/price_type.h"
#include "records/web/transaction_origin.h"

namespace Quendra {

class CaromMatchPanel;
class GuiPanel;
class IngameButton;
class ITutorialHints;
class IngameHUD;
class PlayerData;
class PlayerDetailsPanel;
class SceneTransitionPanel;
class Texture;
struct ResponseResult;
class IngameMessageBox;
class MatchResultPanel;
class ScoreboardController;
class TurnIndicator;
class V2ChatController;
class V2CameraUIManager;
class V2CenterMessage;
class V2MatchView;
class V2PlayerInfo;
class V2PowerController;
class V2PracticeController;
class V2SpinController;
namespace UI {
class CanvasGroup;
class EventSystem;
class Image;
} // namespace UI

// The hub of the in-match interface. It holds the scene's panels and controls, keeps the list of open
// panels with the back input, the blocker and the message box, and hands the match's calls to the groups
// it owns (connection dialogs, match end, snooker buttons, practice, scores, shop, hit panel, timers,
// sound buttons), each keeping its own state. Main thread only.
class IngameUIManager : public IngameUIBase, public IIngamePanelHost {
public:
    // The reply of an offer purchase with the offer bought.
    using OfferCallback = IngameShop::OfferCallback;

    Ref<V2MatchView> GameManager;
    Ref<V2CenterMessage> CenterMessage;
    Ref<IngameMessageBox> MessageBox;
    // This device's player's panel (left) and the opponent's (right).
    Ref<V2PlayerInfo> LeftPlayerInfo;
    Ref<V2PlayerInfo> RightPlayerInfo;
    // The turn banners beside the left and the right player panel.
    Ref<TurnIndicator> LeftPlayerTurnIndicator;
    Ref<TurnIndicator> RightPlayerTurnIndicator;
    // The practice buttons; shown in practice matches only.
    Ref<V2PracticeController> PracticeController;
    // The power bar and the spin selector of the hit panel (each may be absent).
    Ref<V2PowerController> PowerController;
    Ref<V2SpinController> SpinController;
    // The interface event system whose drag threshold the power bar changes; the current one when unset.
    Ref<UI::EventSystem> EventSystem;
    // The camera button (may be absent).
    Ref<V2CameraUIManager> CameraUIMgr;
    // The scoreboard bar and the result panel of game over (may be absent).
    Ref<ScoreboardController> Scoreboards;
    Ref<Quendra::MatchResultPanel> MatchResultPanel;
    // The sound switches of the HUD: one shows while sound is on, the other while it is muted.
    Ref<IngameButton> SoundOnButton, SoundOffButton;
    // Snooker's concede and skip-turn buttons (may be absent); hidden until the rules allow them.
    Ref<IngameButton> ConcedeButton, SkipTurnButton;
    // The in-match chat (may be absent).
    Ref<V2ChatController> MobileChatController;
    // The carom and three-cushion end-score panel (may be absent).
    Ref<CaromMatchPanel> CaromPanel;
    // The carom scoreboard's tap target, which opens that panel (may be absent).
    Ref<IngameButton> CaromScoreboardButton;
    // The HUD of the scene, found at initialisation when unset.
    Ref<Quendra::IngameHUD> IngameHUD;
    // The top bar and the state canvas, faded out while the player drags the camera (may be absent).
    Ref<UI::CanvasGroup> StateTopBar;
    Ref<UI::CanvasGroup> StateCanvas;
    // The tour's step of the match, moved on as the match is left (set by the tour's overlay; may be empty).
    std::function<void()> TutorialOnReturnToLobby;
    // The please-wait overlay while the lobby scene loads, and the tour's overlay object (each may be absent).
    Ref<SceneTransitionPanel> TransitionPanel;
    Ref<GameObject> TutorialPanelObject;
    // The popup of both players' details (may be absent).
    Ref<Quendra::PlayerDetailsPanel> PlayerDetailsPanel;
    // The in-match chip and gold shops (may be absent).
    Ref<GuiPanel> IngameBuyChipPanel, IngameBuyGoldPanel;
    // The full-screen catcher of touches while a purchase is on its way (may be absent).
    Ref<GameObject> Blocker;
    // The flag shown for a player who hides their own (scene).
    std::shared_ptr<Texture> DefaultFlagTexture;
    // The badge of a division by name (set with the scene; none shows no badge); ShowDivisionBadge puts it
    // on an image.
    std::function<SpritePtr(std::string_view)> DivisionSprite;
    // The first division of the badge set: both seats of a hot-seat match show it (scene).
    std::string LowestDivisionName;

    // The groups of the interface with their own state; the hub's operations below forward to them.
    IngameConnectionDialogs ConnectionDialogs{*this};
    IngameMatchEnd MatchEnd{*this};
    SnookerTurnButtons TurnButtons{*this};
    IngamePracticeControls Practice{*this};
    IngameScoreRelay ScoreRelay{*this};
    IngameShop Shop{*this};
    IngameHitPanel HitPanel{*this};
    IngameTurnTimers TurnTimers{*this};
    IngameSoundButtons SoundButtons{*this};

    // Wires the interface to the game manager of the scene and registers this object's audio source as
    // the match's interface sound source.
    void Initialize() override;
    void LateInitialize() override;
    // Single-player when any of the first three is set: no right panel timer, no chat.
    void InitGui(bool tutorial, bool practice, bool challenge, bool versusAI, bool hotseat) override;
    bool IsSinglePlayer() const override { return mSinglePlayer; }

    // The centre message.
    void SetInfoMessage(const std::string& header, const std::string& message, float duration) override;
    void SetInfoMessageNoWait(const std::string& header, const std::string& message, float duration,
                              bool background) override;
    void HideInfoMessage() override;
    std::string GetGoodLuckMessage() const override;
    // 10 s while this device's player is below level 5, else 5 s.
    float TurnMessageDuration() const override;
    // Plays an interface sound through the match's audio manager.
    void PlaySound(SoundType sound, bool normalVolume) override;
    std::optional<SoundType> LastSound() const { return mLastSound; }

    // Stops both timers, then starts this client's (left) or the opponent's (right), with the first-turn bonus.
    void StartTimer(bool thisClient);
    void StopTimer() override;
    void PauseTimer();
    void ResumeTimer();
    // The camera button's aim camera: read when the interface starts, stored when leaving for the lobby.
    void LoadAimCameraPref();
    void SaveAimCameraPref();
    // The cameras aim on this client's turn and spectate otherwise.
    void SetCameraStates(bool isMyTurn);
    // A new turn: cameras, turn banners, timers, bar, spin dot, item stats and concede for whose turn it is.
    void NotifyTurnStart() override;
    void OpponentClientLoaded() override;
    void SetMenuButtonInteraction(bool interactive) override;

    // The hit panel (HitPanel).
    virtual void CueHit(float fill);
    virtual void SetCueAimPosition(Vector2 spinPosition);
    virtual void SetCueDistance(float distance);
    void ApplyCuePoweSync(float power) override;
    void ApplySpinPosSync(Vector2 spinPosition) override;
    void SetItemModifiers(bool isSinglePlayer) override;
    void UpdateItemStats() override;
    void ResetPowerBar(bool blockSync) override;
    void SaveLastSpin() override;
    // Switches the power bar and the spin selector; the reposition flag has no effect.
    void SetHitPanelInteraction(bool interaction, bool reposition) override;
    void SetEnableMouseAim(bool enable) override;
    float MirroredPower() const override;
    void SetPowerBarCueTexture(const std::shared_ptr<Texture>& texture) override;
    bool QuickTopView() const override;
    bool InterfaceHoldsPointer() override;
    void StateTopBarAlphaAnimation(bool fadeOut) override;
    void StateCanvasAlphaAnimation(bool fadeOut) override;

    // Scoreboards and ball trays (ScoreRelay).
    void AddBallToBed(int ballNumber) override;
    void UpdateBallbed(const std::vector<int>& pocketedBalls) override;
    void InitEightBallBed(QuendraNetwork::EightBallType localGroup) override;
    void InitEightballScoreboard() override;
    void InitNineBallScoreboard() override;
    void InitSnookerScoreboard(bool leftPlayerTurn) override;
    void InitCaromScoreboard(bool leftPlayerTurn) override;
    void AddBallToSnookerScoreboard(bool thisPlayer, int ball) override;
    void EnableNineBallIndicator(int ballNumber) override;
    void DisableNineBallIndicator() override;
    void UpdateSnookerScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                            bool leftPlayerTurn) override;
    void UpdateCaromScore(int leftScore, int rightScore, int leftStreak, int rightStreak, bool leftPlayerTurn,
                          int leftTurns, int rightTurns) override;
    void GetMatchScoreOffer(int score) override;
    int GetMatchScoreOfferResponse(bool accepted) override;
    void InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet);

    // The opponent, the chat and the live link (ConnectionDialogs).
    void PostOpponentChatMessage(const std::string& message, bool isQuickChat) override;
    V2ChatController* CurrentChatController() const;
    void OpenConnectionProblemWindow(bool thisPlayer) override;
    void CantReconnect() override;
    void Reconnected(bool thisPlayer, int reconnectLeft) override;
    void NotifySessionOver() override;
    void NotifyReconnectionChancesLeft() override;
    void NotifyCantConnect() override;
    void ShowOpponentTimeout(bool offerNewOpponent) override;

    // Skip, concede and the end of the match (TurnButtons, MatchEnd).
    void SetEnableSnookerSkip(bool enable) override;
    void SendSkipTurn() override;
    void EnableConcede() override;
    void SendConcede(bool concedeActive) override;
    void NotifyOpponentQuit() override;
    void NotifyRematchRequest() override;
    void OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) override;
    void DirectReturnToLobby() override;
    // The lobby scene starts loading: the please-wait overlay.
    void ShowSceneTransitionPanel();

    // Practice and the guided match (Practice).
    void SetPracticeRepositionInteraction(bool interaction) override;
    void PracticeReplayShot() override;
    void NotifyPracticeTurnStart() override;
    void TutorialReplayShot();

    // The in-match purchases (Shop).
    void BuyOffer(const QuendraService::OfferData& offerData, QuendraService::TransactionOrigin transactionOrigin,
                  OfferCallback callback);
    void OnNotEnoughCurrencyForBuyItemIngame(QuendraService::PaymentOrigin paymentOrigin,
                                             QuendraService::PriceType priceType, int itemPrice,
                                             const PlayerData* playerData, bool isOwned, const std::string& itemName,
                                             bool quickCharge);
    void ShowPaymentPanelChip();
    void ShowPaymentPanelGold();
    void HidePaymentPanelChip();
    void HidePaymentPanelGold();

    // The full-screen blocker follows the flag, and all input is off while it is up.
    void SetBlockerActive(bool active);
    bool BlockerActive() const { return mBlockerActive; }
    // Back input: the last open panel's back handling, an open HUD menu, or the quit box.
    void GoBack();
    // The open in-match panels, walked from the end by the back input.
    void AddToPanelList(GuiPanel* panel) override;
    void RemoveFromPanelList(GuiPanel* panel) override;
    WebApiConnection* GetWebConnection() override;
    void SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int64_t value) override;
    std::string Localize(const std::string& key) override;

protected:
    void Update() override;

private:
    bool mSinglePlayer = false;
    bool mBlockerActive = false;
    EventScope mConsoleScope;
    std::vector<Ref<GuiPanel>> mPanelList;
    std::optional<SoundType> mLastSound;
};

// Puts the division's badge from `sprites` on the image, which shows only when there is one.
void ShowDivisionBadge(const std::function<SpritePtr(std::string_view)>& sprites, UI::Image* badge,
                       std::string_view divisionName);

} // namespace Quendra
