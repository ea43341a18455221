/*
 * Checks four service classes through their public calls, with no fixture shared between the
 * tests. Web analytics must keep a bounded list of events, an interstitial load must end in a
 * failure event, and the device id is compared with the machine's own id file. The games service
 * takes its account and name from environment variables, so its test sets them before each sign-in
 * and clears them at the end.
 */
#include "platform/services/advert_network.h"
#include "platform/services/device_identity.h"
#include "platform/services/games_service.h"
#include "platform/services/web_analytics.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Quendra {
namespace {

TEST(WebAnalyticsTest, RecordsEventsOnlyOnceInitialisedAndKeepsTheNewest) {
    WebAnalytics tracker;
    // Nothing is recorded before Initialize succeeds, and the two refused calls below must leave
    // the event list empty.
    EXPECT_FALSE(tracker.LogEvent("Login", "Clicked", "", 1));
    EXPECT_FALSE(tracker.StartSession());
    EXPECT_FALSE(tracker.Initialize("", "", "App", "1.34", "bundle", "", 1800)) << "no tracking id";
    EXPECT_FALSE(tracker.Initialize("mobile", "", "App", "1.34", "bundle", "", 0)) << "no session timeout";
    EXPECT_TRUE(tracker.Events().empty());

    ASSERT_TRUE(tracker.Initialize("mobile", "web", "App", "1.34", "bundle", "", 1800));
    ASSERT_TRUE(tracker.StartSession());
    // Ten events more than the limit push out the ten oldest, Act0 to Act9, so the first one kept
    // is Act10 and the last holds RecordLimit + 9.
    for (std::size_t i = 0; i < WebAnalytics::RecordLimit + 10; ++i)
        ASSERT_TRUE(tracker.LogEvent("Cat", "Act" + std::to_string(i), "Lab", static_cast<std::int64_t>(i)));
    ASSERT_EQ(tracker.Events().size(), WebAnalytics::RecordLimit);
    EXPECT_EQ(tracker.Events().front().Action, "Act10");
    EXPECT_EQ(tracker.Events().back().Value, static_cast<std::int64_t>(WebAnalytics::RecordLimit + 9));
    EXPECT_TRUE(tracker.StopSession());
    EXPECT_FALSE(tracker.IsSessionActive());
}

TEST(AdvertNetworkTest, AnInterstitialLoadIsCountedAndReportedNotAvailable) {
    AdvertNetwork network;
    const int before = network.InterstitialLoadRequests();
    int failures = 0;
    // The handler is disconnected right after the load call, so only a failure reported during
    // that call is counted.
    EventConnection token = network.InterstitialLoadFailed.Add([&failures](int code, std::string description) {
        EXPECT_EQ(code, AdvertNetwork::NotAvailableCode);
        EXPECT_NE(description.find("not available"), std::string::npos);
        ++failures;
    });
    network.LoadInterstitial();
    token.Disconnect();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(network.InterstitialLoadRequests(), before + 1);
    EXPECT_FALSE(network.IsInterstitialReady());
}

TEST(DeviceIdentityTest, IsStableHexAndNotTheRawMachineId) {
    const std::string id = DeviceIdentity::DeviceId();
    ASSERT_EQ(id.size(), 32u);
    for (unsigned char c : id) EXPECT_TRUE(std::isxdigit(c) && !std::isupper(c));
    EXPECT_EQ(DeviceIdentity::DeviceId(), id);
    std::ifstream machine("/etc/machine-id");
    std::string raw;
    if (machine && std::getline(machine, raw)) {
        EXPECT_EQ(raw.find(id), std::string::npos);
    }
}

TEST(GamesServiceTest, TheAuthCodeCarriesTheAccountsPlayerNameAndOnlyAUsableOne) {
    // A missing, blank or control-character name falls back to the account, while a long one is
    // cut to its first 24 characters.
    struct SignIn {
        const char* account;
        const char* name;
        std::string expected;
    } signIns[] = {{"player-7", nullptr, "player-7"},
                   {"player-8", "Ada Lovelace", "Ada Lovelace"},
                   {"player-9", "\x01ctrl", "player-9"},
                   {"player-10", "   ", "player-10"},
                   {"player-11", "An overly long player name for the list", "An overly long player na"}};
    GamesService games;
    for (const SignIn& s : signIns) {
        ::setenv("QUENDRA_GAMES_SERVICE_ACCOUNT", s.account, 1);
        // A row without a name unsets the variable, because a name left in the environment would
        // be used instead of the account.
        if (s.name) ::setenv("QUENDRA_GAMES_SERVICE_NAME", s.name, 1);
        else ::unsetenv("QUENDRA_GAMES_SERVICE_NAME");
        games.Authenticate(nullptr);
        EXPECT_EQ(games.DisplayName(), s.expected) << s.account;
        EXPECT_EQ(GamesService::PlayerNameOf(games.GetServerAuthCode()), s.expected) << s.account;
    }
    games.SignOut();
    EXPECT_TRUE(games.DisplayName().empty());
    ::unsetenv("QUENDRA_GAMES_SERVICE_ACCOUNT");
    ::unsetenv("QUENDRA_GAMES_SERVICE_NAME");

    // Codes the service may be handed by anyone: only a well-formed name comes back.
    const std::string nonce = "gs-" + std::string(32, 'a') + "-";
    // 416461 is Ada in hexadecimal, two digits a character. The refused codes have no prefix, no
    // name, an odd digit count, digits that are not hexadecimal, a line feed (0a), a lone UTF-8
    // lead byte (c3), or 31 characters in the middle part instead of 32.
    const struct {
        std::string code;
        std::string expected;
    } codes[] = {{nonce + "416461", "Ada"},
                 {"code", ""},
                 {nonce, ""},
                 {nonce + "41646", ""},
                 {nonce + "41zz61", ""},
                 {nonce + "41440a", ""},
                 {nonce + "41c3", ""},
                 {"gs-" + std::string(31, 'a') + "-416461", ""}};
    for (const auto& c : codes) EXPECT_EQ(GamesService::PlayerNameOf(c.code), c.expected) << c.code;
}

} // namespace
} // namespace Quendra
