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
#include "lobby/lobby_account_link.h"
#include "lobby/lobby_background_music.h"
#include "lobby/lobby_match_starter.h"
#include "lobby/lobby_notices.h"
#include "lobby/lobby_tour.h"
#include "lobby/top_bar.h"
#include "shop/shop.h"
#include "shop/shop_host.h"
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

// The controller of the lobby scene: it owns the registry of every lobby panel, the page stack they are
// shown through, the blocker and the message box. Beside it on its object, made at start-up and going with
// it, live the buy flow (Shop), the data refresh and notices (LobbyNotices), account linking
// (LobbyAccountLink) and the match starts (LobbyMatchStarter); the operations other subsystems call by name
// forward to them. One per lobby scene, made and destroyed with it; the scene sets the panel references
// before the first frame. Main thread only.
class LobbyManager : public Behaviour, public ShopHost {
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
    void GoToTutorialWelcomePanel() { GoToPanel(PanelType::TutorialWelcome); }
    // The promotion of a sibling game; the popup is given its game type first.
    void GoToAppPromotionPanel() { GoToPanel(PanelType::AppPromotionPopupPanel); }
    void Back() override;
    KorvelPanel* GetPreviousPanel() const;
    // The pages under the current one down to the first full page: popups let the pages below show through.
    void SetPagesBelowActive(bool active);
    bool CheckIfPanelInStack(PanelType type) const;
    void PullAPanelFromStack(PanelType type);
    void CloseAllPopups();
    bool IsShowHideAnimationActive() const override { return mShowHideAnimActiveState; }
    void EnableBlocker();
    void DisableBlocker() override;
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
    // The match starts (the LobbyMatchStarter beside the lobby, made at start-up).
    void EnterMatchfindingQueue() {
        if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->EnterMatchfindingQueue();
    }
    void OnMatchResponse(const ResponseResult& reply) {
        if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->OnMatchResponse(reply);
    }
    void ExitMatchfindingQueue() {
        if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->SendCancelMatchfindingRequest();
    }
    void StartVersusAIMatch(const QuendraService::MatchResponse& reply) {
        if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->StartVersusAIMatch(reply);
    }
    void MatchAction(const QuendraService::MatchResponse& reply) {
        if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->MatchAction(reply);
    }
    void EnterVersusAI(bool isOpponentFromDatabase, bool isBotMatch) {
        if (LobbyMatchStarter* starter = mMatchStarter.Get())
            starter->EnterVersusAI(isOpponentFromDatabase, isBotMatch);
    }
    void EnterVersusAI(const QuendraService::MatchResponse& reply, bool isOpponentFromDatabase, bool isBotMatch) {
        if (LobbyMatchStarter* starter = mMatchStarter.Get())
            starter->EnterVersusAI(reply, isOpponentFromDatabase, isBotMatch);
    }
    void OnTutorialPlayButtonClicked(QuendraService::GameType gameType) {
        if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->OnTutorialPlayButtonClicked(gameType);
    }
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
    void EnterChallenge(std::shared_ptr<UI::ChallengeGameData> challengeGameData, bool completed) {
        if (LobbyMatchStarter* starter = mMatchStarter.Get())
            starter->EnterChallenge(std::move(challengeGameData), completed);
    }
    // The application's popup queue (made by the first lobby when the web client has none), or nullptr.
    UI::PopupQueueManager* PopupQueue() const;
    // Shows the queued popups one after another.
    void EngagePopupQueue();

    // ---- Data refresh and server notices (LobbyNotices) ----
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

    // The data refresh and the server notices (the LobbyNotices beside the lobby, made at start-up).
    void SubscribeEventActions() {
        if (LobbyNotices* notices = mNotices.Get()) notices->SubscribeEventActions();
    }
    void UnSubscribeEventActions() {
        if (LobbyNotices* notices = mNotices.Get()) notices->UnSubscribeEventActions();
    }
    void ActivateOfflineModeUI() {
        if (LobbyNotices* notices = mNotices.Get()) notices->ActivateOfflineModeUI();
    }
    void SendGetUserDataRequest() {
        if (LobbyNotices* notices = mNotices.Get()) notices->SendGetUserDataRequest();
    }
    void GetUserDataResponse(const ResponseResult& reply) {
        if (LobbyNotices* notices = mNotices.Get()) notices->GetUserDataResponse(reply);
    }
    void UserDataUpdated() {
        if (LobbyNotices* notices = mNotices.Get()) notices->UserDataUpdated();
    }
    void CheckAlertsLobby() {
        if (LobbyNotices* notices = mNotices.Get()) notices->CheckAlertsLobby();
    }
    void HandleExpiredItemsData() {
        if (LobbyNotices* notices = mNotices.Get()) notices->HandleExpiredItemsData();
    }
    void ProcessPushNotifData() {
        if (LobbyNotices* notices = mNotices.Get()) notices->ProcessPushNotifData();
    }
    void SendOfferStateUpdateRequest(const std::string& offerId, QuendraService::LastOfferState state) {
        if (LobbyNotices* notices = mNotices.Get()) notices->SendOfferStateUpdateRequest(offerId, state);
    }
    void SendUserIsRatedRequest() {
        if (LobbyNotices* notices = mNotices.Get()) notices->SendUserIsRatedRequest();
    }
    int GetSeasonDay() const {
        const LobbyNotices* notices = mNotices.Get();
        return notices ? notices->GetSeasonDay() : 0;
    }
    void GoOffline() {
        if (LobbyNotices* notices = mNotices.Get()) notices->GoOffline();
    }
    // Back from a tournament match (routed by the refreshed profile): the tournament panel of the game type
    // played, over the play panel.
    void RouteContinueRanked();

