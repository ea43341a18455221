#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include "server/service/service_settings.h"
#include "web/records/game_data.h"

namespace Quendra {

// The service's data files: its settings (service.txt), the game data handed out at login
// (game_data.json) and the files of the content host (below "host/"). Read once at start.
class GameContent {
public:
    // A missing or unreadable file is logged to stderr and its defaults stay.
    explicit GameContent(std::filesystem::path folder);

    const ServiceSettings& Settings() const { return mSettings; }
    const QuendraService::GameData& GameData() const { return mGameData; }
    // The file the content host serves for a request path, or none when it is missing or climbs out.
    std::optional<std::filesystem::path> HostFile(const std::string& requestPath) const;

private:
    std::filesystem::path mFolder;
    ServiceSettings mSettings;
    QuendraService::GameData mGameData;
};

} // namespace Quendra
