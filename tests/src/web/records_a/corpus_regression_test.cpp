#include "json_round_trip_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Every kept fuzzing input (tests/src/web/corpus) still reads without harm, and what reads survives a round trip.
TEST(JsonCorpus, KeptInputsReadSafelyAndRoundTripStably) {
    const std::filesystem::path corpus = QUENDRA_SOURCE_DIR "/tests/src/web/corpus";
    int files = 0;
    int parsed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ++files;
        EXPECT_EQ(JsonFuzz::CheckProfileRecords(text.str(), parsed), "") << entry.path().filename();
    }
    EXPECT_GT(files, 0);
    // The seeds include valid profiles, so some inputs must read.
    EXPECT_GT(parsed, 0);
}
