#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/message_box_panel.h"
#include "frame/audio/ingame_audio_manager.h"
#include "lobby/lobby_background_music.h"
#include "lobby/lobby_tour.h"
#include "lobby/top_bar.h"
#include "records/web/match_response.h"
#include "web/response_result.h"
#include "frame/panels/panel_type.h"
#include "platform/core/event.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "records/web/challenge_item_type.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"
#include "records/web/item_detail_data.h"
#include "records/web/last_offer_state.h"
#include "records/web/login_provider.h"
#include "records/web/news_item_data.h"
#include "records/web/video_ad_type.h"
#include "records/web/challenge_item_type.h"
#include "records/web/offer_data.h"
#include "records/web/price_type.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/transaction_origin.h"
#include "platform/json/guid.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace QuendraService {
struct UserData;
}

namespace Quendra {

class FindingOpponentPanel;
class SoundManager;
class LobbyBackgroundMusic;

namespace UI {
class ChallengeGameData;
class Image;
class PopupQueueManager;
class RectTransform;
class Text;
} // namespace UI

// How the next match is sought; only Ranked changes the bet.
enum class GameMode : int { Casual = 0, Ranked = 1, Solo = 2, Duel = 3, VersusAI = 4, GameModeMax = 5 };

// The controller of the lobby scene: it owns the registry of every lobby panel and the page stack they are
// shown through, and starts every kind of match. One per lobby scene, made and destroyed with it; the
// scene sets the panel references before the first frame. Main thread only.
class LobbyManager : public Behaviour, public ILobbyPanelHost {
public:
    static constexpr float MATCH_REQUEST_INTERVAL = 1.0f;
    static constexpr float TRANSITION_WAIT_LOCAL = 1.0f;
    static constexpr float TRANSITION_WAIT_LIVE = 2.0f;
    static constexpr int ROOM_ID = 5;
    static constexpr int MATCH_SCENE_INDEX = 2;

    // The registry's keys in registration order (which is also the order the panels are initialised in).
    static const std::vector<PanelType>& RegistrationOrder();

    // Set in the scene: the panel of each registered type (a type with no panel is logged at start-up).
    std::map<PanelType, Ref<KorvelPanel>> PanelFields;
    Ref<Quendra::MessageBoxPanel> MessageBoxPanel;
    Ref<Quendra::TopBar> TopBar;
    Ref<GameObject> Blocker;
    Ref<UI::RectTransform> PanelsRoot;
    Ref<UI::RectTransform> StackedPanelsRoot;
    Ref<UI::RectTransform> PopupPanelsRoot;

    GameMode CurrentGameMode = GameMode::Casual;
    QuendraService::GameType SelectedGameType = QuendraService::GameType::EightBall;
    bool IsInventoryDirty = false;
    Event<> OnUserDataUpdated;
    // Where the lobby's web-analytics events go (the analytics wrapper, set by the scene); logged without one.
    std::function<void(const std::string&, const std::string&, const std::string&, int64_t)> AnalyticsSink;

    LobbyManager() = default;
    LobbyManager(const LobbyManager& other) : Behaviour(other) {}

    // Everything at start-up: references, the registry, each panel's set-up, Main as the only page.
    void Init();

    KorvelPanel* CurrentPanel() const { return mCurrentPanel.Get(); }
    const std::vector<PanelType>& PageStack() const { return mPageStack; }
    // The registered panel of a type, or nullptr.
    KorvelPanel* GetPanel(PanelType type) const;
    // The registry's keys in the order they were registered.
    const std::vector<PanelType>& RegisteredTypes() const { return mRegisteredOrder; }

    // Navigation.
    void GoToPanel(PanelType panelType) override;
    void OpenPanel(PanelType panelType) { GoToPanel(panelType); }
    void GoToTutorialWelcomePanel() { GoToPanel(PanelType::TutorialWelcome); }
    // The promotion of a sibling game; the popup is given its game type first.
    void GoToAppPromotionPanel() { GoToPanel(PanelType::AppPromotionPopupPanel); }
    void Back() override;
    KorvelPanel* GetPreviousPanel() const;
    // The pages under the current one down to the first full page: popups let the pages below show through.
    void SetPagesBelowActive(bool active);
    bool CheckIfPanelInStack(PanelType type) const;
    bool IsPanelAlreadyInStack(PanelType type) const { return CheckIfPanelInStack(type); }
    void PullAPanelFromStack(PanelType type);
    void CloseAllPopups();
    bool IsShowHideAnimationActive() const { return mShowHideAnimActiveState; }
    void EnableBlocker();
    void DisableBlocker();
    void SetBackButtonsVisibility(bool visible);
    // The box of the online-only buttons while offline: go online (back to the login) or stay.
    void ShowOfflineMessageBox();
    // Sets the play panel's mode and presses its eight-ball button, which starts that mode.
    void GoToPlayPanel(int playPanelType);
    // Opens the rules popup on the rules of that game type.
    void GoToGameModeRuleInfo(QuendraService::GameType gameType);

