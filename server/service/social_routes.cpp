/*
 * Serves the social side of the game: relation lists, friend requests, chat between friends and
 * duel challenges. Handlers change the social store first and then tell the other player through
 * the push hub, with mail added for friend requests and acceptances. A duel takes two calls:
 * DuelRequest stores the challenge and pushes its id to the opponent, and DuelAnswer looks that id
 * up and, on acceptance, gives both players the same match. Being connected to the push hub is
 * what counts as online throughout.
 */
#include <chrono>
#include <string>
#include "platform/json/guid.h"
#include "platform/json/json.h"
#include "platform/services/chat_text.h"
#include "records/realtime/join_ticket.h"
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/mailbox.h"
#include "server/service/player_profiles.h"
#include "server/service/push_hub.h"
#include "server/service/route_table.h"
#include "server/service/social_store.h"
#include "records/web/chat_message_request.h"
#include "records/web/chat_message_response.h"
#include "records/web/duel_request_from_user.h"
#include "records/web/duel_request_to_user.h"
#include "records/web/duel_response.h"
#include "records/web/duel_response_request.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/korvel_relation_response.h"
#include "records/web/mail_box_item_type.h"
#include "records/web/match_response.h"
#include "records/web/notification_mail_box_item_type.h"
#include "records/web/received_chat_message_data.h"
#include "records/web/update_provider_korvel_relation_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::KorvelRelationType;
using QuendraService::PlayerOnlineState;
using QuendraService::RelationRequestType;
using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

// A duel request is answerable a little longer than the sender's countdown, so an answer on its last
// second still reaches a running request.
constexpr double kDuelLifetimeSeconds = 185.0;
constexpr const char* kPushObject = "WebConnection";

// Wall-clock seconds. Duels are stored and answered with this same clock, so their age can be
// measured against kDuelLifetimeSeconds.
double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// Yields just two states, Available and Offline, from whether the player has a hub connection at
// this moment.
PlayerOnlineState StateOf(PushHub& hub, const std::string& userId) {
    return hub.IsConnected(userId) ? PlayerOnlineState::Available : PlayerOnlineState::Offline;
}

// Kind and state come from the caller because the account does not hold them. Level is worked out
// from the account's XP on each call.
QuendraService::KorvelRelationData RelationRecord(const Account& account, KorvelRelationType kind,
                                                  PlayerOnlineState state) {
    QuendraService::KorvelRelationData data;
    data.UserId = account.UserId;
    data.UserName = account.Name;
    data.DisplayName = account.Name;
    data.PlayerOnlineState = state;
    data.KorvelRelationType = kind;
    data.Elo = account.Elo;
    data.Level = QuendraService::UserData::GetLevel(account.XP);
    // Identity belongs to the account's own provider, so it is a Facebook id only for accounts of
    // that provider; for others the field stays unset.
    if (account.Provider == static_cast<std::int32_t>(QuendraService::LoginProvider::Facebook))
        data.FacebookId = account.Identity;
    return data;
}

// Also the reply of both update routes, so after a change the client gets the list as it now
// stands.
RouteReply RelationList(RouteCall& call, SocialStore& social) {
    QuendraService::KorvelRelationResponse response;
    for (const auto& relation : social.RelationsOf(call.UserId)) {
        const auto other = call.Store.Get(relation.OtherId);
        // A relation whose account cannot be found is left out rather than failing the whole list.
        if (!other) continue;
        response.KorvelRelationItems.push_back(
            RelationRecord(*other, relation.Friend ? KorvelRelationType::Friend : KorvelRelationType::RequestFriend,
                           StateOf(call.Hub, other->UserId)));
    }
    return {ResponseCode::Success, Json::Write(response)};
}

// The body of the OnFriendStateUpdated push: whose state it is and what it is now.
std::string StateUpdate(const std::string& userId, PlayerOnlineState state) {
    QuendraService::FriendStateUpdateData update;
    update.UserId = userId;
    update.CurrentState = state;
    return Json::Write(update);
}

// The caller's own relation record, as a push to `otherId` carries it.
std::string CallerRecord(RouteCall& call, KorvelRelationType kind) {
    const auto me = call.Store.Get(call.UserId);
    // The state is given as Available without asking the hub. If the caller's account is not
    // found, the push carries a JSON null.
    return me ? Json::Write(RelationRecord(*me, kind, PlayerOnlineState::Available)) : std::string("null");
}

