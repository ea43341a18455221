// libFuzzer driver for the reader of web reply envelopes.
#include "frame/log/logger.h"
#include "tests/src/web/transport/envelope_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Called once before the first input, so logging stays off for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quendra::Logger::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool read = false;
    const std::string broken =
        EnvelopeFuzz::CheckEnvelope(std::string_view(reinterpret_cast<const char*>(data), size), read);
    // The returned text describes a failed check; aborting makes libFuzzer record the input as a
    // crash.
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
