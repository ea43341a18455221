/*
 * Answers the account routes: login, taking over a guest account, game and user data, player
 * state, ping and the result of a match against the computer. Login and MergeAccount both end in
 * LoginReply, which opens the session, and MatchResult settles through SettleMatchResult, then
 * stores the reply for resends. ProfileOf assembles a profile from the account plus the fillers
 * registered here, while the additions on the call let other features extend the replies.
 */
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "platform/services/games_service.h"
#include "platform/services/social_network.h"
#include "records/realtime/level_up_data.h"
#include "records/realtime/v2_game_over_data.h"
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/push_hub.h"
#include "server/service/session_store.h"
#include "server/service/route_table.h"
#include "server/service/inventory_routes.h"
#include "server/service/player_profiles.h"
#include "server/service/profile_pictures.h"
#include "records/web/charge_amount_request.h"
#include "records/web/charge_amount_response.h"
#include "records/web/game_data.h"
#include "records/web/login_request.h"
#include "records/web/login_response.h"
#include "records/web/match_result_request.h"
#include "records/web/merge_account_request.h"
#include "records/web/online_players_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {
// The list is a function-local static, built on first use, so a filler can be registered even
// during another file's static initialisation. It has no lock: fillers have to be in place before
// profiles are built on other threads.
std::vector<std::function<void(const std::string&, QuendraService::UserData&)>>& ProfileFillers() {
    static std::vector<std::function<void(const std::string&, QuendraService::UserData&)>> fillers;
    return fillers;
}
std::vector<std::function<void(const std::string&, std::vector<QuendraService::UserItemData>&)>>& ItemFillers() {
    static std::vector<std::function<void(const std::string&, std::vector<QuendraService::UserItemData>&)>> fillers;
    return fillers;
}
} // namespace

void AddProfileFiller(std::function<void(const std::string& userId, QuendraService::UserData& user)> filler) {
    ProfileFillers().push_back(std::move(filler));
}

void AddUserItemFiller(
    std::function<void(const std::string& userId, std::vector<QuendraService::UserItemData>& items)> filler) {
    ItemFillers().push_back(std::move(filler));
}

// Fillers run in the order they were added, each on the list the earlier ones left, so a later one
// can see or change their items.
void FillUserItems(const std::string& userId, std::vector<QuendraService::UserItemData>& items) {
    for (const auto& fill : ItemFillers()) fill(userId, items);
}

QuendraService::UserData ProfileOf(const Account& account) {
    QuendraService::UserData user;
    user.UserId = account.UserId;
    user.Name = account.Name;
    user.DisplayName = account.Name;
    user.Locale = account.Locale;
    user.Chips = account.Chips;
    user.Gold = account.Gold;
    user.XP = account.XP;
    user.Elo = account.Elo;
    user.MatchesWon = account.MatchesWon;
    for (const auto& fill : ProfileFillers()) fill(account.UserId, user);
    if (const auto pictures = ProfilePictures::Current()) pictures->Fill(account.UserId, user);
    // A profile filler may have set the items already; the empty list is made only if none did, so
    // the item fillers add to what is there and have a list to work on.
    if (!user.UserItems) user.UserItems.emplace();
    FillUserItems(account.UserId, *user.UserItems);
    user.LobbyOffers = ShopOffers();
    return user;
}

