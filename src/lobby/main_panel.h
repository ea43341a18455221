#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "lobby/i_offline_mode_view.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"
#include "platform/json/date_time.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "records/web/korvel_pass_type.h"
#include "records/web/player_objective_data.h"
#include "records/web/video_ad_type.h"

namespace Quendra {

class KorvelButton;
class Transform;
class UIAnimation;
struct ResponseResult;
namespace UI {
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace UI

// The tab bar of the main panel's missions: 0 the free pass, 1 the paid pass.
class MainMissionsTabManager : public KorvelBehaviour {
public:
    MainMissionsTabManager() = default;
    MainMissionsTabManager(const MainMissionsTabManager& other) : KorvelBehaviour(other) {}

    std::vector<Ref<KorvelButton>> TabButtons;
    Color ActiveColor{0.96f, 0.77f, 0.26f, 1};
    Color InactiveColor{0.6f, 0.65f, 0.7f, 1};
    Event<int> OnButtonPressed;
    int SelectedIndex = 0;

    void Initialize(ILobbyPanelHost* lobbyManager);
    void SetSelectedIndexObjects(int index);
    void ButtonPressed(int index, bool playSound);

private:
    ILobbyPanelHost* mLobbyManager = nullptr;
};

// The lobby's home page, always at the bottom of the page stack: ranked play, the offline modes, the
// season pass, the mini games and the season's missions.
class MainPanel : public KorvelPanel, public IOfflineModeView {
public:
    MainPanel() = default;
    MainPanel(const MainPanel& other) : KorvelPanel(other) {}

    // The two mission containers (free pass, paid pass); the scene fills a container's list through
    // ShowMissionItems with the container's index.
    std::vector<Ref<GameObject>> MissionContainers;
    std::function<void(int, const std::vector<QuendraService::PlayerObjectiveData>&)> ShowMissionItems;
    Ref<GameObject> MissionsBlocker;
    Ref<MainMissionsTabManager> TabManager;
    // The pass progress shown as the count of claimed missions of each kind.
    std::vector<Ref<UI::Text>> FreePassSliders, KorvelPassSliders;
    // The season-pass summary: the season's number, the player's rank, the stars of the current rank as a
    // number and as a row of ten places.
    Ref<UI::Text> SeasonNo;
    Ref<UI::Text> UserRankText;
    Ref<UI::Text> UserStarsCount;
    SpritePtr ActiveStar, InactiveStar;
    std::vector<Ref<UI::Image>> Stars;
    // The star that flies from a claimed mission into each place of the row.
    std::vector<Ref<UI::Image>> MissionStarAnimators;
    // The season button, lit when the claim's stars have landed.
    Ref<UI::Image> SeasonButtonImage;
    // The music switch and its pictures.
    Ref<KorvelButton> MusicButton;
    Ref<UI::Image> MusicButtonImage;
    SpritePtr MusicOnSprite, MusicOffSprite, MusicOnHighligtedSprite;
    // Offline the screens that need the server are greyed (their picture swapped for the grey one, a
    // little transparent); they stay clickable and answer with the offline box.
    std::vector<Ref<GameObject>> DisabledInOfflineMode;
    std::vector<Ref<GameObject>> EnabledInOfflineMode;
    SpritePtr OfflineSprite;
    // Shown on the mailbox button while there is unread news or mail.
    Ref<GameObject> MailboxMarker;
    // Shown on the friends button while a friend's chat is unread.
    Ref<GameObject> ChatMarker;
    // The account-link buttons.
    Ref<GameObject> FacebookButtonContainer;
    Ref<GameObject> GoogleButtonContainer;
    Ref<GameObject> GameCenterButtonContainer;

    // The rows of one tab: its missions that are not claimed, those not in progress first, each group by
    // difficulty, then its first claimed mission.
    static std::vector<QuendraService::PlayerObjectiveData> SortMissions(
        const std::vector<QuendraService::PlayerObjectiveData>& missions, QuendraService::KorvelPassType kind);

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // Shown again (a page or popup over it closed): the queued popups follow.
    void OnShown(bool visibleAtBackground) override;
    // Hidden, the panel follows star changes at once (shown, it shows them itself).
    void OnHide() override;
    void OnVisibilityChanged(bool visibility) override;
    // The offline look; called by the lobby when it starts offline.
    void ActivateOfflineModeUI() override;
    void UpdateRankText();
    void UpdateStarsImage(int starCount);
    void UpdateStarsText(int star);
    void UpdateStarsImageAndText(int starCount);
    void OnUserStarUpdated();
    // Music on: stores volume 0 and shows the off picture; off: stores 1.
    void OnMusicButtonClicked();
    void ChangeMusicButtonState();
    // Ranked play, eight-ball.
    void OnPlayButtonClicked();
    // The menu of practice, computer and hot-seat matches.
    void OnOfflineModesButtonClicked();
    // The season pass's reward track.
    void OnSeasonButtonClicked();
    // The menu of the mini games.
    void OnMinigamesButtonClicked();
    // The shop: the daily market's notice (it opens with a later season).
    void OnShopButtonClicked();