// A mail item about `aboutId` for `userId`: a friend request to answer, or the news that one was accepted.
void FriendMail(RouteCall& call, MailStore& mail, const std::string& userId, const std::string& aboutId,
                bool accepted) {
    const auto about = call.Store.Get(aboutId);
    // The mail goes out even when the account it is about is not found; its Parameter, the name,
    // is then empty. NotificationKind is set for an acceptance alone, as a friend request is told
    // apart by its Kind.
    MailStore::Item item;
    item.UserId = userId;
    item.Kind = static_cast<std::int32_t>(accepted ? QuendraService::MailBoxItemType::Notification
                                                   : QuendraService::MailBoxItemType::FriendRequest);
    if (accepted)
        item.NotificationKind =
            static_cast<std::int32_t>(QuendraService::NotificationMailBoxItemType::FriendRequestAccepted);
    item.Parameter = about ? about->Name : std::string();
    item.RequesterId = aboutId;
    DeliverMail(call.Hub, mail, item);
}

// Three outcomes: ask, accept, or remove. In the last two a refusal by the store returns before
// any push, so the other player hears only of changes that took place.
RouteReply UpdateRelation(RouteCall& call, SocialStore& social, MailStore& mail) {
    const auto read = Json::Read<QuendraService::KorvelRelationRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    const std::string& other = request.RelationUserId;
    // Only another existing account can be asked, accepted or removed.
    if (other == call.UserId || !call.Store.Get(other)) return RouteReply::Fail();
    // Any request type other than AddOrAccept ends in the removal branch below.
    const bool add = request.RequestType == RelationRequestType::AddOrAccept;
    if (add && request.RelationStatus == KorvelRelationType::RequestFriend) {
        // The result decides what the other player is told. If A asks B and it is false, B gets a
        // friend request mail and OnFriendRequestReceived with A's record. If it is true the two
        // count as friends, so B gets the acceptance mail and a state update instead.
        const bool friends = social.RequestFriend(call.UserId, other);
        FriendMail(call, mail, other, call.UserId, friends);
        call.Hub.Push(other, kPushObject, friends ? "OnFriendStateUpdated" : "OnFriendRequestReceived",
                      friends ? StateUpdate(call.UserId, PlayerOnlineState::Available)
                              : CallerRecord(call, KorvelRelationType::RequestFriend));
    } else if (add) {
        // The one who asked comes first and the one who accepts second; swapped, this would look
        // for a request the caller had made.
        if (!social.AcceptRequest(other, call.UserId)) return RouteReply::Fail();
        FriendMail(call, mail, other, call.UserId, true);
        call.Hub.Push(other, kPushObject, "OnFriendStateUpdated",
                      StateUpdate(call.UserId, PlayerOnlineState::Available));
    } else {
        // Fails when the store reports nothing removed, and then no push is sent.
        if (!social.RemoveRelation(call.UserId, other)) return RouteReply::Fail();
        call.Hub.Push(other, kPushObject, "OnFriendRemoved", CallerRecord(call, KorvelRelationType::Friend));
    }
    return RelationList(call, social);
}

// The caller's friends on the social network who play here (have an account of that network) become
// friends at once; ids of no such account change nothing. The reply is the new relation list.
RouteReply UpdateProviderRelation(RouteCall& call, SocialStore& social) {
    // Matches the network's ids to accounts here and befriends them without mail or push to the
    // other side.
    const auto read = Json::Read<QuendraService::UpdateProviderKorvelRelationRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    // Ids listed under another provider are not read. Without a Facebook entry the reply is simply
    // the present list.
    const auto facebook = read.Value().UserIds.find(QuendraService::LoginProvider::Facebook);
    if (facebook != read.Value().UserIds.end()) {
        constexpr std::size_t kMostIds = 5000;
        // The cap counts ids looked at, not friends found: of 6000 ids the last 1000 are ignored.
        for (std::size_t i = 0; i < facebook->second.size() && i < kMostIds; ++i) {
            const auto other = call.Store.Find(static_cast<std::int32_t>(QuendraService::LoginProvider::Facebook),
                                               facebook->second[i]);
            // Unknown ids, the caller's own and existing friends are passed over, so sending the
            // same list again adds nothing for those already linked.
            if (!other || other->UserId == call.UserId || social.AreFriends(call.UserId, other->UserId)) continue;
            // Request and acceptance are made back to back with the caller as the asking side in
            // both, because an acceptance needs a request in that direction.
            social.RequestFriend(call.UserId, other->UserId);
            social.AcceptRequest(call.UserId, other->UserId);
        }
    }
    return RelationList(call, social);
}

