#pragma once
#include "match_interface/panels/profile_base_information.h"

namespace Quendra {

namespace UI {
class Image;
}

// Name and picture with the level, the flag and the division badge. Main thread.
class ProfileGeneralInformation : public ProfileBaseInformation {
public:
    Ref<UI::RawImage> FlagImage;
    Ref<UI::Image> DivisionImage;
    Ref<UI::Text> LevelText;

    void Initialize(IngameUIManager* hub) override;
    // The level of the player's XP, the flag (the hub's default one unless the player shows theirs) and the badge.
    virtual void UpdateUI(std::shared_ptr<V2KorvelPlayer> player);
};

} // namespace Quendra
