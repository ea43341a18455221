// Feeds arbitrary bytes to Unpack of every realtime record: the first byte picks the record type,
// the rest is the record's bytes. A decoder must never crash, hang or read past its input, and a
// record it accepts must pack again and decode to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "frame/log/logger.h"
#include "tests/src/realtime/record_samples.h"

// Rejected inputs are the normal case here; their log lines would only slow the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quendra::Logger::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t index = data[0] % QuendraNetwork::WireSamples::RecordCount;
    bool decoded = false;
    const std::string broken = QuendraNetwork::WireSamples::CheckDecode(index, {data + 1, size - 1}, decoded);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
