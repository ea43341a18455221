// The lobby's notices and account linking against the local service: the refresh of a return behind the
// loading overlay, the opening notification's gift, the recharge offer, the rate-us timing, the days left
// in the season, and a guest linking a games-service account through the loading scene and back.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/core/qd_common_constants.h"
#include "frame/localization/localization.h"
#include "frame/panels/message_box_panel.h"
#include "frame/input/korvel_button.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_recharge_popup_manager.h"
#include "lobby/popup_queue_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/json/json.h"
#include "platform/services/push_notification_service.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "records/realtime/level_up_data.h"
#include "services/one_signal_connection.h"
#include "services/rate_us_panel.h"
#include "tests/content/service_scenes.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/season_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;

// Boots the whole client for each test: a service process and an engine of its own, then the
// loading scene, whose login leads into the lobby scene. The helpers look objects up by name on
// each call because a scene load replaces them, so a pointer taken before a load must not be used
// after it.
struct LobbyNoticesTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;

    void SetUp() override {
        // The test's name and the process id keep apart the folders of tests that run at the same
        // time. Clearing the folder first matters because a process id can come round again with
        // an older run's files still in place.
        folder = std::filesystem::temp_directory_path() /
                 ("quendra-notices-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ServiceClient::Reset(folder);
        OneSignalConnection::Reset();
        // This flag is static and outlives a test. Left true by an earlier one, it would make
        // ProcessPushNotifData ask for no gift at all.
        Constants::QDCommonConstants::IsPushNotificationRewardClaimed = false;
        auto started = ServiceProcess::Start(folder / "service");
        // A failed start ends SetUp here, before Value() is read. GoogleTest still runs TearDown
        // then, which meets a null engine and a null service; resetting those does nothing.
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        engine = std::make_unique<Engine>();
        Engine::SetCurrent(engine.get());
        const std::string host = service->Host();
        const std::string contentHost = service->ContentHost();
        ServiceClient::RegisterLoadingScene(folder / "cache", host, contentHost);
        // Both scenes have to be registered before scene 0 loads, since the loading scene goes on
        // to the lobby by itself once the login is through.
        SceneManager::RegisterScene(1, "Lobby", [](Scene) { LobbyScene::Build(); });
        SceneManager::LoadScene(0);
        // Waiting for the opening animation as well as the panel matters: Showing() counts a panel
        // still in motion as not shown.
        ASSERT_TRUE(
            StepUntil([&] { return Lobby() && Lobby()->CurrentPanel() && !Lobby()->IsShowHideAnimationActive(); }));
        // The tutorial's overlay is not under test: the player has finished it.
        Web()->IsTutorialFinished = true;
    }
    // The order counts: the engine goes while the service it talks to still runs, and the folder
    // goes last because the service and the cache work inside it. The error code keeps a failed
    // removal from throwing out of the teardown.
    void TearDown() override {
        engine.reset();
        service.reset();
        SettingsStore::StopShared();
        OneSignalConnection::Reset();
        ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Null whenever no lobby scene is loaded, which the account tests rely on to see that the
    // lobby was left.
    LobbyManager* Lobby() {
        GameObject* go = GameObject::Find("LobbyCanvas");
        return go ? go->GetComponent<LobbyManager>() : nullptr;
    }
    WebApiConnection* Web() {
        GameObject* go = GameObject::Find("WebConnection");
        return go ? go->GetComponent<WebApiConnection>() : nullptr;
    }
    // Valid only after a login has filled the player data. It refers to the live profile, so tests
    // copy the number they compare with before a refresh changes it.
    QuendraService::UserData& User() { return *Web()->PlayerData->UserData; }
    MessageBoxPanel* Box() { return Lobby()->MessageBoxPanel.Get(); }
    template <class F>
    bool StepUntil(F done, int seconds = 20) {
        return ServiceClient::StepUntil(*engine, done, seconds);
    }
    void StepFor(double seconds) { ServiceClient::StepFor(*engine, seconds); }
    // True only when the panel is current and its show or hide animation has ended. It
    // dereferences Lobby(), so a caller that crosses a scene change must check for the lobby
    // first.
    bool Showing(PanelType type) {
        return Lobby()->CurrentPanel() && Lobby()->CurrentPanel()->PanelType == type &&
               !Lobby()->IsShowHideAnimationActive();
    }
    // Hands over a notification with a single key and value as if the player had tapped it. This
    // only records it; the lobby acts on it when ProcessPushNotifData is called.
    void OpenNotification(const std::string& key, const std::string& value) {
        OpenedNotification opened;
        opened.AdditionalData = std::map<std::string, PushDataValue>{{key, value}};
        OneSignalConnection::HandleNotificationOpened(opened);
    }
};

TEST_F(LobbyNoticesTest, AReturnRefreshesTheProfileBehindTheLoadingOverlay) {
    // Copied by value, since the refresh changes the profile that User() refers to.
    const std::int64_t chips = User().Chips;
    // The wallet changes on the service while the player is in a match.
    ASSERT_EQ(nlohmann::json::parse(
                  service->Post("user/getpushnotifreward", "\"weekend-gift\"", Web()->PlayerData->LoginData->Token)
                      .Body)["Status"],
              1);
    Web()->LobbyInitState = NewLobbyInitState::Normal;
    // The old and the new canvas share one name, so the instance id tells them apart. Without it
    // the wait could end at once on the lobby that is about to go.
    const int before = GameObject::Find("LobbyCanvas")->GetInstanceID();
    SceneManager::LoadScene(1);
    ASSERT_TRUE(StepUntil([&] {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        return canvas && canvas->GetInstanceID() != before && Lobby()->CurrentPanel();
    }));
    EXPECT_TRUE(Lobby()->LoadingPanel->ActiveSelf()) << "the overlay covers the lobby until the profile is there";
    ASSERT_TRUE(StepUntil([&] { return !Lobby()->LoadingPanel->ActiveSelf(); }));
    EXPECT_EQ(User().Chips, chips + 1000);
    std::string digits;
    // Keeps the digits alone, so the check holds whatever separators or symbols the label uses:
    // "12,500" would give "12500". The cast is needed because isdigit is undefined for negative
    // char values.
    for (char c : Lobby()->TopBar->ChipText->GetText())
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    EXPECT_EQ(digits, std::to_string(chips + 1000)) << "the top bar shows the refreshed wallet";
    EXPECT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main});
}