    // Ranked search: one request at a time, repeated a second after each MatchNotFound.
    bool MatchFound = false;
    bool IsInMatchfindingQueue = false;
    Event<> OnMatchFound;
    Event<> OnMatchfindingQueueLeft;
    void EnterMatchfindingQueue();
    void SendMatchRequest(bool firstTime);
    void OnMatchResponse(const ResponseResult& reply);
    void ExitMatchfindingQueue() { SendCancelMatchfindingRequest(); }
    // Posts nothing once the server has paired the player.
    void SendCancelMatchfindingRequest();
    void StartVersusAIMatch(const QuendraService::MatchResponse& reply);
    // The live match of a found opponent: the transition, 2 s, the match data from the reply, the scene.
    void MatchAction(const QuendraService::MatchResponse& reply);

    // Match starts: the transition panel, a short wait, the match data, then the match scene.
    void EnterVersusAI(bool isOpponentFromDatabase, bool isBotMatch);
    // After a search time-out: the reply's match id is kept.
    void EnterVersusAI(const QuendraService::MatchResponse& reply, bool isOpponentFromDatabase, bool isBotMatch);
    void EnterHotseat();
    void EnterPractice();
    // The guided first match on the game type the tutorial chose.
    void OnTutorialPlayButtonClicked(QuendraService::GameType gameType);
    void SetSelectedGameType(QuendraService::GameType gameType) { SelectedGameType = gameType; }

    // The guided tour, as the lobby's pages reach it.
    LobbyTour Tour;

    // ---- Duels: the social panels, which live above the lobby, set these ----
    // The friend a duel request the player sent still waits on; empty when none.
    std::function<std::string()> PendingDuelTargetId;
    // Opens the duel warning about the request to that friend; its Yes drops the request and runs `continuation`.
    std::function<void(const std::string& targetId, std::function<void()> continuation)> OpenDuelWarning;

    // ---- Challenges ----
    // The steps panel of a set; the panel (which lives above the lobby) sets the hook when it initialises.
    void GoToChallangeStepsPanel(QuendraService::ChallengeItemType challengeItemType);
    std::function<void(QuendraService::ChallengeItemType)> SetChallengeStepsType;
    // The steps panel's way for a player without tickets; run on a return with ChallengeFailed.
    std::function<void()> ChallengeNoTicketsLeft;
    // A challenge step: kept as the session's solo challenge, the transition, 1 s, the match data, one
    // ticket unless the step was completed before, then the match scene.
    void EnterChallenge(std::shared_ptr<UI::ChallengeGameData> challengeGameData, bool completed);
    // The application's popup queue (made by the first lobby when the web client has none), or nullptr.
    UI::PopupQueueManager* PopupQueue() const;
    // Shows the queued popups one after another.
    void EngagePopupQueue();

    // ---- Data refresh and server notices (lobby_notices.cpp) ----
    // Set in the scene: the loading overlay over the lobby while the profile is refreshed, and its texts.
    Ref<GameObject> LoadingPanel;
    Ref<UI::Text> LoadingTitle;
    Ref<UI::Text> LoadingDescription;
    // News newer than the mailbox's last look.
    std::vector<QuendraService::NewsItemData> UnreadNews;
    // Mail arrived while the mailbox was hidden.
    bool HasMail = false;
    // Whether a rewarded video of a placement can be shown now; unset (no advert network) means never.
    std::function<bool(QuendraService::VideoAdType)> IsVideoAdReady;
    // Set by the item recharge panel: the charges one video would give each listed item, just before it opens.
    std::function<void(const std::map<Guid, std::int32_t>&)> SetRechargeAmounts;

