#pragma once

namespace Quendra {

// Severity of an engine log line.
enum class LogType { Log = 0, Warning = 1, Error = 2 };

} // namespace Quendra
