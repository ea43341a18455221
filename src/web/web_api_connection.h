#pragma once
#include "records/web/client_funnel.h"
#include "records/web/challenge_item_type.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "frame/loading/i_loading_web_client.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "web/new_lobby_init_state.h"
#include "web/response_result.h"
#include "records/web/login_provider_error.h"
#include "web/unresolved_http_request_manager.h"
#include "platform/json/date_time.h"
#include "records/web/item_detail_data.h"
#include "records/web/user_item_data.h"
#include "records/web/response_code.h"
#include <vector>
#include "records/web/duel_type.h"
#include "records/web/game_type.h"
#include "records/web/login_provider.h"
#include "records/web/objective_type.h"
#include "records/web/player_state.h"

namespace QuendraService {
struct DivisionData;
struct MatchData;
struct OfferData;
struct UserData;
enum class TransactionOrigin : std::int32_t;
} // namespace QuendraService

namespace Quendra {

class InterstitialAdManager;
class VideoAdManager;
class SettingsManager;
namespace UI {
class PopupQueueManager;
}
class HttpOperation;
class KorvelAssetManager;
class LobbyRechargePopupManager;
class PlayerData;
struct EquippedItemData;
class Texture;
class Sprite;
class AssetBundle;
struct ObjectTemplate;
class QuickConfig;
class ILoginConnection;
class GuestConnection;
class FacebookConnection;
class GoogleConnection;
class SimulatedConnection;
class SteamConnection;
class SignalRConnection;
class Authenticator;
struct HttpRequest;
struct HttpResponse;

// The application's connection to the game server's web interface, on the object named
// "WebConnection" and kept across scene loads. Replies reach their handlers on the main thread; a
// failure arrives as status Fail and is never thrown. Main thread only.
class WebApiConnection : public KorvelBehaviour, public ILoadingWebClient {
public:
    using ResponseHandler = std::function<void(const ResponseResult&)>;

    WebApiConnection();
    ~WebApiConnection() override;

    // Seconds after which the login timer reports LoginTimeout.
    static constexpr float LOGIN_TIME_OUT = 30.0f;
    // Configuration shared by every instance.
    static inline std::string SimulatedUserId;
    static inline std::string OneSignalAppId;
    static inline std::string GoogleProjectId;
    static inline std::string BundleName;
    // The text resource "Version", read once and trimmed.
    static const std::string& Version();
    // Where the text resources live (Version.txt, the configuration); the built-in folder by default.
    static std::string ResourcesFolder();
    static inline std::string ResourcesFolderOverride;
    // "LoginProviderKey" + Version.
    static std::string VersionedLoginKey();
    // The configuration resource's path below the resources folder (without ".txt").
    static constexpr const char* ConfigResource = "Config/Tessam/Zuhmel/ProductionWebConfig";
    // The computer opponent profile last produced by GetRandomAIOpponent.
    static inline std::shared_ptr<QuendraService::UserData> AIOpponentUser;

    std::shared_ptr<Quendra::PlayerData> PlayerData;
    // The probe counts the network as lost (three failures in a row).
    bool IsOffline = false;
    // Probe failures in a row.
    int TotalWebExceptionCount = 0;
    // The account logged in on another device of this platform.
    bool AnotherLoginControl = false;
    bool IsObjectivesDirty = false;
    // The reward of an account merge, for the lobby.
    std::optional<QuendraService::ItemDetailData> MergeRewardData;
    // Challenge-level data fetched at start-up.
    std::string DownloadedChallengeData;
    // Seconds the loading scene took.
    float LoadingTime = 0.0f;
    // Fallback pictures.
    std::shared_ptr<Texture> DefaultFlagTexture;
    std::shared_ptr<Texture> CircleFlagTexture;
    std::shared_ptr<Texture> GuestTexture;
    std::shared_ptr<Texture> GameCenterPlayerTexture;
    std::string BuildName, AppId, AppLink, AppName, WebTrackingId, MobileTrackingId, SessionTimeout;
    // The product's outside pages: video channel, social-network page, photo page, web site, contact form.
    std::string YoutubeUrl, FacebookPageUrl, InstagramUrl, WebsiteUrl, ContactUrl;
    // The provider objects, made on first use and kept.
    std::unique_ptr<Quendra::FacebookConnection> FacebookConnection;
    std::unique_ptr<Quendra::GuestConnection> GuestConnection;
    std::unique_ptr<Quendra::GoogleConnection> GoogleConnection;
    std::unique_ptr<Quendra::SimulatedConnection> SimulatedConnection;
    std::unique_ptr<Quendra::SteamConnection> SteamConnection;
    ILoginConnection* ActiveConnection = nullptr;
    std::unique_ptr<Quendra::SignalRConnection> SignalRConnection;
    Ref<Quendra::Authenticator> Authenticator;
    // The duel kind the realtime session sends when it joins a match.
    QuendraService::DuelType ClientDuelType = QuendraService::DuelType::None;
    // Unread mail pushed in this session (JSON texts of the mail records), newest first.
    std::vector<std::string> UnreadMail;

