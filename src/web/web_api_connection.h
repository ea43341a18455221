#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "web/new_lobby_init_state.h"
#include "web/response_result.h"
#include "web/unresolved_http_request_manager.h"
#include "web/records/game_type.h"
#include "web/records/login_provider.h"
#include "web/records/objective_type.h"
#include "web/records/player_state.h"

namespace QuendraService {
struct DivisionData;
struct UserData;
}

namespace Quendra {

class InterstitialAdManager;
class SettingsManager;
namespace UI {
class PopupQueueManager;
}
class HttpOperation;
class KorvelAssetManager;
class PlayerData;
class Texture;
class QuickConfig;
struct HttpRequest;
struct HttpResponse;

// The application's connection to the game server's web interface, on the object named
// "WebConnection" and kept across scene loads. Replies reach their handlers on the main thread; a
// failure arrives as status Fail and is never thrown. Main thread only.
class WebApiConnection : public KorvelBehaviour {
public:
    using ResponseHandler = std::function<void(const ResponseResult&)>;

    // The game runs without the game server.
    static inline bool IsOfflineModeEnabled = false;
    // The computer opponent profile last produced by GetRandomAIOpponent.
    static inline std::shared_ptr<QuendraService::UserData> AIOpponentUser;

    std::shared_ptr<Quendra::PlayerData> PlayerData;
    // The player's stored settings (the kept-across-loads "SettingsManager" object).
    Ref<Quendra::SettingsManager> SettingsManager;
    bool IsNewUser = false;
    bool IsAIOpponentFromDatabase = false;
    bool IsTutorialFinished = false;
    NewLobbyInitState LobbyInitState = NewLobbyInitState::Normal;
    UnresolvedHttpRequestManager HttpRequestManager;
    // The lobby's popup queue, for the whole run.
    std::shared_ptr<UI::PopupQueueManager> PopupQueueManager;
    // The interstitial adverts, a component on this object.
    Ref<Quendra::InterstitialAdManager> InterstitialAdManager;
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

    // Reads the host keys of the configuration resource; a missing key leaves an empty text.
    void ReadWebConfig(const QuickConfig& config);
    // Posts the JSON body to ApiHost + route from a routine of this component; the handler (optional)
    // gets the reply envelope on the main thread. No reply, an HTTP status outside 200..299 or an
    // unreadable envelope arrive as status Fail. Once logged in, the session's token goes along as a
    // bearer authorization. Ends without calling back when this object is destroyed first.
    void PostData(const std::string& route, const std::string& jsonBody, ResponseHandler handler = {});
    // Hands a picture request to the asset manager and returns at once; the handler gets the picture
    // later (or at once when it is held), and `defaultTexture` when the download fails.
    void DownloadTexture(const std::string& url, int instanceId, std::function<void(const std::shared_ptr<Texture>&)> handler,
                         bool cache, std::shared_ptr<Texture> defaultTexture);
    // Raises OnException with the failure text.
    void OnExceptionHandle(const std::string& error);
    // Stores and posts a progress milestone when it is above the session's current one.
    void SendPlayerState(QuendraService::PlayerState state);
    // Posts the player's presence to "realtime/pingserver/".
    void PingServer();
    // Posts the seconds since the stored room-load start to "log/logroomloadtime/".
    void SendRoomLoadTime(double loadEndUnixSeconds);
    // Marks when the room load began (the lobby calls it before switching scenes).
    void SetRoomLoadStart(double unixSeconds) { mRoomLoadStart = unixSeconds; }
    // Posts mission progress unless offline or the player has no mission of that objective.
    void HandleObjectiveProgress(std::optional<QuendraService::GameType> gameType, QuendraService::ObjectiveType objective);
    // Sets the session's chips and gold to the balances a reply reports, then raises UserCurrencyUpdated.
    void UpdateUserCurrency(std::int64_t finalChips, std::int64_t finalGold);
    // The generated opponent near the player's Elo (divisions, display name, Elo); registered by the
    // computer opponents, which live above the web connection.
    static inline std::function<std::shared_ptr<QuendraService::UserData>(
        const std::optional<std::vector<QuendraService::DivisionData>>&, const std::string&, double)>
        GenerateAIOpponent;
    // A computer opponent profile: a fixed bot offline or for a bot match; kept as AIOpponentUser.
    std::shared_ptr<QuendraService::UserData> GetRandomAIOpponent(bool botMatch);

protected:
    void Awake() override;

private:
    // A reply's envelope, read on the network thread so a large or hostile body costs the frame nothing.
    struct DecodedReply;

    Routine Post(std::string address, std::shared_ptr<HttpOperation> operation, std::shared_ptr<DecodedReply> decoded,
                 ResponseHandler handler);
    // `decoded` (optional) is the envelope read off the frame; its data is moved out.
    void HandlePostReply(const std::string& address, const HttpResponse& response, DecodedReply* decoded,
                         const ResponseHandler& handler);
    // The post's request: method, headers and the UTF-8 body.
    HttpRequest BuildPostRequest(const std::string& address, const std::string& jsonBody) const;

    double mRoomLoadStart = 0.0;
};

} // namespace Quendra
