#pragma once

namespace Quendra {

class LeaderboardsPanel;
namespace UI {
class RectTransform;
}

// The leaderboards page: four ranking tabs, each a recycled list of rows with the player's own line
// pinned below it (season, country, global) or a no-friends notice (friends).
LeaderboardsPanel* BuildLeaderboardsView(UI::RectTransform* parent);

} // namespace Quendra
