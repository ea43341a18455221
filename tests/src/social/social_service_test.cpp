/*
 * Runs relations, chat, duels, mail, the friend list panel and the friend finder against a game
 * service supplied by the fixture. Each test first logs its accounts in, because user ids and
 * tokens are read from the PlayerData that a login fills. Requests then leave either as raw posts
 * through Post or through the chat and duel controllers, while the other side learns of them by
 * events. Replies and events both arrive later, so the tests capture them in locals and step the
 * client until those locals change. Listeners are added before the action they observe, and
 * separate waits fix the order wherever a later check depends on it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "frame/localization/localization.h"
#include "platform/json/json.h"
#include "social/chat_flow_controller.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "social/duel_controller.h"
#include "social/friend_finder.h"
#include "social/friend_list_panel.h"
#include "tests/server/game_server/raw_game_client.h"
#include "tests/src/social/quiet_lobby.h"
#include "tests/src/web/login/web_client_fixture.h"
#include "records/web/chat_message_response.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/korvel_relation_response.h"
#include "records/web/login_data.h"
#include "records/web/match_result_request.h"
#include "records/web/collect_mail_box_reward_request.h"
#include "records/web/delete_mail_box_item_request.h"
#include "records/web/get_user_mail_box_items_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/signal_r_connection.h"
#include "platform/services/social_network.h"
#include <cstdlib>

namespace Quendra {
namespace {

using QuendraService::KorvelRelationType;
using QuendraService::RelationRequestType;
namespace Routes = QuendraService::WebRoutes;

// Status and type choose the action together: RequestFriend with AddOrAccept asks, Friend with
// AddOrAccept accepts, and Friend with RemoveOrReject ends a friendship. The body names only the
// other player; the acting player is whoever's connection posts it.
std::string RelationBody(const std::string& other, KorvelRelationType status, RelationRequestType type) {
    QuendraService::KorvelRelationRequest request;
    request.RelationUserId = other;
    request.RelationStatus = status;
    request.RequestType = type;
    return Json::Write(request);
}

// Two players, each with the game's web connection, chat controller and duel controller, on one service.
struct SocialServiceTest : WebClientFixture {
    // Plain pointers that own nothing, so a Player can be copied freely. Id and Token go through
    // PlayerData without a check and may be called only once the login has finished.
    struct Player {
        WebApiConnection* Web = nullptr;
        ChatFlowController* Chat = nullptr;
        DuelController* Duel = nullptr;
        std::string Id() const { return Web->PlayerData->UserData->UserId; }
        std::string Token() const { return Web->PlayerData->LoginData->Token; }
    };

    // SimulatedUserId is static, one value for all connections, so it is set right before the
    // login that uses it, and players must log in one after another. The checks are EXPECT because
    // a function that returns a value cannot use ASSERT: a failed login is recorded and the
    // function still goes on to add the controllers.
    Player LogIn(WebApiConnection* connection, const std::string& account) {
        Player player{connection};
        WebApiConnection::SimulatedUserId = account;
        connection->InitLoginProvider(QuendraService::LoginProvider::Simulated);
        // Being logged in is not enough: the hub must be connected too, or the other player would
        // still count as offline and a message or challenge sent right after login might not
        // arrive.
        EXPECT_TRUE(StepUntil([&] {
            return LoggedIn(*connection) && connection->SignalRConnection &&
                   connection->SignalRConnection->State() == HubConnectionState::Connected;
        }));
        player.Chat = connection->GetGameObject()->AddComponent<ChatFlowController>();
        player.Chat->Initialize(connection);
        player.Duel = connection->GetGameObject()->AddComponent<DuelController>();
        player.Duel->Initialize(nullptr, connection);
        return player;
    }
    // Turns the callback style of PostData into a plain return value by stepping the client until
    // the callback has run. If no reply comes, the failure names the route and the caller gets a
    // default ResponseResult, which keeps value access on an empty optional from throwing.
    ResponseResult Post(const Player& player, std::string_view route, const std::string& body) {
        std::optional<ResponseResult> reply;
        player.Web->PostData(std::string(route), body, [&](const ResponseResult& r) { reply = r; });
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); })) << route;
        return reply.value_or(ResponseResult{});
    }
    // Expects Success before it reads the list, so it suits only requests that should be accepted;
    // where a refusal is wanted, the tests compare the Status from Post directly. Data that cannot
    // be read gives an empty list.
    std::vector<QuendraService::KorvelRelationData> Relations(const ResponseResult& reply) {
        EXPECT_EQ(reply.Status, QuendraService::ResponseCode::Success);
        auto read = Json::Read<QuendraService::KorvelRelationResponse>(reply.Data);
        return read.Ok() ? read.Value().KorvelRelationItems : std::vector<QuendraService::KorvelRelationData>{};
    }
};

TEST_F(SocialServiceTest, TwoPlayersBefriendChatAndStartADuel) {
    // The quick-chat index 1 sent below is turned into text through this key, so the entry has to
    // exist before the message is submitted.
    Localization::SetDictionary({{"ID_QuickChat1", "Nice shot!"}});
    const Player a = LogIn(web, "social-a");
    const Player b = LogIn(MakeWebConnection(), "social-b");
    ASSERT_NE(a.Id(), b.Id());

    // A asks, B is told and accepts; both then see the other as an online friend.
    std::vector<UI::FriendItemData> requests;
    // Added before A posts, because Post steps the client while it waits and the event may already
    // fire during that time.
    const EventConnection friendRequestReceivedListener =
        b.Chat->FriendRequestReceived.Add([&](const UI::FriendItemData& row) { requests.push_back(row); });
    // The reply is A's own list, and it stays empty: a request that is still open shows up only
    // for the player who received it.
    EXPECT_TRUE(
        Relations(Post(a, Routes::UpdateRelation,
                       RelationBody(b.Id(), KorvelRelationType::RequestFriend, RelationRequestType::AddOrAccept)))
            .empty());
    // The reply to A and the notice to B travel separately, so the finished post does not mean
    // that B has been told.
    ASSERT_TRUE(StepUntil([&] { return !requests.empty(); }));
    EXPECT_EQ(requests[0].PlayerId, a.Id());
    EXPECT_EQ(requests[0].FriendType, FriendType::FriendRequest);
    const auto pending = Relations(Post(b, Routes::GetRelations, "\"relation\""));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].KorvelRelationType, KorvelRelationType::RequestFriend);
    // Accepting uses the same route as asking, now with B as the poster and A as the other player.
    // The reply is B's list, in which UserId names the far side of the relation; A's list below
    // therefore holds B's id.
    const auto accepted = Relations(Post(
        b, Routes::UpdateRelation, RelationBody(a.Id(), KorvelRelationType::Friend, RelationRequestType::AddOrAccept)));
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].UserId, a.Id());
    EXPECT_EQ(accepted[0].KorvelRelationType, KorvelRelationType::Friend);
    EXPECT_EQ(accepted[0].PlayerOnlineState, QuendraService::PlayerOnlineState::Available);
    const auto mine = Relations(Post(a, Routes::GetRelations, "\"relation\""));
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].UserId, b.Id());

    // Chat: free text and a quick-chat index reach B only, as unread lines.
    std::vector<QuendraService::ReceivedChatMessageData> atB, atA;
    const EventConnection chatMessageReceivedListener =
        b.Chat->ChatMessageReceived.Add([&](const QuendraService::ReceivedChatMessageData& m) { atB.push_back(m); });
    // A listens as well, so that the check at the end of the chat part can show that a sender does
    // not get its own lines back.
    const EventConnection chatMessageReceivedListener2 =
        a.Chat->ChatMessageReceived.Add([&](const QuendraService::ReceivedChatMessageData& m) { atA.push_back(m); });
    std::vector<ResponseResult> replies;
    // Serves here as the reply hook for every send: it fires for both delivered messages too. The
    // Data tells the cases apart, with a null FriendStateData for a delivered line and a filled
    // one when the friend is offline.
    const EventConnection failed = a.Chat->OnSendMessageRequestFailed_PlayerIsNotOnlineAnymore.Add(
        [&](const ResponseResult& r) { replies.push_back(r); });
    ASSERT_TRUE(a.Chat->SubmitMessage(b.Id(), "good <b>game</b>"));
    // Each send is a post of its own; the second waits so that the order is known.
    ASSERT_TRUE(StepUntil([&] { return atB.size() == 1; }));
    ASSERT_TRUE(a.Chat->SubmitMessage(b.Id(), 1));
    // B's event and A's reply may come in either order, so both counts are awaited before anything
    // is compared.
    ASSERT_TRUE(StepUntil([&] { return atB.size() == 2 && replies.size() == 2; }));
    EXPECT_EQ(atB[0].PlayerId, a.Id());
    // The angle brackets are dropped while the letters and the slash between them stay, and one
    // space is added at the end: "good <b>game</b>" arrives as "good bgame/b ".
    EXPECT_EQ(atB[0].Message, "good bgame/b ");
    // Holds senders, not messages: two unread lines from A still make one entry.
    EXPECT_EQ(b.Chat->UnreadMessageBoxes, std::vector<std::string>{a.Id()});
    // Storage keeps the lines in order of arrival, joined without a separator. The quick-chat text
    // has no added space at its end, unlike the free text.
    EXPECT_EQ(b.Chat->ReadStorage(a.Id()),
              ChatFlowController::FriendLine("good bgame/b ") + ChatFlowController::FriendLine("Nice shot!"));
    for (const auto& reply : replies) EXPECT_EQ(reply.Data, R"({"FriendStateData":null})");
    EXPECT_TRUE(atA.empty());

    // A challenges B; B accepts; both hold the same room of one live match, each facing the other.
    std::vector<QuendraService::DuelRequestFromUser> challenges;
    const EventConnection duelRequestReceivedListener =
        b.Duel->DuelRequestReceived.Add([&](const QuendraService::DuelRequestFromUser& r) { challenges.push_back(r); });
    // The match reaches the two players by different ways: A gets it as an event, B as the Data of
    // the reply to its own answer. Both are kept so that they can be compared.
    std::optional<QuendraService::MatchResponse> atSender;
    const EventConnection sentDuelRequestAcceptedListener =
        a.Duel->SentDuelRequestAccepted.Add([&](const QuendraService::MatchResponse& m) { atSender = m; });
    std::optional<ResponseResult> sent, answered;
    const EventConnection duelRequestRepliedListener =
        a.Duel->DuelRequestReplied.Add([&](const ResponseResult& r) { sent = r; });
    const EventConnection duelAnswerRepliedListener =
        b.Duel->DuelAnswerReplied.Add([&](const ResponseResult& r) { answered = r; });
    // SendDuelRequest takes only the game type, so the opponent has to be set beforehand.
    a.Duel->SetLastDuelTargetId(b.Id());
    a.Duel->SendDuelRequest(QuendraService::GameType::EightBall);
    ASSERT_TRUE(StepUntil([&] { return sent && !challenges.empty(); }));
    EXPECT_EQ(sent->Status, QuendraService::ResponseCode::Success);
    EXPECT_EQ(challenges[0].FromUserId, a.Id());
    // Kept for the replay further down, which posts the answer by hand instead of going through
    // the controller.
    const std::string duelId = challenges[0].DuelId;
    // Takes no duel id: the controller answers the challenge it has received, which is why the
    // wait above includes B's challenge.
    b.Duel->ReplyToReceivedDuelRequest(true);
    ASSERT_TRUE(StepUntil([&] { return answered && atSender; }));
    ASSERT_EQ(answered->Status, QuendraService::ResponseCode::Success);
    const auto atReceiver = Json::Read<QuendraService::MatchResponse>(answered->Data);
    ASSERT_TRUE(atReceiver.Ok());
    // Checked first because two empty identifiers would also compare equal below.
    EXPECT_FALSE(atSender->ServerIdentifier.empty());
    EXPECT_EQ(atReceiver.Value().ServerIdentifier, atSender->ServerIdentifier);
    EXPECT_EQ(atReceiver.Value().MatchId, atSender->MatchId);
    EXPECT_TRUE(atSender->PlayingWithFriend);
    EXPECT_EQ(atSender->MatchType, QuendraService::MatchType::Friendly);
    // Both opponents are optional and are dereferenced right after, so a missing one must end the
    // test here.
    ASSERT_TRUE(atSender->Opponent && atReceiver.Value().Opponent);
    EXPECT_EQ(atSender->Opponent->UserId, b.Id());
    EXPECT_EQ(atReceiver.Value().Opponent->UserId, a.Id());
    EXPECT_TRUE(a.Duel->IsResolved());

    // The answered duel cannot be answered again, nor by the sender.
    const std::string again = R"({"DuelId":")" + duelId + R"(","Accepted":true,"SubVersion":34,"MainVersion":1})";
    for (const Player* who : {&b, &a})
        EXPECT_EQ(Post(*who, Routes::DuelResponseFromUser, again).Status, QuendraService::ResponseCode::MatchNotFound);

    // The game server reports the duel won by A: a friendly match wins no chips and moves no rating, and
    // its experience still counts.
    const auto profile = [&](const Player& p) {
        // Asks the service directly with the player's token instead of reading the client's
        // PlayerData, so the figures compared are the ones the service holds and not a copy from
        // login.
        return nlohmann::json::parse(service->Post("user/getuserdata/", "\"getuserdata\"", p.Token()).Body)["Data"];
    };
    // Must be read before the report is posted, since the final checks compare against these
    // figures.
    const nlohmann::json beforeA = profile(a), beforeB = profile(b);
    QuendraService::MatchResultRequest report;
    // The match id ties the report to the match that the accepted duel has just opened.
    report.RequestId = atSender->MatchId.ToString();
    report.P1PlayerId = a.Id();
    report.P2PlayerId = b.Id();
    report.Result = QuendraService::GameResultType::Player1Win;
    report.NormalFinished = true;
    // Posted with the game server's key in the argument where a player's request carries its
    // token.
    const auto settled = service->Post("gameserver/liveresult", Json::Write(report), service->GameServerKey());
    // Settled: the reply carries both players' figures (false would mean the match was not taken).
    ASSERT_TRUE(nlohmann::json::parse(settled.Body)["Data"].is_object()) << settled.Body;
    // Covers the winner and the loser: experience must rise strictly for both, while chips and
    // rating stay equal to the earlier reading.
    for (const auto& [who, before] : {std::pair{&a, beforeA}, std::pair{&b, beforeB}}) {
        const nlohmann::json after = profile(*who);
        EXPECT_EQ(after["Chips"], before["Chips"]);
        EXPECT_EQ(after["Elo"], before["Elo"]);
        EXPECT_GT(after["XP"].get<int>(), before["XP"].get<int>());
    }
}

// What one account sends can never reach or change another account's relations, chat or duels.
TEST_F(SocialServiceTest, MailIsEachAccountsOwnAndAGiftPaysOnce) {
    const Player a = LogIn(web, "mail-a");
    const Player b = LogIn(MakeWebConnection(), "mail-b");
    using QuendraService::ResponseCode;
    // A reply that cannot be read and a reply without a list both come back as no mail, so the
    // size is asserted before any item is indexed.
    const auto mailOf = [&](const Player& p) {
        const auto read =
            Json::Read<QuendraService::GetUserMailBoxItemsResponse>(Post(p, Routes::GetUserMailBoxItems, "\"\"").Data);
        return read.Ok() && read.Value().MailBoxItemDataList ? *read.Value().MailBoxItemDataList
                                                             : std::vector<QuendraService::UserMailBoxItemData>{};
    };
    const auto claim = [&](const Player& p, const std::string& id) {
        QuendraService::CollectMailBoxRewardRequest request;
        request.MailBoxItemId = id;
        return Post(p, Routes::CollectMailBoxReward, Json::Write(request)).Status;
    };
    // Each account's first list holds its own welcome gift only.
    const auto mine = mailOf(a), theirs = mailOf(b);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_NE(mine[0].Id, theirs[0].Id);
    // Another account can neither claim nor delete it; its owner claims it once.
    EXPECT_EQ(claim(b, mine[0].Id), ResponseCode::Fail);
    QuendraService::DeleteMailBoxItemRequest drop;
    drop.MailBoxItemIdList = {mine[0].Id};
    // The reply is ignored on purpose; what counts is that A's mail is still there afterwards,
    // which also leaves the item in place for the owner's claim.
    Post(b, Routes::DeleteMailBoxItem, Json::Write(drop));
    ASSERT_EQ(mailOf(a).size(), 1u);
    EXPECT_EQ(claim(a, mine[0].Id), ResponseCode::Success);
    EXPECT_EQ(claim(a, mine[0].Id), ResponseCode::Fail);
    EXPECT_EQ(claim(a, "no-such-mail"), ResponseCode::Fail);
}

TEST_F(SocialServiceTest, UnknownPlayersStrangersAndOfflineFriendsAreRefused) {
    const Player a = LogIn(web, "social-c");
    const Player b = LogIn(MakeWebConnection(), "social-d");
    using QuendraService::ResponseCode;
    // Unknown or own ids change nothing.
    for (const std::string& other : {std::string("no-such-player"), a.Id()})
        EXPECT_EQ(Post(a, Routes::UpdateRelation,
                       RelationBody(other, KorvelRelationType::RequestFriend, RelationRequestType::AddOrAccept))
                      .Status,
                  ResponseCode::Fail)
            << other;
    // Accepting a request nobody sent, removing a friendship that is not there.
    EXPECT_EQ(Post(a, Routes::UpdateRelation,
                   RelationBody(b.Id(), KorvelRelationType::Friend, RelationRequestType::AddOrAccept))
                  .Status,
              ResponseCode::Fail);
    EXPECT_EQ(Post(a, Routes::UpdateRelation,
                   RelationBody(b.Id(), KorvelRelationType::Friend, RelationRequestType::RemoveOrReject))
                  .Status,
              ResponseCode::Fail);
    // A stranger can neither chat nor challenge.
    EXPECT_EQ(Post(a, Routes::SendChatMessages, R"({"PlayerId":")" + b.Id() + R"(","Message":"hi "})").Status,
              ResponseCode::Fail);
    EXPECT_EQ(Post(a, Routes::DuelRequest,
                   R"({"OpponentId":")" + b.Id() + R"(","GameType":0,"SubVersion":34,"MainVersion":1,"Type":1})")
                  .Status,
              ResponseCode::Fail);
    // None of the refused requests may leave a trace with B. This also means that the crossing
    // requests below start without any relation.
    EXPECT_TRUE(Relations(Post(b, Routes::GetRelations, "\"relation\"")).empty());
    // Two requests crossing make a friendship; text of nothing but controls is refused.
    Post(a, Routes::UpdateRelation,
         RelationBody(b.Id(), KorvelRelationType::RequestFriend, RelationRequestType::AddOrAccept));
    // B sends RequestFriend, not the Friend status used to accept. Because A's request is already
    // open, the service answers with a finished friendship instead of a second request.
    ASSERT_EQ(
        Relations(Post(b, Routes::UpdateRelation,
                       RelationBody(a.Id(), KorvelRelationType::RequestFriend, RelationRequestType::AddOrAccept)))[0]
            .KorvelRelationType,
        KorvelRelationType::Friend);
    // In the raw string \n and \r remain JSON escapes, so the service reads a line feed, a
    // carriage return and two angle brackets. Nothing of that is left as text, hence the refusal.
    EXPECT_EQ(Post(a, Routes::SendChatMessages, R"({"PlayerId":")" + b.Id() + R"(","Message":"\n\r<>"})").Status,
              ResponseCode::Fail);
    // A friend who left: the send succeeds with the friend's offline state and nothing is delivered.
    b.Web->SignalRConnection->DisposeSignalRConnection();
    std::optional<ResponseResult> reply;
    // The service may notice the closed hub only after a while, and until then a send still gets
    // the null state. Each round sends again and then runs 0.1 seconds, so the loop gives up after
    // about 5 seconds and the checks below fail instead of the test hanging.
    for (int attempt = 0; attempt < 50; ++attempt) {
        reply = Post(a, Routes::SendChatMessages, R"({"PlayerId":")" + b.Id() + R"(","Message":"still there? "})");
        if (reply->Data != R"({"FriendStateData":null})") break;
        RunFor(0.1, 0.1);
    }
    // Success alone does not mean delivered: a caller has to look at FriendStateData to learn that
    // the friend is gone.
    EXPECT_EQ(reply->Status, ResponseCode::Success);
    const auto offline = Json::Read<QuendraService::ChatMessageResponse>(reply->Data);
    ASSERT_TRUE(offline.Ok() && offline.Value().FriendStateData);
    EXPECT_EQ(offline.Value().FriendStateData->UserId, b.Id());
    EXPECT_EQ(offline.Value().FriendStateData->CurrentState, QuendraService::PlayerOnlineState::Offline);
    // Removing the friend ends both sides.
    EXPECT_TRUE(Relations(Post(a, Routes::UpdateRelation,
                               RelationBody(b.Id(), KorvelRelationType::Friend, RelationRequestType::RemoveOrReject)))
                    .empty());
    // B can still ask although its hub is closed, because posts do not travel over the hub.
    EXPECT_TRUE(Relations(Post(b, Routes::GetRelations, "\"relation\"")).empty());
}

TEST_F(SocialServiceTest, TheFriendListAsksOnShowAndEverySixtySecondsWhileShown) {
    LogIn(web, "social-e");
    // Stands in as the panel's host and hands it the logged-in connection, so it must outlive the
    // panel's use in this test.
    QuietLobby lobby;
    lobby.Web = web;
    auto* panel = GameObject::Create("FriendListPanel")->AddComponent<FriendListPanel>();
    panel->Initialize(&lobby, PanelType::FriendList);
    int replies = 0;
    const EventConnection relationsReceivedListener = panel->RelationsReceived.Add([&] { ++replies; });
    // With false, the panel asks at once and its 60 second rhythm starts.
    panel->OnShown(false);
    ASSERT_TRUE(StepUntil([&] { return replies == 1; }));
    EXPECT_TRUE(panel->HasFriendItemDataResponse);
    // 58 seconds stay just short of the period; the 3 that follow bring the total to 61 and pass
    // it.
    RunFor(58);
    EXPECT_EQ(replies, 1);
    RunFor(3);
    ASSERT_TRUE(StepUntil([&] { return replies == 2; }));
    // Back from behind a popup: no query and no second timer.
    panel->OnShown(true);
    // The second query came at about 60 seconds, so these 30 end near 91 without another, and the
    // next 31 end near 122, past the third one at 120.
    RunFor(30);
    EXPECT_EQ(replies, 2);
    RunFor(31);
    ASSERT_TRUE(StepUntil([&] { return replies == 3; }));
    // A second timer started by OnShown(true) at about 61 seconds would fire near 121. The extra 5
    // seconds leave time for its reply, which would raise the count to 4.
    RunFor(5);
    EXPECT_EQ(replies, 3);
    // Hidden, it asks no more.
    panel->HidePanel();
    // 125 seconds span two full periods, so a timer still running would show.
    RunFor(125);
    EXPECT_EQ(replies, 3);
}

// Friends on the social network who play here become friends; the count is of the friends no relation
// had, and a second search finds none of them new.
TEST_F(SocialServiceTest, TheFriendFinderBefriendsTheSocialNetworksPlayersAndCountsTheNewOnes) {
    const auto facebookLogin = [&](WebApiConnection* connection, const char* account) {
        // Two players of one process: the network's session of the first would log the second in silently.
        SocialNetwork::Shared().LogOut();
        ::setenv("QUENDRA_SOCIAL_ACCOUNT", account, 1);
        // The account is taken from the environment variable set above, which the whole process
        // shares; each login must therefore finish before the next one changes it.
        connection->InitLoginProvider(QuendraService::LoginProvider::Facebook);
        EXPECT_TRUE(StepUntil([&] { return LoggedIn(*connection); })) << account;
    };
    WebApiConnection* other = MakeWebConnection();
    // The friend logs in first and "fb-me" last, because the shared network session stays with the
    // last login and the finder searches with that session.
    facebookLogin(other, "fb-friend");
    const std::string friendId = other->PlayerData->UserData->UserId;
    facebookLogin(web, "fb-me");
    ::setenv("QUENDRA_SOCIAL_FRIENDS", "fb-friend,fb-stranger,\"bad\"", 1);

    FriendFinder finder(web);
    std::vector<QuendraService::KorvelRelationData> relations;
    // One full round: ask the network's friends, read the relations from the reply, and hand them
    // back to the finder. The last step matters for the next round, which counts against the
    // relations known by then.
    const auto search = [&] {
        std::optional<ResponseResult> reply;
        finder.GetSocialNetworkFriends([&](const ResponseResult& r) { reply = r; }, nullptr);
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        relations = Relations(reply.value_or(ResponseResult{}));
        finder.UpdateUserRelations(relations);
    };
    search();
    // The list has three entries separated by commas, one of them with quote characters in its id,
    // and none has a relation yet. After the search one has, so the next count is 3 - 1 = 2.
    EXPECT_EQ(finder.NewFriendsCount, 3) << "every id without a relation counts, players or not";
    // Only "fb-friend" has logged in here and so has a player to befriend; the other two ids are
    // counted but yield no relation.
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].UserId, friendId);
    EXPECT_EQ(relations[0].KorvelRelationType, KorvelRelationType::Friend);
    EXPECT_EQ(relations[0].FacebookId, "fb-friend");
    search();
    EXPECT_EQ(finder.NewFriendsCount, 2) << "the friend made by the first search is not new";
    EXPECT_EQ(relations.size(), 1u);

    // Without a social-network login nothing is asked and nothing posted.
    SocialNetwork::Shared().LogOut();
    bool answered = false;
    finder.GetSocialNetworkFriends([&](const ResponseResult&) { answered = true; }, nullptr);
    // There is no event to wait for when nothing should happen, so a fixed second is run before
    // the flag is checked.
    RunFor(1);
    EXPECT_FALSE(answered);
    // The count falls from 2 to 0: a search without a session clears the earlier result.
    EXPECT_EQ(finder.NewFriendsCount, 0);
    ::unsetenv("QUENDRA_SOCIAL_FRIENDS");
    ::unsetenv("QUENDRA_SOCIAL_ACCOUNT");
}

} // namespace
} // namespace Quendra
