#pragma once
#include <string>
#include "match_interface/panels/profile_general_information.h"
#include "platform/engine/routine.h"

namespace Quendra {

namespace UI {
class Slider;
}
class GameObject;

// This player's profile after the match with the Elo bar (place in the division) and the XP bar (place
// in the level) moving from before the match to now, with a burst when the division or level changed.
// Main thread.
class PlayerProgressInformation : public ProfileGeneralInformation {
public:
    // How long a burst shows.
    static constexpr float BurstSeconds = 0.5f;

    Ref<UI::Slider> EloSlider, XPSlider;
    Ref<UI::Text> EloText, XPText;
    Ref<GameObject> EloAnimation, XPAnimation;

    void Initialize(IngameUIManager* hub) override;
    // The general fields, then the two bar routines side by side from the result panel's data.
    void UpdateUI(std::shared_ptr<V2KorvelPlayer> player) override;

private:
    Routine PlayEloSliderAnimation(double previousElo, double currentElo);
    Routine PlayXPSliderAnimation(int previousXp, int currentXp);
    // Moves the bar linearly over 1 s, one step after each drawn frame.
    Routine SlideAnimation(Ref<UI::Slider> bar, float startValue, float endValue);
    Routine Burst(Ref<GameObject> burst);
    void ShowLevel(int level);
    void ShowBadge(const std::string& divisionName);
};

} // namespace Quendra
