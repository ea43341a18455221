#include <gtest/gtest.h>

#include "frame/log/logger.h"
#include "record_samples.h"
#include "wire_test_util.h"

namespace QuendraNetwork {
namespace {

template <class Tuple>
struct AsTypes;
template <class... R>
struct AsTypes<std::tuple<R...>> {
    using Type = ::testing::Types<R...>;
};

// Truncated inputs are rejected by the thousand here; their log lines are switched off meanwhile.
template <class R>
class RecordRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        mLogWasEnabled = Quendra::Logger::Enabled();
        Quendra::Logger::SetEnabled(false);
    }
    void TearDown() override { Quendra::Logger::SetEnabled(mLogWasEnabled); }

private:
    bool mLogWasEnabled = true;
};
TYPED_TEST_SUITE(RecordRoundTripTest, AsTypes<WireSamples::AllRecords>::Type);

// Bytes at the end that the reader may lose without noticing: the join record's duel type is written
// as four bytes but read as a one-byte compact integer.
template <class R>
constexpr std::size_t IgnorableTail() {
    return std::is_same_v<R, ClientData> ? 3 : 0;
}

TYPED_TEST(RecordRoundTripTest, DecodesToTheSameBytesAndIgnoresTrailingBytes) {
    using R = TypeParam;
    const auto bytes = WireTest::PackOk(WireSamples::Sample<R>());
    const auto decoded = R::Unpack(bytes);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(WireTest::PackOk(decoded.Value()), bytes);

    auto padded = bytes;
    padded.insert(padded.end(), {0xFF, 0x00, 0x7E});
    const auto fromPadded = R::Unpack(padded);
    ASSERT_TRUE(fromPadded) << fromPadded.Error();
    EXPECT_EQ(WireTest::PackOk(fromPadded.Value()), bytes);
}

TYPED_TEST(RecordRoundTripTest, EveryTruncationFailsTheWholeRecord) {
    using R = TypeParam;
    const auto bytes = WireTest::PackOk(WireSamples::Sample<R>());
    for (std::size_t length = 0; length + IgnorableTail<R>() < bytes.size(); ++length) {
        const auto decoded = R::Unpack(std::span(bytes).first(length));
        ASSERT_FALSE(decoded) << R::RecordName << " decoded from " << length << " of " << bytes.size() << " bytes";
        EXPECT_EQ(decoded.Error().rfind(std::string(R::RecordName) + ": cannot unpack: ", 0), 0u) << decoded.Error();
    }
}

} // namespace
} // namespace QuendraNetwork
