#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include "platform/services/games_service.h"
#include "platform/storage/settings_store.h"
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

// Points a web client at the service's `host` (its API, hub and policy file) and content host.
inline void PointAt(WebApiConnection& web, const std::string& host, const std::string& contentHost) {
    web.Host = host;
    web.ApiHost = host + "api/";
    web.SignalRHost = host + "signalr/";
    web.CrossDomainHost = host + "crossdomain.xml";
    web.ContentHost = contentHost;
}

} // namespace Quendra::ServiceClient
