#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "progression/progression_popup_panel.h"
#include "records/web/tournament_tier_data.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// After a won ranked match: the next round is open, or the tier is won, with the prize of the round just
// won. It reads what the match stored under the player's id. Main thread.
class RoundUnlockedAndChampionPanel : public ProgressionPopupPanel {
public:
    RoundUnlockedAndChampionPanel() = default;
    RoundUnlockedAndChampionPanel(const RoundUnlockedAndChampionPanel& other) : ProgressionPopupPanel(other) {}

    Ref<UI::Text> TitleText;
    Ref<UI::Text> PriceText;

    // What the popup says of a won round R of tier T: the title and the prize (0 when no tier or round matches).
    struct WonRound {
        bool Champion = false;
        int NextRoundNumber = 0;
        std::int32_t Prize = 0;
    };
    static WonRound ReadWonRound(const std::vector<Model::TournamentTierData>& tiers, int roundIndex, int tierIndex);

    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
};

} // namespace Quendra
