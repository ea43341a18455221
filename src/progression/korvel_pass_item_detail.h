#pragma once
#include <functional>
#include <string>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "records/web/item_detail_data.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI

// The pane beside the season pass's reward lists that describes the reward tapped last: its name, kind and
// rarity, its picture, the days of a periodic item, the battery of a charged one, the stat bars of
// equipment and, for a chest, the way to the chest page. Main thread.
class KorvelPassItemDetail : public KorvelBehaviour {
public:
    // The item that carries over into the next season.
    static constexpr const char* NEXT_SEASON_BONUS_ITEM_ID = "BDC17573-FFD7-404E-BAF3-FB7ABF3FBA27";

    KorvelPassItemDetail() = default;
    KorvelPassItemDetail(const KorvelPassItemDetail& other) : KorvelBehaviour(other) {}

    Ref<UI::Text> ItemName, RarityText, DurationText, ChargeText;
    // Why a reward of the track is not the player's yet; hidden for any other.
    Ref<UI::Text> LockText;
    Ref<KorvelButton> ButtonView;
    Ref<UI::Image> ItemImage, BatteryImage, RarityImage;
    Ref<GameObject> ItemStatsContainer;
    Ref<UI::Image> PowerStat, SpinStat, HelperStat, TimeStat;
    // The picture of a reward by its picture name (the season's generated pictures).
    std::function<SpritePtr(const std::string&)> ItemSprite;
    // Hands a chest to the chest page once it is open (the page lives with the inventory).
    std::function<void(const QuendraService::ItemData&)> OpenChest;
    // The 3D view of a cue reward (the inspector of the "CueDetail" scene, which lives with the
    // inventory): what it draws, shown in CueImage.
    static constexpr const char* CueDetailScene = "CueDetail";
    Ref<UI::RawImage> CueImage;
    struct CueView {
        // The name of the model the view shows, empty when none.
        std::function<std::string()> ShownCueName;
        // Shows a cue by picture name (zoom, control) and gives what the view draws; none without a view.
        std::function<TexturePtr(const std::string&, bool, bool)> Inspect;
        std::function<void(bool)> SetControlActive;
        // Loads the cue model of a picture name (from its bundle) and calls back once Inspect can show it;
        // without it the model is taken as there at once.
        std::function<void(const std::string&, std::function<void()>)> LoadModel;
    } CueViewHooks;

    void Initialize(LobbyManager* lobbyManager) { mLobbyManager = lobbyManager; }
    void FillInfo(const QuendraService::ItemDetailData& itemDetailData);
    void ResetUI();
    // Shows why the reward just filled in is locked; an empty reason hides the line.
    void ShowLockReason(const std::string& reason);
    // The pointer over the cue view turns its control on, off when it leaves.
    void OnCuePointer(bool entered);
    // The cue the pane asked for last, empty when none.
    const std::string& CueDownloadName() const { return mCueDownloadName; }

    // "<rarity> | <class>" for equipment, the class (or the next-season bonus) for boosters, tickets and
    // chests, the kind of a currency, XP or trophy line, else empty.
    static std::string FillRarityText(const QuendraService::ItemDetailData& reward);
    // The reward's name as the lists write it: an item's localized description, else the amount line.
    static std::string GetItemDescription(const QuendraService::ItemDetailData& reward);
    // Whole days of a period in seconds with "ID_Day" for exactly one, else "ID_Days".
    static std::string DaysText(std::int64_t seconds);

private:
    void SetItemImage(const QuendraService::ItemDetailData& reward);
    void SetItemStats(const QuendraService::ItemData& item);
    void ShowCue(const std::string& imageName);
    void OnCueModel(const std::string& modelName);
    Routine WaitForCueView(std::string modelName);

    LobbyManager* mLobbyManager = nullptr;
    std::string mCueDownloadName;
    Coroutine mCueViewWait;
};

} // namespace Quendra
