#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "records/realtime/wire_failure.h"
#include "records/realtime/wire_forms.h"

namespace QuendraNetwork {

// Bytes of one packed record.
using WireBytes = std::vector<std::uint8_t>;

// Base of every realtime record: Pack and Unpack generated from the record's WireFields().
// Each call works on buffers of its own, so records can be packed and unpacked on any thread.
template <class Derived>
struct WireRecord {
    // The record's fields in wire order; fails (no bytes) when a nested record is missing or a text is not UTF-8.
    static Quendra::Result<WireBytes> Pack(const Derived& record) {
        ByteWriter writer;
        WireForm::WriteFields(writer, record);
        if (writer.Failed())
            return Quendra::Result<WireBytes>::Fail(
                WireFailure::Report(Derived::RecordName, "cannot pack", writer.Error()));
        return Quendra::Result<WireBytes>::Ok(writer.Release());
    }

    // A record read from the bytes; fails (no record, the reason logged) on truncated, oversized or
    // malformed input.
    // Bytes after the last field are ignored.
    static Quendra::Result<Derived> Unpack(std::span<const std::uint8_t> bytes) {
        ByteReader reader(bytes);
        Derived record{};
        WireForm::ReadFields(reader, record);
        if (reader.Failed())
            return Quendra::Result<Derived>::Fail(
                WireFailure::Report(Derived::RecordName, "cannot unpack", reader.Error()));
        return Quendra::Result<Derived>::Ok(std::move(record));
    }
};

} // namespace QuendraNetwork
