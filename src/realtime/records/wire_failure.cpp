/*
 * Joins record name, failed step and reason into one text, logs it as an error and returns it.
 */
#include "realtime/records/wire_failure.h"

#include "frame/log/logger.h"

namespace QuendraNetwork {

std::string WireFailure::Report(std::string_view recordName, std::string_view what, const std::string& reason) {
    std::string text = std::string(recordName) + ": " + std::string(what) + ": " + reason;
    Quendra::Logger::LogError(text);
    return text;
}

} // namespace QuendraNetwork