    Event<> OnPingSuccess;
    Event<> GameDataResponseReceived;
    Event<> UserStarsUpdated;
    Event<> SentDuelRequestRejected;
    Event<const std::string&> SentDuelRequestAccepted;
    Event<const std::string&> DuelRequestReceived;
    Event<const std::string&> MailReceived;
    Event<> UserMissionReplace;
    // A push for a lobby popup: (panel type number, the push's JSON argument).
    Event<int, const std::string&> PopupPushReceived;
    // A push for the chat controller: (receiver name, argument).
    Event<const std::string&, const std::string&> ChatPushReceived;

    // A button of a question the login asks the player (the merge prompt).
    struct PromptButton {
        std::string Text;
        bool Yellow = false;
        std::function<void()> Action;
    };
    // Set by the loading screen: shows (title, first line, second line, buttons) with the gold image.
    std::function<void(const std::string&, const std::string&, const std::string&, const std::vector<PromptButton>&)>
        ShowLoginPrompt;
    // The player's stored settings (the kept-across-loads "SettingsManager" object).
    Ref<Quendra::SettingsManager> SettingsManager;
    bool IsNewUser = false;
    bool IsAIOpponentFromDatabase = false;
    bool IsTutorialFinished = false;
    NewLobbyInitState LobbyInitState = NewLobbyInitState::FirstTime;
    // With Challenge: the set the player comes back from.
    QuendraService::ChallengeItemType LobbyInitStateChallengeType{};
    // With ContinueRanked: the game type of the tournament the player comes back to.
    QuendraService::GameType LobbyInitStateGameType = QuendraService::GameType::EightBall;
    UnresolvedHttpRequestManager HttpRequestManager;
    // The lobby's popup queue, for the whole run.
    std::shared_ptr<UI::PopupQueueManager> PopupQueueManager;
    // The items that ran out of charge in this run's matches (a lobby service, made on first use).
    std::shared_ptr<LobbyRechargePopupManager> RechargeManager;
    // The interstitial adverts, a component on this object.
    Ref<Quendra::InterstitialAdManager> InterstitialAdManager;
    // The rewarded videos, a component on this object.
    Ref<Quendra::VideoAdManager> VideoAdManager;
    // The runtime permissions, asked for at the start and by the login buttons; set by the scene that
    // builds this object (the permission manager is above this layer).
    std::unique_ptr<IPermissionManager> PermissionManager;
    // Starts the app-wide services above this layer (adverts, analytics) once the configuration is read;
    // set by the scene that builds this object.
    std::function<void()> StartAppServices;
    // Opens an outside link with its fallback (the link manager on this object sets it).
    std::function<void(const std::string& url, const std::string& androidUrl)> UrlOpener;
    // The provider the player signed in with.
    QuendraService::LoginProvider CurrentLoginProvider = QuendraService::LoginProvider::Guest;
    // Raised after the session's chips and gold were set.
    Event<> UserCurrencyUpdated;
    // Server addresses from the configuration; each ends with "/" so routes and paths append directly.
    std::string Host;
    // Host + "api/": the base of every web route.
    std::string ApiHost;
    // Host + "signalr/": the push hub.
    std::string SignalRHost;
    std::string ContentHost;
    std::string CrossDomainHost;
    // Raised with a failure text by every failed post (the lobby offers reconnect or offline play).
    Event<const std::string&> OnException;
    // The picture cache on this object; taken (or added) on first use.
    Ref<Quendra::KorvelAssetManager> KorvelAssetManager;

