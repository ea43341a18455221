// The web client's small shared services: the player's push-targeting tags and their hand-over.
#include <gtest/gtest.h>

#include "frame/debug/developer_options.h"
#include "frame/debug/lobby_fps_counter.h"
#include "frame/log/logger.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quality_settings.h"
#include "platform/services/engine_analytics.h"
#include "platform/services/push_notification_service.h"
#include "platform/storage/settings_store.h"
#include "web/player_data.h"
#include "records/web/division_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "records/web/user_season_progress_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using Tags = std::vector<std::pair<std::string, std::string>>;

// The tags are compared as a vector of pairs, so their order counts as well as their values. The
// first profile leaves out the optional parts and the second fills them in.
TEST(FeatureServices, PushTagsFollowTheProfileInTheirOrderWithWholeEloAndThirtyTwoBitCounts) {
    Engine engine;
    EngineScope engineCurrent{engine};
    WebApiConnection::IsOfflineModeEnabled = false;
    auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
    EXPECT_TRUE(web->PushTags().empty()) << "no profile, no tags";

    QuendraService::UserData user;
    user.XP = 0;
    // A value just below 1000 tells cutting off from rounding: the tag must be 999, not 1000.
    user.Elo = 999.9;
    // This is 4294967303, too large for 32 bits. Keeping the low 32 bits leaves 7, the value the
    // tag is expected to carry.
    user.Chips = (std::int64_t{1} << 32) + 7;
    user.Gold = 12;
    QuendraService::LoginData login;
    web->PlayerData = std::make_shared<PlayerData>(user, login, nullptr);
    web->CurrentLoginProvider = QuendraService::LoginProvider::Guest;
    // Role, Country and Division are missing altogether instead of being sent empty, while an
    // absent season still gives No and 0. An XP of 0 counts as level 1.
    EXPECT_EQ(web->PushTags(), (Tags{{"Level", "1"},
                                     {"Elo", "999"},
                                     {"PayingUser", "No"},
                                     {"Chips", "7"},
                                     {"Gold", "12"},
                                     {"KorvelPassPlayer", "No"},
                                     {"TotalStarsGained", "0"},
                                     {"Login provider", "Guest"}}));

    // The profile is edited in place through the connection's player data, so the next PushTags
    // call must work from the current values.
    auto& u = *web->PlayerData->UserData;
    u.Location = "TR";
    // A negative count keeps its sign when narrowed, so the tag is -1 and not 4294967295.
    u.Chips = -1;
    QuendraService::DivisionData division;
    division.DivisionName = "Gold";
    u.DivisionData = division;
    QuendraService::UserSeasonProgressData season;
    season.IsKorvelPassPlayer = true;
    season.TotalStarsGained = 42;
    u.UserSeasonProgressData = season;
    web->PlayerData->LoginData->IsAdmin = true;
    web->PlayerData->LoginData->PayingUser = true;
    // The optional tags have fixed places: Role comes first, Country follows Elo, and Division
    // stands just before the login provider.
    EXPECT_EQ(web->PushTags(), (Tags{{"Role", "Admin"},
                                     {"Level", "1"},
                                     {"Elo", "999"},
                                     {"Country", "TR"},
                                     {"PayingUser", "Yes"},
                                     {"Chips", "-1"},
                                     {"Gold", "12"},
                                     {"KorvelPassPlayer", "Yes"},
                                     {"TotalStarsGained", "42"},
                                     {"Division", "Gold"},
                                     {"Login provider", "Guest"}}));

    // The registration hands the same tags to the push service.
    web->SendMobilePushData(PushNotificationService::Shared().PlayerId());
    // One tag that exists only in the fuller profile and one converted number are enough to show
    // that the hand-over used the current list.
    EXPECT_EQ(PushNotificationService::Shared().Tags().at("Division"), "Gold");
    EXPECT_EQ(PushNotificationService::Shared().Tags().at("Elo"), "999");
}

// Offline a ticket is counted for the replay and the caller is not told the service took it.
TEST(FeatureServices, AnOfflineTicketIsCountedForTheReplayAndNoCompletionRuns) {
    Engine engine;
    EngineScope engineCurrent{engine};
    // The settings store is shared, so a count left from earlier would be added to. The key is
    // deleted again at the end for the same reason.
    SettingsStore::Shared().DeleteKey("TicketsConsumed");
    WebApiConnection::IsOfflineModeEnabled = true;
    auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
    int completions = 0;
    web->SendConsumeTicketRequest([&completions] { ++completions; });
    // A request without a completion counts just like the one with it, which makes the expected
    // total 2.
    web->SendConsumeTicketRequest();
    // The flag is static and is switched back before the checks, so it does not carry over to the
    // next test.
    WebApiConnection::IsOfflineModeEnabled = false;
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(SettingsStore::Shared().GetInt("TicketsConsumed", 0), 2);
    SettingsStore::Shared().DeleteKey("TicketsConsumed");
}

