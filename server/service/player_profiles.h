#pragma once
#include <string>
#include <vector>
#include "server/service/account_store.h"
#include "server/service/route_table.h"
#include "records/web/user_data.h"

namespace Quendra {

// The caller's full profile as every reply builds it: the account's record with every feature's part added
// (season progress, every owned item, rating, ...). `onlooker` when the caller is not shown it, so nothing it tells (an
// untold trophy) is used up.
inline QuendraService::UserData CallerProfile(RouteCall& call, const Account& account, bool onlooker = false) {
    QuendraService::UserData profile = ProfileOf(account);
    if (!call.Additions) return profile;
    RouteCall figures = call;
    figures.Onlooker = onlooker || call.Onlooker;
    RouteAdditions::Apply(call.Additions->Profile, figures, profile);
    RouteAdditions::Apply(call.Additions->OwnedItems, figures, *profile.UserItems);
    return profile;
}

// A call made as another player would make it, looked on: what the screens that show other players read.
inline RouteCall TheirCall(RouteCall& call, const Account& account) {
    return RouteCall{call.Body, account.UserId, call.Store, call.Hub, call.Content, call.Additions, "", true};
}

// Another player's profile as the service would send it to that player. For the screens that show other players.
inline QuendraService::UserData FullProfileOf(RouteCall& call, const Account& account) {
    RouteCall theirs = TheirCall(call, account);
    return CallerProfile(theirs, account, true);
}

// The items another player owns, as their inventory lists them.
inline std::vector<QuendraService::UserItemData> OwnedItemsOf(RouteCall& call, const Account& account) {
    std::vector<QuendraService::UserItemData> items;
    if (!call.Additions) return items;
    RouteCall theirs = TheirCall(call, account);
    RouteAdditions::Apply(call.Additions->OwnedItems, theirs, items);
    return items;
}

} // namespace Quendra
