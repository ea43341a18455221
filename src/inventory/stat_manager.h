#pragma once
#include <array>
#include <vector>
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "records/web/user_item_data.h"

namespace Quendra {

namespace UI {
class Image;
}

// Paints a player's four ten-cell stat bars (power, spin, helper, time) from the equipped items: each
// item adds stat / 10 cells; a charged item without charge adds cells in the passive colour after the
// active ones, so the player sees what it would give once recharged. Keeps only its sprites.
class StatManager {
public:
    static constexpr int defaultStatBarSize = 10;
    static constexpr int defaultStatSprite = 0;
    static constexpr int activeStatSprite = 1;
    static constexpr int passiveStatSprite = 2;

    using Bar = std::array<int, defaultStatBarSize>;
    // The sprite index of every cell of the four bars, in the order power, spin, helper, time.
    static std::array<Bar, 4> CellSprites(const std::vector<QuendraService::UserItemData>& items);

    void GetStatBarSprites(std::vector<SpritePtr> sprites) { StatSprites = std::move(sprites); }
    // Paints the cells (the first ten of each bar).
    void UpdateStats(const std::vector<QuendraService::UserItemData>& items, const std::vector<Ref<UI::Image>>& power,
                     const std::vector<Ref<UI::Image>>& spin, const std::vector<Ref<UI::Image>>& helper,
                     const std::vector<Ref<UI::Image>>& time) const;
    SpritePtr GetStatSprite(int n) const;

    std::vector<SpritePtr> StatSprites;
};

} // namespace Quendra