TEST_F(LobbyNoticesTest, TheOpeningNotificationsGiftIsClaimedOnceAndAnExpiredOneSaysSo) {
    const std::int64_t chips = User().Chips;
    // A duel in the notification is the duel controller's: no gift is asked for even with a reward id.
    OpenNotification(OneSignalConnection::DUEL_ID_KEY, "some-duel");
    Lobby()->ProcessPushNotifData();
    // When nothing is expected to happen there is no event to wait for, so the test gives a wrong
    // request half a second to show its effect.
    StepFor(0.5);
    EXPECT_EQ(User().Chips, chips);
    OneSignalConnection::Reset();

    OpenNotification(OneSignalConnection::PUSHNOTIF_REWARD_KEY, "comeback-gift");
    Lobby()->ProcessPushNotifData();
    ASSERT_TRUE(StepUntil([&] { return Constants::QDCommonConstants::IsPushNotificationRewardClaimed; }));
    EXPECT_EQ(User().Chips, chips + 500);
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::RewardPopup); })) << "the gift comes up in the reward popup";
    // The popup is closed first so that the second call starts from the main page, where another
    // gift would be noticed.
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::Main); }));
    // Once claimed in this run, the same notification asks for nothing more.
    Lobby()->ProcessPushNotifData();
    StepFor(0.5);
    EXPECT_EQ(User().Chips, chips + 500);

    // Cleared by hand so that the next gift is asked for; with the flag still set the expired
    // notice would never come up.
    Constants::QDCommonConstants::IsPushNotificationRewardClaimed = false;
    OneSignalConnection::Reset();
    OpenNotification(OneSignalConnection::PUSHNOTIF_REWARD_KEY, "spring-gift");
    Lobby()->ProcessPushNotifData();
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::MessageBox); }));
    EXPECT_EQ(Box()->Title->GetText(), Localization::Localize("ID_Gifts"));
    EXPECT_EQ(Box()->Description->GetText(), Localization::Localize("ID_ThisGiftLinkHasExpired"));
    // An expired gift does not count as claimed, so the flag stays false.
    EXPECT_FALSE(Constants::QDCommonConstants::IsPushNotificationRewardClaimed);
}