    // Reads the configuration keys; a missing key leaves an empty text.
    void ReadWebConfig(const QuickConfig& config);
    // The configuration resource's keys (hosts, app names); a missing resource is logged and leaves them empty.
    void ReadConfigResource();
    // Start-up: configuration resource, device state, the connectivity probe (first after 1 s, then every
    // 5 s).
    void Initialize();

    // Connectivity probe and keep-alive.
    void CheckInternet();
    void SetRepeatTimerWithCheckInternet(float seconds);
    // Starts the keep-alive: PingServer after 30 s, then every 30 s.
    void SetAlive();

    // Login.
    void SetActiveConnection(QuendraService::LoginProvider provider);
    void UpdateLoginTimerDuration();
    void OnLoginTimeout() { LoginTimeout.Invoke(); }
    void OnLoginRequestSent() { LoginRequestSent.Invoke(); }
    void OnLoginSuccess();
    void OnLoginFailed(QuendraService::ResponseCode code, std::optional<LoginProviderError> error,
                       std::optional<DateTime> maintenanceEnd);
    void SendMergeRequest(QuendraService::LoginProvider provider, bool mergeApproved);
    void OnGameDataResponseReceived();
    // Opens the push hub once per object.
    void InitSignalR(const std::string& token);
    void SaveGameData();
    void TutorialCompleted(bool isCompleted);
    // Registers this device's push id and token when they differ from the login's, then sends the player's
    // targeting tags to the push service.
    void SendMobilePushData(const std::string& pushId);
    // Tells the engine analytics of a funnel step the first time this device gets that far ("ClientFunnel",
    // "Action" = the step); an earlier or repeated step, or no connection, sends nothing.
    void SendClientFunnel(QuendraService::ClientFunnel step,
                          std::optional<QuendraService::LoginProvider> provider = std::nullopt);
    // The stored key of the furthest funnel step sent.
    static constexpr const char* ClientFunnelStepKey = "ClientFunnelStep";
    // The tags SendMobilePushData sends, in their order; empty without a profile.
    std::vector<std::pair<std::string, std::string>> PushTags() const;
    // Seconds the login timer has counted, and whether it runs.
    float LoginTimerSeconds() const { return mLoginTimer; }

    // A server push for this object: true when `method` is one of its receivers (then it ran).
    bool ReceivePush(const std::string& method, const std::string& argument);
    void UpdateUserStars(int finalStars);
    void SetUserTicket(int count);
    void AddRemoveUserTicket(int delta);
    void OnUserMissionReplace() { UserMissionReplace.Invoke(); }

    // The start-up screen's view of this object.
    void InitLoginProvider(QuendraService::LoginProvider provider) override;
    void SendLoginRequest(QuendraService::LoginProvider provider, bool linkAccount) override;
    void BeginLoginTimer() override;
    QuendraService::LoginProvider LoginProviderInUse() const override { return CurrentLoginProvider; }
    void SaveLoginProviderToPrefs(QuendraService::LoginProvider provider) override;
    void SaveUserData() override;
    bool IsLoggedIn() const override;
    bool IsGameDataReceived() const override;
    bool IsNetworkReachable() override;
    bool IsNetworkLost() const override { return IsOffline; }
    void LoadOfflineChallengeRequests() override { HttpRequestManager.LoadOfflineChallengeRequests(); }
    void BeginUnresolvedHttpRequestQueue() override { HttpRequestManager.BeginUnresolvedHttpRequestQueue(); }
    bool AreHttpRequestsResolved() const override { return HttpRequestManager.AreHttpRequestsResolved; }
    bool RetryGamesServiceSignIn(const char* how) override;
    void RealApplicationQuit() override;
    void OpenStorePage() override;
    std::string ContentHostAddress() const override { return ContentHost; }
    int AssetBundleVersion() const override;
    void SetDownloadedChallengeData(std::string text) override { DownloadedChallengeData = std::move(text); }
    void SetLoadingTime(float seconds) override { LoadingTime = seconds; }
    IPermissionManager* GetPermissionManager() override { return PermissionManager.get(); }
    void SetLogLevel(int level) override;
    void ConnectNewUser(int) override {}

