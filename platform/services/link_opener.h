#pragma once
#include <functional>
#include <string>

namespace Quendra {

// Opens outside links with the desktop's opener (xdg-open), started without a shell so a link is only
// ever an argument. Only web and store links are opened; anything else (files, other programs) is
// refused. Main thread only.
struct LinkOpener {
    // True for an "http://", "https://" or "market://" link.
    static bool IsOpenable(const std::string& url);
    // Hands the link to the opener; false when it is refused or the opener cannot start.
    static bool Open(const std::string& url);
    // What starts the opener; replaced by checks that must not open a browser.
    static inline std::function<bool(const std::string&)> Launch;
};

} // namespace Quendra