    // ---- Account linking (see LobbyAccountLink) ----
    void AccountAction(QuendraService::LoginProvider provider) {
        if (LobbyAccountLink* link = mAccountLink.Get()) link->AccountAction(provider);
    }
    // Raised when the social network's sign-in from the lobby succeeded.
    Event<> FacebookConnected;

    // The lobby music, for screens with their own sound.
    void LobbyBackgroundMusicSetSilence(bool silence);
    bool IsBackgroundMusicOff() const;

    // ---- Purchases (the shop), rewards and the item screens' sprites ----
    // The buy flow is the Shop beside the lobby, made at start-up.
    // Set in the scene: stat bars for 0..10 filled cells (and their no-charge form), the three charge
    // batteries and the rarity frames by ItemRarityType (the currencies' pictures are the ShopHost's).
    std::vector<SpritePtr> Bars;
    std::vector<SpritePtr> PassiveBars;
    std::vector<SpritePtr> ChargeSprites;
    std::vector<SpritePtr> RaritySprites;
    // The cells of the ten-cell stat bars: empty, filled, filled by an item without charge.
    std::vector<SpritePtr> StatSprites;
    // Raised when a reward popup hides; the chest panel opens its next step on it.
    Event<> OnChestItemConfirmed;
    // The shop's purchase operations (see Shop).
    void BuyItem(const QuendraService::PurchasableItemData& item, QuendraService::PriceType priceType,
                 QuendraService::TransactionOrigin origin, PanelType callingPanel) {
        if (Quendra::Shop* shop = mShop.Get()) shop->BuyItem(item, priceType, origin, callingPanel);
    }
    void BuyOffer(const QuendraService::OfferData& offer, QuendraService::TransactionOrigin origin,
                  std::function<void(const ResponseResult&, const QuendraService::OfferData&)> callback) {
        if (Quendra::Shop* shop = mShop.Get()) shop->BuyOffer(offer, origin, std::move(callback));
    }
    void ShowBuyItemMessage(const QuendraService::PurchasableItemData& item, QuendraService::TransactionOrigin origin,
                            PanelType callingPanel) {
        if (Quendra::Shop* shop = mShop.Get()) shop->ShowBuyItemMessage(item, origin, callingPanel);
    }
    void ShowRechargeItemMessage(const QuendraService::PurchasableItemData& item,
                                 std::function<void(bool)> closeAction) {
        if (Quendra::Shop* shop = mShop.Get()) shop->ShowRechargeItemMessage(item, std::move(closeAction));
    }
    void SendGetUserItemsRequest(std::function<void()> followUp = {}, std::function<void()> finished = {}) {
        if (Quendra::Shop* shop = mShop.Get()) shop->SendGetUserItemsRequest(std::move(followUp), std::move(finished));
    }
    // One reward popup per line through the popup queue (at the front when highPriority), then the queue runs.
    void ShowRewards(const std::vector<QuendraService::ItemDetailData>& rewards, bool highPriority,
                     std::optional<std::string> title, SpritePtr sprite) override;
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
    void ChestItemConfirmed() { OnChestItemConfirmed.Invoke(); }
    void UpdateTopBar() override;
    SpritePtr GetStatBarSprite(int stat) const;
    // The four stat bars (power, spin, helper, time) of an item, each from its stat; missing bars are skipped.
    void SetStatBars(const std::array<UI::Image*, 4>& bars, const QuendraService::ItemData& item) const;
    SpritePtr GetStatPassiveBarSprite(int stat) const;
    SpritePtr GetChargeAmountSprite(int charges) const;
    SpritePtr GetPriceSprite(QuendraService::PriceType priceType) const;
    Quendra::MessageBoxPanel* GetMessageBox() override { return MessageBoxPanel.Get(); }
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

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine OpenPanelRoutine(PanelType type);
    Routine OnVisibilityChangedRoutine();
    void UpdatePanelStack(bool back);
    void PutPanelToSceneStack();
    void PullPanelFromSceneStack();
    void ShowQuitBox();
    void OnShowStarted();
    void OnHideStarted();
    void OnShowCompleted();
    void OnHideCompleted();
    void SetTopBarInteractable(bool interactable);

    WebApiConnection* mWebConnection = nullptr;
    Ref<LobbyBackgroundMusic> mBackgroundMusic;
    Ref<Quendra::Shop> mShop;
    Ref<LobbyNotices> mNotices;
    Ref<LobbyAccountLink> mAccountLink;
    Ref<LobbyMatchStarter> mMatchStarter;
    Ref<Quendra::SoundManager> mSoundManager;
    std::vector<PanelType> mPageStack;
    std::vector<PanelType> mRegisteredOrder;
    std::map<PanelType, Ref<KorvelPanel>> mPanelTypeToKorvelPanel;
    Ref<KorvelPanel> mCurrentPanel;
    bool mShowHideAnimActiveState = false;
    bool mInitialised = false;
};

} // namespace Quendra
