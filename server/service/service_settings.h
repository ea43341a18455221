#pragma once
#include <optional>
#include <string>
#include <vector>
#include "platform/json/date_time.h"

namespace Quendra {

// The service's own settings, from its content folder (service.txt, lines of key = value).
struct ServiceSettings {
    // Logins from an older client version get ClientOutDated.
    std::string MinClientVersion = "1.34";
    // While set and in the future, logins get BackendMaintenance with this end.
    std::optional<DateTime> MaintenanceUntil;
    // The asset-bundle version handed out with the login.
    int AssetBundleVersion = 1;
    // How long a match search waits for a second player before the computer steps in.
    double MatchSearchSeconds = 15.0;
    // The realtime game server both players of a live match are sent to.
    std::string GameServerAddress = "127.0.0.1";
    int GameServerPort = 15055;
    // The game server's key (from the environment, never from the content): the players' seat tickets are
    // made with it. Empty: no tickets.
    std::string GameServerKey;
    // A login token lapses after this long without a request.
    double SessionIdleSeconds = 86400.0;
    // The country (a flag's code) of an account whose locale names none.
    std::string DefaultCountry = "gb";
    // Test accounts (user ids): their profiles say so and their purchases are not counted.
    std::vector<std::string> PaymentTestUsers;
};

} // namespace Quendra
