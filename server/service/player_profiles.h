#pragma once
#include <string>
#include "server/service/account_store.h"
#include "server/service/route_table.h"
#include "web/records/user_data.h"

namespace Quendra {

// Another player's profile as the service would send it to that player: the account's record with every
// feature's part added (season progress, items, rating, ...). For the screens that show other players.
inline QuendraService::UserData FullProfileOf(RouteCall& call, const Account& account) {
    QuendraService::UserData profile = ProfileOf(account);
    if (!call.Additions) return profile;
    RouteCall theirs{call.Body, account.UserId, call.Store, call.Hub, call.Content, call.Additions, "", true};
    RouteAdditions::Apply(call.Additions->Profile, theirs, profile);
    return profile;
}

} // namespace Quendra
