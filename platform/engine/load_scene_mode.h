#pragma once

namespace Quendra {

// Single replaces every loaded scene (kept-across-loads objects survive); Additive adds one.
enum class LoadSceneMode { Single = 0, Additive = 1 };

} // namespace Quendra
