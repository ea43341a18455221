#pragma once
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/message_box_panel.h"
#include "frame/audio/ingame_audio_manager.h"
#include "lobby/lobby_background_music.h"
#include "lobby/top_bar.h"
#include "web/records/match_response.h"
#include "web/response_result.h"
#include "frame/panels/panel_type.h"
#include "platform/core/event.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "web/records/game_type.h"
#include "web/records/match_type.h"
#include "web/records/item_detail_data.h"
#include "web/records/offer_data.h"
#include "web/records/price_type.h"
#include "web/records/purchasable_item_data.h"
#include "web/records/transaction_origin.h"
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
class PopupQueueManager;
class RectTransform;
}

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
    void Back() override;
    KorvelPanel* GetPreviousPanel() const;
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
    // The application's popup queue (made by the first lobby when the web client has none), or nullptr.
    UI::PopupQueueManager* PopupQueue() const;
    // Shows the queued popups one after another.
    void EngagePopupQueue();
    // The refresh on every return from a match: the lobby session record, then the profile, then the top bar.
    void CheckUpdateData();
    void SendGetUserDataRequest();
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
    // Re-reads the owned items into the session ("Items/GetUseritemData/"); the follow-up runs on success.
    void SendGetUserItemsRequest(std::function<void()> followUp = {});
    void ChestItemConfirmed() { OnChestItemConfirmed.Invoke(); }
    void UpdateTopBar();
    SpritePtr GetStatBarSprite(int stat) const;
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
    void HandleObjectiveProgress(ObjectiveType objectiveType) override;
    GameObject* GetBlocker() override { return Blocker.Get(); }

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
    Routine RepeatMatchRequest();
    void OnCancelMatchfindingResponse(const ResponseResult& reply);
    FindingOpponentPanel* FindingPanel() const;
    Routine EnsureClientLevelIsLoaded();
    Routine OnVisibilityChangedRoutine();
    void StartLocalMatch(QuendraService::MatchType matchType, std::optional<QuendraService::MatchResponse> reply,
                         bool isOpponentFromDatabase, bool isBotMatch);
    bool BeginMatchStart();
    void UpdatePanelStack(bool back);
    void PutPanelToSceneStack();
    void PullPanelFromSceneStack();
    void ShowQuitBox();
    void OnShowStarted();
    void OnHideStarted();
    void OnShowCompleted();
    void OnHideCompleted();
    void SetTopBarInteractable(bool interactable);
    std::shared_ptr<QuendraService::UserData> LocalUser();
    void GetUserDataResponse(const ResponseResult& reply);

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
};

} // namespace Quendra
