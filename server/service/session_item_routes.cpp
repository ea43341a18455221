#include <string>
#include <vector>

#include "platform/json/json.h"
#include "server/service/account_store.h"
#include "server/service/game_server_credential.h"
#include "server/service/route_table.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"

namespace Quendra {

namespace {

using QuendraService::ResponseCode;

// Not a route of the game's client: only the realtime game server asks here.
constexpr const char* kSessionItemsRoute = "gameserver/sessionitems";

// The seats' owned items, chips and gold (as profiles holding only those), in the order of the asked user
// ids; one or two ids.
RouteReply SessionItems(RouteCall& call, const std::string& key) {
    if (!IsGameServerBearer(key, call.Bearer)) return {ResponseCode::NotAllowed, "null"};
    const auto read = Json::Read<std::vector<std::string>>(call.Body);
    if (!read.Ok() || read.Value().empty() || read.Value().size() > 2) return RouteReply::Fail();
    std::vector<QuendraService::UserData> profiles;
    for (const std::string& userId : read.Value()) {
        const auto account = call.Store.Get(userId);
        if (!account) return {ResponseCode::RecordNotFound, "null"};
        QuendraService::UserData& seat = profiles.emplace_back();
        seat.UserId = account->UserId;
        seat.Chips = account->Chips;
        seat.Gold = account->Gold;
        seat.UserItems.emplace();
        RouteCall player{call.Body, userId, call.Store, call.Hub, call.Content, call.Additions, ""};
        if (call.Additions) RouteAdditions::Apply(call.Additions->OwnedItems, player, *seat.UserItems);
    }
    return {ResponseCode::Success, Json::Write(profiles)};
}

} // namespace

void AddSessionItemRoutes(RouteTable& table, std::string gameServerKey) {
    table.Add(kSessionItemsRoute, false,
              [key = std::move(gameServerKey)](RouteCall& call) { return SessionItems(call, key); });
}

} // namespace Quendra