    // The start path: offline, first entry after the login (at once or when the game data arrive), or the
    // refresh of a return from a match.
    void UpdateDynamicUI();
    // Offline start: a fresh session from the profile and game data the last online run stored; without a
    // readable stored profile, an empty one named "Player".
    void LoadSavedLoginData();
    // The offline look of the main panel, the offline-modes panel and the top bar.
    void ActivateOfflineModeUI();
    // First lobby after a login: keep-alive, the session record, the login's rewards, then UpdateData. Once.
    void LobbyFirstTime();
    // The refresh on a return from a match: the loading overlay, the session record, then the profile.
    void CheckUpdateData();
    void SendSetLobbySessionDataRequest(std::function<void(const ResponseResult&)> handler);
    void SendGetUserDataRequest();
    void GetUserDataResponse(const ResponseResult& reply);
    // The refreshed profile arrived on a return: overlay off, top bar, the routing of the entry reason, UpdateData.
    void UserDataUpdated();
    // Top bar, alerts, trophies, expired items, the merge notice, the popup queue, the recharge offer.
    void UpdateData();
    // The mailbox marker of the main panel: unread news, new mail or unread mailbox items.
    void CheckAlertsLobby();
    void HandleEarnedTrophies();
    void HandleExpiredItemsData();
    void HandleMergeRewardData();
    void CheckRechargeableItems();
    // The push notification that opened the game: its duel is the duel controller's; its gift is asked for once.
    void ProcessPushNotifData();
    void AddLoginRewardsToQueue();
    void SendPushNotifRewardRequest(const std::string& rewardId);
    void SendGetVideoAdRechargeInfoRequest();
    void SendOfferStateUpdateRequest(const std::string& offerId, QuendraService::LastOfferState state);
    void SendUserIsRatedRequest();
    // Whole days left in the season pass (0 without a season or once it ended).
    int GetSeasonDay() const;
    // The box that this account logged in elsewhere; shown again every frame while the flag stays.
    void ShowAnotherLoginMesseageBox();
    // On every failed post: when the network is known to be lost, the box of reconnect or offline play.
    void CheckInternetStatus(const std::string& error);
    // Offline mode on and back to the loading scene, which enters the lobby offline.
    void GoOffline();

    // ---- Account linking (lobby_account_link.cpp) ----
    // A guest links the provider's account; a player of a provider logs out.
    void AccountAction(QuendraService::LoginProvider provider);
    void InitConnection(QuendraService::LoginProvider provider);
    void WebConnection_FacebookLogin(const std::string& rawResult);
    void WebConnection_GoogleLogin(const std::string& accountId);
    void WebConnection_AppleLogin(const std::string& accountId);
    void SendCheckRegisteredAccountRequest(const std::string& accountId, QuendraService::LoginProvider provider);
    void RegisteredAccountResponseCallback(const ResponseResult& reply, QuendraService::LoginProvider provider);
    void ShowLinkAccountDialog(const ResponseResult& reply, QuendraService::LoginProvider provider);
    std::string GetProviderLocalizedName(QuendraService::LoginProvider provider);
    // Stores the provider for the loading scene's linking login and goes there.
    void MergingLogOut(QuendraService::LoginProvider provider);
    void CloseSocialNetworkConnections();
    // Raised when the social network's sign-in from the lobby succeeded.
    Event<> FacebookConnected;
    // True once a start has begun: a second start request is refused until the scene is replaced.
    bool IsMatchStarting() const { return mMatchStarting; }

    // The lobby music, for screens with their own sound.
    void LobbyBackgroundMusicSetSilence(bool silence);
    bool IsBackgroundMusicOff() const;

    // ---- Purchases, rewards and the item screens' sprites (lobby_purchases.cpp) ----
    // Set in the scene: stat bars for 0..10 filled cells (and their no-charge form), the three charge
    // batteries, the rarity frames by ItemRarityType, the auto-recharge switch faces and the currencies.
    std::vector<SpritePtr> Bars;
    std::vector<SpritePtr> PassiveBars;
    std::vector<SpritePtr> ChargeSprites;
    std::vector<SpritePtr> RaritySprites;
    // The cells of the ten-cell stat bars: empty, filled, filled by an item without charge.
    std::vector<SpritePtr> StatSprites;
    SpritePtr AutoRechargeOn;
    SpritePtr AutoRechargeOff;
    TexturePtr ChipTexture;
    TexturePtr GoldTexture;
    TexturePtr StarTexture;
    // Raised after a purchase once the owned items were read again.
    Event<> ItemBought;
    // Raised when a reward popup hides; the chest panel opens its next step on it.
    Event<> OnChestItemConfirmed;
    // The inventory's batch of automatic-recharge choices; the inventory, which lives above the lobby,
    // sets it when it initialises.
    std::function<void(const Guid&, std::optional<QuendraService::PriceType>)> AddAutoRechargeRequest;
    // The chip or gold panel as a popup: the text explains why it opened; set by that panel.
    std::function<void(QuendraService::PriceType, const std::string&, std::optional<PanelType>)> OpenPaymentPopup;

