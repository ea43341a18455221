#pragma once
#include <vector>

#include "frame/core/korvel_behaviour.h"

namespace Quendra {

// The platforms a settings page uses to decide which rows it shows.
enum class SettingsTag : int { Web = 0, Android = 1, Console = 2, Ios = 3, None = 4, Switch = 5 };

// A row of the settings page and the platforms on which it is shown.
class SettingsItemTag : public KorvelBehaviour {
public:
    std::vector<SettingsTag> Tags;

    bool ShownOn(SettingsTag tag) const {
        for (SettingsTag t : Tags)
            if (t == tag) return true;
        return false;
    }
};

} // namespace Quendra
