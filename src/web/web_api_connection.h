#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "web/new_lobby_init_state.h"
#include "web/response_result.h"
#include "web/unresolved_http_request_manager.h"
#include "web/records/game_type.h"
#include "web/records/login_provider.h"
#include "web/records/objective_type.h"
#include "web/records/player_state.h"

namespace QuendraService {
struct UserData;
}

namespace Quendra {

class InterstitialAdManager;
class PlayerData;
class SettingsManager;
namespace UI {
class PopupQueueManager;
}

// The application's connection to the game server's web interface, on the object named
// "WebConnection" and kept across scene loads. Replies reach their handlers on the main thread; a
// failure arrives as status Fail and is never thrown. Main thread only.
class WebApiConnection : public KorvelBehaviour {
public:
    using ResponseHandler = std::function<void(const ResponseResult&)>;
    // Carries one POST (address, JSON body) and calls back with the HTTP status and reply text; set by
    // the HTTP layer. Status 0 means the transport failed.
    using Transport = std::function<void(const std::string& address, const std::string& body,
                                         std::function<void(int status, std::string text)> done)>;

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
    // Base address of the web interface ("Host" + "api/"), from the configuration.
    std::string ApiHost;
    Transport RequestTransport;

    // Posts the JSON body to ApiHost + route; the handler (optional) gets the envelope.
    void PostData(const std::string& route, const std::string& jsonBody, ResponseHandler handler = {});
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
    // A computer opponent profile: a fixed bot offline or for a bot match; kept as AIOpponentUser.
    std::shared_ptr<QuendraService::UserData> GetRandomAIOpponent(bool botMatch);

private:
    double mRoomLoadStart = 0.0;
};

} // namespace Quendra
