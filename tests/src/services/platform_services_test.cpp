/*
 * Exercises the services that talk to the device: push notifications, runtime permissions and
 * opening links. Simulated platform objects stand in for the device, and the tests look at the
 * events, stored values and launched addresses that result. Much of the state is static or shared
 * by the process, so fixtures and loops reset it to keep one case from leaking into the next. Time
 * in the link tests moves by stepping an engine, not by waiting.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/services/link_opener.h"
#include "platform/services/push_notification_service.h"
#include "platform/services/runtime_permissions.h"
#include "platform/storage/settings_store.h"
#include "services/korvel_url_manager.h"
#include "services/one_signal_connection.h"
#include "services/permission_manager.h"

namespace Quendra {
namespace {

// The presence of a duelId key decides which values are read, whatever its type. In the fourth row
// it is a number, so the duel stays empty and the reward is still passed over. An opponentElo
// without a duel is ignored, and a value that is not text reads as empty.
TEST(PushNotifications, OpenedDataKeepsTheDuelFirstAndOnlyTextValues) {
    using Data = std::map<std::string, PushDataValue>;
    const struct {
        std::optional<Data> data;
        std::string duel, elo, reward;
    } cases[] = {
        {std::nullopt, "", "", ""},
        {Data{{"duelId", std::string("d1")},
              {"opponentElo", std::string("1200")},
              {"pushNotifRewardId", std::string("r1")}},
         "d1", "1200", ""},
        {Data{{"pushNotifRewardId", std::string("r2")}}, "", "", "r2"},
        {Data{{"duelId", 42.0}, {"pushNotifRewardId", std::string("r3")}}, "", "", ""},
        {Data{{"opponentElo", std::string("900")}}, "", "", ""},
        {Data{{"duelId", std::string("d2")}, {"opponentElo", true}}, "d2", "", ""},
    };
    for (const auto& c : cases) {
        // The values are static and a notification leaves alone what it does not carry, so without
        // this the "d1" of the second row would still be there in the third.
        OneSignalConnection::Reset();
        OneSignalConnection::HandleNotificationOpened({c.data});
        // True for every row, including the one without data: opening the notification is enough
        // to set it.
        EXPECT_TRUE(OneSignalConnection::OpenFromPush());
        EXPECT_EQ(OneSignalConnection::DuelId(), c.duel);
        EXPECT_EQ(OneSignalConnection::OpponentElo(), c.elo);
        EXPECT_EQ(OneSignalConnection::PushNotifRewardId(), c.reward);
    }
    // A later notification overwrites only what it carries.
    OneSignalConnection::Reset();
    OneSignalConnection::HandleNotificationOpened({Data{{"duelId", std::string("d3")}}});
    OneSignalConnection::HandleNotificationOpened({Data{{"pushNotifRewardId", std::string("r4")}}});
    EXPECT_EQ(OneSignalConnection::DuelId(), "d3");
    EXPECT_EQ(OneSignalConnection::PushNotifRewardId(), "r4");
    OneSignalConnection::Reset();
}

TEST(PushNotifications, TheServiceIsNotAvailableWithoutAnAppIdAndGivesStableIdsWithOne) {
    PushNotificationService service;
    std::vector<std::pair<std::string, std::string>> ids;
    const EventConnection idsAvailableListener =
        service.IdsAvailable.Add([&](const std::string& id, const std::string& token) { ids.emplace_back(id, token); });
    // An empty app id must leave the service unavailable and raise no event, which is why the list
    // is still empty below.
    service.StartInit("", "sender");
    EXPECT_FALSE(service.IsAvailable());
    EXPECT_TRUE(ids.empty());
    service.StartInit("app", "sender");
    service.StartInit("app", "sender");
    // Each start with an app id raises the event, even a repeated one, and both times with the
    // same id and token.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(service.IsAvailable());
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_FALSE(ids[0].first.empty());
}

// Gives each test a settings store in a temporary folder. The process id in its name keeps test
// processes running at the same time out of each other's stored answers.
struct PermissionTest : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quendra-permissions-" + std::to_string(::getpid()));
    void SetUp() override { SettingsStore::StartShared(folder); }
    void TearDown() override {
        RuntimePermissions::Shared().Reset();
        // The store is stopped before its folder is deleted, so that it is no longer in use when
        // the files go.
        SettingsStore::StopShared();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(PermissionTest, RequestDecisionTable) {
    const std::string& p = PermissionManager::AndroidPermissions[0];
    const struct {
        bool granted, rationale;
        bool neverAsk, requested, accepted;
    } cases[] = {
        {true, false, false, false, true}, // granted: stored and reported
        {true, true, false, false, true},  // granted, with a rationale: the same
        {false, true, false, true, false}, // to be explained: the platform asks again
        {false, false, true, true, false}, // neither: never-ask-again, and still asked
    };
    for (const auto& c : cases) {
        RuntimePermissions::Shared().Simulate(30, c.granted ? std::set<std::string>{p} : std::set<std::string>{},
                                              c.rationale ? std::set<std::string>{p} : std::set<std::string>{});
        // An accepted answer is stored per version, so each row gets its own, "9.9.0" to "9.9.3";
        // with a shared one, the first row's answer would make the second row's IsShowPermission
        // false. The subtraction gives the row index, which works because c is a reference into
        // the array and not a copy.
        PermissionManager manager("9.9." + std::to_string(&c - cases));
        int accepted = 0, neverAsk = 0;
        EventScope subscriptions;
        manager.OnAllPermissionAccepted.Add(subscriptions, [&] { ++accepted; });
        manager.OnNeverAskAgainSetted.Add(subscriptions, [&] { ++neverAsk; });
        // True even in the rows where the platform has already granted the permission: what counts
        // is the stored answer, and RequestPermissions has not run yet.
        EXPECT_TRUE(manager.IsShowPermission());
        manager.RequestPermissions();
        EXPECT_EQ(manager.IsSetNeverAskAgain, c.neverAsk);
        EXPECT_EQ(neverAsk, c.neverAsk ? 1 : 0);
        // The last two rows each expect exactly one request, so this relies on Simulate starting
        // the list afresh.
        EXPECT_EQ(RuntimePermissions::Shared().Requests().size(), c.requested ? 1u : 0u);
        EXPECT_EQ(accepted, c.accepted ? 1 : 0);
        EXPECT_EQ(manager.IsAllPermissionsGrantedPref(), c.accepted);
        // Once stored, this version asks no more; a new version does.
        EXPECT_EQ(manager.IsShowPermission(), !c.accepted);
    }
}

TEST_F(PermissionTest, BelowTheRuntimeLevelNothingIsAsked) {
    // Android asks for permissions at run time from API level 23 on, so at 22 there is nothing to
    // show even though no permission is simulated as granted.
    RuntimePermissions::Shared().Simulate(22, {}, {});
    EXPECT_FALSE(PermissionManager("1.34").IsShowPermission());
    // The desktop grants everything at install time and has no settings screen to open.
    RuntimePermissions::Shared().Reset();
    EXPECT_FALSE(PermissionManager("1.34").IsShowPermission());
    EXPECT_TRUE(PermissionManager::IsAllPermissionsGranted());
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// Replaces the launcher with one that records addresses, so no browser opens. The engine is
// declared before its scope because members are built in order and destroyed in reverse.
struct LinkTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::vector<std::string> opened;
    void SetUp() override {
        LinkOpener::Launch = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    // The launcher is static and its lambda holds a pointer to this fixture, so it must not
    // outlive the test.
    void TearDown() override { LinkOpener::Launch = nullptr; }
    void RunFor(double seconds) {
        // Nine additions of 0.1 give slightly less than 0.9. Without the small margin RunFor(0.9)
        // would take a tenth step and reach the one-second limit.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) engine.Step(0.1);
    }
};

TEST_F(LinkTest, TheFallbackOpensAfterASecondUnlessTheGameWasLeft) {
    auto* urls = GameObject::Create("WebConnection")->AddComponent<KorvelUrlManager>();
    // The second argument is the device link, opened at once; the first is the fallback, opened
    // after a second. At 0.9 seconds one address has been launched, and at 1.2 both have.
    urls->OpenUrl("market://details?id=a.b", "https://store.example/details?id=a.b");
    RunFor(0.9);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/details?id=a.b"});
    RunFor(0.3);
    EXPECT_EQ(opened.back(), "market://details?id=a.b");
    EXPECT_FALSE(urls->IsFallbackPending());
    // The device link took the player out of the game, the device pausing it or the desktop's page taking
    // the window's focus: no fallback.
    const std::function<void(bool)> leave[] = {[](bool left) { Application::SetPaused(left); },
                                               [](bool left) { Application::SetFocused(!left); }};
    for (const auto& away : leave) {
        opened.clear();
        urls->OpenUrl("market://x", "https://y");
        away(true);
        // One frame runs while the player is away. Coming back and running another 1.5 seconds
        // must not revive the fallback: leaving cancels it and does not merely pause it.
        engine.Step(0.1);
        away(false);
        RunFor(1.5);
        EXPECT_EQ(opened, std::vector<std::string>{"https://y"});
    }
    // Without a device link the link opens at once; a link that is no web or store address never does.
    opened.clear();
    urls->OpenUrl("https://z", "");
    urls->OpenUrl("file:///etc/passwd", "");
    urls->OpenUrl("https://a\nb", "");
    EXPECT_EQ(opened, std::vector<std::string>{"https://z"});
}

} // namespace
} // namespace Quendra
