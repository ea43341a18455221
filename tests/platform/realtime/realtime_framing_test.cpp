/*
 * Messages go out through RealtimeFraming::Append and come back through Decode, with the header
 * cut off in between, so the two directions are checked against each other. Malformed payloads are
 * spelled out byte by byte and must fail with a fitting reason. Tests that use custom record code
 * 11 register it themselves, so neither depends on the other having run first.
 */
#include <gtest/gtest.h>

#include "platform/realtime/realtime_framing.h"

namespace Quendra {
namespace {

std::vector<std::uint8_t> PayloadOf(const RealtimeMessage& message) {
    std::vector<std::uint8_t> frame;
    EXPECT_TRUE(RealtimeFraming::Append(message, frame));
    // The frame started empty, so the length read back from the header must cover everything
    // behind the header.
    EXPECT_EQ(RealtimeFraming::PayloadLength(frame), frame.size() - RealtimeFraming::kHeaderBytes);
    return {frame.begin() + RealtimeFraming::kHeaderBytes, frame.end()};
}

TEST(RealtimeFramingTest, EveryValueKindRoundTrips) {
    RealtimeFraming::RegisterCustomType(11);
    RealtimeMessage sent{RealtimeMessageKind::Response,
                         7,
                         {{0, std::monostate{}},
                          {1, true},
                          {2, std::int32_t{-123456}},
                          {3, std::string("h\xC3\xA9llo")},
                          {4, Vector3{1.5f, -2.0f, 0.25f}},
                          {5, RealtimeCustom{11, {1, 2, 3}}},
                          {6, RealtimeCustomArray{11, {{4}, {}, {5, 6}}}}}};
    const auto decoded = RealtimeFraming::Decode(PayloadOf(sent));
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded.Value().Kind, sent.Kind);
    EXPECT_EQ(decoded.Value().Code, 7);
    EXPECT_EQ(decoded.Value().Parameters, sent.Parameters);
}

TEST(RealtimeFramingTest, MalformedPayloadsAreRefusedWithTheirReason) {
    RealtimeFraming::RegisterCustomType(11);
    // A payload reads kind, code, parameter count, then key, tag and value per parameter. {2, 0,
    // 2, 5, 1, 1, 5, 1, 0} announces two parameters and gives both key 5, so the second is
    // refused.
    const struct {
        std::vector<std::uint8_t> Payload;
        const char* Reason;
    } cases[] = {
        {{}, "truncated kind"},
        {{9, 0, 0}, "unknown message kind"},
        {{2, 0, 33}, "parameter count 33"},
        {{2, 0, 1, 0, 2, 1, 2}, "truncated integer"},
        {{2, 0, 1, 0, 3, 10, 0, 'a'}, "truncated text"},
        {{2, 0, 1, 0, 42}, "unknown value tag"},
        {{2, 0, 2, 5, 1, 1, 5, 1, 0}, "key 5 twice"},
        {{2, 0, 1, 0, 5, 200, 0, 0}, "unregistered record code 200"},
        {{2, 0, 1, 0, 6, 11, 0xFF, 0xFF}, "array count 65535"},
        {{2, 0, 0, 0}, "bytes after the last parameter"},
    };
    for (const auto& c : cases) {
        const auto decoded = RealtimeFraming::Decode(c.Payload);
        ASSERT_FALSE(decoded) << c.Reason;
        EXPECT_NE(decoded.Error().find(c.Reason), std::string::npos) << decoded.Error();
    }
}

TEST(RealtimeFramingTest, AppendRefusesWhatBreaksALimitAndLeavesTheBufferAlone) {
    std::vector<std::uint8_t> frame{9, 9};
    RealtimeMessage tooMany{RealtimeMessageKind::Operation, 1, {}};
    // The loop includes kMaxParameters itself, which makes one entry more than the limit allows.
    for (std::uint8_t k = 0; k <= RealtimeFraming::kMaxParameters; ++k) tooMany.Parameters[k] = true;
    EXPECT_FALSE(RealtimeFraming::Append(tooMany, frame));
    RealtimeMessage tooBig{RealtimeMessageKind::Operation, 1, {{0, std::string(70000, 'x')}}};
    EXPECT_FALSE(RealtimeFraming::Append(tooBig, frame));
    // Append adds to what the buffer already holds, so a refused message must not leave a
    // half-written frame behind the two earlier bytes.
    EXPECT_EQ(frame, (std::vector<std::uint8_t>{9, 9}));
}

} // namespace
} // namespace Quendra
