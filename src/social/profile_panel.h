#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "inventory/player_equipments.h"
#include "inventory/stat_manager.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"
#include "records/web/game_type.h"
#include "records/web/player_statistics.h"
#include "frame/widgets/info_tip_box.h"
#include "records/web/trophy_item_data.h"
#include "records/web/user_data.h"
#include "web/response_result.h"

namespace Quendra {

class KorvelTabManager;
class ProfileTagPanel;
class Transform;
namespace UI {
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
} // namespace UI

// The profile tab: name tag, level and league progress, the player's stat bars, five equipment slots
// and the trophies.
class ProfileTab : public KorvelBehaviour {
public:
    ProfileTab() = default;
    ProfileTab(const ProfileTab& other) : KorvelBehaviour(other) {}

    Ref<ProfileTagPanel> ProfileTag;
    Ref<UI::Slider> LevelSlider, LeagueSlider;
    Ref<UI::Text> LevelNumberText, XPText, LevelText, LeagueText, RatingText;
    Ref<UI::Image> DivisionIcon;
    Ref<Transform> ItemPowerStatsParentTransform, ItemSpinStatsParentTransform, ItemHelperStatsParentTransform,
        ItemTimeStatsParentTransform;
    std::vector<Ref<UI::Image>> UserPowerStatBars, UserSpinStatBars, UserHelperStatBars, UserTimeStatBars;
    std::array<ProfilePanelEquippedItem, 5> EquippedItems;
    std::array<TexturePtr, 5> DefaultEquipmentImages;
    // The trophy grid (its first child stays) and how a trophy cell is made under it.
    Ref<Transform> TrophyGridLayout;
    std::function<void(UI::RectTransform* grid, const QuendraService::TrophyItemData& trophy)> MakeTrophyCell;
    // The tip a trophy cell opens: the trophy's name and how it is earned.
    Ref<InfoTipBox> TipBoxObject;

    void Initialize(ILobbyPanelHost* lobbyManager, WebApiConnection* webConnection);
    void UpdateData();
    void UpdateLevelInfo(const QuendraService::UserData& user);
    void UpdateEquippedItems();
    void UpdateTrophy(const std::vector<QuendraService::TrophyItemData>& trophies);
    // Shows the trophy's tip just above a screen point (pixels from the lower left; a trophy cell's top).
    void ShowTrophyInfo(const QuendraService::TrophyItemData& trophy, float x, float y);

    // Slot i holds the equipped item of class i + 1, or none; charged items count.
    static std::array<std::optional<QuendraService::UserItemData>, 5> Slots(
        const std::vector<QuendraService::UserItemData>& owned);
    // The league slider's fill: (rating - min) / (max - min) of the division holding the rating.
    static float LeagueProgress(int rating, int min, int max);
    const std::vector<std::string>& DownloadedImageUrls() const { return mDownloadedImageUrls; }

private:
    ILobbyPanelHost* mLobbyManager = nullptr;
    WebApiConnection* mWebConnection = nullptr;
    StatManager statManager;
    std::vector<std::string> mDownloadedImageUrls;
};

// The player's own profile (tab 0) and statistics (tab 1, eight-ball only).
class ProfilePanel : public KorvelPanel {
public:
    ProfilePanel() = default;
    ProfilePanel(const ProfilePanel& other) : KorvelPanel(other) {}

    static constexpr int ALL_GAME_TYPES = 6;

    Ref<KorvelTabManager> TabManager;
    Ref<Quendra::ProfileTab> ProfileTab;
    // The statistics rows: where they go and how a row is made (a title row when the key is empty).
    Ref<UI::RectTransform> StatsRoot;
    std::function<void(UI::RectTransform* parent, const std::string& key, const std::string& value, bool isTitle)>
        MakeStatsRow;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShownForFirstTime() override;
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    void TabManager_OnButtonPressed(int tabIndex);

    void SendTrophyRequest();
    void SendStatisticsRequest();
    // The statistics tab's rows: a title per game type, then its pairs.
    void ShowItems(const std::vector<QuendraService::PlayerStatistics>& statistics);
    // The title of a statistics block: "ID_Overall" for all game types, else the game's key.
    static std::string TitleKey(std::optional<QuendraService::GameType> gameType);
    const std::vector<QuendraService::TrophyItemData>& TrophyItems() const { return mTrophyItems; }

protected:
    void OnDestroy() override;

private:
    std::vector<QuendraService::TrophyItemData> mTrophyItems;
    std::optional<std::vector<QuendraService::PlayerStatistics>> mStatsItems;
    int mCurrentTabIndex = 0;
    EventToken mTabToken = 0;
};

} // namespace Quendra
