#include "charge_report_check.h"
#include "tests/src/kept_corpus.h"

#include <gtest/gtest.h>

// Every kept fuzzing input (tests/src/inventory/corpus) reads safely as a charge report and as its answer.
TEST(ChargeReportCorpus, KeptInputsReadSafelyAndRoundTripStably) {
    const auto files = KeptCorpus::Read("inventory/corpus");
    int parsed = 0;
    for (const auto& [name, text] : files) EXPECT_EQ(ChargeReportFuzz::CheckChargeRecords(text, parsed), "") << name;
    ASSERT_FALSE(files.empty());
    // The seeds include a healthy report and answer, so some must read.
    EXPECT_GT(parsed, 0);
}
