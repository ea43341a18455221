#pragma once
#include <array>
#include <optional>
#include <string>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "records/web/item_detail_data.h"
#include "records/web/user_item_data.h"
#include "records/web/video_ad_type.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
class UIAnimation;
namespace UI {
class Image;
class Text;
} // namespace UI

// The reward popup: shows one granted reward line at a time, an item (picture, name, count, duration
// or charges, stat bars and, for gloves, glasses, chalks and watches, an equip toggle) or an amount of
// chips, gold or season stars. It posts nothing for the reward itself: everything it shows was granted
// before it opened.
//
// How other screens show rewards: never open this panel directly. Queue the lines through the lobby,
//     lobby->ShowRewards(lines, /*highPriority*/ false, /*title key or none*/ std::nullopt, /*sprite*/ nullptr);
// which queues one RewardPopup entry per line in the lobby's popup queue and runs the queue; each line is
// shown when the previous popup is closed. A title is a language key (shown in upper case; none shows
// "ID_YouReceived"); a sprite, when given, replaces the item's picture. Every shown item is marked new
// for the inventory ("InventoryNewItem" + id = "new"). A caller that offers a further rewarded video with
// the reward uses lobby->ShowVideoRewards instead: the popup then shows a watch-video button for that
// placement once a video is ready. Main thread only.
class RewardPopupPanel : public KorvelPanel {
public:
    RewardPopupPanel() = default;
    RewardPopupPanel(const RewardPopupPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText;
    Ref<UI::Text> ItemTitleText;
    Ref<UI::Text> CurrencyTitleText;
    Ref<UI::Text> ItemInfoText;
    Ref<UI::Image> ItemImage;
    Ref<GameObject> ChargeImage;
    std::array<Ref<UI::Image>, 4> StatImages; // power, spin, helper, time
    Ref<GameObject> ItemStatsContainer;
    Ref<KorvelButton> EquipButton;
    Ref<UI::Text> EquipButtonText;
    Ref<KorvelButton> ContinueButton;
    Ref<UI::Text> ContinueButtonText;
    Ref<KorvelButton> CloseButton;
    // Holds the buttons that start the further video; the shine turns while they show.
    Ref<GameObject> RewardedVideoButton;
    Ref<UIAnimation> VideoShineRotateAnimation;
    // Real seconds between two readiness checks of a placement whose video is not ready yet.
    static constexpr float VIDEO_POLL_SECONDS = 0.25f;
    // The picture of an item (the scene's generated pictures) or of a currency amount's picture name.
    std::function<SpritePtr(const std::string&)> ItemSprite;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;
    void OnHide() override;
    // Queues the lines like ShowRewards and offers a video of the placement: at once when one is ready, else
    // as soon as the readiness poll finds one (a later call stops the poll). The callbacks are the video
    // service's watched and confirmed handlers of that video.
    using VideoAdAction = std::function<void(QuendraService::VideoAdType)>;
    void ShowVideoRewards(const std::vector<QuendraService::ItemDetailData>& rewards,
                          QuendraService::VideoAdType videoAdType, VideoAdAction videoAdWatchedAction,
                          VideoAdAction videoAdResponseAction, std::optional<std::string> title, SpritePtr sprite);
    bool IsVideoPollRunning() const { return mVideoPoll.IsRunning(); }

    // What the popup shows now (for the window and its tests).
    const std::optional<QuendraService::ItemDetailData>& Shown() const { return mShown; }

    // The picture name of a reward line without extension: the item's, a trophy's, or by amount (gold first).
    static std::string GetItemDetailImageName(const QuendraService::ItemDetailData& line);
    // The equipped flag a newly won item gets locally: a cue stick when the player owns at most one,
    // any other class when the player owns none of it.
    static bool EquippedWhenAdded(const std::vector<QuendraService::UserItemData>& owned,
                                  QuendraService::ItemClassType itemClass);

private:
    LobbyManager* Lobby() const;
    void ShowItem(const QuendraService::ItemData& item);
    void ShowCurrency(const QuendraService::ItemDetailData& line);
    void SetPicture(const std::string& imageName);
    void ToggleEquip();
    bool IsVideoAdReady(QuendraService::VideoAdType type) const;
    void ShowVideoButton(bool show);
    void StopVideoPoll();
    Routine VideoReadinessPoll(QuendraService::VideoAdType type, VideoAdAction watched, VideoAdAction response);
    void ArmVideoButtons(QuendraService::VideoAdType type, VideoAdAction watched, VideoAdAction response);
    void OnVideoClicked(QuendraService::VideoAdType type, const VideoAdAction& watched, const VideoAdAction& response);

    std::optional<QuendraService::ItemDetailData> mShown;
    SpritePtr mItemSprite;
    // Runs on the lobby, which outlives the popup's hides between queued lines.
    Coroutine mVideoPoll;
};

} // namespace Quendra
