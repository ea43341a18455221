#pragma once
#include <filesystem>
#include <functional>
#include <vector>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "web/records/response_code.h"

namespace QuendraService {
struct GameData;
struct LoginData;
struct MatchResultRequest;
struct UserData;
} // namespace QuendraService

namespace Quendra {

class AccountStore;
struct Account;
class GameContent;
class PushHub;
class MailStore;
class SocialStore;
class StandingsStore;
class AdvertStore;

// What a route handler gets: the body text, the caller (when the route needs a bearer) and the service.
struct RouteCall {
    std::string Body;
    std::string UserId;
    AccountStore& Store;
    PushHub& Hub;
    const GameContent& Content;
    // What later features add to the login, the game data, the caller's profile and a recorded result.
    const struct RouteAdditions* Additions = nullptr;
};

// Hooks by which a feature's own store fills in its part of the shared replies.
struct RouteAdditions {
    std::vector<std::function<void(RouteCall&, QuendraService::LoginData&)>> Login;
    std::vector<std::function<void(RouteCall&, QuendraService::GameData&)>> GameData;
    std::vector<std::function<void(RouteCall&, QuendraService::UserData&)>> Profile;
    // A match result recorded for the first time, with whether the caller won.
    std::vector<std::function<void(RouteCall&, const QuendraService::MatchResultRequest&, bool)>> Result;

    template <class T, class... A>
    static void Apply(const std::vector<T>& hooks, RouteCall& call, A&... args) {
        for (const auto& hook : hooks) hook(call, args...);
    }
};

// A handler's answer: the envelope's status and its Data as JSON text.
struct RouteReply {
    QuendraService::ResponseCode Status = QuendraService::ResponseCode::Success;
    std::string Data = "null";

    static RouteReply Fail() { return {QuendraService::ResponseCode::Fail, "null"}; }
};

// The web interface's routes. Every spelling of one operation (letter case, a leading or final "/")
// reaches the same handler. A route added by a later feature is one Add call in its own file.
class RouteTable {
public:
    using Handler = std::function<RouteReply(RouteCall&)>;

    // `needsBearer`: the caller must send a valid session token, whose account becomes RouteCall::UserId.
    void Add(std::string_view route, bool needsBearer, Handler handler);

    struct Entry {
        bool NeedsBearer = true;
        Handler Call;
    };
    const Entry* Find(std::string_view route) const;

    RouteAdditions Additions;

    // Lower case, without leading or final "/" and doubled "/".
    static std::string Normal(std::string_view route);

private:
    std::map<std::string, Entry> mRoutes;
};

// The envelope text of a reply: {"Data":...,"Status":n}.
std::string EnvelopeText(const RouteReply& reply);

// Each feature's routes, one function per file.
void AddAccountRoutes(RouteTable& table);
void AddLobbyRoutes(RouteTable& table);
// The challenge and tutorial routes over their own store in the data folder.
void AddChallengeRoutes(RouteTable& table, const std::filesystem::path& dataFolder);

// A feature's part of every profile the service sends (added once at start-up, before the first request).
void AddProfileFiller(std::function<void(const std::string& userId, QuendraService::UserData& user)> filler);
// The season, tournaments and mini games: their rules and odds from `contentFolder`, their store in `dataFolder`.
void AddProgressionRoutes(RouteTable& table, const std::filesystem::path& dataFolder,
                          const std::filesystem::path& contentFolder);
// Friends, chat and duels, kept in their own store; friend requests and acceptances also become mail.
void AddSocialRoutes(RouteTable& table, SocialStore& social, MailStore& mail);
// The mailbox, kept in its own store.
void AddMailRoutes(RouteTable& table, MailStore& mail);

// Leaderboards and the friends ranking, computed from the results kept in `standings`.
void AddLeaderboardRoutes(RouteTable& table, StandingsStore& standings, SocialStore& social);
// Player details, statistics, trophies and the rated flag.
void AddProfileRoutes(RouteTable& table, StandingsStore& standings);
// The news of every language from `contentFolder`/news.json.
void AddNewsRoutes(RouteTable& table, const std::filesystem::path& contentFolder);
// Rewarded-video counters and claims; the placements from `contentFolder`/adverts.json.
void AddAdvertRoutes(RouteTable& table, AdvertStore& adverts, const std::filesystem::path& contentFolder);

// An account's profile as the client reads it.
QuendraService::UserData ProfileOf(const Account& account);

} // namespace Quendra
