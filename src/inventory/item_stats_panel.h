#pragma once
#include <array>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"

namespace Quendra {

namespace UI {
class Image;
}

// The four stat bars of one item (power, spin, aim, time), painted from the charged or the passive bar
// sprites; hidden when every stat is 0.
class ItemStatsPanel : public KorvelBehaviour {
public:
    ItemStatsPanel() = default;
    ItemStatsPanel(const ItemStatsPanel& other) : KorvelBehaviour(other) {}

    // Bar sprites for 0..10 filled cells, charged and without charge.
    std::vector<SpritePtr> Bars, NoEnergyBars;
    // The bar pictures of power, spin, helper and time.
    std::array<Ref<UI::Image>, 4> Stats;

    void InitData(const std::array<int, 4>& stats, bool charged);
    const std::array<int, 4>& Values() const { return mStats; }

private:
    std::array<int, 4> mStats{};
};

} // namespace Quendra
