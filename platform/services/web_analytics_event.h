#pragma once
#include <cstdint>
#include <string>

namespace Quendra {

// One event as a web-analytics tracker records it.
struct WebAnalyticsEvent {
    std::string Category;
    std::string Action;
    std::string Label;
    std::int64_t Value = 0;
};

} // namespace Quendra
