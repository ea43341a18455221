#include "envelope_check.h"
#include "tests/src/kept_corpus.h"

#include <gtest/gtest.h>

// Every kept fuzzing input (tests/src/web/envelope_corpus) reads safely, and what reads is a sound envelope.
TEST(EnvelopeCorpus, KeptRepliesReadSafelyAndRewrapStably) {
    const auto files = KeptCorpus::Read("web/envelope_corpus");
    int envelopes = 0;
    for (const auto& [name, text] : files) {
        bool read = false;
        EXPECT_EQ(EnvelopeFuzz::CheckEnvelope(text, read), "") << name;
        envelopes += read;
    }
    ASSERT_FALSE(files.empty());
    // The seeds include healthy replies, so some must read.
    EXPECT_GT(envelopes, 0);
}
