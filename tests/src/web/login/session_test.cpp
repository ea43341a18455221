#include "web_client_fixture.h"

#include <nlohmann/json.hpp>
#include "platform/json/guid.h"
#include "platform/storage/settings_store.h"
#include "platform/json/json.h"
#include "records/realtime/level_up_data.h"
#include "records/web/trophy_item_data.h"
#include "tests/peers/web_peer/web_peer.h"
#include "records/web/charge_amount_request.h"
#include "records/web/login_data.h"
#include "records/web/match_result_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/signal_r_connection.h"

namespace Quendra {
namespace {

using QuendraService::LoginProvider;
namespace Routes = QuendraService::WebRoutes;

struct SessionTest : WebClientFixture {
    void LogIn(WebApiConnection& connection) {
        connection.InitLoginProvider(LoginProvider::Guest);
        ASSERT_TRUE(StepUntil([&] { return LoggedIn(connection); }));
    }
    std::string Token() const { return web->PlayerData->LoginData->Token; }
    std::string UserId() const { return web->PlayerData->UserData->UserId; }
    // The account's XP as the service keeps it.
    int ServiceXP() {
        const auto reply = service->Post("user/getuserdata/", "\"getuserdata\"", Token());
        auto profile = Json::Read<QuendraService::UserData>(reply.Body.substr(8, reply.Body.rfind(",\"Status\"") - 8));
        return profile.Ok() ? profile.Value().XP : -1;
    }
    QuendraService::MatchResultRequest Defeat() const {
        QuendraService::MatchResultRequest request;
        request.P1PlayerId = UserId();
        request.P2PlayerId = "AI";
        request.Result = QuendraService::GameResultType::Player2Win;
        request.RequestId = Guid::NewGuid().ToString();
        return request;
    }
};

TEST_F(SessionTest, KeepAliveEveryThirtySecondsOnceTheGameDataArrived) {
    int pings = 0;
    const EventConnection pingSuccessListener = web->OnPingSuccess.Add([&] { ++pings; });
    LogIn(*web);
    RunFor(29.0);
    EXPECT_EQ(pings, 0);
    RunFor(2.0);
    StepUntil([&] { return pings == 1; });
    EXPECT_EQ(pings, 1);
    RunFor(28.0);
    EXPECT_EQ(pings, 1);
    RunFor(2.0);
    StepUntil([&] { return pings == 2; });
    EXPECT_EQ(pings, 2);
    // Offline play sends nothing.
    WebApiConnection::IsOfflineModeEnabled = true;
    RunFor(31.0);
    EXPECT_EQ(pings, 2);
    WebApiConnection::IsOfflineModeEnabled = false;
}

TEST_F(SessionTest, ProbeSetsOfflineOnTheThirdFailureAndClearsItWhenTheServiceIsBack) {
    RunFor(1.5);
    StepUntil([&] { return web->TotalWebExceptionCount == 0 && !web->IsOffline; });
    service->Kill();
    // Two failures change nothing visible; the third sets the flag (a probe every second now).
    ASSERT_TRUE(StepUntil([&] { return web->TotalWebExceptionCount >= 2; }, 0.1));
    EXPECT_FALSE(web->IsOffline);
    ASSERT_TRUE(StepUntil([&] { return web->IsOffline; }, 0.1));
    EXPECT_EQ(web->TotalWebExceptionCount, 3);
    ASSERT_TRUE(service->Restart());
    ASSERT_TRUE(StepUntil([&] { return !web->IsOffline; }, 0.1));
    EXPECT_EQ(web->TotalWebExceptionCount, 0);
}

TEST_F(SessionTest, PushesReachTheirReceiversAndUnknownPairsAreIgnored) {
    LogIn(*web);
    ASSERT_TRUE(StepUntil([&] { return web->SignalRConnection->State() == HubConnectionState::Connected; }));
    int currency = 0;
    const EventConnection userCurrencyUpdatedListener = web->UserCurrencyUpdated.Add([&] { ++currency; });
    // A result changes the wallet: the service pushes the currency update over the hub.
    const auto reply = service->Post(std::string(Routes::Result), Json::Write(Defeat()), Token());
    ASSERT_EQ(reply.Status, 200);
    ASSERT_TRUE(StepUntil([&] { return currency == 1; }));

    std::vector<std::pair<int, std::string>> popups;
    std::vector<std::string> chat;
    const EventConnection popupPushReceivedListener = web->PopupPushReceived.Add(
        [&](int panel, const std::string& argument) { popups.emplace_back(panel, argument); });
    const EventConnection chatPushReceivedListener =
        web->ChatPushReceived.Add([&](const std::string& method, const std::string&) { chat.push_back(method); });
    SignalRConnection& hub = *web->SignalRConnection;
    hub.MessageUnity({"WebConnection", "OnPlayerDivisionUp", "7"});
    hub.MessageUnity({"WebConnection", "OnChatMessagesReceived", "[]"});
    hub.MessageUnity({"WebConnection", "OnLoginFromAnotherDevice", "4"});
    EXPECT_FALSE(web->AnotherLoginControl);
    hub.MessageUnity({"WebConnection", "OnLoginFromAnotherDevice", "2"});
    EXPECT_TRUE(web->AnotherLoginControl);
    // Not ours: another object, an unknown handler, empty names, too few arguments.
    hub.MessageUnity({"LobbyManager", "OnUserCurrencyUpdated", ""});
    hub.MessageUnity({"WebConnection", "Destroy", ""});
    hub.MessageUnity({"", "OnUserCurrencyUpdated", ""});
    hub.MessageUnity({"WebConnection", "OnUserCurrencyUpdated"});
    EXPECT_EQ(currency, 1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], std::make_pair(43, std::string("7")));
    EXPECT_EQ(chat, std::vector<std::string>{"OnChatMessagesReceived"});
}

// Level 2 starts at 55 experience and level 3 at 110: a win gives 50 and a loss 10, and each level five
// season stars, so the second result reaches level 2 and the third level 3 with rank 2 (ten stars).
TEST_F(SessionTest, ResultsThatReachANewLevelOrRankSendTheirNotices) {
    LogIn(*web);
    ASSERT_TRUE(StepUntil([&] { return web->SignalRConnection->State() == HubConnectionState::Connected; }));
    std::vector<QuendraNetwork::LevelUpData> levels;
    std::vector<std::string> ranks;
    const EventConnection popupPushReceivedListener =
        web->PopupPushReceived.Add([&](int panel, const std::string& argument) {
            if (panel == 60) ranks.push_back(argument);
            const auto level = Json::Read<QuendraNetwork::LevelUpData>(argument);
            if (panel == 41 && level.Ok()) levels.push_back(level.Value());
        });
    const auto post = [&](const QuendraService::MatchResultRequest& request) {
        ASSERT_EQ(service->Post(std::string(Routes::Result), Json::Write(request), Token()).Status, 200);
    };
    auto win = Defeat();
    win.Result = QuendraService::GameResultType::Player1Win;
    post(win);
    RunFor(0.5);
    EXPECT_TRUE(levels.empty()) << "50 is still level 1";
    post(Defeat());
    ASSERT_TRUE(StepUntil([&] { return levels.size() == 1; }));
    EXPECT_EQ(levels[0].OldLevel(), 1);
    EXPECT_EQ(levels[0].NewLevel(), 2);
    EXPECT_EQ(levels[0].StarsGained(), 5);
    EXPECT_EQ(levels[0].FinalStarAmount(), 5);
    EXPECT_TRUE(ranks.empty()) << "five stars are still rank 1";
    // The same result again is not counted, and tells nothing.
    post(win);
    RunFor(0.5);
    EXPECT_EQ(levels.size(), 1u);
    win.RequestId = Guid::NewGuid().ToString();
    post(win);
    ASSERT_TRUE(StepUntil([&] { return levels.size() == 2 && ranks.size() == 1; }));
    EXPECT_EQ(levels[1].NewLevel(), 3);
    EXPECT_EQ(levels[1].FinalStarAmount(), 10);
    EXPECT_EQ(ranks[0], R"({"OldRank":1,"NewRank":2})");
}

// The hundredth match played earns its medal: told once, as the trophy notice.
TEST_F(SessionTest, TheHundredthMatchSendsItsTrophyOnce) {
    LogIn(*web);
    ASSERT_TRUE(StepUntil([&] { return web->SignalRConnection->State() == HubConnectionState::Connected; }));
    std::vector<std::string> trophies;
    const EventConnection popupPushReceivedListener =
        web->PopupPushReceived.Add([&](int panel, const std::string& argument) {
            if (panel == 39) trophies.push_back(argument);
        });
    for (int i = 0; i < 99; ++i)
        ASSERT_EQ(service->Post(std::string(Routes::Result), Json::Write(Defeat()), Token()).Status, 200);
    RunFor(0.5);
    EXPECT_TRUE(trophies.empty());
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(service->Post(std::string(Routes::Result), Json::Write(Defeat()), Token()).Status, 200);
    ASSERT_TRUE(StepUntil([&] { return !trophies.empty(); }));
    RunFor(0.5);
    ASSERT_EQ(trophies.size(), 1u);
    const auto trophy = Json::Read<QuendraService::TrophyItemData>(trophies[0]);
    ASSERT_TRUE(trophy.Ok()) << trophies[0];
    EXPECT_EQ(trophy.Value().TrophyType, QuendraService::TrophyType::OneHundredMatchMedal);
}

// The divisions of the shipped game data start at 1200 (Silver) above Bronze; a new account's rating is
// 1000 and each win adds 16, so the thirteenth win lifts it into Silver, once.
TEST_F(SessionTest, AResultThatLiftsTheRatingIntoAHigherDivisionSendsTheDivisionUpNotice) {
    LogIn(*web);
    ASSERT_TRUE(StepUntil([&] { return web->SignalRConnection->State() == HubConnectionState::Connected; }));
    std::vector<std::pair<int, std::string>> popups;
    int currency = 0;
    // The levels and ranks these wins reach send notices of their own.
    const EventConnection popupPushReceivedListener =
        web->PopupPushReceived.Add([&](int panel, const std::string& argument) {
            if (panel == 43) popups.emplace_back(panel, argument);
        });
    const EventConnection userCurrencyUpdatedListener = web->UserCurrencyUpdated.Add([&] { ++currency; });
    const auto post = [&](QuendraService::MatchResultRequest request) {
        ASSERT_EQ(service->Post(std::string(Routes::Result), Json::Write(request), Token()).Status, 200);
        const int pushed = currency;
        ASSERT_TRUE(StepUntil([&] { return currency > pushed; }));
    };
    auto win = Defeat();
    win.Result = QuendraService::GameResultType::Player1Win;
    for (int i = 0; i < 12; ++i) {
        win.RequestId = Guid::NewGuid().ToString();
        post(win);
    }
    EXPECT_TRUE(popups.empty()) << "1192 is still Bronze";
    win.RequestId = Guid::NewGuid().ToString();
    post(win);
    ASSERT_TRUE(StepUntil([&] { return !popups.empty(); }));
    EXPECT_EQ(popups[0], std::make_pair(43, std::string("2")));
    // Another win inside Silver, and a loss back into Bronze, send nothing more.
    win.RequestId = Guid::NewGuid().ToString();
    post(win);
    post(Defeat());
    post(Defeat());
    RunFor(0.5);
    EXPECT_EQ(popups.size(), 1u);
}

// The service dies while the stored result is posted: the result stays stored, and after a restart of
// both it is replayed and counted once.
TEST_F(SessionTest, StoredResultSurvivesAServiceCrashAndIsCountedOnce) {
    LogIn(*web);
    const int before = ServiceXP();
    auto& queue = web->HttpRequestManager;
    ASSERT_TRUE(queue.WriteUnresolvedVersusAIMatchToPrefs(Defeat()));
    QuendraService::ChargeAmountRequest charges;
    charges.P1Id = UserId();
    queue.WriteChargeAmountRequestToPrefs(charges);

    service->Kill();
    queue.BeginUnresolvedHttpRequestQueue();
    ASSERT_TRUE(StepUntil([&] { return queue.AreHttpRequestsResolved; }));
    EXPECT_TRUE(queue.HasUnresolvedVersusAIMatch());
    EXPECT_FALSE(queue.ChargeAmountRequestText().empty());

    // Both start again: a new web client logs in and replays.
    const std::string token = Token();
    GameObject::Destroy(web->GetGameObject());
    engine.Step(1.0 / 60.0);
    ASSERT_TRUE(service->Restart());
    web = MakeWebConnection();
    LogIn(*web);
    web->HttpRequestManager.BeginUnresolvedHttpRequestQueue();
    ASSERT_TRUE(StepUntil([&] { return web->HttpRequestManager.AreHttpRequestsResolved; }));
    EXPECT_FALSE(web->HttpRequestManager.HasUnresolvedVersusAIMatch());
    EXPECT_TRUE(web->HttpRequestManager.ChargeAmountRequestText().empty());
    const int after = ServiceXP();
    EXPECT_GT(after, before);
    // A second replay has nothing to send.
    web->HttpRequestManager.BeginUnresolvedHttpRequestQueue();
    ASSERT_TRUE(StepUntil([&] { return web->HttpRequestManager.AreHttpRequestsResolved; }));
    EXPECT_EQ(ServiceXP(), after);
}

// A stored charge report whose reply was lost (the game died before it could drop it) is sent again at the
// next login under the id it first went with: the service takes the charges once.
TEST_F(SessionTest, AChargeReportSentAgainIsTakenOnce) {
    LogIn(*web);
    constexpr const char* Chalk = "5a1c0004-0000-4000-8000-000000000001"; // 30 charges
    const auto chalkCharges = [&] {
        const auto reply =
            nlohmann::json::parse(service->Post("Items/GetUseritemData/", "\"getuserdata\"", Token()).Body);
        for (const auto& item : reply["Data"])
            if (item["ItemData"]["ItemId"] == Chalk) return item["Amount"].get<int>();
        return -1;
    };
    const auto bought = nlohmann::json::parse(
        service
            ->Post("items/buyitem/",
                   R"({"ItemId":")" + std::string(Chalk) + R"(","PriceType":0,"TransactionOrigin":3})", Token())
            .Body);
    ASSERT_EQ(bought["Status"], 1) << bought.dump();
    ASSERT_EQ(chalkCharges(), 30);

    auto& queue = web->HttpRequestManager;
    QuendraService::ChargeAmountRequest charges;
    charges.P1Id = UserId();
    charges.P1SpentItemCharges = std::map<Guid, std::int32_t>{{*Guid::Parse(Chalk), 5}};
    queue.WriteChargeAmountRequestToPrefs(charges);
    const std::string text = queue.ChargeAmountRequestText();
    const std::string id = queue.ChargeAmountRequestId();
    ASSERT_FALSE(id.empty());
    const auto replay = [&] {
        queue.BeginUnresolvedHttpRequestQueue();
        ASSERT_TRUE(StepUntil([&] { return queue.AreHttpRequestsResolved; }));
        EXPECT_TRUE(queue.ChargeAmountRequestText().empty());
    };
    replay();
    EXPECT_EQ(chalkCharges(), 25);
    // The same report and id back in the store, as a crash between the post and its reply leaves them.
    SettingsStore::Shared().SetString(UnresolvedHttpRequestManager::SpentItemChargesKey, text);
    SettingsStore::Shared().SetString(UnresolvedHttpRequestManager::SpentItemChargesRequestIdKey, id);
    replay();
    EXPECT_EQ(chalkCharges(), 25);
    // A new report of the same counts is new charges spent.
    queue.WriteChargeAmountRequestToPrefs(charges);
    EXPECT_NE(queue.ChargeAmountRequestId(), id);
    replay();
    EXPECT_EQ(chalkCharges(), 20);
}

// The order of the replay and the addresses it posts to, seen by the scripted peer.
TEST_F(SessionTest, ReplayPostsInOrderAndKeepsWhatWasNotAnswered) {
    auto started = WebPeer::Start();
    ASSERT_TRUE(started);
    auto& peer = *started.Value();
    PointAt(*web, peer.BaseUrl(), peer.BaseUrl());
    web->PlayerData = std::make_shared<PlayerData>();
    const std::string ok = R"({"Data":null,"Status":1})";
    for (const char* path :
         {"api/user/result", "api/user/setchargeamount", "api/user/getuserdata/", "api/c/0", "api/c/2", "api/c/3"})
        peer.Script(path, {200, ok});
    // "api/c/1" is not scripted: it is not found, so that upload is kept for the next login.
    auto& queue = web->HttpRequestManager;
    ASSERT_TRUE(queue.WriteUnresolvedVersusAIMatchToPrefs(QuendraService::MatchResultRequest{}));
    queue.WriteChargeAmountRequestToPrefs(QuendraService::ChargeAmountRequest{});
    for (const int index : {2, 0, 1}) {
        QuendraService::OfflineChallengeRequest entry;
        entry.Index = index;
        entry.Request.StepNumber = index;
        entry.Url = peer.BaseUrl() + "api/c/" + std::to_string(index);
        queue.QueuedChallengeRequests.SavedRequests.push_back(entry);
    }
    // Played offline before any address was known: the route alone, posted to the service's address now.
    QuendraService::OfflineChallengeRequest routeOnly;
    routeOnly.Index = 3;
    routeOnly.Url = "c/3";
    queue.QueuedChallengeRequests.SavedRequests.push_back(routeOnly);
    queue.SaveOfflineChallengeRequests();
    queue.LoadOfflineChallengeRequests();
    queue.BeginUnresolvedHttpRequestQueue();
    ASSERT_TRUE(StepUntil([&] { return queue.AreHttpRequestsResolved; }));
    std::vector<std::string> paths;
    for (const auto& request : peer.Requests()) paths.push_back(request.Path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/user/result", "/api/user/setchargeamount", "/api/c/0", "/api/c/1",
                                               "/api/c/2", "/api/c/3", "/api/user/getuserdata/"}));
    EXPECT_FALSE(queue.HasUnresolvedVersusAIMatch());
    queue.LoadOfflineChallengeRequests();
    ASSERT_EQ(queue.QueuedChallengeRequests.SavedRequests.size(), 1u);
    EXPECT_EQ(queue.QueuedChallengeRequests.SavedRequests[0].Index, 1);
}

TEST_F(SessionTest, NothingStoredFinishesAtOnceAndOfflinePlaySkipsTheReplay) {
    auto& queue = web->HttpRequestManager;
    queue.LoadOfflineChallengeRequests();
    queue.BeginUnresolvedHttpRequestQueue();
    EXPECT_TRUE(queue.AreHttpRequestsResolved);
    ASSERT_TRUE(queue.WriteUnresolvedVersusAIMatchToPrefs(QuendraService::MatchResultRequest{}));
    WebApiConnection::IsOfflineModeEnabled = true;
    queue.BeginUnresolvedHttpRequestQueue();
    EXPECT_TRUE(queue.AreHttpRequestsResolved);
    EXPECT_TRUE(queue.HasUnresolvedVersusAIMatch());
    WebApiConnection::IsOfflineModeEnabled = false;
}

} // namespace
} // namespace Quendra
