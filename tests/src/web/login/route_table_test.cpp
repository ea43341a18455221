/*
 * Posts through a WebApiConnection to a scripted peer over HTTP and compares the paths that arrive
 * with the route table. The first pass posts each table entry by hand; the second calls five
 * client methods that choose their own routes. Both share one peer whose record keeps growing, so
 * the counts of the second pass include the first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

// Every spelling of the route table leaves the client exactly as written after ApiHost, and the
// client's own posts use those spellings.
TEST(ClientRoutes, EverySpellingIsPostedAsWrittenAndTheClientsPostsUseThem) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto started = WebPeer::Start();
    ASSERT_TRUE(started);
    auto& peer = *started.Value();
    auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
    web->ApiHost = peer.BaseUrl() + "api/";
    // Waits for a total, not for new arrivals, and gives up silently after ten seconds, so the
    // caller has to check the result.
    const auto drain = [&](std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (peer.Requests().size() < count && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    for (const auto route : QuendraService::WebRoutes::All) web->PostData(std::string(route), "null");
    drain(QuendraService::WebRoutes::All.size());
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), QuendraService::WebRoutes::All.size());
    // A multiset keeps duplicates, so a count of 1 also rules out a double post; arrival order
    // does not matter.
    std::multiset<std::string> seen;
    for (const auto& r : requests) seen.insert(r.Path);
    for (const auto route : QuendraService::WebRoutes::All)
        EXPECT_EQ(seen.count("/api/" + std::string(route)), 1u) << route;
    // The friend-delete spelling starts with "/": its address has a doubled "/" after "api/".
    EXPECT_EQ(seen.count("/api//korvelrelation/updaterelation"), 1u);

    // The client's own posts of this part of the game.
    web->PlayerData = std::make_shared<PlayerData>();
    // No login runs in this test, so the session objects are made by hand before the client's own
    // posts.
    web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>();
    const std::size_t before = peer.Requests().size();
    web->PingServer();
    web->SendPlayerState(QuendraService::PlayerState::LoginComplete);
    web->SendRoomLoadTime(0.0);
    web->SendMobilePushData("push-id");
    web->SendConsumeTicketRequest();
    // One request for each of the five calls above.
    drain(before + 5);
    std::multiset<std::string> posted;
    for (const auto& r : peer.Requests()) posted.insert(r.Path);
    namespace R = QuendraService::WebRoutes;
    // Two each: one from the table pass and one from the client's own call.
    for (const auto route :
         {R::PingServer, R::UpdatePlayerState, R::LogRoomLoadTime, R::UpdatePushNotifId, R::ConsumeTicket})
        EXPECT_EQ(posted.count("/api/" + std::string(route)), 2u) << route;
}

} // namespace
} // namespace Quendra
