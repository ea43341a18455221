#pragma once
#include <string>

namespace Quendra {

// One friend's chat transcript as rich text and the controller's activity count at its last write.
struct ChatFlowData {
    std::string TextData;
    int ActivityIndex = 0;
};

} // namespace Quendra
