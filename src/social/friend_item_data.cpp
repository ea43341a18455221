/*
 * Turns a relation record of the service into a friend list row: From copies the fields and
 * derives the friend type, with TypeOf translating the online state.
 */
#include "social/friend_item_data.h"

#include "records/web/korvel_relation_data.h"

namespace Quendra::UI {

using QuendraService::PlayerOnlineState;

Quendra::FriendType FriendItemData::TypeOf(PlayerOnlineState state) {
    if (state == PlayerOnlineState::Offline) return Quendra::FriendType::OfflineFriend;
    if (state == PlayerOnlineState::Available) return Quendra::FriendType::OnlineFriend;
    // Any state other than Offline or Available counts as busy.
    return Quendra::FriendType::BusyFriend;
}

FriendItemData FriendItemData::From(const QuendraService::KorvelRelationData& relation) {
    FriendItemData row;
    row.PlayerId = relation.UserId;
    row.PlayerName = relation.UserName;
    row.DisplayName = relation.DisplayName;
    row.DivisionName = relation.DivisionName;
    row.Location = relation.Location;
    row.IsFlagShown = relation.FlagShown;
    row.Level = relation.Level;
    row.ImageUrl = relation.ImageUrl;
    row.FacebookId = relation.FacebookId;
    row.AppleId = relation.AppleId;
    // A pending request outranks the online state: a requester who is Available still becomes
    // FriendRequest, not OnlineFriend.
    row.FriendType = relation.KorvelRelationType == QuendraService::KorvelRelationType::RequestFriend
                         ? Quendra::FriendType::FriendRequest
                         : TypeOf(relation.PlayerOnlineState);
    return row;
}

} // namespace Quendra::UI
