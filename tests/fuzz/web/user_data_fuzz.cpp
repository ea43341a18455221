// libFuzzer driver for the JSON reader of the largest web records (the profile and the replies that carry it).
#include "json_round_trip_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int parsed = 0;
    const std::string unstable =
        JsonFuzz::CheckProfileRecords(std::string_view(reinterpret_cast<const char*>(data), size), parsed);
    if (!unstable.empty()) {
        std::fprintf(stderr, "record did not survive a write and a second read: %s\n", unstable.c_str());
        std::abort();
    }
    return 0;
}
