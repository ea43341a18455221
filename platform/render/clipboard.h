#pragma once
#include <string>

namespace Quendra {

// The system clipboard. With a window open it is the desktop's clipboard; without one (a headless run)
// the text is kept for this process only, so copying never fails. Main thread only.
struct Clipboard {
    static void SetText(const std::string& text);
    static std::string GetText();
};

} // namespace Quendra
