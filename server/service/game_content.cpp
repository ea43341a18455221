/*
 * Loads the service's settings and game data from one content folder at construction, then answers
 * content host requests from the same folder. Settings start at their defaults and are replaced
 * key by key from service.txt, after which an environment variable may override the match search
 * time. HostFile goes to the disk for each bundle or file it serves and caches nothing, so changed
 * files there show at once, while changed settings need a new object.
 */
#include "server/service/game_content.h"
#include "server/service/profile_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "platform/core/quick_config.h"
#include "platform/json/json.h"
#include <nlohmann/json.hpp>

namespace Quendra {

namespace {

// None means the file could not be opened; an empty file gives an empty string, which callers
// treat as present. Binary mode keeps the bytes unchanged, as pictures need.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

GameContent::GameContent(std::filesystem::path folder) : mFolder(std::move(folder)) {
    if (const auto text = ReadText(mFolder / "service.txt")) {
        QuickConfig config;
        config.ReadConfigFromText(*text);
        if (auto v = config.GetConfig("MinClientVersion")) mSettings.MinClientVersion = *v;
        if (auto v = config.GetConfig("MaintenanceUntil"); v && !v->empty()) {
            // The parse result is stored before it is checked, so a bad date leaves no maintenance
            // time set; an empty value never gets this far and is not reported.
            mSettings.MaintenanceUntil = DateTime::Parse(*v);
            if (!mSettings.MaintenanceUntil)
                std::fprintf(stderr, "quendra_server: MaintenanceUntil is no date: %s\n", v->c_str());
        }
        if (auto v = config.GetConfig("AssetBundleVersion")) mSettings.AssetBundleVersion = std::atoi(v->c_str());
        if (auto v = config.GetConfig("MatchSearchSeconds")) mSettings.MatchSearchSeconds = std::atof(v->c_str());
        if (auto v = config.GetConfig("GameServerAddress")) mSettings.GameServerAddress = *v;
        if (auto v = config.GetConfig("PaymentTestUsers")) {
            std::istringstream list(*v);
            // Splits at commas, trims blanks and tabs and drops empty entries: "a, b ,,c" gives
            // "a", "b" and "c".
            for (std::string entry; std::getline(list, entry, ',');) {
                const auto first = entry.find_first_not_of(" \t"), last = entry.find_last_not_of(" \t");
                if (first != std::string::npos)
                    mSettings.PaymentTestUsers.push_back(entry.substr(first, last - first + 1));
            }
        }
        if (auto v = config.GetConfig("DefaultCountry")) mSettings.DefaultCountry = *v;
        if (auto v = config.GetConfig("SessionIdleSeconds")) {
            char* end = nullptr;
            const double seconds = std::strtod(v->c_str(), &end);
            // The whole value must be a number: "90s" stops at the "s" and is refused, and an
            // empty value leaves end at the start. The default stays in both cases.
            if (end != v->c_str() && *end == '\0' && seconds > 0) mSettings.SessionIdleSeconds = seconds;
            else std::fprintf(stderr, "quendra_server: SessionIdleSeconds is no positive number: %s\n", v->c_str());
        }
        if (auto v = config.GetConfig("GameServerPort")) {
            const int port = std::atoi(v->c_str());
            // atoi gives 0 for text that is no number, so the lower bound refuses that as well;
            // 65535 is the highest port taken.
            if (port > 0 && port < 65536) mSettings.GameServerPort = port;
            else std::fprintf(stderr, "quendra_server: GameServerPort is no port: %s\n", v->c_str());
        }
    } else {
        std::fprintf(stderr, "quendra_server: no service.txt in %s, defaults used\n", mFolder.string().c_str());
    }
    // Tests shorten the search without a content folder of their own.
    if (const char* v = std::getenv("QUENDRA_MATCH_SEARCH_SECONDS")) mSettings.MatchSearchSeconds = std::atof(v);
    if (const auto text = ReadText(mFolder / "game_data.json")) {
        auto read = Json::Read<QuendraService::GameData>(*text);
        // Assigned only after a successful read, so a broken file cannot leave half-filled game
        // data behind.
        if (read.Ok()) mGameData = read.Value();
        else std::fprintf(stderr, "quendra_server: game_data.json unreadable: %s\n", read.Error().c_str());
    }
}

// Tries three shapes in turn: a picture query, a bundle request, then a plain file below host/. A
// path that looks like one of the first two but finds no picture service or no bundle folder falls
// through to the plain file lookup.
std::optional<GameContent::Served> GameContent::HostFile(const std::string& requestPath) const {
    std::vector<std::string> parts;
    std::filesystem::path relative;
    // Only the part before '?' names a file; without one, find gives npos and substr keeps the
    // whole path.
    for (const auto& part : std::filesystem::path(requestPath.substr(0, requestPath.find('?')))) {
        const std::string p = part.string();
        // The root "/" must be skipped: appending an absolute part to a path replaces what it
        // held, and the later join with mFolder would lose the folder.
        if (p.empty() || p == "/" || p == ".") continue;
        // Any ".." is refused, even one that would stay inside, so "a/../b" gives none.
        if (p == ".." || p.find('\\') != std::string::npos) return std::nullopt;
        relative /= part;
        parts.push_back(p);
    }
    if (relative.empty()) return std::nullopt;
    // The social network's picture query of a user: "graph/<version>/<id>/picture".
    if (parts.size() == 4 && parts[0] == "graph" && parts[3] == "picture")
        if (const auto pictures = ProfilePictures::Current())
            return Served{pictures->GraphPictureAnswer(parts[2], 160, 160), "application/json"};
    std::error_code ec;
    // The first and last part must match: "cards/Android/cards" is built from the files below
    // bundles/cards.
    if (parts.size() == 3 && parts[1] == "Android" && parts[0] == parts[2]) {
        const std::filesystem::path folder = mFolder / "bundles" / parts[0];
        if (std::filesystem::is_directory(folder, ec)) {
            nlohmann::json assets = nlohmann::json::object();
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
                if (entry.is_regular_file())
                    if (auto text = ReadText(entry.path()))
                        assets[entry.path().lexically_relative(folder).generic_string()] = *text;
            // The file contents travel as JSON strings and dump throws on text that is not UTF-8,
            // so bundle files must be UTF-8. A folder without files still gives an answer, with an
            // empty Assets object.
            return Served{nlohmann::json{{"Assets", assets}}.dump(), "application/octet-stream"};
        }
    }
    const std::filesystem::path file = mFolder / "host" / relative;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    auto bytes = ReadText(file);
    if (!bytes) return std::nullopt;
    const std::string ext = file.extension().string();
    // The comparison is case-sensitive, so a ".PNG" file goes out as application/octet-stream.
    const std::string type = ext == ".png"    ? "image/png"
                             : ext == ".json" ? "application/json"
                                              : "application/octet-stream";
    return Served{std::move(*bytes), type};
}

} // namespace Quendra
