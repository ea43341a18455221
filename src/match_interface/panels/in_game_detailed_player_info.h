#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "inventory/stat_manager.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "records/web/user_item_data.h"

namespace Quendra {

class GameObject;
class IngameButton;
class IngameUIManager;
class Texture;
class V2KorvelPlayer;
class WebApiConnection;
struct ResponseResult;
namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI

// One statistics row of a player block: a localized description and its value.
struct PlayerStatisticsDescription {
    Ref<UI::Text> DescriptionText, AmountText;
    void UpdateTexts(const std::string& statisticKey, const std::string& statisticValue);
    void Hide();
};

// One equipment slot of a player block: the item's name where its picture would show, or the empty slot.
struct InGameItem {
    Ref<GameObject> EquippedContent, NotEquippedContent;
    Ref<UI::Text> ItemName;
    Ref<IngameButton> ItemButton;
    // The slot's picture: the item's shop picture once it arrives, the empty-slot picture without an item.
    Ref<UI::RawImage> ItemImage;
    std::shared_ptr<Texture> DefaultEquipmentTexture;
    // Fills the slot; with a web connection the item's picture is fetched from the content host (cached,
    // owned by `ownerId`) and shown if the slot still exists when it arrives.
    void UpdateUI(const QuendraService::UserItemData* data, WebApiConnection* web = nullptr, int ownerId = 0);
};

// One player's block of the player details: name, picture, flag, level, Elo, badge, the five equipped
// items with their stat bars, a few statistics of the current game type, and on the opponent's block
// the add-friend button. Main thread.
class InGameDetailedPlayerInfo : public KorvelBehaviour {
public:
    // The statistics rows drawn for a computer opponent: matches played are drawn from 100 to 149.
    struct GeneratedStatistics {
        double WinRatio = 0;
        int MatchesWon = 0, MatchesPlayed = 0, PlayTimeHours = 0;
    };

    Ref<UI::Text> NameText, EloText, LevelText, TextRookieBonus;
    Ref<UI::RawImage> UserImage, FlagImage;
    Ref<UI::Image> DivisionImage;
    std::vector<PlayerStatisticsDescription> Statistics;
    Ref<GameObject> StatisticsParent, ImageEloObject, StatIconsParentObject, LevelParent, ItemSlots;
    Ref<IngameButton> AddFriendButton;
    std::array<InGameItem, 5> InGameItems;
    // The opponent's four summary bars (power, spin, helper, time) and their eleven pictures by level.
    std::array<Ref<UI::Image>, 4> SummaryBars;
    std::vector<SpritePtr> StatSprites;
    // This player's four rows of ten cells and the cell pictures.
    std::vector<Ref<UI::Image>> PowerCells, SpinCells, HelperCells, TimeCells;
    std::vector<SpritePtr> StatBarSprites;

    void Initialize(IngameUIManager* hub, bool thisPlayer);
    void UpdateData(std::shared_ptr<V2KorvelPlayer> player, bool isOpponent);
    void OnAddFriendButtonClicked();
    // The statistics reply: the first entry's pairs fill the rows; any other status empties them.
    void OnStatisticsReply(const ResponseResult& reply);

    // R = sqrt(E) + 2E / P, W = P R / 100 rounded half to even, H = P / 8 whole hours.
    static GeneratedStatistics GenerateStatistics(double elo, int matchesPlayed);
    // The picture index of a summary bar: the items' stat sum / 10, clamped to 0..10.
    static int SummaryLevel(int statSum);
    // The equipped items of classes cue to watch, by class.
    static std::vector<QuendraService::UserItemData> EquippedItems(const V2KorvelPlayer& player);

    bool StatisticsReceived() const { return mPlayerStatsReceived; }
    bool AddFriendSent() const { return mIsAddFriendBtnClicked; }

private:
    void ArrangeUIForBot(bool isForBot, bool friendDuel);
    void UpdateEquippedItems();
    void UpdateGeneralStats(const std::vector<QuendraService::UserItemData>& items);
    void UpdateStatistics();
    Ref<IngameUIManager> mIngameUIManager;
    std::shared_ptr<V2KorvelPlayer> mPlayer;
    bool mThisPlayer = false;
    bool mPlayerStatsReceived = false;
    bool mIsAddFriendBtnClicked = false;
    StatManager mStatManager;
};

} // namespace Quendra
