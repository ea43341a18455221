// libFuzzer driver for the reader of the stored popup queue.
#include "frame/log/logger.h"
#include "tests/src/lobby/popup_queue_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Damaged stored items are the normal case here; their log lines would only slow the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quendra::Logger::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t kept = 0;
    const std::string broken =
        PopupQueueFuzz::CheckStoredQueue(std::string_view(reinterpret_cast<const char*>(data), size), kept);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
