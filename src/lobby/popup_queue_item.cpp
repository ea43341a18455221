/*
 * Builds the entries of a popup queue, describes them as text and restores them from stored JSON.
 * Each constructor pairs a panel type with one kind of payload, and ToString reports the first
 * payload it finds. ReadQueue rebuilds entries one at a time through the field table in JsonInfo,
 * so that table decides which stored keys are understood.
 */
#include "lobby/popup_queue_item.h"

#include "frame/log/logger.h"
#include "platform/json/json.h"

namespace Quendra::UI {

PopupQueueItem::PopupQueueItem(Quendra::PanelType panelType, QuendraService::ItemDetailData itemDetailData,
                               std::optional<std::string> title, std::shared_ptr<Quendra::Sprite> sprite)
    : PanelType(panelType),
      ItemDetailData(std::move(itemDetailData)),
      Title(std::move(title)),
      Sprite(std::move(sprite)) {}

PopupQueueItem::PopupQueueItem(Quendra::PanelType panelType, QuendraNetwork::LevelUpData levelUpData)
    : PanelType(panelType), LevelUpData(levelUpData) {}

PopupQueueItem::PopupQueueItem(Quendra::PanelType panelType, QuendraService::RankUpData rankUpData)
    : PanelType(panelType), RankUpData(rankUpData) {}

// At most one payload is described, in the order item, level, rank, division. A division of 0
// counts as none, so such an entry yields just its panel type.
std::string PopupQueueItem::ToString() const {
    std::string text = "PanelType: " + PanelTypeName(PanelType);
    if (ItemDetailData) {
        text += " ItemDetailData: " + GetItemDetailDataName();
    } else if (LevelUpData) {
        text += " OldLevel: " + std::to_string(LevelUpData->OldLevel()) +
                " NewLevel: " + std::to_string(LevelUpData->NewLevel()) +
                " StarsGained: " + std::to_string(LevelUpData->StarsGained());
    } else if (RankUpData) {
        text += " OldRank: " + std::to_string(RankUpData->OldRank) + " NewRank: " + std::to_string(RankUpData->NewRank);
    } else if (DivisionId != 0) {
        text += " Division: " + std::to_string(DivisionId);
    }
    return text;
}

// The first match wins: a reward of 500 chips and 20 gold gives "500chips". A reward with no item,
// trophy or amount gives an empty string, as does an entry without a reward.
std::string PopupQueueItem::GetItemDetailDataName() const {
    if (!ItemDetailData) return {};
    const QuendraService::ItemDetailData& reward = *ItemDetailData;
    if (reward.ItemData) return reward.ItemData->Name;
    if (reward.TrophyItemData) return reward.TrophyItemData->Name;
    if (reward.ChipAmount != 0) return std::to_string(reward.ChipAmount) + "chips";
    if (reward.GoldAmount != 0) return std::to_string(reward.GoldAmount) + "gold";
    if (reward.StarAmount != 0) return std::to_string(reward.StarAmount) + "stars";
    if (reward.XPAmount != 0) return std::to_string(reward.XPAmount) + "xp";
    return {};
}

std::vector<PopupQueueItem> PopupQueueItem::ReadQueue(std::string_view text) {
    std::vector<PopupQueueItem> queue;
    Quendra::JsonDocument parsed;
    std::string error;
    // Text that fails to parse and valid JSON that is not an array both end in an empty queue. In
    // the second case the parser may leave no error, so the log falls back to "not a list".
    if (!Quendra::Json::Parse(text, Quendra::JsonOptions{}, parsed, error) || !parsed.Root().IsArray()) {
        Quendra::Logger::LogError("PopupQueueManager: the stored popup queue is unreadable and is dropped: " +
                                  (error.empty() ? std::string("not a list") : error));
        return queue;
    }
    // One damaged item costs only itself.
    const Quendra::JsonValue document = parsed.Root();
    // Order is kept among the survivors: if entry 1 of three is damaged, the result holds entries
    // 0 and 2. The logged number is the position in the stored list, not in the result.
    for (std::size_t i = 0; i < document.Size(); ++i) {
        auto item = Quendra::Json::FromDocument<PopupQueueItem>(document.At(i));
        if (!item.Ok()) {
            Quendra::Logger::LogError("PopupQueueManager: stored popup " + std::to_string(i) +
                                      " is unreadable and is dropped: " + item.Error());
            continue;
        }
        queue.push_back(std::move(item.Value()));
    }
    return queue;
}

const Quendra::JsonRecordInfo& PopupQueueItem::JsonInfo() {
    using Quendra::JsonField;
    using R = PopupQueueItem;
    // Built once, on the first call, and shared afterwards. The strings are the keys in stored
    // queues, so renaming one stops older data from matching that field. Sprite goes through
    // StoredSprite instead of being bound to the member directly.
    static const auto info = Quendra::JsonRecord<R>(
        "Quendra.UI.PopupQueueItem", JsonField("PanelType", &R::PanelType),
        JsonField("ItemDetailData", &R::ItemDetailData), JsonField("Title", &R::Title),
        Quendra::JsonComputed("Sprite", &R::StoredSprite), JsonField("LevelUpData", &R::LevelUpData),
        JsonField("RankUpData", &R::RankUpData), JsonField("DivisionId", &R::DivisionId));
    return info;
}

} // namespace Quendra::UI