// A friend who is online gets the line by push and it is stored; for one who is offline the sender
// is told so instead.
RouteReply SendChat(RouteCall& call, SocialStore& social) {
    const auto read = Json::Read<QuendraService::ChatMessageRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    // Chat goes only to a friend of the caller.
    if (!social.AreFriends(call.UserId, request.PlayerId)) return RouteReply::Fail();
    // Emptiness is tested on the cleaned text, so a message with nothing left after cleaning is
    // refused too.
    const std::string text = ChatText::Clean(request.Message);
    if (text.empty()) return RouteReply::Fail();
    QuendraService::ChatMessageResponse response;
    // Still a Success reply: the friend's Offline state in it tells the sender why nothing was
    // delivered. The line is neither stored nor pushed.
    if (!call.Hub.IsConnected(request.PlayerId)) {
        QuendraService::FriendStateUpdateData offline;
        offline.UserId = request.PlayerId;
        offline.CurrentState = PlayerOnlineState::Offline;
        response.FriendStateData = offline;
        return {ResponseCode::Success, Json::Write(response)};
    }
    social.AddChatLine(call.UserId, request.PlayerId, text, Now());
    QuendraService::ReceivedChatMessageData line;
    // The recipient needs to know who wrote, so PlayerId here is the sender, while in the request
    // it was the recipient. The cleaned text is sent, not the original.
    line.PlayerId = call.UserId;
    line.Message = text;
    call.Hub.Push(request.PlayerId, kPushObject, "OnChatMessagesReceived", Json::Write(line));
    return {ResponseCode::Success, Json::Write(response)};
}

// Checks version, friendship and connection before a duel is stored, so a refused challenge leaves
// nothing behind.
RouteReply DuelRequest(RouteCall& call, SocialStore& social) {
    const auto read = Json::Read<QuendraService::DuelRequestToUser>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    // Exactly 1.34 is accepted: 1.33 and 1.35 both get ClientOutDated. DuelAnswer applies the same
    // test, so both sides of a duel run the same version.
    if (request.MainVersion != 1 || request.SubVersion != 34) return {ResponseCode::ClientOutDated, "null"};
    // A friend who is not in the game cannot be challenged: the sender sees the busy box.
    if (!social.AreFriends(call.UserId, request.OpponentId) || !call.Hub.IsConnected(request.OpponentId))
        return RouteReply::Fail();
    const auto me = call.Store.Get(call.UserId);
    if (!me) return RouteReply::Fail();
    QuendraService::DuelRequestFromUser push;
    push.FromUserId = me->UserId;
    push.FromUserName = me->Name;
    push.GameType = request.GameType;
    // The duel is stored before the push, so that even an immediate answer finds it. The same id
    // goes to the opponent in the push and to the sender in the reply.
    push.DuelId = social.AddDuel(call.UserId, request.OpponentId, static_cast<std::int32_t>(request.GameType), Now());
    push.Elo = me->Elo;
    call.Hub.Push(request.OpponentId, kPushObject, "DuelRequestReceivedEvent", Json::Write(push));
    QuendraService::DuelResponse response;
    response.DuelId = push.DuelId;
    return {ResponseCode::Success, Json::Write(response)};
}

