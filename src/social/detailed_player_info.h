#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "records/web/item_class_type.h"
#include "records/web/player_detail_data.h"
#include "records/web/user_item_data.h"
#include "web/response_result.h"

namespace Quendra {

class ILobbyPanelHost;
class ProfileTagPanel;
class Transform;
namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI

// Another player's public profile in the friend detail popup: name tag, Elo, division emblem, the five
// equipped items with their stat bars, and the player's statistics, filled as the two replies arrive.
class DetailedPlayerInfo : public KorvelBehaviour {
public:
    DetailedPlayerInfo() = default;
    DetailedPlayerInfo(const DetailedPlayerInfo& other) : KorvelBehaviour(other) {}

    static constexpr int SLOT_COUNT = 5;
    // The statistics of every game type.
    static constexpr int ALL_GAME_TYPES = 6;

    // One statistic row: its description and its amount.
    struct StatisticRow {
        Ref<UI::Text> Description;
        Ref<UI::Text> Amount;
    };

    Ref<UI::Text> EloText;
    Ref<UI::Image> DivisionImage;
    Ref<Quendra::ProfileTagPanel> ProfileTagPanel;
    std::vector<StatisticRow> Statistics;
    std::vector<Ref<UI::RawImage>> ItemImages;
    std::vector<SpritePtr> Bars;
    std::vector<Ref<Transform>> Stats;
    std::vector<TexturePtr> EmptyItemIcons;

    std::vector<std::array<Ref<UI::Image>, 4>> ItemStats;
    std::vector<std::array<int, 4>> ItemStatsValue;

    void InitData(ILobbyPanelHost* lobbyManager, const std::string& id);
    void SendGetPlayerDetailsRequest(const std::string& id);
    void GetStatistics(const std::string& id);
    void ResponseGetPlayerDetails(const ResponseResult& reply);
    void GetUserStatsResponseCallback(const ResponseResult& reply);
    void UpdateEquippedItems();
    SpritePtr GetStatBarSprite(int statValue) const;
    void OnItemImageDownloaded(const TexturePtr& texture, int itemIndex);
    // Puts a picture into a slot; none leaves the slot empty.
    void ShowSlotPicture(const TexturePtr& texture, int itemIndex);

    // The slot order: cue stick, watch, glove, glass, chalk.
    static constexpr std::array<QuendraService::ItemClassType, SLOT_COUNT> ItemClassIndexes{
        QuendraService::ItemClassType::CueStick, QuendraService::ItemClassType::Watch,
        QuendraService::ItemClassType::Glove, QuendraService::ItemClassType::Glass,
        QuendraService::ItemClassType::Chalk};
    // The first equipped item of each slot's class, none where there is no such item.
    static std::array<const QuendraService::UserItemData*, SLOT_COUNT> SlotItems(
        const std::vector<QuendraService::UserItemData>& items);
    // The Elo as the card writes it: the whole part.
    static std::string EloTextOf(double elo);
    const std::optional<QuendraService::PlayerDetailData>& PlayerData() const { return mPlayerData; }

private:
    ILobbyPanelHost* mLobbyManager = nullptr;
    std::optional<QuendraService::PlayerDetailData> mPlayerData;
    std::string mPlayerId;
};

} // namespace Quendra