    void TabManager_OnButtonPressed(int index);
    void UpdateMissionContainers();
    void UpdateMissions(int index);
    void GetObjectivesRequest();
    void GetObjectivesResponse(const ResponseResult& reply);
    void UpdateSliders(const std::vector<QuendraService::PlayerObjectiveData>& missions);
    // `origin`, where the claim was pressed, is where the stars fly from.
    void ClaimObjective(const QuendraService::PlayerObjectiveData& mission, Transform* origin = nullptr);
    void GetClaimObjectiveResponse(const ResponseResult& reply);
    void OnReplaceMissionButtonClicked();
    // The picture of a mission kind on the content host.
    std::string GetMissionIconUrl(const std::string& missionName) const;
    // Starts the picture's download into a row's picture, shown once it arrives while the row is on
    // screen; returns what the picture shows now.
    TexturePtr MissionImageType(const std::string& url, const Ref<UI::RawImage>& missionTypeImage);
    // Frees the mission picture at `url` (a claimed row shows none).
    void UnloadMissionTexture(const std::string& url);
    void OnUserMissionReplace();
    void SetMailboxMarkerActivity(bool isActive);
    void SetChatMarkerActivity(bool isActive);
    // Shows the account-link buttons that apply: none once a provider is signed in.
    void UpdateLoginButtons();
    // Link (a guest) or log out (a provider's player); offline the lobby's offline box answers.
    void OnFacebookButtonClicked();
    void OnGoogleButtonClicked();
    // The free-chips video of the lobby placement: its button (with a turning shine) while one can be
    // watched, else the countdown to the end of its cool-down.
    Ref<GameObject> VideoRewardButton;
    Ref<GameObject> VideoCountdownContainer;
    Ref<UIAnimation> ShineRotateAnimation;
    void ReadyForVideoReward();
    void OnVideoRewardButtonClicked();
    // "mm:ss" of the time left (hours are not shown).
    static std::string CountdownText(TimeSpan left);

    // The season's number as the panel shows it: a blank, then the index.
    static std::string SeasonNumberText(int seasonIndex);
    // The place after a star landed in `place`; the place after the tenth is the first of the next rank.
    static int NextStarPlace(int place) { return place >= 9 ? 0 : place + 1; }
    // The star places lit in the row.
    int LitStars() const;
    bool IsStarAnimationRunning() const { return mStarAnimationRunning; }

    int ActiveMissionContainerIndex() const { return mActiveMissionContainerIndex; }
    const std::vector<QuendraService::PlayerObjectiveData>& MissionsData() const { return mMissionsData; }

protected:
    void OnDestroy() override;

private:
    Routine VideoRewardCountdown_Routine();
    void PlayStarAnimation(int index);
    Routine FlyStar(int place);
    Routine PlayStarBlobAnimation();
    void OnMissionStarAnimationFinished();
    void StopStarAnimation();
    int GetUserCurrentStar() const;
    void OnHidden();
    void VideoAdManager_GetVideoAdRewardResponseArrived(QuendraService::VideoAdType type);

    WebApiConnection* mWeb = nullptr;
    bool mShownBefore = false;
    int mActiveMissionContainerIndex = 0;
    std::vector<QuendraService::PlayerObjectiveData> mMissionsData;
    std::optional<DateTime> mVideoAdWatchTime;
    Coroutine mCountdown;
    QuendraService::KorvelPassType mKorvelPassType = QuendraService::KorvelPassType::NotSpecified;
    int mStarAnimationMoveCount = 0;
    bool mStarAnimationRunning = false;
    Ref<Transform> mStarOrigin;
    std::vector<Coroutine> mStarRoutines;
};

} // namespace Quendra
