#pragma once
#include <filesystem>
#include <functional>
#include <vector>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "records/web/bet.h"
#include "records/web/game_type.h"
#include "records/web/match_type.h"
#include "records/web/response_code.h"

namespace QuendraService {
struct BuyOfferResponse;
struct ChargeAmountResponse;
struct GameData;
struct OfferData;
struct LoginData;
struct LoginRequest;
struct LoginResponse;
struct MatchResultRequest;
struct UserData;
struct UserItemData;
} // namespace QuendraService

namespace QuendraNetwork {
class LevelUpData;
struct V2GameOverData;
} // namespace QuendraNetwork

namespace Quendra {

class AccountStore;
struct Account;
class GameContent;
class PushHub;
class MailStore;
class SessionStore;
class SocialStore;
class ServiceDatabase;
class ShopCatalogue;
class StandingsStore;
class VideoAdRules;

// What a route handler gets: the body text, the caller (when the route needs a bearer) and the service.
struct RouteCall {
    std::string Body;
    std::string UserId;
    AccountStore& Store;
    PushHub& Hub;
    const GameContent& Content;
    // What later features add to the login, the game data, the caller's profile and a recorded result.
    const struct RouteAdditions* Additions = nullptr;
    // The bearer the request presented, for a route that checks it itself.
    std::string Bearer;
    // A profile that does not go to its player (another player's screen, figures worked out on the way):
    // profile hooks add what is shown and consume nothing.
    bool Onlooker = false;
    // The login tokens, for the routes that log a player in.
    SessionStore* Sessions = nullptr;
};

// A live match the service set up for two players.
struct LiveMatchMade {
    std::string MatchId;
    std::string Player1;
    std::string Player2;
    QuendraService::GameType GameType{};
    QuendraService::MatchType MatchType{};
    QuendraService::Bet Bet{};
};

// Something a player reached that may earn a trophy: a season rank (Value), the season pass, a tier won
// (Value: its TierIndex), a division risen into (Value: its DivisionId), or a trophy given as a prize
// (Value: its TrophyType).
struct Achievement {
    enum class Kind { SeasonRank, KorvelPass, TierChampion, Division, Trophy };
    Kind What = Kind::Trophy;
    std::int32_t Value = 0;
};

// Hooks by which a feature's own store fills in its part of the shared replies.
struct RouteAdditions {
    std::vector<std::function<void(RouteCall&, QuendraService::LoginData&)>> Login;
    // Before a provider login takes the identity's own account: the id of an account linked to that identity
    // (a hook may link one first), or none.
    std::vector<std::function<std::optional<std::string>(RouteCall&, const QuendraService::LoginRequest&,
                                                         std::int32_t provider, const std::string& identity)>>
        LoginAccount;
    // The whole login reply, after everything else.
    std::vector<std::function<void(RouteCall&, QuendraService::LoginResponse&)>> LoginReply;
    std::vector<std::function<void(RouteCall&, QuendraService::GameData&)>> GameData;
    std::vector<std::function<void(RouteCall&, QuendraService::UserData&)>> Profile;
    // The caller's owned items as the item routes list them.
    std::vector<std::function<void(RouteCall&, std::vector<QuendraService::UserItemData>&)>> OwnedItems;
    // A live match set up for two players (match-making or an accepted duel).
    std::vector<std::function<void(RouteCall&, const LiveMatchMade&)>> LiveMatch;
    // A match result recorded for the first time, with whether the caller won.
    std::vector<std::function<void(RouteCall&, const QuendraService::MatchResultRequest&, bool)>> Result;
    // An offer about to be bought: a hook that returns a status refuses it (nothing is paid then).
    std::vector<
        std::function<std::optional<QuendraService::ResponseCode>(RouteCall&, const QuendraService::OfferData&)>>
        OfferCheck;
    // An offer paid for: what it gives beyond its chips and gold, and the reply's season stars.
    std::vector<std::function<void(RouteCall&, const QuendraService::OfferData&, QuendraService::BuyOfferResponse&)>>
        OfferBought;
    // A level reached by a result: what it gives (season stars), written into the notice the player is sent.
    std::vector<std::function<void(RouteCall&, QuendraNetwork::LevelUpData&)>> LevelUp;
    // Gives the caller one catalogue item won elsewhere (a season rank, a mini game): false when the
    // catalogue does not know it or it cannot be given (a permanent item already owned).
    std::vector<std::function<bool(RouteCall&, const std::string& itemId)>> ItemPrize;
    // A shot of the caller in a live match: one charge of each of its equipped charged items is spent; the reply
    // (its P1 lists) names the items that ran out and those recharged by themselves.
    std::vector<std::function<void(RouteCall&, QuendraService::ChargeAmountResponse&)>> ShotCharges;
    // Something the caller reached that may earn a trophy.
    std::vector<std::function<void(RouteCall&, const Achievement&)>> Achieved;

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
// The challenge and tutorial routes over their own store.
void AddChallengeRoutes(RouteTable& table, ServiceDatabase& database);

// A feature's part of every profile the service sends (added once at start-up, before the first request).
void AddProfileFiller(std::function<void(const std::string& userId, QuendraService::UserData& user)> filler);
// A feature's own entries in every list of the player's owned items the service sends (the profile's and
// the item routes'), so a refresh of the items keeps them; added like the profile fillers.
void AddUserItemFiller(
    std::function<void(const std::string& userId, std::vector<QuendraService::UserItemData>& items)> filler);
void FillUserItems(const std::string& userId, std::vector<QuendraService::UserItemData>& items);
// The season, tournaments and mini games: their rules and odds from `contentFolder`, their store in `database`;
// item prizes are named by shop id and completed from `shop`; a mini-game play paid by a video is counted
// against its placement in `videos`.
void AddProgressionRoutes(RouteTable& table, ServiceDatabase& database, const std::filesystem::path& contentFolder,
                          const ShopCatalogue& shop, VideoAdRules& videos);
// Friends, chat and duels, kept in their own store; friend requests and acceptances also become mail.
void AddSocialRoutes(RouteTable& table, SocialStore& social, MailStore& mail);
// The mailbox, kept in its own store.
void AddMailRoutes(RouteTable& table, MailStore& mail);
// The lobby's notices: push-notification gifts, the recharge offer, offer states and rating, in their own store.
void AddNoticeRoutes(RouteTable& table, ServiceDatabase& database, const std::filesystem::path& contentFolder);
// Linking a guest account to a provider account, kept in its own store.
void AddAccountLinkRoutes(RouteTable& table, ServiceDatabase& database, const std::filesystem::path& contentFolder);

// Leaderboards and the friends ranking, computed from the results kept in `standings`.
void AddLeaderboardRoutes(RouteTable& table, StandingsStore& standings, SocialStore& social);
// Player details, statistics and the rated flag.
void AddProfileRoutes(RouteTable& table, StandingsStore& standings);
// The trophies of `contentFolder`/trophies.json: given for what players reach, counted in their own store, told once and listed; the medals are judged from the results in `standings`.
void AddTrophyRoutes(RouteTable& table, StandingsStore& standings, ServiceDatabase& database,
                     const std::filesystem::path& contentFolder);
// The news of every language from `contentFolder`/news.json.
void AddNewsRoutes(RouteTable& table, const std::filesystem::path& contentFolder);
// Rewarded-video counters and claims, judged by `videos`.
void AddAdvertRoutes(RouteTable& table, VideoAdRules& videos);

// Records the caller's result (P1 of `request`) once per request id, with its chips, XP and every feature's
// share of it, and answers with the game-over record the caller is shown.
QuendraNetwork::V2GameOverData SettleMatchResult(RouteCall& call, const QuendraService::MatchResultRequest& request);
// The chips a recorded result pays its player.
std::int64_t MatchChipReward(const QuendraService::MatchResultRequest& request, bool won);
// The game server's report of how a live match ended, accepted with `gameServerKey` as bearer and only for a
// match the service set up, once; the matches are kept in their own store.
void AddLiveResultRoutes(RouteTable& table, ServiceDatabase& database, std::string gameServerKey);

// Both seats' items and wallets of a live match, for the game server (`gameServerKey` as bearer).
void AddSessionItemRoutes(RouteTable& table, std::string gameServerKey);
// Marks the profiles of the test accounts the settings name.
void AddPaymentTestRoutes(RouteTable& table);
// The language, flag-shown and camera choices of each player, kept in their own store and
// handed back in the profile and the game data.
void AddPlayerSettingsRoutes(RouteTable& table, ServiceDatabase& database);
// The game's own analytics records, kept in their own store.
void AddAnalyticsRoutes(RouteTable& table, ServiceDatabase& database);
// The match's reports of a live session that ended early ("user/reportDisconnect") and of a search that timed
// out into a match against the computer ("user/timeout/"), kept for their player.
void AddMatchReportRoutes(RouteTable& table, ServiceDatabase& database);
// The client's push registration (handed back with the next login), room load times and lobby entries.
void AddSessionLogRoutes(RouteTable& table, ServiceDatabase& database);

// An account's profile as the client reads it.
QuendraService::UserData ProfileOf(const Account& account);

} // namespace Quendra
