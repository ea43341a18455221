// The ticket rule and the offline result queue: what is queued, stored and read back in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include "modes/challenges/challenge_progress_book.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "web/unresolved_http_request_manager.h"

namespace Quendra::UI {
namespace {

namespace fs = std::filesystem;
using QuendraService::ChallengeItemType;

// Each test gets a freshly started settings store in its own folder and a user with an empty
// progress list. The process id in the folder name keeps two test processes running at once from
// sharing files. The tests drive ChallengeProgressBook with that user, then look at the user, at
// the queue and at what the store holds.
struct ChallengeProgressTest : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("challenge_progress_test_" + std::to_string(::getpid()));
    QuendraService::UserData user;
    void SetUp() override {
        // Goes before StartShared, so that files left by an interrupted run with the same process
        // id are not loaded as this test's settings.
        fs::remove_all(folder);
        SettingsStore::StartShared(folder);
        user.UserId = "u-1";
        // Creates the list empty. The tests read it through -> and *, which need it to exist.
        user.ChallengeProgress.emplace();
    }
    void TearDown() override {
        // The store is stopped before its folder goes, so that it is not still running on files
        // that are being deleted.
        SettingsStore::StopShared();
        fs::remove_all(folder);
    }
    // Plays one offline Zuhmel result through BuildUpload and RecordOffline. The return value
    // tells whether the result was queued; the caller keeps the queue, so several calls add to the
    // same one.
    bool Offline(int step, int stars, QuendraService::OfflineChallengeRequestData& queue) {
        return ChallengeProgressBook::RecordOffline(
            user, queue,
            ChallengeProgressBook::BuildUpload(ChallengeItemType::Zuhmel, step, stars, user.UserId, "secret"),
            "http://127.0.0.1/api/" + std::string(ChallengeProgressBook::UploadRoute));
    }
};

TEST_F(ChallengeProgressTest, ACompletedStepIsFreeAndAnyOtherNeedsATicket) {
    ChallengeProgressBook::RecordAccepted(user, ChallengeItemType::Zuhmel, 2, 3);
    EXPECT_FALSE(ChallengeProgressBook::NeedsTicket(user, ChallengeItemType::Zuhmel, 2));
    EXPECT_TRUE(ChallengeProgressBook::NeedsTicket(user, ChallengeItemType::Zuhmel, 3));
    EXPECT_TRUE(ChallengeProgressBook::NeedsTicket(user, ChallengeItemType::Korvel, 2))
        << "the same step of another set";
    EXPECT_TRUE(ChallengeProgressBook::CanPlay(user, ChallengeItemType::Zuhmel, 2)) << "free retry without tickets";
    EXPECT_FALSE(ChallengeProgressBook::CanPlay(user, ChallengeItemType::Zuhmel, 3)) << "no ticket item at all";
    // The set holds one completed step, so its sum is that step's three stars.
    EXPECT_EQ(ChallengeProgressBook::StarsInSet(user, ChallengeItemType::Zuhmel), 3);
}

TEST_F(ChallengeProgressTest, OnlyABetterOfflineResultIsQueuedAndTheQueueComesBackInIndexOrder) {
    QuendraService::OfflineChallengeRequestData queue;
    EXPECT_TRUE(Offline(0, 2, queue));
    EXPECT_TRUE(Offline(0, 3, queue));
    EXPECT_FALSE(Offline(0, 2, queue)) << "not better than the stored three";
    EXPECT_TRUE(Offline(1, 1, queue));
    // The four calls leave three entries: step 0 with two stars at Index 0, step 0 with three
    // stars at 1, step 1 with one star at 2. The better result is added behind the weaker one and
    // does not replace it.
    ASSERT_EQ(queue.SavedRequests.size(), 3u);
    EXPECT_EQ(queue.SavedRequests[1].Index, 1);
    EXPECT_EQ(queue.SavedRequests[1].Request.StepStars, 3);
    ASSERT_EQ(user.ChallengeProgress->size(), 2u) << "one record per step, raised in place";
    EXPECT_EQ((*user.ChallengeProgress)[0].StepScore, 3);
    EXPECT_EQ(queue.SavedRequests[0].Request.ResultDigest.size(), 59u);
    EXPECT_NE(queue.SavedRequests[0].Request.ResultDigest, queue.SavedRequests[1].Request.ResultDigest)
        << "the score is part of the digest";

    // A restart: everything comes back from the stored settings.
    SettingsStore::StopShared();
    // Starting again on the same folder makes the reads below depend on what was stored, not on
    // the user and queue still in memory.
    SettingsStore::StartShared(folder);
    auto progress = Json::Read<std::vector<QuendraService::ChallengeProgress>>(
        SettingsStore::Shared().GetString(ChallengeProgressBook::CHALLENGE_PROGRESS_KEY));
    ASSERT_TRUE(progress.Ok());
    EXPECT_EQ(progress.Value().size(), 2u);
    auto stored = Json::Read<QuendraService::UserData>(SettingsStore::Shared().GetString("UserDataKey"));
    ASSERT_TRUE(stored.Ok());
    EXPECT_TRUE(ChallengeProgressBook::IsStepCompleted(stored.Value(), ChallengeItemType::Zuhmel, 1));

    // Stored out of order, the replay's queue is read back sorted by Index.
    std::swap(queue.SavedRequests[0], queue.SavedRequests[2]);
    // After the swap the entries carry the indexes 2, 1, 0, and they are written under the key the
    // manager loads from.
    SettingsStore::Shared().SetString(UnresolvedHttpRequestManager::PREFS_KEY_CHALLENGE_REQUESTS, Json::Write(queue));
    UnresolvedHttpRequestManager replay;
    replay.LoadOfflineChallengeRequests();
    // Must stop the test on a wrong size, because the loop below indexes three entries.
    ASSERT_EQ(replay.QueuedChallengeRequests.SavedRequests.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(replay.QueuedChallengeRequests.SavedRequests[static_cast<size_t>(i)].Index, i);
}

} // namespace
} // namespace Quendra::UI
