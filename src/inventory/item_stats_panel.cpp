/*
 * Paints four bars from one of two sprite lists and hides the whole object unless the stats add up
 * to more than 0.
 */
#include "inventory/item_stats_panel.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/image.h"

namespace Quendra {

void ItemStatsPanel::InitData(const std::array<int, 4>& stats, bool charged) {
    mStats = stats;
    const std::vector<SpritePtr>& sprites = charged ? Bars : NoEnergyBars;
    for (std::size_t k = 0; k < Stats.size(); ++k) {
        UI::Image* bar = Stats[k].Get();
        if (!bar || sprites.empty()) continue;
        // One cell per ten points: 47 gives 4, and 120 is held to the last sprite.
        const int index = std::clamp(stats[k] / 10, 0, static_cast<int>(sprites.size()) - 1);
        bar->SetSprite(sprites[static_cast<std::size_t>(index)]);
    }
    int sum = 0;
    for (int value : stats) sum += value;
    GetGameObject()->SetActive(sum > 0);
}

} // namespace Quendra
