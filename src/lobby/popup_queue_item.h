#pragma once
#include "frame/panels/panel_type.h"
#include "records/realtime/level_up_data.h"
#include "records/web/item_detail_data.h"
#include "records/web/rank_up_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
class Sprite;
} // namespace Quendra

namespace Quendra::UI {

// One lobby popup waiting in the popup queue: the panel that shows it and what that panel takes from it.
// Stored as JSON with the queue; the picture has no stored form and reads back as none.
struct PopupQueueItem {
    Quendra::PanelType PanelType = Quendra::PanelType::Main;
    std::optional<QuendraService::ItemDetailData> ItemDetailData;
    std::optional<std::string> Title;
    std::shared_ptr<Quendra::Sprite> Sprite;
    std::optional<QuendraNetwork::LevelUpData> LevelUpData;
    std::optional<QuendraService::RankUpData> RankUpData;
    // The division reached by a division up; 0 when unused.
    std::int32_t DivisionId = 0;

    PopupQueueItem() = default;
    explicit PopupQueueItem(Quendra::PanelType panelType) : PanelType(panelType) {}
    PopupQueueItem(Quendra::PanelType panelType, QuendraService::ItemDetailData itemDetailData,
                   std::optional<std::string> title, std::shared_ptr<Quendra::Sprite> sprite);
    PopupQueueItem(Quendra::PanelType panelType, QuendraNetwork::LevelUpData levelUpData);
    PopupQueueItem(Quendra::PanelType panelType, std::int32_t divisionId)
        : PanelType(panelType), DivisionId(divisionId) {}
    PopupQueueItem(Quendra::PanelType panelType, QuendraService::RankUpData rankUpData);

    // The text for logs: the panel type, then the reward, level up, rank up or division, whichever is set
    // first.
    std::string ToString() const;
    // The reward's item name, else its trophy name, else its first non-zero amount with the currency
    // ("250chips"), else empty.
    std::string GetItemDetailDataName() const;
    // The stored form of the picture: always none.
    std::optional<std::string> StoredSprite() const { return std::nullopt; }

    // Reads a stored queue; a text that is not a list gives none, and an unreadable item is logged and left
    // out.
    static std::vector<PopupQueueItem> ReadQueue(std::string_view text);

    // JSON members in stored order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace Quendra::UI