// The match both players join: the same room and match id, each side with the other as opponent and its own
// seat ticket.
QuendraService::MatchResponse DuelMatch(RouteCall& call, const SocialStore::Duel& duel, const Account& opponent,
                                        const std::string& room, Guid matchId, const std::string& playerId) {
    // Called twice per accepted duel with the two sides swapped. With A challenging B, A's copy
    // has B as opponent and a ticket for A; B's copy has A as opponent and a ticket for B.
    const ServiceSettings& settings = call.Content.Settings();
    QuendraService::MatchResponse match;
    // The ticket depends on the player id as well as the match id, so the two players' tickets
    // must not be exchanged.
    match.ServerPassword = QuendraNetwork::JoinTicket(settings.GameServerKey, matchId.ToString(), playerId);
    match.ServerIdentifier = room;
    match.ServerAddress = settings.GameServerAddress;
    match.TcpPort = settings.GameServerPort;
    match.MatchType = QuendraService::MatchType::Friendly;
    // The store keeps the game type as a plain integer, cast in DuelRequest and cast back here.
    match.GameType = static_cast<QuendraService::GameType>(duel.GameType);
    match.Opponent = FullProfileOf(call, opponent);
    match.Status = ResponseCode::Success;
    match.MatchId = matchId;
    match.PlayingWithFriend = true;
    return match;
}

RouteReply DuelAnswer(RouteCall& call, SocialStore& social) {
    const auto read = Json::Read<QuendraService::DuelResponseRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    if (request.MainVersion != 1 || request.SubVersion != 34) return {ResponseCode::ClientOutDated, "null"};
    // Runs before the accept flag is read, so a rejection of a duel the store does not return also
    // gets MatchNotFound.
    const auto duel = social.AnswerDuel(request.DuelId, call.UserId, Now(), kDuelLifetimeSeconds);
    if (!duel) return {ResponseCode::MatchNotFound, "null"};
    // A rejection ends here: the challenger is told and no match id is made.
    if (!request.Accepted) {
        call.Hub.Push(duel->FromId, kPushObject, "SentDuelRequestRejectedEvent", "");
        return {ResponseCode::Success, "null"};
    }
    const auto sender = call.Store.Get(duel->FromId);
    const auto me = call.Store.Get(call.UserId);
    // Each player appears as the other's opponent, so both accounts are needed; this is settled
    // before anyone is told of a match.
    if (!sender || !me) return {ResponseCode::MatchNotFound, "null"};
    // Made once and handed to both DuelMatch calls. Generating it inside DuelMatch would send the
    // players to different rooms.
    const Guid matchId = Guid::NewGuid();
    const std::string room = "duel-" + matchId.ToString();
    if (call.Additions) {
        // The additions hear of the match before either player receives its address. The
        // challenger comes first, then the player who answered.
        const LiveMatchMade match{matchId.ToString(),
                                  duel->FromId,
                                  call.UserId,
                                  static_cast<QuendraService::GameType>(duel->GameType),
                                  QuendraService::MatchType::Friendly,
                                  QuendraService::Bet::Casual};
        RouteAdditions::Apply(call.Additions->LiveMatch, call, match);
    }
    // The challenger's own request was answered earlier with just the duel id, so its match
    // arrives by push, while the caller gets the other copy as the reply.
    call.Hub.Push(duel->FromId, kPushObject, "SentDuelRequestAcceptedEvent",
                  Json::Write(DuelMatch(call, *duel, *me, room, matchId, duel->FromId)));
    return {ResponseCode::Success, Json::Write(DuelMatch(call, *duel, *sender, room, matchId, call.UserId))};
}

} // namespace

// The handlers keep references to both stores, which must therefore outlive the route table.
void AddSocialRoutes(RouteTable& table, SocialStore& social, MailStore& mail) {
    // Adapts a handler that needs the social store to the table's one-argument form. The function
    // pointer is copied into the inner lambda, since the parameter is gone once this returns.
    // UpdateRelation also needs the mail store and so has a lambda of its own.
    const auto with = [&social](RouteReply (*handler)(RouteCall&, SocialStore&)) {
        return [&social, handler](RouteCall& call) { return handler(call, social); };
    };
    table.Add(Routes::GetRelations, true, with(RelationList));
    table.Add(Routes::UpdateRelation, true,
              [&social, &mail](RouteCall& call) { return UpdateRelation(call, social, mail); });
    table.Add(Routes::UpdateProviderRelation, true, with(UpdateProviderRelation));
    table.Add(Routes::SendChatMessages, true, with(SendChat));
    table.Add(Routes::DuelRequest, true, with(DuelRequest));
    table.Add(Routes::DuelResponseFromUser, true, with(DuelAnswer));
}

} // namespace Quendra
