#pragma once
#include <string_view>

namespace Quendra::Constants {

// Client-only tuning of the realtime reconnect and the tutorial steps document.
struct QDClientConstants {
    static constexpr int ReconnectAttemptCount = 1;
    static constexpr int SecondsToReconnect = 45;
    static constexpr std::string_view TutorialStepsFilePath = "Assets\\Resources\\tutorialData.txt";
};

} // namespace Quendra::Constants
