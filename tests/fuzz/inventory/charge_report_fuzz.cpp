// libFuzzer driver for the readers of the stored charge report and of the server's answer to it.
#include "tests/src/inventory/charge_report_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int parsed = 0;
    const std::string unstable =
        ChargeReportFuzz::CheckChargeRecords(std::string_view(reinterpret_cast<const char*>(data), size), parsed);
    if (!unstable.empty()) {
        std::fprintf(stderr, "record did not survive a write and a second read: %s\n", unstable.c_str());
        std::abort();
    }
    return 0;
}