// Each funnel step reaches the engine analytics once, and only when it is further than any sent before.
TEST(FeatureServices, FunnelStepsAreSentOnceInTheirOrder) {
    using QuendraService::ClientFunnel;
    Engine engine;
    EngineScope engineCurrent{engine};
    // A step stored by an earlier run would make the connection drop the steps sent here, so the
    // test starts without one.
    SettingsStore::Shared().DeleteKey(WebApiConnection::ClientFunnelStepKey);
    WebApiConnection::IsOfflineModeEnabled = false;
    auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
    // Picks the Action of the funnel events out of the shared analytics log, in the order they
    // were recorded.
    const auto actions = [] {
        std::vector<std::string> sent;
        for (const auto& e : EngineAnalytics::Shared().Events())
            if (e.Name == "ClientFunnel") sent.push_back(e.Attributes.at("Action"));
        return sent;
    };
    // The log may already hold funnel events from elsewhere. Their number is remembered here and
    // that many entries are cut from the front of the later list.
    const auto before = actions();
    // A step sent while offline must be neither recorded nor stored. Had InLobby been stored here,
    // GameInited and InLobby below would count as already passed and be dropped.
    web->IsOffline = true;
    web->SendClientFunnel(ClientFunnel::InLobby);
    web->IsOffline = false;
    // The first step goes by number, later ones by name; a step not further than the stored one is dropped.
    for (ClientFunnel step : {ClientFunnel::GameInited, ClientFunnel::InLobby, ClientFunnel::InLobby,
                              ClientFunnel::LoggedIn, ClientFunnel::FinishedGame})
        web->SendClientFunnel(step);
    auto sent = actions();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before.size()));
    // Of the five steps, GameInited goes out as 0 and InLobby by name. The second InLobby is not
    // further and LoggedIn lies behind it, so both are dropped before FinishedGame is sent.
    EXPECT_EQ(sent, (std::vector<std::string>{"0", "InLobby", "FinishedGame"}));
    // The store keeps the number of the furthest step sent, which is 180 for FinishedGame.
    EXPECT_EQ(SettingsStore::Shared().GetInt(WebApiConnection::ClientFunnelStepKey, -1), 180);
    SettingsStore::Shared().DeleteKey(WebApiConnection::ClientFunnelStepKey);
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

// The setters only keep a limited value; separate calls then apply it to the logger, the frame
// rate and the counter display. Each part below therefore sets a value first and applies it
// afterwards.
TEST(DeveloperOptions, ValuesStayInRangeAndEachActionAppliesItsValue) {
    Engine engine;
    EngineScope engineCurrent{engine};
    auto* web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
    (void)web;
    DeveloperOptions& options = DeveloperOptions::Current();
    // One given number goes to all three setters. -5 falls below each range and gives the lower
    // limits 0, 0 and -1; 400 lies above and gives 1, 5 and 300; 1 is within all three and stays.
    struct Case {
        int given, showFps, logLevel, fpsLock;
    } cases[] = {{-5, 0, 0, -1}, {1, 1, 1, 1}, {400, 1, 5, 300}};
    for (const Case& c : cases) {
        options.SetShowFPS(c.given);
        options.SetLogLevelValue(c.given);
        options.SetFPSLockValue(c.given);
        EXPECT_EQ(options.ShowFPS(), c.showFps) << c.given;
        EXPECT_EQ(options.LogLevel(), c.logLevel) << c.given;
        EXPECT_EQ(options.FPSLock(), c.fpsLock) << c.given;
    }
    // The log level applies beyond this test, so it is saved before being raised and written back
    // after the check.
    const auto previous = Logger::MaxLogLevel.load();
    options.SetLogLevelValue(5);
    options.SetLogLevel();
    EXPECT_EQ(Logger::MaxLogLevel.load(), Logger::LogLevel::Debug_5) << "every Debug_5 line passes from now on";
    Logger::MaxLogLevel = previous;

    // 90 lies inside the range and reaches the frame rate unchanged. Vertical sync is expected to
    // be off along with it.
    options.SetFPSLockValue(90);
    options.SetFPSLock();
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(QualitySettings::TargetFrameRate(), 90);
    // The frame rate setting outlasts the test, so the limit of 90 is lifted again.
    QualitySettings::SetTargetFrameRate(-1);

    GameObject* counterObject = GameObject::Create("LobbyFpsCounter");
    auto* counter = counterObject->AddComponent<LobbyFpsCounter>();
    GameObject* display = GameObject::Create("Fps");
    // The display starts switched off, so finding it active later shows that the option turned it
    // on.
    display->SetActive(false);
    counter->FpsCounter = display;
    options.SetShowFPS(1);
    // The options are not handed the counter, so this call has to reach the one in the scene and
    // switch its display.
    options.FPSCounter();
    EXPECT_TRUE(display->ActiveSelf());
    options.SetShowFPS(0);
    options.FPSCounter();
    EXPECT_FALSE(display->ActiveSelf());
}

} // namespace
} // namespace Quendra
