#pragma once
#include <optional>
#include <string>
#include <vector>
#include "frame/audio/sound_type.h"
#include <functional>
#include "frame/core/korvel_behaviour.h"
#include "match/ingame_ui_base.h"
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
class V2Cue;
class SynchronizedAimLine;
class V2MatchView;
class V2PlayerInfo;
class V2PowerController;
class V2PracticeController;
class V2SpinController;
namespace UI {
class CanvasGroup;
class Image;
class EventSystem;
} // namespace UI

// The hub of the in-match interface: centre message, player panels with their turn timers, ball bed
// and the switches of the hit panel. The match drives it through these operations; the panels and
// controls it holds are scene objects. Main thread only.
class IngameUIManager : public IngameUIBase, public IIngamePanelHost {
public:
    // The reply of an offer purchase with the offer bought.
    using OfferCallback = std::function<void(const ResponseResult&, const QuendraService::OfferData&)>;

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
    // The badge of a division by name (set with the scene; none shows no badge).
    std::function<SpritePtr(std::string_view)> DivisionSprite;
    // Puts the division's badge on the image, which shows only when there is one.
    void ShowDivisionBadge(UI::Image* badge, std::string_view divisionName) const;
    // The first division of the badge set: both seats of a hot-seat match show it (scene).
    std::string LowestDivisionName;
    // Where the shop was last opened from.
    QuendraService::PaymentOrigin PaymentOriginData = QuendraService::PaymentOrigin::InGameBuyItem;

    // Wires the interface to the game manager of the scene and registers this object's audio source as
    // the match's interface sound source.
    void Initialize() override;
    void LateInitialize() override;
    // Single-player when any of the first three is set: no right panel timer, no chat.
    void InitGui(bool tutorial, bool practice, bool challenge, bool versusAI, bool hotseat) override;

    void SetInfoMessage(const std::string& header, const std::string& message, float duration) override;
    void SetInfoMessageNoWait(const std::string& header, const std::string& message, float duration,
                              bool background) override;
    void HideInfoMessage() override;
    std::string GetGoodLuckMessage() const override;
    // 10 s while this device's player is below level 5, else 5 s.
    float TurnMessageDuration() const override;

    // Stops both timers, then starts this client's (left) or the opponent's (right), with the first-turn bonus.
    void StartTimer(bool thisClient);
    void StopTimer() override;
    void PauseTimer();
    void ResumeTimer();
    // Holds both turn timers while the menu is open, in a match with no server only.
    void HoldTimers(bool held);
    // The camera button's aim camera: read when the interface starts, stored when leaving for the lobby.
    void LoadAimCameraPref();
    void SaveAimCameraPref();
    // The cameras aim on this client's turn and spectate otherwise.
    void SetCameraStates(bool isMyTurn);
    // A new turn: cameras, timers and item stats for whose turn it is.
    void NotifyTurnStart() override;

    // The bar's release with its fill 0..1: the cue turns it into the shot's impulse.
    virtual void CueHit(float fill);
    // The spin point moves the cue's aim point; the bar's fill pulls the cue back.
    virtual void SetCueAimPosition(Vector2 spinPosition);
    virtual void SetCueDistance(float distance);
    // The opponent's mirrored power and spin point, shown on the bar and the small spin dot.
    void ApplyCuePoweSync(float power) override;
    void ApplySpinPosSync(Vector2 spinPosition) override;
    // The power bar and the spin selector take this device's player's power and spin stats.
    void SetItemModifiers(bool isSinglePlayer) override;
    UI::EventSystem* UIEventSystem() const;

    // Passes the warning state of a side's timer to that side's turn indicator (0 left, else right).
    void SetPanic(bool panic, int side);

