#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include "server/service/service_settings.h"
#include "records/web/game_data.h"

namespace Quendra {

// The service's data files: its settings (service.txt), the game data handed out at login
// (game_data.json) and the files of the content host (below "host/"). Read once at start.
class GameContent {
public:
    // A missing or unreadable file is logged to stderr and its defaults stay.
    explicit GameContent(std::filesystem::path folder);

    const ServiceSettings& Settings() const { return mSettings; }
    void SetGameServerPort(int port) { mSettings.GameServerPort = port; }
    void SetGameServerKey(std::string key) { mSettings.GameServerKey = std::move(key); }
    const QuendraService::GameData& GameData() const { return mGameData; }
    // What the content host serves for a request path: a file below host/, or for
    // "<kind>/Android/<kind>" the bundle made of the files below bundles/<kind>/ (each named by its path
    // there). None when it is missing or the path climbs out.
    struct Served {
        std::string Bytes;
        std::string ContentType;
    };
    std::optional<Served> HostFile(const std::string& requestPath) const;

private:
    std::filesystem::path mFolder;
    ServiceSettings mSettings;
    QuendraService::GameData mGameData;
};

} // namespace Quendra