    // Ends the session: the push hub is disposed and the stored login forgotten.
    void ReturnToLoadingScreen();
    void LogOut(bool goOffline, bool logoutSocialNetworksOnly);
    // Posts the JSON body to ApiHost + route from a routine of this component; the handler (optional)
    // gets the reply envelope on the main thread. No reply, an HTTP status outside 200..299 or an
    // unreadable envelope arrive as status Fail. Once logged in, the session's token goes along as a
    // bearer authorization; a token the service refuses as lapsed is renewed by logging in again with the
    // session's provider, and the post is sent once more with the new one (a refused renewal fails it). A
    // token retired by a login elsewhere sets AnotherLoginControl and fails the post. Ends without calling
    // back when this object is destroyed first. Each post goes with a fresh request id unless `requestId` names
    // one: a stored report sent again under its own id is applied by the service once.
    void PostData(const std::string& route, const std::string& jsonBody, ResponseHandler handler = {},
                  const std::string& requestId = {});
    // The same to a full address (a stored replay entry carries its own).
    void PostToAddress(const std::string& address, const std::string& jsonBody, ResponseHandler handler = {},
                       const std::string& requestId = {});
    // Consumes one ticket: offline it is counted under "TicketsConsumed" for the replay and `completion`
    // is not called; online it is posted, a successful reply sets the ticket count and lowers that
    // counter, and `completion` runs after the reply whatever its status.
    void SendConsumeTicketRequest(std::function<void()> completion = {});
    // Hands a picture request to the asset manager and returns at once; the handler gets the picture
    // later (or at once when it is held), and `defaultTexture` when the download fails.
    void DownloadTexture(const std::string& url, int instanceId,
                         std::function<void(const std::shared_ptr<Texture>&)> handler, bool cache,
                         std::shared_ptr<Texture> defaultTexture);
    // Lets the object `instanceId` go of the picture at `url` (the memory cache drops it with its last holder).
    void UnloadTexture(const std::string& url, int instanceId);
    enum class FlagType { Undefined = 0, Circle = 1, Square = 2 };
    // A country flag from the content host ("images/flags/<kind>/<location>.png"), cached on disk; the
    // kind's fallback picture when the flag is hidden, the location empty or the download fails.
    void DownloadFlagTexture(FlagType type, const std::string& location, int instanceId, bool flagShown,
                             std::function<void(const std::shared_ptr<Texture>&)> handler);
    // Any player's picture: the guest picture offline or when asked; with a social id the social network's
    // picture (width x height); else the picture at `imageUrl` (the platform-account or guest picture when
    // there is none). A picture that fails is the guest picture.
    void DownloadProfileTexture(std::function<void(const std::shared_ptr<Texture>&)> handler, int instanceId,
                                const std::string& imageUrl, const std::string& appleId, const std::string& facebookId,
                                bool getGuestTexture, int width = 160, int height = 160);
    // The player's own picture, kept as PlayerData.UserTexture before the handler (optional) gets it.
    void DownloadUserProfileTexture(std::function<void(const std::shared_ptr<Texture>&)> handler, int instanceId,
                                    int width, int height, bool getGuestTexture);
    // A user's social-network picture through the graph interface; the guest picture while offline.
    void DownloadFacebookProfileTexture(const std::string& id,
                                        std::function<void(const std::shared_ptr<Texture>&)> handler, int width,
                                        int height);
    // The graph interface's base address (the social network's pictures): the content host's "graph/v12/".
    std::string GraphBaseUrl() const { return ContentHost + "graph/v12/"; }
    enum class AssetBundleCategory { CueSticks = 0, ShopItemSprites = 1, KorvelPassSprites = 2 };
    // ContentHost + "assetbundles/android/<category>/<name>", category and name in lower case.
    std::string AssetBundleUrl(AssetBundleCategory category, const std::string& assetName) const;
    // A sprite bundle of this login's bundle version: its pictures as sprites, by asset name. A bundle that
    // does not load (or is refused) ends without calling back; it waits for the login first.
    using SpriteList = std::vector<std::pair<std::string, std::shared_ptr<Sprite>>>;
    void DownloadAssetBundle(AssetBundleCategory category, const std::string& assetName,
                             std::function<void(const SpriteList&)> onSprites);
    // A model bundle of this login's bundle version (CueSticks): its model. A cue model whose bundle does not
    // load, or asked for offline or before a login, is the built-in model of that name (CueStickModelOf).
    // The model may come at once (held or offline) or in a later frame.
    void DownloadAssetBundle(AssetBundleCategory category, const std::string& assetName,
                             std::function<void(const std::shared_ptr<const ObjectTemplate>&)> onModel);
    // The shop sprites of every item class named (the bundles of ShopItemSprites), gathered and handed over
    // once every class's bundle has answered; a class whose bundle fails adds nothing.
    void LoadItemSprites(const std::vector<std::string>& itemClasses, std::function<void(const SpriteList&)> onLoaded);
    // The pub room's bundle ("updatedrooms/Standalone/pubmobile", the login's room bundle version), kept in
    // PubBundle; a failure is logged and tried again after 3 s until it arrives.
    void DownloadPub();
    std::shared_ptr<const AssetBundle> PubBundle;
    // Raises OnException with the failure text.
    void OnExceptionHandle(const std::string& error);
    // Opens `androidUrl` first and `url` when the game was not left (UrlOpener); without one, the first
    // link given.
    void OpenUrl(const std::string& url, const std::string& androidUrl);
    // Stores and posts a progress milestone when it is above the session's current one.
    void SendPlayerState(QuendraService::PlayerState state);
    // Posts the player's presence to "realtime/pingserver/".
    void PingServer();
    // Posts the seconds since the stored room-load start to "log/logroomloadtime/".
    void SendRoomLoadTime(double loadEndUnixSeconds);
    // Marks when the room load began (the lobby calls it before switching scenes).
    void SetRoomLoadStart(double unixSeconds) { mRoomLoadStart = unixSeconds; }
    // The practice mission of a game type (eight-ball, nine-ball, snooker; the others have none).
    void HandlePracticeObjectiveProgress(QuendraService::GameType gameType);
    // Posts "items/BuyOffer/" for the offer; the callback gets the reply and the offer. No offer: nothing is sent.
    void BuyOffer(const QuendraService::OfferData* offer, QuendraService::TransactionOrigin origin,
                  std::function<void(const ResponseResult&, const QuendraService::OfferData&)> callback);
    // The lobby's sign-ins for linking an account. The social network hands over its raw login result
    // (the JSON of its callback data; empty when the login failed); the games service the account id (empty
    // on failure); Apple's sign-in does not exist on this platform and never answers.
    void InitFacebookConnection(std::function<void(const std::string& rawResult)> callback);
    void InitGoogleConnection(std::function<void(const std::string& accountId)> callback);
    void InitAppleConnection(std::function<void(const std::string& accountId)> callback);
    // Posts mission progress unless offline or the player has no mission of that objective.
    void HandleObjectiveProgress(std::optional<QuendraService::GameType> gameType,
                                 QuendraService::ObjectiveType objective);
    // Sets the session's chips and gold to the balances a reply reports, then raises UserCurrencyUpdated.
    void UpdateUserCurrency(std::int64_t finalChips, std::int64_t finalGold);
    // The generated opponent near the player's Elo (divisions, display name, Elo); registered by the
    // computer opponents, which live above the web connection.
    static inline std::function<std::shared_ptr<QuendraService::UserData>(
        const std::optional<std::vector<QuendraService::DivisionData>>&, const std::string&, double)>
        GenerateAIOpponent;
    // The built-in cue model of a cue stick's picture name; registered by the content, which builds the models.
    static inline std::function<std::shared_ptr<const ObjectTemplate>(const std::string& imageName)> CueStickModelOf;
    // Before a match: each player with an equipped cue stick in the match data gets a new equipped-item record
    // with it and its model loading (a player without one keeps the record of the last match).
    void SetEquippedItems(const QuendraService::MatchData& matchData);
    // One player's cue: a new equipped-item record holding the item, whose model is filled in when its bundle
    // has loaded (an answer for a record since replaced fills only that old record).
    void DownloadPlayerEquippedItem(const QuendraService::UserItemData& item);
    void DownloadOpponentEquippedItem(const QuendraService::UserItemData& item);
    // Loads the models of the newly equipped cue sticks into the session's equipped items: the player's and the
    // opponent's, each only when given.
    void UpdateEquippedCuestickPrefab(const std::optional<QuendraService::UserItemData>& own,
                                      const std::optional<QuendraService::UserItemData>& opponent);
    // A computer opponent profile: a fixed bot offline or for a bot match; kept as AIOpponentUser.
    std::shared_ptr<QuendraService::UserData> GetRandomAIOpponent(bool botMatch);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A reply's envelope, read on the network thread so a large or hostile body costs the frame nothing.
    struct DecodedReply;
    // What went out with a post, for sending it again after a renewed login.
    struct SentPost {
        std::string Body;
        std::string Token;
        // Already the second sending: a refusal now is final.
        bool Repeat = false;
        // The request id it went with; a second sending keeps it.
        std::string RequestId;
    };

