#pragma once

namespace Quendra {

class IngameUIManager;
class V2MatchView;

// The match's item and pack panels built in code, on their own canvas over the HUD: the rookie pack of
// the guided first match, shown two seconds after the player's first pocketed ball.
struct MatchShopPanels {
    static void Build(IngameUIManager& ui, V2MatchView& gm);
};

} // namespace Quendra
