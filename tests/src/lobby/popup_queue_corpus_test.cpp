#include "popup_queue_check.h"
#include "frame/log/logger.h"
#include "tests/src/kept_corpus.h"

#include <gtest/gtest.h>

// Every kept fuzzing input (tests/src/lobby/corpus) reads as a stored queue safely and stores back stably.
TEST(PopupQueueCorpus, KeptStoredQueuesReadSafelyAndStoreBackStably) {
    const auto files = KeptCorpus::Read("lobby/corpus");
    std::size_t kept = 0;
    // Damaged stored items are the normal case here; hundreds of log lines would hide a failure.
    const bool logging = Quendra::Logger::Enabled();
    Quendra::Logger::SetEnabled(false);
    for (const auto& [name, text] : files) EXPECT_EQ(PopupQueueFuzz::CheckStoredQueue(text, kept), "") << name;
    Quendra::Logger::SetEnabled(logging);
    ASSERT_FALSE(files.empty());
    // The seeds include a healthy queue, so some items must read.
    EXPECT_GT(kept, 0u);
}