namespace {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// "1.34" against "1.4": numeric parts from the left.
bool OlderVersion(const std::string& version, const std::string& minimum) {
    const char* a = version.c_str();
    const char* b = minimum.c_str();
    while (*a || *b) {
        char* endA = nullptr;
        char* endB = nullptr;
        const long x = std::strtol(a, &endA, 10);
        const long y = std::strtol(b, &endB, 10);
        // Parts compare as numbers, not text: 1.34 against 1.4 goes on from 1 = 1 to 34 and 4, so
        // it is not older, while 1.4 against 1.34 is. An absent part reads as 0, which makes 1
        // equal to 1.0.
        if (x != y) return x < y;
        a = *endA == '.' ? endA + 1 : endA;
        b = *endB == '.' ? endB + 1 : endB;
        if (endA == a && endB == b && !*a && !*b) break;
        if (!*endA && !*endB) break;
    }
    return false;
}

// The provider's identity in a login request, or empty when the request does not carry one.
std::string IdentityOf(const QuendraService::LoginRequest& request, std::string& name) {
    switch (request.LoginProvider) {
    case LoginProvider::Guest:
        name = "Guest";
        return request.GuestLoginData && request.GuestLoginData->DeviceId ? *request.GuestLoginData->DeviceId : "";
    case LoginProvider::Google:
        // The games-service sign-in hands the server a code with the player id; both must be there. The
        // code also gives the player's name, which a new account takes.
        if (!request.GoogleLoginData || !request.GoogleLoginData->AccessToken ||
            request.GoogleLoginData->AccessToken->empty())
            return "";
        name = GamesService::PlayerNameOf(*request.GoogleLoginData->AccessToken);
        if (name.empty()) name = "Player";
        // An absent id gives an empty identity even when the code is there, and Login then answers
        // GoogleFail.
        return request.GoogleLoginData->GoogleId.value_or("");
    case LoginProvider::Simulated:
        name = "Player";
        return request.GoogleLoginData ? request.GoogleLoginData->GoogleId.value_or("") : "";
    case LoginProvider::Facebook:
        // The network's token gives the player's name, which a new account takes.
        if (!request.FBLoginData || !request.FBLoginData->AccessToken || request.FBLoginData->AccessToken->empty())
            return "";
        name = SocialNetwork::PlayerNameOf(*request.FBLoginData->AccessToken);
        if (name.empty()) name = "Player";
        return request.FBLoginData->FBId.value_or("");
    default: return "";
    }
}

RouteReply LoginReply(RouteCall& call, const Account& account, bool created, LoginProvider provider,
                      QuendraService::Platform platform) {
    QuendraService::LoginResponse response;
    QuendraService::LoginData login;
    if (!call.Sessions) throw std::runtime_error("login without a session store");
    login.Token = call.Sessions->Open(account.UserId);
    login.UserSessionId = Guid::NewGuid();
    login.IsNewUser = created;
    login.IsGuest = provider == LoginProvider::Guest;
    login.Platform = platform;
    login.PushNotifId = account.UserId;
    login.AssetBundleVersion = call.Content.Settings().AssetBundleVersion;
    // The login carries no bearer yet: the features fill in the account that logs in.
    RouteCall caller = call;
    // Set on a copy, so the call passed in keeps its own user id while CallerProfile and the
    // additions are given the account that logs in.
    caller.UserId = account.UserId;
    response.UserData = CallerProfile(caller, account);
    if (call.Additions) RouteAdditions::Apply(call.Additions->Login, caller, login);
    response.LoginData = login;
    // Runs last, on a response that already holds the user and login data, because these additions
    // may test and change both, as the account links do for the merge notice.
    if (call.Additions) RouteAdditions::Apply(call.Additions->LoginReply, caller, response);
    return {ResponseCode::Success, Json::Write(response)};
}

RouteReply Login(RouteCall& call) {
    const auto read = Json::Read<QuendraService::LoginRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const QuendraService::LoginRequest& request = read.Value();
    const ServiceSettings& settings = call.Content.Settings();
    // Maintenance is tested before the version and the identity, so during it even an outdated
    // client is told the end time; once that time has passed, the setting no longer blocks a
    // login.
    if (settings.MaintenanceUntil && DateTime::UtcNow() < *settings.MaintenanceUntil) {
        QuendraService::LoginResponse response;
        response.MaintenanceTime = *settings.MaintenanceUntil;
        return {ResponseCode::BackendMaintenance, Json::Write(response)};
    }
    if (OlderVersion(request.ClientVersion, settings.MinClientVersion)) return {ResponseCode::ClientOutDated, "null"};
    std::string name;
    const std::string identity = IdentityOf(request, name);
    if (identity.empty())
        return {request.LoginProvider == LoginProvider::Google ? ResponseCode::GoogleFail
                                                               : ResponseCode::InvalidLoginProvider,
                "null"};
    // The simulated login stands for a games-service account: both reach the same account.
    const auto kind = request.LoginProvider == LoginProvider::Simulated ? LoginProvider::Google : request.LoginProvider;
    // Stays false when a link decides the account, so that login isn't reported as a new user.
    bool created = false;
    // Each hook is called, even after one has named an account, and the first account found wins.
    // If the store has none for the id a hook gives, a later hook can still supply one; failing
    // all, the identity's own account is found or created.
    std::optional<Account> linked;
    if (call.Additions)
        for (const auto& hook : call.Additions->LoginAccount)
            if (auto id = hook(call, request, static_cast<std::int32_t>(kind), identity); id && !linked)
                linked = call.Store.Get(*id);
    const Account account =
        linked ? *linked : call.Store.FindOrCreate(static_cast<std::int32_t>(kind), identity, name, "en", created);
    return LoginReply(call, account, created, request.LoginProvider, request.Platform);
}

RouteReply MergeAccount(RouteCall& call) {
    // No account is merged here: the device's guest account is taken over as it is.
    const auto read = Json::Read<QuendraService::MergeAccountRequest>(call.Body);
    if (!read.Ok() || read.Value().DeviceId.empty()) return RouteReply::Fail();
    bool created = false;
    const Account account = call.Store.FindOrCreate(static_cast<std::int32_t>(LoginProvider::Guest),
                                                    read.Value().DeviceId, "Guest", "en", created);
    return LoginReply(call, account, created, LoginProvider::Guest, QuendraService::Platform::Android);
}

RouteReply GameDataReply(RouteCall& call) {
    QuendraService::GameData data = call.Content.GameData();
    data.BackEndTime = DateTime::UtcNow();
    if (call.Additions) RouteAdditions::Apply(call.Additions->GameData, call, data);
    return {ResponseCode::Success, Json::Write(data)};
}

RouteReply UserDataReply(RouteCall& call) {
    const auto account = call.Store.Get(call.UserId);
    if (!account) return {ResponseCode::RecordNotFound, "null"};
    return {ResponseCode::Success, Json::Write(CallerProfile(call, *account))};
}

RouteReply UpdatePlayerState(RouteCall& call) {
    char* end = nullptr;
    // The body is a bare number such as 3, not an object. An end still at the start means no
    // digits were read; values from 0 to 100000 pass.
    const long state = std::strtol(call.Body.c_str(), &end, 10);
    if (end == call.Body.c_str() || state < 0 || state > 100000) return RouteReply::Fail();
    call.Store.RaisePlayerState(call.UserId, static_cast<std::int32_t>(state));
    return {ResponseCode::Success, "true"};
}

RouteReply Ping(RouteCall& call) {
    if (!Json::Read<QuendraService::OnlinePlayersRequest>(call.Body).Ok()) return RouteReply::Fail();
    return {ResponseCode::Success, "\"pong\""};
}

// A match against the computer: recorded once per request id, whoever posts it again.
RouteReply MatchResult(RouteCall& call) {
    const auto read = Json::Read<QuendraService::MatchResultRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const QuendraService::MatchResultRequest& request = read.Value();
    // Only the caller's own result counts.
    if (request.P1PlayerId != call.UserId) return {ResponseCode::NotAllowed, "null"};
    // The id is part of the key of the stored reply, so with an empty one a player's separate
    // matches would share an answer.
    if (request.RequestId.empty()) return RouteReply::Fail();
    // A resend (its reply was lost) is answered as the first post was; nothing is applied again.
    if (auto again = call.Store.ResultReply(request.RequestId, call.UserId)) return {ResponseCode::Success, *again};
    std::string data = Json::Write(SettleMatchResult(call, request));
    // Stored after settling, so that a resend gets these same figures and not ones read after the
    // match, whose differences would no longer show what it changed.
    call.Store.SetResultReply(request.RequestId, call.UserId, data);
    return {ResponseCode::Success, std::move(data)};
}

} // namespace

