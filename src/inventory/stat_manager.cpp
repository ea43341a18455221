/*
 * Turns the equipped items into cell sprite indexes and puts the matching sprites on the stat
 * images. CellSprites does the arithmetic without touching the UI, and UpdateStats paints its
 * result through GetStatSprite, which reads StatSprites, so the sprites have to be set first.
 */
#include "inventory/stat_manager.h"

#include <algorithm>
#include "platform/ui/image.h"

namespace Quendra {

std::array<StatManager::Bar, 4> StatManager::CellSprites(const std::vector<QuendraService::UserItemData>& items) {
    std::array<int, 4> active{}, passive{};
    for (const auto& item : items) {
        if (!item.Equipped || !item.ItemData) continue;
        const bool spent = item.ItemData->ItemType &&
                           item.ItemData->ItemType->ShopItemType == QuendraService::ShopItemType::Charged &&
                           item.Amount == 0;
        auto& sums = spent ? passive : active;
        const auto& d = *item.ItemData;
        // Division comes before summing, so remainders are lost per item: two items with 15 power
        // give 1 + 1 = 2 cells, not 3.
        sums[0] += d.Power / 10;
        sums[1] += d.Spin / 10;
        sums[2] += d.Helper / 10;
        sums[3] += d.Time / 10;
    }
    std::array<Bar, 4> bars{};
    for (std::size_t s = 0; s < 4; ++s) {
        bars[s].fill(defaultStatSprite);
        const int filled = std::clamp(active[s], 0, defaultStatBarSize);
        // Active cells take precedence when the bar is full: 7 active and 5 passive give filled 7
        // and total 10, so only cells 7 to 9 turn passive.
        const int total = std::clamp(filled + std::max(0, passive[s]), 0, defaultStatBarSize);
        for (int i = 0; i < filled; ++i) bars[s][static_cast<std::size_t>(i)] = activeStatSprite;
        for (int i = filled; i < total; ++i) bars[s][static_cast<std::size_t>(i)] = passiveStatSprite;
    }
    return bars;
}

// An index beyond the loaded sprites falls back to the last usable one; with two sprites, index 2
// returns sprite 1.
SpritePtr StatManager::GetStatSprite(int n) const {
    if (StatSprites.empty()) return nullptr;
    return StatSprites[static_cast<std::size_t>(
        std::clamp(n, 0, std::min(3, static_cast<int>(StatSprites.size()) - 1)))];
}

void StatManager::UpdateStats(const std::vector<QuendraService::UserItemData>& items,
                              const std::vector<Ref<UI::Image>>& power, const std::vector<Ref<UI::Image>>& spin,
                              const std::vector<Ref<UI::Image>>& helper,
                              const std::vector<Ref<UI::Image>>& time) const {
    // The order of cells must match the bar order of CellSprites, since both are read with the
    // same s.
    const auto bars = CellSprites(items);
    const std::vector<Ref<UI::Image>>* cells[] = {&power, &spin, &helper, &time};
    for (std::size_t s = 0; s < 4; ++s)
        for (std::size_t i = 0; i < cells[s]->size() && i < static_cast<std::size_t>(defaultStatBarSize); ++i)
            if (UI::Image* image = (*cells[s])[i].Get()) image->SetSprite(GetStatSprite(bars[s][i]));
}

} // namespace Quendra
