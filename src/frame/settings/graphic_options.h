#pragma once
#include "platform/json/json_enum_entry.h"

namespace Quendra {

// The names of the video quality levels ("VideoSettings"), as logs show them.
enum class GraphicOptions { Low = 0, Medium = 1, High = 2 };

constexpr auto JsonEnumEntries(GraphicOptions) {
    return std::to_array<JsonEnumEntry<GraphicOptions>>(
        {{GraphicOptions::Low, "Low"}, {GraphicOptions::Medium, "Medium"}, {GraphicOptions::High, "High"}});
}

} // namespace Quendra
