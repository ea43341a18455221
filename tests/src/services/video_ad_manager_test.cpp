// Rewarded videos: readiness from the game data's counters, the local counter update on show, the
// one-shot events and which placements are claimed, over the simulated advert network.
#include <gtest/gtest.h>

#include "platform/core/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/services/advert_network.h"
#include "platform/storage/settings_store.h"
#include "services/quendra_iron_source.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/video_ads_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraService::VideoAdType;

// Builds a manager on a simulated advert network with a fixed clock, so that each cool-down can be
// placed exactly before or after "now". The game data starts with three configured placements and
// no counters; a test adds the counter it needs.
struct VideoAdManagerTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    AdvertNetwork network;
    WebApiConnection* web = nullptr;
    VideoAdManager* manager = nullptr;
    const DateTime now = *DateTime::FromParts(2026, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);

    void SetUp() override {
        ServiceLocator::Provide(&network);
        // A static switch, so it is set here and not left to whatever ran before.
        WebApiConnection::IsOfflineModeEnabled = false;
        GameObject* object = GameObject::Create("WebConnection");
        web = object->AddComponent<WebApiConnection>();
        manager = object->AddComponent<VideoAdManager>();
        manager->Initialize(web);
        // The manager asks this function for the time. With the real clock, the comparisons with
        // Minutes(...) would depend on when the test runs.
        manager->UtcNow = [this] { return now; };
        web->PlayerData = std::make_shared<PlayerData>();
        web->PlayerData->GameData = std::make_shared<QuendraService::GameData>();
        QuendraService::VideoAdsData ads;
        for (VideoAdType type : {VideoAdType::Lobby, VideoAdType::ChipPaymentPanel, VideoAdType::LuckySpin}) {
            QuendraService::VideoAdData ad;
            ad.Type = type;
            // A fraction close to the next whole number shows that the reward amount is cut off
            // and not rounded: 2.9 is expected as 2.
            ad.Value = 2.9f;
            ads.VideoAds.push_back(ad);
        }
        web->PlayerData->GameData->VideoAdsData = ads;
        // Makes the list present but empty. Counter reaches through it, which needs a value to be
        // there.
        web->PlayerData->GameData->UserVideoAdsData.emplace();
        QuendraIronSource::Instance()->Initialize("player");
    }
    void TearDown() override {
        // The locator was given the address of a fixture member, so it has to let go before the
        // fixture is destroyed.
        ServiceLocator::Withdraw(&network);
        // This event belongs to the class and outlives the fixture, so handlers left on it would
        // still be there in the next test.
        QuendraIronSource::RewardedVideoAdRewarded.Clear();
    }
    // Returns a reference to the entry inside the game data, not to the local copy, so a test can
    // change it and see what the manager writes. Tests call this at most once, since adding
    // another entry could move the earlier one and leave the reference dangling.
    QuendraService::UserVideoAdsData& Counter(VideoAdType type, int remaining, DateTime coolsDownAt) {
        QuendraService::UserVideoAdsData counter;
        counter.AdType = type;
        counter.CountRemaining = remaining;
        counter.CoolsDownAt = coolsDownAt;
        return web->PlayerData->GameData->UserVideoAdsData->emplace_back(counter);
    }
    // A negative number gives a time in the past, for example Minutes(-60) for an hour ago.
    DateTime Minutes(int minutes) const { return now + TimeSpan::FromSeconds(60.0 * minutes); }
};

TEST_F(VideoAdManagerTest, ReadinessFollowsTheCountersAndTheCooldownWithItsGrace) {
    QuendraService::UserVideoAdsData& lobby = Counter(VideoAdType::Lobby, 3, Minutes(2));
    std::optional<DateTime> watchable;
    // The cool-down still has two minutes to run, yet the video counts as ready; with four minutes
    // left it does not. The grace therefore ends somewhere between the two, and in both cases the
    // out value carries the cool-down's end.
    EXPECT_TRUE(manager->IsVideoAdReady(VideoAdType::Lobby, watchable));
    EXPECT_EQ(watchable, Minutes(2));
    lobby.CoolsDownAt = Minutes(4);
    EXPECT_FALSE(manager->IsVideoAdReady(VideoAdType::Lobby, watchable));
    EXPECT_EQ(watchable, Minutes(4));
    // The untimed test ignores the cool-down.
    EXPECT_TRUE(manager->IsVideoAdReady(VideoAdType::Lobby));
    lobby.CountRemaining = 0;
    EXPECT_FALSE(manager->IsVideoAdReady(VideoAdType::Lobby, watchable));
    // The variable still held the four-minute time from the call before, so the manager must clear
    // it when no views remain.
    EXPECT_FALSE(watchable);
    EXPECT_FALSE(manager->IsVideoAdReady(VideoAdType::Lobby));
    // A placement without a counter, no video from the network, or offline: never ready.
    EXPECT_FALSE(manager->IsVideoAdReady(VideoAdType::Shop));
    // Views are available again, so the network without a video is the one remaining reason for
    // the next refusal. It is filled again before the offline check for the same reason.
    lobby.CountRemaining = 2;
    network.SetFill(false);
    EXPECT_FALSE(manager->IsVideoAdReady(VideoAdType::Lobby));
    network.SetFill(true);
    WebApiConnection::IsOfflineModeEnabled = true;
    EXPECT_FALSE(manager->IsVideoAdReady(VideoAdType::Lobby));
    WebApiConnection::IsOfflineModeEnabled = false;
    EXPECT_EQ(manager->GetVideoAdRewardAmount(VideoAdType::Lobby), 2);
    // Shop is not among the placements configured in SetUp, and the amount falls back to zero.
    EXPECT_EQ(manager->GetVideoAdRewardAmount(VideoAdType::Shop), 0);
}

