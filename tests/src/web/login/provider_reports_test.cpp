/*
 * Checks what the provider connections tell the games service and the social network, and how the
 * social helpers build addresses and read links. Both services are shared objects that record what
 * they are told, so a test clears the record, triggers an action and compares Reports() or Calls()
 * with what it expects. Accounts and the number of cancelled dialogs come from environment
 * variables, which the fixture resets before and after each of its tests. The last two suites call
 * static functions of FacebookConnection and use no fixture.
 */
#include "web_client_fixture.h"

#include <cstdlib>
#include <optional>
#include <vector>
#include "frame/settings/settings_manager.h"
#include "platform/json/json.h"
#include "platform/services/games_service.h"
#include "platform/services/social_network.h"
#include "web/facebook_connection.h"
#include "web/google_connection.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using QuendraService::LoginProvider;
using QuendraService::ResponseCode;
using Report = GamesService::Report;
using Kind = GamesService::ReportKind;

struct ProviderReportsTest : WebClientFixture {
    int gameData = 0;
    // Set only by failures that carry a provider error; a LoginFailed without one leaves it empty.
    std::optional<LoginProviderError> failure;
    // Declared last so that it is destroyed first: its handlers write into the two members above.
    EventScope subscriptions;
    void SetUp() override {
        WebClientFixture::SetUp();
        ::unsetenv("QUENDRA_SOCIAL_CANCELS");
        ::unsetenv("QUENDRA_SOCIAL_ACCOUNT");
        ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", "player-9", 1);
        // Both services and the static try counters live as long as the process, so sign-ins and
        // records of an earlier test are dropped before anything is counted.
        GamesService::Shared().SignOut();
        GamesService::Shared().ClearReports();
        SocialNetwork::Shared().LogOut();
        SocialNetwork::Shared().ClearCalls();
        GoogleConnection::MaxTryCount = 0;
        GoogleConnection::MaxCurrentTryCount = 0;
        // With no client there is nothing to subscribe to, and the lines below would dereference
        // null.
        if (!web) return;
        web->GameDataResponseReceived.Add(subscriptions, [this] { ++gameData; });
        web->LoginFailed.Add(subscriptions, [this](ResponseCode, std::optional<LoginProviderError> error,
                                                   std::optional<DateTime>) { failure = error; });
    }
    void TearDown() override {
        ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
        ::unsetenv("QUENDRA_SOCIAL_ACCOUNT");
        ::unsetenv("QUENDRA_SOCIAL_CANCELS");
        // Undoes this fixture's own state first and the base's last, the reverse of SetUp.
        GamesService::Shared().SignOut();
        SocialNetwork::Shared().LogOut();
        WebClientFixture::TearDown();
    }
};

// Builds the expected achievement reports in the order given. They are compared as whole vectors,
// so a wrong order, a duplicate or an extra report fails the test.
std::vector<Report> Unlocked(std::initializer_list<const char*> ids) {
    std::vector<Report> reports;
    for (const char* id : ids) reports.push_back({Kind::Achievement, id, 100});
    return reports;
}