    void SendPost(const std::string& address, const std::string& jsonBody, ResponseHandler handler, bool repeat,
                  std::string requestId = {});
    Routine Post(std::string address, std::shared_ptr<HttpOperation> operation, std::shared_ptr<DecodedReply> decoded,
                 ResponseHandler handler, SentPost sent);
    // `decoded` (optional) is the envelope read off the frame; its data is moved out. `sent` (optional) is
    // what went out, for a renewal of the session.
    void HandlePostReply(const std::string& address, const HttpResponse& response, DecodedReply* decoded,
                         const ResponseHandler& handler, const SentPost* sent = nullptr);
    // A post the service refused for its token (HTTP 401): true when it waits for the renewed session (or was
    // sent again with it), false when it fails as any refused post.
    bool TakeRefusedToken(const std::string& address, const HttpResponse& response, const SentPost& sent,
                          const ResponseHandler& handler);
    // Logs in again with the active provider; the waiting posts go out once more with the new token.
    void RenewSession();
    void EndSessionRenewal(bool renewed);
    struct WaitingPost {
        std::string Address;
        std::string Body;
        ResponseHandler Handler;
        std::string RequestId;
    };
    std::vector<WaitingPost> mAwaitingSession;
    bool mRenewingSession = false;
    // The post's request: method, headers and the UTF-8 body.
    HttpRequest BuildPostRequest(const std::string& address, const std::string& jsonBody,
                                 const std::string& requestId) const;

    Routine SendRequestForCheckInternet();
    Routine GetSpriteAssetBundle(std::string address, std::function<void(const SpriteList&)> onSprites,
                                 bool answerFailure);
    Quendra::KorvelAssetManager& Assets();
    void DownloadEquippedItem(std::shared_ptr<EquippedItemData>& slot, const QuendraService::UserItemData& item);
    bool mPubLoading = false;
    Routine LoginRoutine(QuendraService::LoginProvider provider, bool linkAccount);
    void ProbeResult(bool success, const char* where);

    double mRoomLoadStart = 0.0;
    float mLoginTimer = 0.0f;
    bool mInitialized = false;
    // The start's wait for the permissions on `PermissionManager`.
    EventToken mStartPermissionToken = 0;
    // A probe is waiting for its answer: the next one starts after it, so each failure counted is one probe's.
    bool mProbeInFlight = false;
};

} // namespace Quendra
