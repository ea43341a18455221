#pragma once

namespace Quendra {

// The plain argument of application-wide events that carry nothing.
struct EventArgs {};

} // namespace Quendra
