#pragma once

namespace Quendra::Constants {

// Detail of a log line; a higher number is more detailed. Lines above Logger::MaxLogLevel are dropped.
enum class LogLevel : int {
    Always = 0,
    Debug_1 = 1,
    Debug_2 = 2,
    Debug_3 = 3,
    Debug_4 = 4,
    Debug_5 = 5,
};

} // namespace Quendra::Constants
