#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "platform/core/result.h"
#include "platform/realtime/realtime_message.h"

namespace Quendra {

// The wire form of one message (docs/realtime_wire_format.md): a 4-byte little-endian payload length,
// then kind, code, parameter count and the parameters. Every length and count is checked against its
// limit and against the bytes left before anything is allocated. Stateless; any thread.
struct RealtimeFraming {
    static constexpr std::size_t kHeaderBytes = 4;
    // Larger payloads are refused on both ends (the biggest record, a snooker snapshot, is ~2 KB).
    static constexpr std::size_t kMaxPayloadBytes = 64 * 1024;
    static constexpr std::size_t kMaxParameters = 32;
    static constexpr std::size_t kMaxArrayItems = 256;

    // The payload length of a header; bytes must hold at least kHeaderBytes.
    static std::uint32_t PayloadLength(std::span<const std::uint8_t> header);
    // Header and payload of the message appended to `out`; fails (nothing appended) when the message
    // breaks a limit.
    static Result<std::size_t> Append(const RealtimeMessage& message, std::vector<std::uint8_t>& out);
    // The message of one payload (without its header); fails with the reason on malformed bytes.
    static Result<RealtimeMessage> Decode(std::span<const std::uint8_t> payload);
    // Allows a custom type code; a frame naming a code nobody registered is refused. Global, like the
    // record types it stands for; safe from any thread.
    static void RegisterCustomType(std::uint8_t code);
    static bool IsRegistered(std::uint8_t code);
};

} // namespace Quendra