TEST_F(LobbyNoticesTest, TheRechargeOfferDropsRechargedItemsAndOpensWithTheServicesAmounts) {
    // The lobby reads the owned items again as it opens.
    StepFor(1.0);
    ASSERT_TRUE(User().UserItems && !User().UserItems->empty() && User().UserItems->front().ItemData);
    // Changed only in the client's copy: with two charges the item no longer needs a recharge,
    // which is why the check has to drop it from the pending list.
    User().UserItems->front().Amount = 2;
    const Guid recharged = User().UserItems->front().ItemData->ItemId;
    // A well-formed id that stands for an item the player does not own. It survives the client's
    // check and is left for the service to answer.
    const Guid stranger = *Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    if (!Web()->RechargeManager) Web()->RechargeManager = std::make_shared<LobbyRechargePopupManager>();
    Web()->RechargeManager->PendingOutOfChargeItems = {recharged, stranger};
    // The optional tells "never called" from "called with an empty map"; the first half of the
    // test needs the former and the second half the latter.
    std::optional<std::map<Guid, std::int32_t>> amounts;
    Lobby()->SetRechargeAmounts = [&](const std::map<Guid, std::int32_t>& given) { amounts = given; };
    // Without a rewarded video nothing is offered.
    Lobby()->IsVideoAdReady = [](QuendraService::VideoAdType) { return false; };
    // No video is ready, so the check must stop before it asks for amounts, and the hook above
    // stays uncalled.
    Lobby()->GetComponent<LobbyNotices>()->CheckRechargeableItems();
    StepFor(0.3);
    EXPECT_FALSE(amounts);
    Lobby()->IsVideoAdReady = [](QuendraService::VideoAdType type) {
        return type == QuendraService::VideoAdType::RechargeItem;
    };
    Lobby()->GetComponent<LobbyNotices>()->CheckRechargeableItems();
    ASSERT_TRUE(StepUntil([&] { return amounts.has_value(); }));
    EXPECT_EQ(Web()->RechargeManager->PendingOutOfChargeItems, std::vector<Guid>{stranger})
        << "the item with charges left is dropped";
    // The one id sent was the stranger, so the service's answer has no entries, yet the page was
    // still given its amounts.
    EXPECT_TRUE(amounts->empty()) << "the service recharges only what the player owns";
    // Nothing to recharge: the page does not stay over the main page, which keeps the input.
    EXPECT_TRUE(StepUntil([&] { return Showing(PanelType::Main); }));
}

TEST_F(LobbyNoticesTest, RateUsOpensFromTheFourthDayAfterItWasLastShown) {
    // A copy is edited and written out as the service's reply, so the proposal can be switched on
    // without the service taking part.
    QuendraService::UserData profile = User();
    profile.IsRateUsProposalActive = true;
    const std::string body = Json::Write(profile);
    struct Case {
        const char* what;
        std::optional<int> daysAgo;
        bool opens;
    } cases[] = {{"never shown", std::nullopt, true}, {"three days ago", 3, false}, {"four days ago", 4, true}};
    for (const Case& c : cases) {
        // Stored as the panel stores it when the player puts it off.
        if (c.daysAgo)
            SettingsStore::Shared().SetString(RateUsPanel::LastShownKey,
                                              RateUsPanel::DateText(std::time(nullptr) - *c.daysAgo * 86400));
        else SettingsStore::Shared().DeleteKey("RateUsPanelLastShownDate");
        ResponseResult reply;
        reply.Status = ResponseCode::Success;
        reply.Data = body;
        // The reply goes straight into the response handler, the same path a real profile refresh
        // takes, and that is where the rate-us date is weighed.
        Lobby()->GetUserDataResponse(reply);
        StepFor(0.6);
        EXPECT_EQ(Showing(PanelType::RateUs), c.opens) << c.what;
        // Closes whichever page came up, also a wrong one, so that each case begins on the main
        // page.
        if (!Showing(PanelType::Main)) Lobby()->Back();
        ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::Main); })) << c.what;
    }
}