    // Confirms and buys an item; a balance below the price opens the chip or gold popup instead.
    void BuyItem(const QuendraService::PurchasableItemData& item, QuendraService::PriceType priceType,
                 QuendraService::TransactionOrigin origin, PanelType callingPanel);
    void OnShopItemConfirmed(const QuendraService::PurchasableItemData& item, QuendraService::PriceType priceType,
                             QuendraService::TransactionOrigin origin, bool owned);
    void OnShopItemCancelled(const QuendraService::PurchasableItemData& item);
    // Confirms and buys an offer ("items/BuyOffer/"); the callback gets the reply and the offer. A short
    // wallet opens the chip or gold popup; a price in any other currency opens nothing.
    void BuyOffer(const QuendraService::OfferData& offer, QuendraService::TransactionOrigin origin,
                  std::function<void(const ResponseResult&, const QuendraService::OfferData&)> callback);
    void BuyItemResponse(const ResponseResult& reply, const QuendraService::PurchasableItemData& item, bool owned);
    // The shortage text ({0} balance, {1} currency, {2} missing, {3} name) in the chip or gold popup.
    void OnNotEnoughCurrencyForBuyItemInLobby(QuendraService::PriceType priceType,
                                              const QuendraService::PurchasableItemData* item,
                                              const std::string& itemName, std::int32_t price);
    void GoToNotEnoughCurrencyPopup(const std::string& message, QuendraService::PriceType priceType);
    // The recharge (or buy) offer of an item: one button per currency it is sold in.
    void ShowBuyItemMessage(const QuendraService::PurchasableItemData& item, QuendraService::TransactionOrigin origin,
                            PanelType callingPanel);
    // The currency choice of automatic recharge; closeAction(true) after a choice, (false) when closed.
    void ShowRechargeItemMessage(const QuendraService::PurchasableItemData& item,
                                 std::function<void(bool)> closeAction);
    // One reward popup per line through the popup queue (at the front when highPriority), then the queue runs.
    void ShowRewards(const std::vector<QuendraService::ItemDetailData>& rewards, bool highPriority,
                     std::optional<std::string> title, SpritePtr sprite);
    // The reward popup with a watch-video button of that placement; its callbacks get the placement when the
    // video was watched and when the server confirmed it. The popup, which lives above the lobby, sets the hook.
    using VideoAdAction = std::function<void(QuendraService::VideoAdType)>;
    void ShowVideoRewards(const std::vector<QuendraService::ItemDetailData>& rewards,
                          QuendraService::VideoAdType videoAdType, VideoAdAction videoAdWatchedAction,
                          VideoAdAction videoAdResponseAction, std::optional<std::string> title, SpritePtr sprite);
    std::function<void(const std::vector<QuendraService::ItemDetailData>&, QuendraService::VideoAdType, VideoAdAction,
                       VideoAdAction, std::optional<std::string>, SpritePtr)>
        ShowVideoRewardsOnPopup;
    // The top bar's video button: the chip page's rewarded video, through the hook that page sets.
    void OnVideoRewardButtonClicked();
    std::function<void()> ChipPanelVideoRewardClicked;
    // Opens the item detail popup with one reward line.
    void ShowItemDetail(const QuendraService::ItemDetailData& itemDetailData);
    // Re-reads the owned items into the session ("Items/GetUseritemData/"); the follow-up runs on success,
    // `finished` after every reply (a match start waits for it either way).
    void SendGetUserItemsRequest(std::function<void()> followUp = {}, std::function<void()> finished = {});
    void ChestItemConfirmed() { OnChestItemConfirmed.Invoke(); }
    void UpdateTopBar();
    SpritePtr GetStatBarSprite(int stat) const;
    // The four stat bars (power, spin, helper, time) of an item, each from its stat; missing bars are skipped.
    void SetStatBars(const std::array<UI::Image*, 4>& bars, const QuendraService::ItemData& item) const;
    SpritePtr GetStatPassiveBarSprite(int stat) const;
    SpritePtr GetChargeAmountSprite(int charges) const;
    SpritePtr GetAutoRechargeSprite(bool on) const { return on ? AutoRechargeOn : AutoRechargeOff; }
    SpritePtr GetPriceSprite(QuendraService::PriceType priceType) const;
    SpritePtr GetRaritySprite(const QuendraService::ItemData* item) const;