    // Scoreboard forwarding: a pocketed ball goes to the game type's ball tray (not the nine-ball 9, not in
    // an eight-ball solo challenge); scores go to the snooker and carom boards.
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
    // Averages are score / turns, 0 for a side without a turn.
    void UpdateCaromScore(int leftScore, int rightScore, int leftStreak, int rightStreak, bool leftPlayerTurn,
                          int leftTurns, int rightTurns) override;
    // Game over: the active board greys out and both turn banners close.
    void ResetScoreboard();

    // The quit confirmation: its text by match type, bet and game state.
    static const char* GetQuitConfirmationText(QuendraService::MatchType matchType, QuendraService::Bet bet,
                                               bool isGameOver);
    void ShowQuitMessageBox();
    void ReturnToLobbyManual();
    // True in a tutorial match: the HUD's exit opens no quit box.
    bool IsExitMessageBoxDisabled() const;
    // The sound buttons: each plays the click, swaps to the other and toggles the in-match mute.
    void OnSoundOnButtonClicked();
    void OnSoundOffButtonClicked();
    // Shows the sound-off button while muted, else the sound-on button.
    void CheckSoundButtons();
    // The opponent's chat line or quick message, from the match.
    void PostOpponentChatMessage(const std::string& message, bool isQuickChat) override;
    // The opponent left: a system line in the chat, no rematch, and the notice when no result shows.
    void NotifyOpponentQuit() override;
    void NotifyRematchRequest() override;
    // The opponent's end-score offer: the notification sound and the offer panel.
    void GetMatchScoreOffer(int score) override;
    // The opponent's answer to this player's offer; gives the agreed end score (the offer when accepted,
    // the standard limit when refused, 0 without a panel).
    int GetMatchScoreOfferResponse(bool accepted) override;
    // The carom scoreboard was tapped: the panel with the agreed end score (not after game over).
    void OpenCaromMatchSettings();
    // A carom or three-cushion match sets its offer table up.
    void InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet);

    // The live link's dialogs. The local link dropped with chances left (thisPlayer) or the opponent's
    // did: a reconnect / disconnect choice, or a blocking notice; both turn timers pause.
    void OpenConnectionProblemWindow(bool thisPlayer) override;
    void OnReconnectButtonPressed();
    void OnDisconnectButtonPressed();
    // Reconnecting failed or was refused: a notice for 3 s, then the session is over.
    void CantReconnect() override;
    // A player is back: a notice for 1.5 s, then the box closes and the timers resume.
    void Reconnected(bool thisPlayer, int reconnectLeft) override;
    void CloseReconnectWindow();
    // The link ended for good: centre messages and a box back to the lobby (only the rematch button goes
    // when the result panel shows).
    void NotifySessionOver() override;
    void NotifyReconnectionChancesLeft() override;
    // The game server did not answer the dial.
    void NotifyCantConnect() override;
    bool IsConnectionProblemWindowVisible = false;
    bool IsConnectionProblemMine = false;
    bool IsReconnectChoicePending() const { return mIsReconnectChoicePending; }
    V2ChatController* CurrentChatController() const;
    // Back input: the last open panel's back handling, or the quit box when none is open.
    void GoBack();
    // Whether the current press began on an interface control; the table then leaves it alone (ball in
    // hand, aim). Decided when the press begins, kept until it ends.
    bool InterfaceHoldsPointer() override;
    // Switches the power bar and the spin selector; the reposition flag has no effect.
    void SetHitPanelInteraction(bool interaction, bool reposition) override;
    // Shows or hides the skip-turn button; a shown one calls attention 0.5 s later.
    void SetEnableSnookerSkip(bool enable) override;
    // The skip-turn button: skips the turn when the button is up; aiming comes back and the button hides.
    void OnSkipTurnButtonClicked();
    void SendSkipTurn() override;
    // Empties the bar and restores its drag handling; with the flag, mirrored powers are ignored until
    // the next turn starts.
    void ResetPowerBar(bool blockSync) override;
    // The power bar and the spin selector take the stats of the player whose turn it is.
    void UpdateItemStats() override;
    void SetEnableMouseAim(bool enable) override;
    // Practice: the controls and the three buttons' operations, each a no-op without a practice mode.
    void SetPracticeMode(bool enabled);
    void SetPracticeReplayResetInteraction(bool interaction);
    void SetPracticeRepositionInteraction(bool interaction) override;
    void PracticeResetTable();
    void PracticeReplayShot() override;
    void PracticeToggleReposition();
    // The tutorial's attempt again: the tutorial mode puts the balls back (through the request) and the
    // replayed shot keeps its spin point.
    void TutorialReplayShot();
    Event<> TutorialReplayRequested;
    // The tour's popup over the match opens and closes.
    void GotoTutorial();
    void CloseTutorialPopup();
    // The lobby scene starts loading: the please-wait overlay.
    void ShowSceneTransitionPanel();
    // The developers' console takes the mouse while it is open; both report the event handled.
    bool OnConsoleOpen();
    bool OnConsoleClose();
    // The three practice requests, carried out by the practice mode of the match while it is enabled.
    Event<> PracticeResetRequested, PracticeReplayRequested, PracticeRepositionToggleRequested;
    // A practice turn starts: aiming and the reposition button back on.
    void NotifyPracticeTurnStart() override;
    // Keeps the spin point of a shot for a later replay, and restores it.
    void SaveLastSpin() override;
    void LoadLastSpin();
    // Conceding became allowed: the button shows at once on a turn taken at this device, else at the
    // next such turn start.
    void EnableConcede() override;
    // Turn start: a pending concede shows now when the turn is a local one; interactivity follows it.
    void CheckConcedeButton(bool isCorrectTurn);
    // The concede button asks for confirmation; the confirmation concedes.
    void OnConcedeButtonClicked();
    // True concedes (ends the frame at once in a match without a peer, else tells the game server) and
    // takes the button away; false gives it back.
    void SendConcede(bool concedeActive) override;
    void OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) override;
    // Leaves the match for the lobby; a ranked match against the computer still running is reported as
    // quit first, and an interstitial advert is asked for when none was.
    void DirectReturnToLobby() override;
    // True fades the top bar (resp. the state canvas) out, false back in; a fade the same way already
    // running goes on, one the other way is stopped.
    void StateTopBarAlphaAnimation(bool fadeOut) override;
    void StateCanvasAlphaAnimation(bool fadeOut) override;
    // Plays an interface sound through the match's audio manager.
    void PlaySound(SoundType sound, bool normalVolume) override;

    // A tap on a player panel: the details popup, in a match with an opponent on the other side (none
    // offline, in practice, challenges, tutorials or at a shared device).
    void ShowPlayerDetails();
    // The open in-match panels, walked from the end by the back input.
    void AddToPanelList(GuiPanel* panel) override;
    void RemoveFromPanelList(GuiPanel* panel) override;
    WebApiConnection* GetWebConnection() override;
    void SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int64_t value) override;
    // A named event of the match's screens (the in-match shops' clicks and purchases): the attribution,
    // engine and web analytics each hear it.
    void SendNamedEvent(const std::string& name);
    std::string Localize(const std::string& key) override;

    // An offer chosen in an in-match shop: a short wallet goes to the shop of the offer's currency, else
    // the player confirms and the purchase is posted with the input blocked; the callback gets the reply.
    void BuyOffer(const QuendraService::OfferData& offerData, QuendraService::TransactionOrigin transactionOrigin,
                  OfferCallback callback);
    // A purchase or recharge the wallet cannot pay: records the origin and opens the gold shop for a
    // gold price, else the chip shop.
    void OnNotEnoughCurrencyForBuyItemIngame(QuendraService::PaymentOrigin paymentOrigin,
                                             QuendraService::PriceType priceType, int itemPrice,
                                             const PlayerData* playerData, bool isOwned, const std::string& itemName,
                                             bool quickCharge);
    void ShowPaymentPanelChip();
    void ShowPaymentPanelGold();
    void HidePaymentPanelChip();
    void HidePaymentPanelGold();
    // A shop reported its purchase done or failed: both shops close.
    void OnPaymentFinished();
    // The blocker object follows the flag, and all input is off while it is up.
    void SetBlockerActive(bool active);
    bool BlockerActive() const { return mBlockerActive; }

    // The match's asks that reach into the panels this object holds.
    void OpponentClientLoaded() override;
    void SetMenuButtonInteraction(bool interactive) override;
    float MirroredPower() const override;
    void SetPowerBarCueTexture(const std::shared_ptr<Texture>& texture) override;
    bool QuickTopView() const override;
    void ShowOpponentTimeout(bool offerNewOpponent) override;

    // What the interface shows, for the panels that draw it.
    const std::vector<int>& BallBed() const { return mBallBed; }
    QuendraNetwork::EightBallType EightBallBedGroup() const { return mBedGroup; }
    bool HitPanelInteraction() const { return mHitPanelInteraction; }
    bool SnookerSkipShown() const { return mSkipShown; }
    bool MouseAimEnabled() const { return mMouseAim; }
    bool ConcedeShown() const { return mConcedeShown; }
    bool ConcedePending() const { return mConcedePending; }
    const std::optional<QuendraNetwork::V2GameOverData>& GameOverWindow() const { return mGameOver; }
    std::optional<SoundType> LastSound() const { return mLastSound; }
    bool IsSinglePlayer() const override { return mSinglePlayer; }
    bool GameOverDataArrived() const { return mGameOverDataArrived; }
    // The opponent left the match (before or after its result).
    bool OpponentQuitted() const { return mOpponentQuitted; }
    // A practice replay was pressed since the last practice turn start.
    bool ReplayPressed() const { return mReplayPressed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // A snooker or carom score change for the game server of a live match.
    void SendScore(int leftScore);
    // The match's cue stick, or null when the scene has none.
    V2Cue* MatchCue() const;
    SynchronizedAimLine* AimLane() const;
    // The two directions of one group's fade; at most one runs.
    struct Fade {
        Coroutine Out, In;
    };
    V2CenterMessage* Centre();
    void SetConcedeButton(bool shown, bool interactive);
    void HideShop(const Ref<GuiPanel>& shop);
    // Whether the player at the table may use the concede button this turn: a local turn, and in a
    // hot-seat match only for the seat the rules let concede.
    bool ConcedeTurn(bool localTurn) const;
    void StartFade(Fade& fade, UI::CanvasGroup* group, bool fadeOut);
    Routine FadeRoutine(Ref<UI::CanvasGroup> group, float to);
    // Loads the lobby once the please-wait overlay stands on the screen.
    Routine LoadLobbyWhenCovered();
    bool mLobbyLoading = false;

    Fade mTopBarFade, mStateCanvasFade;
    Routine CantReconnectRoutine();
    Routine ReconnectedRoutine(bool thisPlayer, int reconnectLeft);
    void SessionOverNotice(const std::string& title, const std::string& centreText, const std::string& boxText);
    Coroutine mReconnectedRoutine;
    bool mIsReconnectChoicePending = false;
    bool mCaromOffersReady = false;

    std::vector<int> mBallBed;
    QuendraNetwork::EightBallType mBedGroup = QuendraNetwork::EightBallType::None;
    bool mHitPanelInteraction = false;
    bool mSkipShown = false;
    bool mMouseAim = false;
    bool mConcedeShown = false;
    bool mConcedePending = false;
    bool mSinglePlayer = false;
    bool mReplayPressed = false;
    bool mGameOverDataArrived = false;
    bool mInterfaceTouch = false;
    bool mOpponentQuitted = false;
    bool mBlockerActive = false;
    EventToken mConsoleToken = 0;
    std::vector<Ref<GuiPanel>> mPanelList;
    std::optional<QuendraNetwork::V2GameOverData> mGameOver;
    std::optional<SoundType> mLastSound;
};

} // namespace Quendra