TEST_F(LobbyNoticesTest, RateUsWaitsItsTurnBehindAQueuedPopup) {
    QuendraService::UserData profile = User();
    profile.IsRateUsProposalActive = true;
    ResponseResult reply;
    reply.Status = ResponseCode::Success;
    reply.Data = Json::Write(profile);
    SettingsStore::Shared().DeleteKey("RateUsPanelLastShownDate");
    // The level up is queued and on screen before the profile replies arrive, so rate-us finds the
    // place taken and has to join the queue.
    Web()->PopupQueueManager->AddToQueue(PanelType::LevelUpPanel, QuendraNetwork::LevelUpData(1, 2, 0, 0), false);
    Lobby()->EngagePopupQueue();
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::LevelUpPanel); }));
    // The refresh comes twice while the level up is on screen: one rate-us waits.
    Lobby()->GetUserDataResponse(reply);
    Lobby()->GetUserDataResponse(reply);
    StepFor(0.6);
    EXPECT_TRUE(Showing(PanelType::LevelUpPanel)) << "the popup on screen keeps the first press";
    // Closing the level up is what lets the queue move on to the waiting rate-us.
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::RateUs); }));
    Lobby()->Back();
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::Main); }));
    // A second rate-us, had both replies queued one, would open in this time. The page stack then
    // confirms that nothing is left above the main page.
    StepFor(0.6);
    EXPECT_TRUE(Showing(PanelType::Main));
    EXPECT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main});
}

TEST_F(LobbyNoticesTest, DaysLeftInTheSeasonAreWholeDaysAndNeverBelowZero) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    auto& login = *Web()->PlayerData->LoginData;
    User().TimeZone = 0;
    // With a season of 30 days: 10 days gone leaves 20, an hour more leaves 19 days and 23 hours
    // and so 19, and 40 days gone would be minus 10, held at 0.
    struct Case {
        std::int64_t startedAgoSeconds;
        int days;
    } cases[] = {{10 * 86400, 20}, {10 * 86400 + 3600, 19}, {40 * 86400, 0}};
    for (const Case& c : cases) {
        QuendraService::SeasonData season;
        // The start is moved one second later to absorb the time the test itself takes. Begun
        // exactly 10 days ago, the season would have slightly less than 20 days left by the time
        // it is read, and would count as 19.
        season.StartDate = DateTime::UtcNow() - TimeSpan::FromSeconds(static_cast<double>(c.startedAgoSeconds) - 1.0);
        season.SeasonLengthAsDays = 30;
        login.SeasonData = season;
        EXPECT_EQ(Lobby()->GetSeasonDay(), c.days) << c.startedAgoSeconds;
    }
    // Without a season there is nothing to count from, and the answer is 0.
    login.SeasonData.reset();
    EXPECT_EQ(Lobby()->GetSeasonDay(), 0);
    ::unsetenv("TZ");
    ::tzset();
}

