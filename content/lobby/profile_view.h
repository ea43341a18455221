#pragma once
#include <array>

#include "platform/core/vector2.h"

namespace Quendra {

class DetailedPlayerInfo;
class ProfilePanel;
class ProfileTagPanel;
namespace UI {
class RectTransform;
}

// The profile page: the profile tab (name tag, level, league, stat bars, equipment, trophies) and the
// statistics tab.
ProfilePanel* BuildProfileView(UI::RectTransform* parent);
// Another player's details card (name tag, Elo, emblem, equipment with bars, statistics), `width` wide.
DetailedPlayerInfo* BuildPlayerDetailsCard(UI::RectTransform* parent, float width);
// A name tag: picture, flag, name and level.
ProfileTagPanel* BuildProfileTag(UI::RectTransform* parent, float pictureSize);
// Four labelled rows of ten stat cells (power, spin, helper, time) from `position` at `parent`'s upper left;
// returns the four row parents.
std::array<UI::RectTransform*, 4> StatCellRows(UI::RectTransform* parent, Vector2 position);

} // namespace Quendra
