#include "platform/services/advert_network.h"
#include "platform/services/device_identity.h"
#include "platform/services/web_analytics.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Quendra {
namespace {

TEST(WebAnalyticsTest, RecordsEventsOnlyOnceInitialisedAndKeepsTheNewest) {
    WebAnalytics tracker;
    EXPECT_FALSE(tracker.LogEvent("Login", "Clicked", "", 1));
    EXPECT_FALSE(tracker.StartSession());
    EXPECT_FALSE(tracker.Initialize("", "", "App", "1.34", "bundle", "", 1800)) << "no tracking id";
    EXPECT_FALSE(tracker.Initialize("mobile", "", "App", "1.34", "bundle", "", 0)) << "no session timeout";
    EXPECT_TRUE(tracker.Events().empty());

    ASSERT_TRUE(tracker.Initialize("mobile", "web", "App", "1.34", "bundle", "", 1800));
    ASSERT_TRUE(tracker.StartSession());
    for (std::size_t i = 0; i < WebAnalytics::RecordLimit + 10; ++i)
        ASSERT_TRUE(tracker.LogEvent("Cat", "Act" + std::to_string(i), "Lab", static_cast<std::int64_t>(i)));
    ASSERT_EQ(tracker.Events().size(), WebAnalytics::RecordLimit);
    EXPECT_EQ(tracker.Events().front().Action, "Act10");
    EXPECT_EQ(tracker.Events().back().Value, static_cast<std::int64_t>(WebAnalytics::RecordLimit + 9));
    EXPECT_TRUE(tracker.StopSession());
    EXPECT_FALSE(tracker.IsSessionActive());
}

TEST(AdvertNetworkTest, AnInterstitialLoadIsCountedAndReportedNotAvailable) {
    AdvertNetwork& network = AdvertNetwork::Shared();
    const int before = network.InterstitialLoadRequests();
    int failures = 0;
    const EventToken token =
        network.InterstitialLoadFailed.Add([&failures](int code, std::string description) {
            EXPECT_EQ(code, AdvertNetwork::NotAvailableCode);
            EXPECT_NE(description.find("not available"), std::string::npos);
            ++failures;
        });
    network.LoadInterstitial();
    network.InterstitialLoadFailed.Remove(token);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(network.InterstitialLoadRequests(), before + 1);
    EXPECT_FALSE(network.IsInterstitialReady());
}

TEST(DeviceIdentityTest, IsStableHexAndNotTheRawMachineId) {
    const std::string id = DeviceIdentity::DeviceId();
    ASSERT_EQ(id.size(), 32u);
    for (unsigned char c : id)
        EXPECT_TRUE(std::isxdigit(c) && !std::isupper(c));
    EXPECT_EQ(DeviceIdentity::DeviceId(), id);
    std::ifstream machine("/etc/machine-id");
    std::string raw;
    if (machine && std::getline(machine, raw)) {
        EXPECT_EQ(raw.find(id), std::string::npos);
    }
}

} // namespace
} // namespace Quendra