TEST_F(LobbyNoticesTest, AGuestLinksAGamesServiceAccountAndTheNextLobbyShowsTheMergeNotice) {
    // Both values are kept from before the link, because the login in the loading scene replaces
    // the profile.
    const std::string guestId = User().UserId;
    const std::int64_t gold = User().Gold;
    ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", "gs-linked", 1);
    Lobby()->AccountAction(LoginProvider::Google);
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::MessageBox); }));
    EXPECT_EQ(Box()->Description->GetText(), Localization::Format(Localization::Localize("ID_LinkAccountDescription"),
                                                                  {Localization::Localize("ID_GamesService")}));
    // Button 0 accepts the link; button 1, used in the next test, cancels.
    KorvelButton* link = Box()->GetButton(0);
    ASSERT_TRUE(link);
    link->OnClick.Invoke();
    // The choice is stored in the settings because the lobby that made it is gone by the time the
    // loading scene logs in.
    EXPECT_EQ(SettingsStore::Shared().GetString("LinkAccountProvider"), "Google");
    // Through the loading scene, whose login links the guest account, into a fresh lobby.
    ASSERT_TRUE(StepUntil(
        [&] {
            // While the scenes change, the lobby, the connection or its data may be absent, so
            // each pointer is tested before Showing() uses the lobby. The longer limit covers a
            // full login and a new lobby.
            return Lobby() && Web() && Web()->PlayerData && Web()->PlayerData->LoginData &&
                   Showing(PanelType::MessageBox);
        },
        30));
    // The guest's own account carries on with the provider attached to it; the player does not
    // move to another account.
    EXPECT_EQ(User().UserId, guestId);
    EXPECT_EQ(Web()->CurrentLoginProvider, LoginProvider::Google);
    EXPECT_EQ(User().Gold, gold + 50);
    EXPECT_EQ(Box()->Title->GetText(), Localization::Localize("ID_LinkAccountTitle"));
    EXPECT_EQ(Box()->Description->GetText(), Localization::Localize("ID_LinkAccountSuccessful"));
    Box()->GetButton(0)->OnClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::Main); }));
    // Confirming the notice leaves the merge flag cleared.
    EXPECT_FALSE(Web()->PlayerData->LoginData->IsFirstLoginAfterMerge);
}

TEST_F(LobbyNoticesTest, AProviderAccountWithItsOwnProgressIsNotLinkedAndCancelLeavesTheGuestAsItWas) {
    const nlohmann::json other = {{"LoginProvider", 2},
                                  {"Platform", 2},
                                  {"ClientVersion", "1.34"},
                                  {"GoogleLoginData", {{"GoogleId", "gs-taken"}, {"AccessToken", "code"}}}};
    // This login on the service creates the provider's account beforehand, so the guest's attempt
    // meets one that already exists.
    ASSERT_EQ(nlohmann::json::parse(service->Post("user/v2login/", other.dump()).Body)["Status"], 1);
    ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", "gs-taken", 1);
    Lobby()->AccountAction(LoginProvider::Google);
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::MessageBox); }));
    EXPECT_EQ(Box()->Description->GetText(),
              Localization::Format(Localization::Localize("ID_AccountHasProgress"),
                                   {Localization::Localize("ID_GamesService"), Localization::Localize("ID_LogOut")}));
    Box()->GetButton(1)->OnClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Showing(PanelType::Main); }));
    EXPECT_EQ(Lobby()->PageStack(), std::vector<PanelType>{PanelType::Main});
    // Cancelling leaves no provider stored, so a later pass through the loading scene has no link
    // to carry out.
    EXPECT_TRUE(SettingsStore::Shared().GetString("LinkAccountProvider").empty());
    EXPECT_EQ(Web()->CurrentLoginProvider, LoginProvider::Guest);
}

TEST_F(LobbyNoticesTest, APlayerOfAProviderLogsOutInsteadOfLinking) {
    // Set directly in place of a real provider login; AccountAction takes the log-out path for a
    // player who is not a guest.
    Web()->CurrentLoginProvider = LoginProvider::Facebook;
    Lobby()->AccountAction(LoginProvider::Google);
    StepFor(0.3);
    EXPECT_FALSE(Lobby()) << "back on the loading scene";
    // These flags are static, so they can be read here without going through a connection object,
    // after the lobby has gone.
    EXPECT_TRUE(WebApiConnection::LoadingScreenFromLobby);
    EXPECT_FALSE(WebApiConnection::IsOfflineModeEnabled);
}

} // namespace
} // namespace Quendra
