#pragma once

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

} // namespace Quendra