TEST_F(ProviderReportsTest, EachReportTellsTheGamesServiceWhatItsTableSays) {
    GoogleConnection google(*web);
    // Signing in has to come first, because a signed-out service records nothing, as the end of
    // this test shows.
    GamesService::Shared().Authenticate({});
    struct Case {
        const char* name;
        std::function<void()> report;
        // An empty list is an expectation too: the call must send nothing at all.
        std::vector<Report> told;
    };
    // Level 25 reaches the keys 2, 5, 10 and 20, while level 1 reaches none. Names need an entry
    // of their own: "Emerald" becomes achievement_division_emerald, but "Gold 1" and the empty
    // name send nothing. Of the amounts, 250 is sent as an event and -5 is dropped.
    const Case cases[] = {
        // Every achievement up to the level, also those reported before.
        {"level 25", [&] { google.SendLevelup(25); },
         Unlocked({"achievement_level_2", "achievement_level_5", "achievement_level_10", "achievement_level_20"})},
        {"level 1", [&] { google.SendLevelup(1); }, {}},
        // The win table runs from the highest count down.
        {"60 wins", [&] { google.SendMatchWin(60); },
         Unlocked({"achievement_wins_50", "achievement_wins_25", "achievement_wins_10", "achievement_wins_5"})},
        {"division", [&] { google.SendDivision("Emerald"); }, Unlocked({"achievement_division_emerald"})},
        {"unknown division", [&] { google.SendDivision("Gold 1"); }, {}},
        {"no division", [&] { google.SendDivision(""); }, {}},
        {"trophy", [&] { google.SendTrophy("KorvelComplete"); }, Unlocked({"achievement_trophy_korvelcomplete"})},
        {"unknown trophy", [&] { google.SendTrophy("Nothing"); }, {}},
        {"first ranked win", [&] { google.SendFirstRankedMatchWin(); }, Unlocked({"achievement_first_ranked_win"})},
        {"game-type win", [&] { google.SendGameMatchWin(QuendraService::GameType::Snooker); }, {}},
        {"first challenge", [&] { google.SendFirstChallengeCompleted(); }, {}},
        // The Elo is truncated to a whole score.
        {"score", [&] { google.ReportScore(1534.9); }, {{Kind::Score, "leaderboard_elo", 1534}}},
        {"gold source", [&] { google.SendGoldSource(40); }, {{Kind::Event, "event_gold_source", 40}}},
        {"gold sink", [&] { google.SendGoldSink(3); }, {{Kind::Event, "event_gold_sink", 3}}},
        {"chip source", [&] { google.SendChipSource(500); }, {{Kind::Event, "event_chip_source", 500}}},
        {"chip sink", [&] { google.SendChipSink(250); }, {{Kind::Event, "event_chip_sink", 250}}},
        {"no increment", [&] { google.SendChipSink(-5); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports pile up in the shared service, so each row starts from an empty list to be
        // compared alone.
        GamesService::Shared().ClearReports();
        c.report();
        EXPECT_EQ(GamesService::Shared().Reports(), c.told);
    }
    // Signed out, the service takes nothing.
    GamesService::Shared().SignOut();
    GamesService::Shared().ClearReports();
    // Signed in, level 99 would report at least the four achievements of level 25, so an empty
    // list can only come from the sign-out.
    google.SendLevelup(99);
    EXPECT_TRUE(GamesService::Shared().Reports().empty());
}

TEST_F(ProviderReportsTest, AGamesServiceLoginReportsTheWealthTheBalanceReaches) {
    web->InitLoginProvider(LoginProvider::Google);
    ASSERT_TRUE(StepUntil([&] { return gameData == 1; }, 0.1));
    ASSERT_TRUE(web->GoogleConnection);
    // Drops whatever the login itself reported, leaving only the effect of the currency update.
    GamesService::Shared().ClearReports();
    // 60000 passes the keys 5000, 10000 and 50000. Each key reached is reported, lowest first, not
    // just the highest.
    web->UpdateUserCurrency(60000, 5);
    EXPECT_EQ(GamesService::Shared().Reports(),
              Unlocked({"achievement_wealth_5000", "achievement_wealth_10000", "achievement_wealth_50000"}));
    // The balance counts as the service's 32-bit number: past its range it wraps below every key.
    GamesService::Shared().ClearReports();
    // The low 32 bits of 4294967296 are 0, which is under the lowest key, 5000. The shift needs
    // the 64-bit type, since shifting a 32-bit int by 32 is undefined.
    web->UpdateUserCurrency(std::int64_t{1} << 32, 5);
    EXPECT_TRUE(GamesService::Shared().Reports().empty());
}

TEST_F(ProviderReportsTest, ASocialLoginCancelledOnceShowsTheDialogAgainAndTwiceFails) {
    ::setenv("QUENDRA_SOCIAL_ACCOUNT", "friend-4", 1);
    ::setenv("QUENDRA_SOCIAL_CANCELS", "1", 1);
    // A language chosen before: the social login replaces it by the profile's own.
    SettingsManager::ApplyLanguage(static_cast<int>(QuendraService::LanguageSetting::German));
    web->InitLoginProvider(LoginProvider::Facebook);
    // Waits for either outcome, so an unexpected failure ends the wait at once and the next check
    // reports it.
    ASSERT_TRUE(StepUntil([&] { return gameData == 1 || failure; }));
    EXPECT_FALSE(failure);
    ASSERT_TRUE(web->FacebookConnection);
    // The count of cancelled tries survives the successful login. It stands at 1 here, so the next
    // cancel below brings it to 2 and fails the login instead of showing the dialog again.
    EXPECT_EQ(web->FacebookConnection->AuthTryCount(), 1);
    // A new account is announced as registered, and its profile's language is applied.
    ASSERT_FALSE(SocialNetwork::Shared().Calls().empty());
    // Looks only at the last call, so any recorded before it during the login do not matter.
    EXPECT_EQ(SocialNetwork::Shared().Calls().back().Kind, "AppEvent");
    EXPECT_EQ(SocialNetwork::Shared().Calls().back().Arguments.front(), "Registered");
    // Guards the next check: were the profile's language German as well, the stored setting would
    // match without ever having been replaced.
    ASSERT_NE(web->PlayerData->UserData->LanguageSetting, QuendraService::LanguageSetting::German);
    EXPECT_EQ(SettingsManager::StoredLanguageSetting(), static_cast<int>(web->PlayerData->UserData->LanguageSetting));

    // The same web client: a later cancel is a failure at once.
    SocialNetwork::Shared().LogOut();
    ::setenv("QUENDRA_SOCIAL_CANCELS", "2", 1);
    web->InitLoginProvider(LoginProvider::Facebook);
    ASSERT_TRUE(StepUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(*failure, LoginProviderError::FacebookLoginCanceled);
    EXPECT_EQ(web->FacebookConnection->AuthTryCount(), 2);

    // A known account logging in again is a login.
    failure.reset();
    ::unsetenv("QUENDRA_SOCIAL_CANCELS");
    // Empties the record so that the last call read below cannot be one left from the earlier
    // logins.
    SocialNetwork::Shared().ClearCalls();
    web->InitLoginProvider(LoginProvider::Facebook);
    // gameData is not reset between logins: the first made it 1 and the cancelled one added
    // nothing, so this login makes it 2. The old failure had to be cleared above, or it would end
    // this wait immediately.
    ASSERT_TRUE(StepUntil([&] { return gameData == 2 || failure; }));
    ASSERT_FALSE(SocialNetwork::Shared().Calls().empty());
    EXPECT_EQ(SocialNetwork::Shared().Calls().back().Arguments.front(), "Login");
}

TEST_F(ProviderReportsTest, SocialServicesAskOnlyWhenLoggedInAndReadThePermissionsTheNetworkGranted) {
    FacebookConnection social(*web);
    // Nobody is logged in yet, so these calls must leave no trace in the network's record, and the
    // permission query answers false.
    social.CheckPermissionsFacebook();
    social.FriendRequest({"1"}, "Title", "Come", "data", {});
    EXPECT_FALSE(social.CheckPermission("email"));
    EXPECT_TRUE(SocialNetwork::Shared().Calls().empty());

    ::setenv("QUENDRA_SOCIAL_ACCOUNT", "friend-5", 1);
    SocialNetwork::Shared().LogIn({"user_friends", "email"}, {});
    social.CheckPermissionsFacebook();
    EXPECT_TRUE(social.CheckPermission("email"));
    // The login asked only for user_friends and email, so publish_actions is missing until
    // PublishPermissions asks for it.
    EXPECT_FALSE(social.CheckPermission("publish_actions"));
    social.PublishPermissions();
    EXPECT_TRUE(social.CheckPermission("publish_actions"));
    EXPECT_EQ(social.UserId(), "friend-5");

    std::string answer;
    social.FriendRequest({"11", "12"}, "Title", "Come and play", "duel", [&](const std::string& raw) { answer = raw; });
    social.FBFeed("12", "https://example.test/play", "Play", "A match", "https://example.test/p.png", {});
    // Logging in and asking for permissions add no entries, so only the friend request and the
    // feed post are counted. The assertion is fatal because the lines below index the list.
    ASSERT_EQ(SocialNetwork::Shared().Calls().size(), 2u);
    const auto& request = SocialNetwork::Shared().Calls()[0];
    EXPECT_EQ(request.Kind, "AppRequest");
    // The recorded order is not that of FriendRequest's parameters: the message comes first and
    // the title last. The ids are joined with commas, and the filter list is added by the
    // connection.
    EXPECT_EQ(request.Arguments,
              (std::vector<std::string>{"Come and play", "11,12", "all,app_users,app_non_users", "duel", "Title"}));
    EXPECT_FALSE(answer.empty());
    // The fourth and the last argument go out as empty strings, as the call gave no text for them.
    EXPECT_EQ(SocialNetwork::Shared().Calls()[1].Arguments,
              (std::vector<std::string>{"12", "https://example.test/play", "Play", "", "A match",
                                        "https://example.test/p.png", ""}));
}

TEST(SocialGraphHelpers, GraphAddressesAndPictureSizes) {
    const std::string base = FacebookConnection::GraphBaseAddress;
    // The number selects a version and is not the version itself: 5 gives v2.8 and 6 gives v2.12.
    // Numbers without a path of their own, here 2, 7 and -1, give the bare base without a closing
    // slash.
    const std::pair<int, std::string> versions[] = {{0, base + "/v1.0/"},
                                                    {1, base + "/v2.0/"},
                                                    {2, base},
                                                    {3, base + "/v2.1/"},
                                                    {4, base + "/v2.2/"},
                                                    {5, base + "/v2.8/"},
                                                    {6, base + "/v2.12/"},
                                                    {7, base},
                                                    {-1, base}};
    for (const auto& [version, address] : versions) EXPECT_EQ(FacebookConnection::GetGraphString(version), address);
    // Scaled from the 1920-pixel design, halves to even.
    EXPECT_EQ(FacebookConnection::GetPictureDimension(150, 1280), 100);
    // 5 * 960 / 1920 is 2.5 and becomes 2, while 7 * 960 / 1920 is 3.5 and becomes 4. Rounding
    // halves up would turn the first into 3.
    EXPECT_EQ(FacebookConnection::GetPictureDimension(5, 960), 2);
    EXPECT_EQ(FacebookConnection::GetPictureDimension(7, 960), 4);
    EXPECT_EQ(FacebookConnection::GetPictureDimension(200, 1920), 200);
}

TEST(SocialAppLink, QueryParametersAreReadStrictly) {
    struct Case {
        const char* name;
        std::string link;
        // The rows fill these by position, so the order here must stay as it is.
        std::string ref, challenge, redirect, elo, utmSource;
        std::vector<std::string> requestIds;
    };
    // Pieces are split at "&", and one without exactly one "=" is skipped while the rest still
    // count. Question marks after the first are removed, so "a?b" reads as "ab". A value holding a
    // newline or a space is dropped alone, and utm_source=ok beside it survives. Values are not
    // percent-decoded, but %2C does separate request ids: of "12", an empty piece, "<script>", "9"
    // and "%27" only 12 and 9 remain. A query of over 5000 characters yields nothing, not even its
    // short ref.
    const Case cases[] = {
        {"the usual link", "app://open?ref=mail&request_ids=1%2C2%2C3&broken", "mail", "", "", "", "", {"1", "2", "3"}},
        {"no query", "app://open", "", "", "", "", "", {}},
        {"every member",
         "x?challenge_id=7&lobbyRedirect=Shop&opponent_elo=1500&utm_source=news",
         "",
         "7",
         "Shop",
         "1500",
         "news",
         {}},
        {"stray question marks", "x??ref=a?b&challenge_id=9", "ab", "9", "", "", "", {}},
        {"keys are exact", "x?Ref=up&REF=up&ref=low", "low", "", "", "", "", {}},
        {"two equals signs are one bad piece", "x?ref=a=b&challenge_id=4", "", "4", "", "", "", {}},
        {"values stay encoded", "x?ref=%26challenge_id%3D5", "%26challenge_id%3D5", "", "", "", "", {}},
        {"control characters and spaces are refused",
         std::string("x?ref=a\nb&challenge_id=c d&utm_source=ok"),
         "",
         "",
         "",
         "",
         "ok",
         {}},
        {"request ids must be ids", "x?request_ids=12%2C%2C<script>%2C9%2C%27", "", "", "", "", "", {"12", "9"}},
        {"empty values are kept", "x?ref=&challenge_id=3", "", "3", "", "", "", {}},
        {"a huge link keeps only the link", "x?ref=a&pad=" + std::string(5000, 'z'), "", "", "", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = FacebookConnection::ParseQueryString(c.link);
        // The link itself is kept unchanged in each case, also where its whole query is refused.
        EXPECT_EQ(data.DeepLink, c.link);
        EXPECT_EQ(data.Ref, c.ref);
        EXPECT_EQ(data.ChallengeId, c.challenge);
        EXPECT_EQ(data.LobbyRedirect, c.redirect);
        EXPECT_EQ(data.OpponentElo, c.elo);
        EXPECT_EQ(data.UtmSource, c.utmSource);
        EXPECT_EQ(data.RequestIds, c.requestIds);
    }
}

} // namespace
} // namespace Quendra