// A win gives 100 outside friend duels; a loss, or any friend duel, gives 0.
std::int64_t MatchChipReward(const QuendraService::MatchResultRequest& request, bool won) {
    // A friend duel is played for nothing at stake: it wins no chips.
    return won && request.MatchType != QuendraService::MatchType::Friendly ? 100 : 0;
}

// Expects call.UserId to be P1 of the request, as won, the rewards and the P1 figures all rest on
// it. MatchResult checks this first; any other caller must see to it.
QuendraNetwork::V2GameOverData SettleMatchResult(RouteCall& call, const QuendraService::MatchResultRequest& request) {
    const bool won = request.Result == QuendraService::GameResultType::Player1Win;
    const std::int64_t chips = MatchChipReward(request, won);
    const std::int32_t xp = won ? 50 : 10;
    // The caller's Elo, chips and XP as its profile shows them (the rating follows the standings).
    const auto profile = [&call]() -> std::optional<QuendraService::UserData> {
        const auto account = call.Store.Get(call.UserId);
        if (!account) return std::nullopt;
        return CallerProfile(call, *account, true);
    };
    const auto before = profile();
    // When this gives false, the rewards, additions and pushes are skipped, and the player's
    // figures are still returned as they stand.
    const bool recorded = call.Store.RecordResult(request.RequestId, call.UserId, won, chips, xp);
    QuendraNetwork::V2GameOverData over;
    over.Result = request.Result;
    over.NormalFinished = request.NormalFinished;
    over.Win = won;
    // Comes before the second profile reading, so whatever these additions change in the profile
    // shows in the differences.
    if (recorded && call.Additions) RouteAdditions::Apply(call.Additions->Result, call, request, won);
    if (recorded) {
        // Each line's name is the language key the result panel shows it under.
        over.P1MatchRewards = {{"ID_Chips", static_cast<std::int32_t>(chips)}, {"ID_XP_Caps", xp}};
        call.Hub.Push(call.UserId, "WebConnection", "OnUserCurrencyUpdated", "");
        // The experience may reach a new level: the player is told, with what the level gave.
        const std::int32_t oldLevel = before ? QuendraService::UserData::GetLevel(before->XP) : 1;
        // Worked out from the XP before plus this match's, such as 40 + 50 = 90 for a win. Without
        // an earlier profile both levels are 1, so no level-up is sent.
        const std::int32_t newLevel = before ? QuendraService::UserData::GetLevel(before->XP + xp) : 1;
        if (newLevel > oldLevel) {
            QuendraNetwork::LevelUpData level(oldLevel, newLevel, 0, 0);
            // The additions may still change level, so they must run before the push writes it
            // out.
            if (call.Additions) RouteAdditions::Apply(call.Additions->LevelUp, call, level);
            call.Hub.Push(call.UserId, "WebConnection", "OnPlayerLevelUp", Json::Write(level));
        }
    }
    // The caller is P1 of its own result: its figures after the match and what this match changed.
    if (const auto after = profile(); before && after) {
        // Skipped when the account was missing in either reading, which leaves the P1 figures at
        // their defaults. With 500 chips before and 600 after a win, P1Chips is 600 and P1ChipDif
        // 100.
        over.P1Elo = after->Elo;
        over.P1EloDif = after->Elo - before->Elo;
        over.P1Chips = after->Chips;
        over.P1ChipDif = static_cast<std::int32_t>(after->Chips - before->Chips);
        over.P1XP = after->XP;
        over.P1XpDif = after->XP - before->XP;
    }
    return over;
}

void AddAccountRoutes(RouteTable& table) {
    // Login and MergeAccount are added with false because they are called before there is a
    // session; UserDataReply, UpdatePlayerState and MatchResult rely on call.UserId, so their
    // routes must keep true.
    table.Add(Routes::Login, false, Login);
    table.Add(Routes::MergeAccount, false, MergeAccount);
    table.Add(Routes::GetGameData, true, GameDataReply);
    table.Add(Routes::GetUserData, true, UserDataReply);
    table.Add(Routes::UpdatePlayerState, true, UpdatePlayerState);
    table.Add(Routes::PingServer, true, Ping);
    table.Add(Routes::Result, true, MatchResult);
}

} // namespace Quendra
