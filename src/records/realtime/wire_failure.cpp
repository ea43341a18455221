/*
 * Formats wire errors and hands them to a replaceable reporter.
 */
#include "records/realtime/wire_failure.h"

#include "platform/core/console.h"

#include <atomic>

namespace QuendraNetwork {

namespace {

void ToConsole(std::string_view line) { Quendra::Console::Error(line); }

// Atomic because one thread may report while another swaps the reporter.
std::atomic<WireFailure::Reporter> gReporter{&ToConsole};

} // namespace

std::string WireFailure::Report(std::string_view recordName, std::string_view what, const std::string& reason) {
    std::string text = std::string(recordName) + ": " + std::string(what) + ": " + reason;
    // The reporter gets a view of a local string, so it must copy what it keeps.
    gReporter.load()(text);
    return text;
}

WireFailure::Reporter WireFailure::SetReporter(Reporter reporter) {
    // Null never gets stored, so Report can call without checking.
    return gReporter.exchange(reporter != nullptr ? reporter : &ToConsole);
}

} // namespace QuendraNetwork