    // IPanelHost / ILobbyPanelHost.
    WebApiConnection* GetWebConnection() override { return mWebConnection; }
    void PlaySound(SoundType soundType, bool normalSoundVolume) override;
    void SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int64_t value) override;
    std::string Localize(const std::string& key) override;
    // A named event to all three analytics services: attribution (by its token), the engine's analytics and
    // web analytics (the name as category, action and label, value 1).
    void SendNamedEvent(const std::string& name);
    // A record of the game server's own analytics log, under the name of the login in use.
    void SendCustomAnalyticsEvent(const std::string& category, const std::string& value);
    void HandleObjectiveProgress(ObjectiveType objectiveType) override;
    GameObject* GetBlocker() override { return Blocker.Get(); }

    // True from the lobby's start until the refreshed profile has routed a return from a ranked match or a
    // challenge to its page; popups the main page would open wait until then.
    bool StartRoutePending() const;

    // The box of the service's maintenance (match and duel replies): its one button quits.
    void ShowBackendMaintenanceBox();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine OpenPanelRoutine(PanelType type);
    Routine ShowRewardScreenRoutine(QuendraService::ItemDetailData detail, bool owned);
    Routine LocalMatchRoutine(QuendraService::MatchType matchType, std::optional<QuendraService::MatchResponse> reply,
                              bool isOpponentFromDatabase, bool isBotMatch);
    Routine LiveMatchRoutine(QuendraService::MatchResponse reply);
    // The opponent's picture (80 x 80) and round flag into PlayerData as they arrive; the match does not wait.
    // `download` false (a computer opponent made here, the second hot-seat player) takes the guest picture
    // and the default flag. A picture arriving after the lobby made way for the match still lands.
    void DownloadOpponentPictures(const QuendraService::UserData* opponent, bool download);
    Routine ChallengeMatchRoutine(bool completed);
    // The entry after a challenge match: the steps panel of the set, or the no-tickets way.
    void RouteChallengeEntry();
    Routine RepeatMatchRequest();
    void OnCancelMatchfindingResponse(const ResponseResult& reply);
    FindingOpponentPanel* FindingPanel() const;
    Routine EnsureClientLevelIsLoaded();
    // Before a single-player start: the owned items again when the lucky spin won one (IsInventoryDirty).
    Routine RefreshDirtyInventory();
    // The box of an outdated client: its one button opens the store page and quits.
    void WrongClintVersion();
    void RestartGame();
    // A box of a localized title, a text and one blue "ID_Ok" button; the info sound plays.
    void ShowOneButtonBox(const std::string& titleKey, const std::string& text, std::function<void()> ok);
    Routine OnVisibilityChangedRoutine();
    void StartLocalMatch(QuendraService::MatchType matchType, std::optional<QuendraService::MatchResponse> reply,
                         bool isOpponentFromDatabase, bool isBotMatch);
    bool BeginMatchStart();
    void UpdatePanelStack(bool back);
    // Back from a tournament match: the tournament panel of the game type played, over the play panel.
    void RouteContinueRanked();
    void PutPanelToSceneStack();
    void PullPanelFromSceneStack();
    void ShowQuitBox();
    void OnShowStarted();
    void OnHideStarted();
    void OnShowCompleted();
    void OnHideCompleted();
    void SetTopBarInteractable(bool interactable);
    std::shared_ptr<QuendraService::UserData> LocalUser();
    void SubscribeEventActions();
    void UnSubscribeEventActions();
    void ShowLoadingOverlay(bool shown);
    void OnGameDataForFirstLobby();
    void PushNotifRewardResponse(const ResponseResult& reply);
    void ShowErrorBox();

    WebApiConnection* mWebConnection = nullptr;
    Ref<LobbyBackgroundMusic> mBackgroundMusic;
    Ref<Quendra::SoundManager> mSoundManager;
    std::vector<PanelType> mPageStack;
    std::vector<PanelType> mRegisteredOrder;
    std::map<PanelType, Ref<KorvelPanel>> mPanelTypeToKorvelPanel;
    Ref<KorvelPanel> mCurrentPanel;
    bool mShowHideAnimActiveState = false;
    bool mInitialised = false;
    bool mMatchStarting = false;
    bool mRematchActive = false;
    bool mFirstTimeDone = false;
    bool mWaitingForGameData = false;
    bool mReturnRefresh = false;
    bool mStartRouted = false;
};

} // namespace Quendra
