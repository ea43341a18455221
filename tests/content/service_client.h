#pragma once
#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <nlohmann/json.hpp>
#include "platform/engine/engine.h"
#include "platform/services/games_service.h"
#include "platform/storage/settings_store.h"
#include "records/web/response_code.h"
#include "tests/server/service_process/service_process.h"
#include "web/google_connection.h"
#include "web/web_api_connection.h"

// What the content tests that log in against a local service share.
namespace Quendra::ServiceClient {

// A fresh client: its settings under `folder`, no games-service account, no login retries, online.
inline void Reset(const std::filesystem::path& folder) {
    SettingsStore::StartShared(folder / "client");
    ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    GamesService::Shared().SignOut();
    GoogleConnection::MaxTryCount = 0;
    GoogleConnection::MaxCurrentTryCount = 0;
    WebApiConnection::IsOfflineModeEnabled = false;
    WebApiConnection::LoadingScreenFromLobby = false;
}

// The login of a games-service account with this player name, as the player's own device would send it.
inline nlohmann::json GamesServiceLogin(const std::string& account, const std::string& name) {
    ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", account.c_str(), 1);
    ::setenv("QUENDRA_GAMES_SERVICE_NAME", name.c_str(), 1);
    GamesService::Shared().Authenticate(nullptr);
    const std::string code = GamesService::Shared().GetServerAuthCode();
    GamesService::Shared().SignOut();
    ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    ::unsetenv("QUENDRA_GAMES_SERVICE_NAME");
    return {{"LoginProvider", 2},
            {"Platform", 2},
            {"ClientVersion", "1.34"},
            {"GoogleLoginData", {{"AccessToken", code}, {"GoogleId", account}}}};
}

// Points a web client at the service's `host` (its API, hub and policy file) and content host.
inline void PointAt(WebApiConnection& web, const std::string& host, const std::string& contentHost) {
    web.Host = host;
    web.ApiHost = host + "api/";
    web.SignalRHost = host + "signalr/";
    web.CrossDomainHost = host + "crossdomain.xml";
    web.ContentHost = contentHost;
}

// Frames of 1/60 s, with a short real pause for the service's replies, until `done` holds; false after
// `seconds` of real time.
template <class F>
bool StepUntil(Engine& engine, F done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Frames for `seconds` of real time.
inline void StepFor(Engine& engine, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil(engine, [&] { return std::chrono::steady_clock::now() >= end; });
}

// A second player on another device: a guest login and one search request of eight-ball ranked in the first
// tier; with `untilPaired`, the requests repeat as its client's would (`between` runs the first player's
// frames) until the service pairs it. A single request may miss the first player: the service pairs only
// searchers seen within its last few seconds, and on a loaded machine the first player's requests come that
// far apart. Gives its user id and the last reply.
inline std::pair<std::string, nlohmann::json> SecondPlayerSearches(const ServiceProcess& service,
                                                                   const std::function<void()>& between,
                                                                   bool untilPaired) {
    const nlohmann::json login = {
        {"LoginProvider", 6}, {"Platform", 2}, {"ClientVersion", "1.34"}, {"GuestLoginData", {{"DeviceId", "second"}}}};
    const auto logged = nlohmann::json::parse(service.Post("user/v2login/", login.dump()).Body);
    const std::string token = logged["Data"]["LoginData"]["Token"];
    const std::string userId = logged["Data"]["UserData"]["UserId"];
    nlohmann::json search = {{"UserId", userId}, {"MatchFlag", 16},  {"RoomId", 5},       {"Cancelled", false},
                             {"SubVersion", 34}, {"MainVersion", 1}, {"FirstTime", true}, {"GameType", 0}};
    auto reply = nlohmann::json::parse(service.Post("match/register/", search.dump(), token).Body, nullptr, false);
    search["FirstTime"] = false;
    // The bound only ends a run whose first player never searches.
    for (int i = 0; untilPaired && i < 1000 &&
                    reply.value("Status", -1) == static_cast<int>(QuendraService::ResponseCode::MatchNotFound);
         ++i) {
        between();
        reply = nlohmann::json::parse(service.Post("match/register/", search.dump(), token).Body, nullptr, false);
    }
    return {userId, reply};
}

} // namespace Quendra::ServiceClient