TEST_F(VideoAdManagerTest, ShowingLowersTheCounterOrStartsANewDayAtOne) {
    // The cool-down ended 23 hours ago, which still counts as the same day, so showing takes the
    // counter from 4 to 3.
    QuendraService::UserVideoAdsData& chips = Counter(VideoAdType::ChipPaymentPanel, 4, Minutes(-23 * 60));
    network.SetFill(false); // asked for, never shown: the counter still goes down
    manager->ShowVideoAd(VideoAdType::ChipPaymentPanel);
    EXPECT_EQ(chips.CountRemaining, 3);
    // At 25 hours a new day begins. The counter is set to 1, where a plain decrement would have
    // given 2.
    chips.CoolsDownAt = Minutes(-25 * 60);
    manager->ShowVideoAd(VideoAdType::ChipPaymentPanel);
    EXPECT_EQ(chips.CountRemaining, 1);
    // Confirms that both changes came from the call to ShowVideoAd and not from a video being
    // watched.
    EXPECT_EQ(network.RewardedVideosShown(), 0);
}

TEST_F(VideoAdManagerTest, WatchedFiresOnceForTheVideoShownAndThenLosesItsHandlers) {
    Counter(VideoAdType::LuckySpin, 2, Minutes(-60));
    std::vector<VideoAdType> watched;
    const EventConnection videoAdWatchedListener =
        manager->VideoAdWatched.Add([&](VideoAdType type) { watched.push_back(type); });
    manager->ShowVideoAd(VideoAdType::LuckySpin);
    // No engine step is needed: the simulated network reports the reward before ShowVideoAd
    // returns.
    ASSERT_EQ(watched, std::vector<VideoAdType>{VideoAdType::LuckySpin});
    EXPECT_EQ(network.RewardedVideosShown(), 1);
    // The counter started at 2, so a view is left for this second call, and the list staying at
    // one entry is down to the removed handler.
    manager->ShowVideoAd(VideoAdType::LuckySpin);
    EXPECT_EQ(watched.size(), 1u); // the handler went with the first video
}

TEST_F(VideoAdManagerTest, AScreensVideoAddsTheClaimHandlerOnlyForThePlacementsTheManagerClaims) {
    network.SetFill(false); // not shown: the handlers stay registered to be looked at
    const struct {
        VideoAdType type;
        bool claimed;
    } cases[] = {{VideoAdType::ChipPaymentPanel, true},
                 {VideoAdType::RechargeItem, true},
                 {VideoAdType::LuckySpin, false},
                 {VideoAdType::HighLowGame, false},
                 {VideoAdType::ContinueChallenge, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The first handler goes to VideoAdWatched for every placement. The second goes to the
        // claim response event when ClaimsReward is true for the type, and is otherwise dropped.
        manager->ShowVideoAd(
            c.type, [](VideoAdType) {}, [](VideoAdType) {});
        EXPECT_EQ(manager->ClaimsReward(c.type), c.claimed);
        EXPECT_FALSE(manager->VideoAdWatched.Empty());
        EXPECT_EQ(manager->GetVideoAdRewardResponseArrived.Empty(), !c.claimed);
        EXPECT_EQ(manager->LastVideoAdType(), c.type);
        // Nothing was shown, so no event has fired and removed its handlers. Without clearing, the
        // claim handler from the RechargeItem row would make the LuckySpin row fail.
        manager->VideoAdWatched.Clear();
        manager->GetVideoAdRewardResponseArrived.Clear();
    }
}

} // namespace
} // namespace Quendra
