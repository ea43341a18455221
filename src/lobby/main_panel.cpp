/*
 * Drives the lobby's front page: the star row and rank, the mission tabs, the free-chips video
 * button and the buttons that lead to other pages. An online showing stops leftover routines,
 * repaints from the player profile and presses a mission tab, which sends the request that fills
 * the list. A claim runs as a chain of request, star flights, pulse and a fresh list, with the
 * lobby's blocker up during the request and the animation. Replies and video callbacks reach the
 * panel through a Ref that is checked first, because they can arrive after it is gone.
 */
#include "lobby/main_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/widgets/ui_animation.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/play_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/storage/settings_store.h"
#include "frame/settings/player_pref_constants.h"
#include "frame/settings/settings_manager.h"
#include "records/web/login_data.h"
#include "records/web/season_data.h"
#include "records/web/user_season_progress_data.h"
#include "platform/json/json.h"
#include "platform/services/social_network.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/video_ad_manager.h"
#include "web/google_connection.h"
#include "web/player_data.h"
#include "records/web/claim_objective_reward_request.h"
#include "records/web/claim_objective_reward_response.h"
#include "records/web/get_player_objectives_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::KorvelPassType;
using QuendraService::ObjectiveState;
using QuendraService::PlayerObjectiveData;

void MainMissionsTabManager::Initialize(ILobbyPanelHost* lobbyManager) {
    SelectedIndex = 0;
    mLobbyManager = lobbyManager;
    // Each handler captures its own copy of the index, so a button keeps reporting its place after
    // the loop has ended.
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        if (KorvelButton* button = TabButtons[i].Get())
            button->SetButtonProperties([this, i] { ButtonPressed(static_cast<int>(i), true); });
    // This only colours the first tab. No event goes out, so no missions are asked for until
    // ButtonPressed runs.
    SetSelectedIndexObjects(0);
}

void MainMissionsTabManager::SetSelectedIndexObjects(int index) {
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        if (KorvelButton* button = TabButtons[i].Get())
            if (auto* image = button->GetGameObject()->GetComponent<UI::Image>())
                image->SetColor(static_cast<int>(i) == index ? ActiveColor : InactiveColor);
}

// Serves both real clicks and the silent selection MainPanel makes when it is shown. The colours
// change first, then the event tells the panel to switch containers and load.
void MainMissionsTabManager::ButtonPressed(int index, bool playSound) {
    if (playSound && mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    SetSelectedIndexObjects(index);
    OnButtonPressed.Invoke(index);
}

// Builds the rows of one tab. Missions not in progress and not yet claimed come first, then those
// in progress, each group by rising difficulty, and last at most one claimed mission. For example,
// an in-progress mission of difficulty 1, a finished one of difficulty 3 and two claimed ones give
// the finished, the in-progress and the first claimed.
std::vector<PlayerObjectiveData> MainPanel::SortMissions(const std::vector<PlayerObjectiveData>& missions,
                                                         KorvelPassType kind) {
    std::vector<PlayerObjectiveData> rows;
    for (const auto& mission : missions)
        if (mission.KorvelPassObjectiveType == kind && mission.State != ObjectiveState::Claimed)
            rows.push_back(mission);
    // The stable sort keeps the incoming order for missions equal in both group and difficulty, so
    // rows don't swap places between two loads of the same list.
    std::stable_sort(rows.begin(), rows.end(), [](const PlayerObjectiveData& a, const PlayerObjectiveData& b) {
        const bool aProgress = a.State == ObjectiveState::InProgress, bProgress = b.State == ObjectiveState::InProgress;
        // When just one of the two is in progress, the other goes ahead whatever its difficulty.
        if (aProgress != bProgress) return !aProgress;
        return a.Difficulty < b.Difficulty;
    });
    for (const auto& mission : missions)
        if (mission.KorvelPassObjectiveType == kind && mission.State == ObjectiveState::Claimed) {
            rows.push_back(mission);
            // One claimed mission is enough for the list; the others are counted by UpdateSliders
            // from the full list instead.
            break;
        }
    return rows;
}

void MainPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    if (MainMissionsTabManager* tabs = TabManager.Get()) {
        tabs->Initialize(lobbyManager);
        // Subscribed before the first showing, because OnShown relies on this event to load the
        // missions.
        tabs->OnButtonPressed.Add(this, &MainPanel::TabManager_OnButtonPressed);
    }
    mWeb = lobbyManager ? lobbyManager->GetWebConnection() : nullptr;
    if (mWeb) mWeb->UserMissionReplace.Add(this, &MainPanel::OnUserMissionReplace);
    // A profile read again while the panel shows (the lobby's refresh after a return) brings its stars.
    if (auto* lobby = dynamic_cast<LobbyManager*>(lobbyManager))
        lobby->OnUserDataUpdated.Add(this, [this] {
            // During a claim the profile already holds the final stars; repainting from it would
            // light places whose stars are still in flight.
            if (IsVisible && !mStarAnimationRunning) OnUserStarUpdated();
        });
    if (WebApiConnection::IsOfflineModeEnabled) ActivateOfflineModeUI();
}

// The web connection outlives the lobby scene.
void MainPanel::OnDestroy() {
    if (mWeb) mWeb->UserMissionReplace.RemoveAllOf(this);
}

void MainPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    // While the page shows, the claim animation paints the row itself. Listening to star updates
    // now would put the final count there before the first star has flown; OnHidden takes the
    // listener up again.
    if (mWeb) mWeb->UserStarsUpdated.Remove(this, &MainPanel::OnUserStarUpdated);
    // ReadyForVideoReward stops an old countdown only on the path that starts a new one, so a
    // leftover one has to end here first.
    if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
    // Has to come before the row is repainted below, since a routine still running would write its
    // own intermediate star count over it.
    StopStarAnimation();
    ReadyForVideoReward();
    UpdateLoginButtons();
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    const PlayerData* player = web ? web->PlayerData.get() : nullptr;
    if (WebApiConnection::IsOfflineModeEnabled) {
        // Offline, the rank is shown only if a profile is loaded and a copy of it is in the
        // settings store; otherwise a dash stands in for it.
        const bool stored =
            player && player->UserData && SettingsStore::Shared().HasKey(PlayerPrefConstants::PREFS_USER_DATA);
        if (UI::Text* text = UserRankText.Get()) text->SetText(stored ? std::to_string(player->Rank()) : "-");
    } else if (player) {
        // The missions of the pass the player owns come first.
        const bool owner = player->UserData && player->UserData->UserSeasonProgressData &&
                           player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
        // The silent press is what loads the missions on a showing: it raises the tab event, which
        // sets the active container and sends the request. Tab 1 belongs to pass owners, tab 0 to
        // the others.
        if (MainMissionsTabManager* tabs = TabManager.Get()) tabs->ButtonPressed(owner ? 1 : 0, false);
        if (UI::Text* text = SeasonNo.Get(); text && player->LoginData && player->LoginData->SeasonData)
            text->SetText(SeasonNumberText(player->LoginData->SeasonData->SeasonIndex));
        // Repeats what the tab press has done, but is needed when no tab manager is set, as the
        // containers would then keep their old state.
        UpdateMissionContainers();
        UpdateStarsImageAndText(GetUserCurrentStar());
        UpdateRankText();
    }
    ChangeMusicButtonState();
    // The first showing skips the alert check and the popup queue; they run here only when the
    // player comes back to the page.
    if (mShownBefore)
        if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) {
            lobby->CheckAlertsLobby();
            lobby->EngagePopupQueue();
        }
    mShownBefore = true;
}

void MainPanel::OnHide() {
    KorvelPanel::OnHide();
    OnHidden();
}

// A page stacked over the main panel hides it without closing it.
void MainPanel::OnVisibilityChanged(bool visibility) {
    KorvelPanel::OnVisibilityChanged(visibility);
    if (!visibility) OnHidden();
}

// Reached both from closing the page and from another page covering it, possibly one after the
// other. From here on, star updates made elsewhere repaint the row and the rank of the hidden
// page.
void MainPanel::OnHidden() {
    if (mWeb) {
        // Removing before adding keeps a single registration however often the page is hidden;
        // without it one update could be handled several times.
        mWeb->UserStarsUpdated.Remove(this, &MainPanel::OnUserStarUpdated);
        mWeb->UserStarsUpdated.Add(this, &MainPanel::OnUserStarUpdated);
    }
    if (UIAnimation* shine = ShineRotateAnimation.Get()) shine->StopRotateAnimation();
}

std::string MainPanel::SeasonNumberText(int seasonIndex) { return " " + std::to_string(seasonIndex); }

// Gives 0 when there is no profile yet, which paints an empty row.
int MainPanel::GetUserCurrentStar() const {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    return web && web->PlayerData ? web->PlayerData->Star() : 0;
}

// Places below the count are lit: 3 lights places 0, 1 and 2, and a count above the row's length
// lights all of it. Stars whose object is switched off are left alone.
void MainPanel::UpdateStarsImage(int starCount) {
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (UI::Image* star = Stars[i].Get(); star && star->GetGameObject()->ActiveSelf())
            star->SetSprite(static_cast<int>(i) < starCount ? ActiveStar : InactiveStar);
}

void MainPanel::UpdateStarsText(int star) {
    if (UI::Text* text = UserStarsCount.Get()) text->SetText(std::to_string(star));
}

void MainPanel::UpdateStarsImageAndText(int starCount) {
    UpdateStarsImage(starCount);
    UpdateStarsText(starCount);
}

int MainPanel::LitStars() const {
    int lit = 0;
    // The count compares sprites, not numbers. An image without a sprite is ruled out first, since
    // it would otherwise match an ActiveStar that is not set.
    for (const auto& star : Stars)
        if (const UI::Image* image = star.Get(); image && image->GetSprite() && image->GetSprite() == ActiveStar) ++lit;
    return lit;
}

void MainPanel::OnUserStarUpdated() {
    UpdateRankText();
    UpdateStarsImageAndText(GetUserCurrentStar());
}

void MainPanel::ChangeMusicButtonState() {
    const SettingsManager* settings = mWeb ? mWeb->SettingsManager.Get() : nullptr;
    // Without settings the button shows the music as on.
    const bool on = !settings || settings->MusicVolume() > 0;
    if (UI::Image* image = MusicButtonImage.Get()) image->SetSprite(on ? MusicOnSprite : MusicOffSprite);
    if (KorvelButton* button = MusicButton.Get()) {
        UI::SpriteState state = button->GetSpriteState();
        // Only the on state has a highlighted sprite of its own; when off, the highlight is the
        // same picture as the plain button.
        state.highlightedSprite = on ? MusicOnHighligtedSprite : MusicOffSprite;
        // The state read above is a copy, so the change takes effect only when it is set back.
        button->SetSpriteState(state);
    }
}

void MainPanel::OnMusicButtonClicked() {
    SettingsManager* settings = mWeb ? mWeb->SettingsManager.Get() : nullptr;
    if (!settings) return;
    // A plain switch between silence and full volume. A volume of 0.4 goes to 0 and the next click
    // gives 1, so the earlier level is not brought back.
    settings->ApplyMusicVolume(settings->MusicVolume() > 0 ? 0.0f : 1.0f);
    ChangeMusicButtonState();
}

void MainPanel::ActivateOfflineModeUI() {
    // Finds the image to tint: the button's own target graphic if it is an image, otherwise the
    // first image on the object or below it, inactive ones included.
    const auto target = [](GameObject* object) -> UI::Image* {
        if (auto* button = object->GetComponent<KorvelButton>())
            if (auto* image = dynamic_cast<UI::Image*>(button->TargetGraphic())) return image;
        return object->GetComponentInChildren<UI::Image>(true);
    };
    for (const auto& ref : EnabledInOfflineMode)
        if (GameObject* object = ref.Get())
            if (UI::Image* image = target(object)) image->SetColor(Color::White());
    for (const auto& ref : DisabledInOfflineMode)
        if (GameObject* object = ref.Get())
            if (UI::Image* image = target(object)) {
                // Without an offline sprite the control keeps its picture and is only dimmed.
                if (OfflineSprite) image->SetSprite(OfflineSprite);
                image->SetColor(Color(1, 1, 1, 0.7f));
            }
    SetChatMarkerActivity(false);
    SetMailboxMarkerActivity(false);
}

// Chooses between the button, the countdown and neither. A ready video shows the button, a video
// with a known next time shows the countdown, and one without a time hides both. Called on a
// showing, after a video and when the countdown runs out.
void MainPanel::ReadyForVideoReward() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    VideoAdManager* videos = VideoAdManager::Of(web);
    // Cleared first so that a time left from an earlier call can't be taken for this answer;
    // IsVideoAdReady receives the field to fill in.
    mVideoAdWatchTime.reset();
    const bool ready = videos && videos->IsVideoAdReady(QuendraService::VideoAdType::Lobby, mVideoAdWatchTime);
    GameObject* button = VideoRewardButton.Get();
    GameObject* countdown = VideoCountdownContainer.Get();
    if (ready) {
        // Ready a little before the cool-down ends: the button waits for it.
        if (mVideoAdWatchTime && *mVideoAdWatchTime > DateTime::UtcNow()) return;
        if (countdown) countdown->SetActive(false);
        if (button) button->SetActive(true);
        if (UIAnimation* shine = ShineRotateAnimation.Get(); shine && shine->GetGameObject()->ActiveInHierarchy())
            shine->StartRotateAnimation();
        // The click handler switched the button off, so it has to be made usable again here.
        if (button)
            if (auto* b = button->GetComponentInChildren<KorvelButton>(true)) b->SetInteractable(true);
        return;
    }
    if (button) button->SetActive(false);
    if (countdown) countdown->SetActive(mVideoAdWatchTime.has_value());
    if (mVideoAdWatchTime && GetGameObject()->ActiveInHierarchy()) {
        if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
        mCountdown = StartCoroutine(VideoRewardCountdown_Routine());
    }
}

// Turns the time left into minutes and seconds, dropping fractions: 125.9 seconds give 02:05. A
// time already past gives 00:00, not a negative value.
std::string MainPanel::CountdownText(TimeSpan left) {
    const std::int64_t seconds = std::max<std::int64_t>(0, left.Ticks / TimeSpan::TicksPerSecond);
    char text[16];
    // Both numbers stay below 60, so the text is five characters long and fits the buffer with its
    // end mark.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((seconds / 60) % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

// Rewrites the countdown text about once a second until the watch time is reached, then hands over
// to ReadyForVideoReward.
Routine MainPanel::VideoRewardCountdown_Routine() {
    if (!mVideoAdWatchTime || *mVideoAdWatchTime <= DateTime::UtcNow()) {
        if (GameObject* countdown = VideoCountdownContainer.Get()) countdown->SetActive(false);
        co_await Wait::RealSeconds(1.0f);
        co_return;
    }
    // The time is read again on every round because ReadyForVideoReward can clear or replace it
    // while this routine sleeps.
    while (mVideoAdWatchTime && *mVideoAdWatchTime > DateTime::UtcNow()) {
        if (GameObject* countdown = VideoCountdownContainer.Get())
            if (auto* text = countdown->GetComponentInChildren<UI::Text>(true))
                text->SetText(Localization::Format(Localization::Localize("ID_FreeChipsIn"),
                                                   {CountdownText(*mVideoAdWatchTime - DateTime::UtcNow())}));
        // Real seconds, because the deadline is compared with the clock and not with game time,
        // which can be scaled or paused.
        co_await Wait::RealSeconds(1.0f);
    }
    // The cool-down is over: the button takes the countdown's place now, not only at the page's next showing.
    if (mVideoAdWatchTime) ReadyForVideoReward();
}

void MainPanel::OnVideoRewardButtonClicked() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    VideoAdManager* videos = VideoAdManager::Of(web);
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    // Switched off at once so that a second tap can't ask for another video while the first is
    // being prepared or played.
    if (GameObject* button = VideoRewardButton.Get())
        if (auto* b = button->GetComponentInChildren<KorvelButton>(true)) b->SetInteractable(false);
    if (!videos) return;
    Ref<MainPanel> self(this);
    videos->ShowVideoAd(
        QuendraService::VideoAdType::Lobby,
        [self](QuendraService::VideoAdType) {
            // Decides afresh between button and countdown, since watching a video can start a new
            // cool-down.
            if (MainPanel* p = self.Get()) p->ReadyForVideoReward();
        },
        [self](QuendraService::VideoAdType type) {
            if (MainPanel* p = self.Get()) p->VideoAdManager_GetVideoAdRewardResponseArrived(type);
        });
}

// Wraps the chip amount in a reward line of its own and sends it through the popup queue at normal
// priority, so it shows like other rewards.
void MainPanel::VideoAdManager_GetVideoAdRewardResponseArrived(QuendraService::VideoAdType type) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    VideoAdManager* videos = VideoAdManager::Of(web);
    if (!lobby || !videos) return;
    QuendraService::ItemDetailData line;
    line.ChipAmount = videos->GetVideoAdRewardAmount(type);
    lobby->ShowRewards({line}, false, std::nullopt, nullptr);
}

// Without a profile the text keeps what it shows, so the dash set offline is not replaced by a
// made-up rank.
void MainPanel::UpdateRankText() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    if (UI::Text* text = UserRankText.Get(); text && web && web->PlayerData)
        text->SetText(std::to_string(web->PlayerData->Rank()));
}

void MainPanel::OnPlayButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
}

// No offline check here, unlike the play and minigames buttons: the single-player choice opens in
// both modes.
void MainPanel::OnOfflineModesButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::ChooseSinglePlayerMode);
}

void MainPanel::OnSeasonButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->SendNamedEvent("OPEN_KORVEL_PASS_SCREEN");
    mLobbyManager->GoToPanel(PanelType::KorvelPassReward);
}

// Opens no page: the player gets a message with one button, and pressing it goes back in the
// lobby. The event is sent all the same, so the visit is still reported.
void MainPanel::OnShopButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    lobby->SendNamedEvent("OPEN_DAILY_MARKET_SCREEN");
    // The daily market opens with a later season; the purchases live on their own buttons.
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    Ref<LobbyManager> self(lobby);
    buttons.emplace_back(
        lobby->Localize("ID_Ok"), nullptr,
        [self] {
            if (LobbyManager* l = self.Get()) l->Back();
        },
        ButtonType::Yellow);
    box->ShowMessageBox(
        GuiLocalize::ProcessCaseType(lobby->Localize("ID_ComingSoonNoExclamation"), GuiLocalize::CaseType::AllUpper),
        lobby->Localize("ID_MarketAvaibleNextSeason"), buttons);
}

void MainPanel::OnMinigamesButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->GoToPanel(PanelType::Minigames);
}

void MainPanel::TabManager_OnButtonPressed(int index) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    // OnShown presses a tab only when online, so this box answers real clicks and doesn't pop up
    // by itself on a showing.
    if (WebApiConnection::IsOfflineModeEnabled) {
        if (lobby) lobby->ShowOfflineMessageBox();
        return;
    }
    // Set before the request goes out, because the reply reads it to choose which pass to list.
    mActiveMissionContainerIndex = index;
    UpdateMissionContainers();
    UpdateMissions(index);
}

void MainPanel::UpdateMissionContainers() {
    for (std::size_t i = 0; i < MissionContainers.size(); ++i)
        if (GameObject* container = MissionContainers[i].Get())
            container->SetActive(static_cast<int>(i) == mActiveMissionContainerIndex);
}

// The tab index isn't needed: one request brings the missions of both passes, and the reply
// filters them.
void MainPanel::UpdateMissions(int) { GetObjectivesRequest(); }

void MainPanel::GetObjectivesRequest() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    if (!web) return;
    // Covers the missions until the reply is in; GetObjectivesResponse lifts it first thing,
    // before looking at the status, so a failed request doesn't leave the list blocked.
    if (GameObject* blocker = MissionsBlocker.Get()) blocker->SetActive(true);
    Ref<MainPanel> self(this);
    // The route takes no arguments, so the body is the JSON value null.
    web->PostData(std::string(QuendraService::WebRoutes::GetPlayerObjectives), "null",
                  [self](const ResponseResult& reply) {
                      if (MainPanel* panel = self.Get()) panel->GetObjectivesResponse(reply);
                  });
}

void MainPanel::GetObjectivesResponse(const ResponseResult& reply) {
    if (GameObject* blocker = MissionsBlocker.Get()) blocker->SetActive(false);
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    auto read = Json::Read<QuendraService::GetPlayerObjectivesResponse>(reply.Data);
    // A reply that comes after the page was hidden is dropped as well; the next online showing
    // asks again.
    if (reply.Status != QuendraService::ResponseCode::Success || !IsVisible || !read.Ok() || !web || !web->PlayerData ||
        !web->PlayerData->UserData) {
        Logger::Log("GetObjectivesResponse:: status  = " + std::string(EnumName(reply.Status)));
        return;
    }
    const std::vector<PlayerObjectiveData> missions =
        read.Value().Objectives.value_or(std::vector<PlayerObjectiveData>{});
    // The full list of both passes is stored in the profile, even when it is empty, before the
    // part for this tab is picked out.
    web->PlayerData->UserData->UserObjectiveList = missions;
    if (missions.empty()) {
        Logger::Log("No Objectives");
        return;
    }
    // The tab is read when the reply arrives, not when the request was sent. If the player
    // switches from tab 0 to tab 1 in between, both replies fill tab 1.
    const KorvelPassType kind =
        mActiveMissionContainerIndex == 0 ? KorvelPassType::FreePass : KorvelPassType::KorvelPass;
    mMissionsData = SortMissions(missions, kind);
    UpdateSliders(missions);
    if (ShowMissionItems) ShowMissionItems(mActiveMissionContainerIndex, mMissionsData);
}

// Needs the unfiltered list, since SortMissions keeps no more than one claimed mission. Three
// claimed free missions and one claimed pass mission write 3 and 1.
void MainPanel::UpdateSliders(const std::vector<PlayerObjectiveData>& missions) {
    auto claimed = [&](KorvelPassType kind) {
        return std::count_if(missions.begin(), missions.end(), [kind](const PlayerObjectiveData& m) {
            return m.KorvelPassObjectiveType == kind && m.State == ObjectiveState::Claimed;
        });
    };
    const auto free = claimed(KorvelPassType::FreePass), paid = claimed(KorvelPassType::KorvelPass);
    if (free + paid == 0) return;
    for (const auto& slider : FreePassSliders)
        if (UI::Text* text = slider.Get()) text->SetText(std::to_string(free));
    for (const auto& slider : KorvelPassSliders)
        if (UI::Text* text = slider.Get()) text->SetText(std::to_string(paid));
}

// Starts a claim and blocks input until the reply, so the same mission can't be claimed twice by
// quick taps. The origin is where the stars will take off; it is held as a Ref because the row may
// be gone by then.
void MainPanel::ClaimObjective(const PlayerObjectiveData& mission, Transform* origin) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby || !lobby->GetWebConnection()) return;
    mKorvelPassType = mission.KorvelPassObjectiveType;
    mStarOrigin = Ref<Transform>(origin);
    lobby->EnableBlocker();
    QuendraService::ClaimObjectiveRewardRequest request;
    request.UserObjectiveId = mission.Id;
    Ref<MainPanel> self(this);
    lobby->GetWebConnection()->PostData(std::string(QuendraService::WebRoutes::ClaimObjectiveReward),
                                        Json::Write(request), [self](const ResponseResult& reply) {
                                            if (MainPanel* panel = self.Get()) panel->GetClaimObjectiveResponse(reply);
                                        });
}

// The claimed stars fly one by one into the row from the first unlit place, then the lit row pulses, the
// rank follows, and the top bar, the queued popups and a fresh list come after.
void MainPanel::GetClaimObjectiveResponse(const ResponseResult& reply) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    // Ends the block set by ClaimObjective on every outcome; a successful claim sets a new one
    // below for the animation.
    lobby->DisableBlocker();
    auto read = Json::Read<QuendraService::ClaimObjectiveRewardResponse>(reply.Data);
    WebApiConnection* web = lobby->GetWebConnection();
    if (reply.Status != QuendraService::ResponseCode::Success || !read.Ok() || !web || !web->PlayerData) {
        Logger::Log("ObjectivesPanel::GetClaimObjectiveResponse => Request response status is " +
                    std::string(EnumName(reply.Status)));
        return;
    }
    const QuendraService::UserData* user = web->PlayerData->UserData.get();
    // Read before UpdateUserStars changes the profile, because the difference is the number of
    // stars to fly: 12 before and 14 in the reply make two flights.
    const int before = user && user->UserSeasonProgressData ? user->UserSeasonProgressData->TotalStarsGained : 0;
    mStarAnimationMoveCount = read.Value().FinalStars - before;
    lobby->EnableBlocker();
    mStarAnimationRunning = true;
    // Also taken before the update, so the row starts from the old count and the first star heads
    // for the first unlit place.
    const int star = web->PlayerData->Star();
    UpdateStarsImage(star);
    web->UpdateUserStars(read.Value().FinalStars);
    PlayStarAnimation(star);
}

// One step of the chain: each landed star calls this again, and once no flights are left the pulse
// ends it. With two stars to fly, the counter goes 2, 1, 0, giving two flights and then the pulse.
void MainPanel::PlayStarAnimation(int index) {
    if (mStarAnimationMoveCount <= 0) mStarRoutines.push_back(StartCoroutine(PlayStarBlobAnimation()));
    else mStarRoutines.push_back(StartCoroutine(FlyStar(index)));
    // FlyStar waits at least once before calling back, so the count is already lowered when the
    // next step reads it.
    --mStarAnimationMoveCount;
}

// A star from the claimed mission (or the row's middle) to its place over 0.3 s of game time; landed, the
// row shows the stars up to it and the next star starts.
Routine MainPanel::FlyStar(int place) {
    constexpr float kFlight = 0.3f;
    const std::size_t slot = static_cast<std::size_t>(place);
    UI::Image* flying = slot < MissionStarAnimators.size() ? MissionStarAnimators[slot].Get() : nullptr;
    UI::Image* target = slot < Stars.size() ? Stars[slot].Get() : nullptr;
    UI::RectTransform* layer = flying ? flying->GetRectTransform()->ParentRect() : nullptr;
    if (flying && target && layer) {
        // The flying star is placed in its layer's canvas units, from the layer's lower left corner.
        UI::RectTransform* star = flying->GetRectTransform();
        // Anchored to the layer's lower left corner, the star's position is the same offset that
        // the helper below works out.
        star->SetAnchors({0, 0}, {0, 0});
        Transform* origin = mStarOrigin.Get();
        auto* originRect = origin ? origin->GetGameObject()->GetComponent<UI::RectTransform>() : nullptr;
        const auto at = [layer](const UI::RectTransform* rect) {
            return rect->CanvasRect().Center() - Vector2(layer->CanvasRect().x, layer->CanvasRect().y);
        };
        // Without an origin the star starts at its own target and simply stays there for the
        // length of the flight.
        const Vector2 from = originRect ? at(originRect) : at(target->GetRectTransform());
        flying->GetGameObject()->SetActive(true);
        for (float t = 0; t < kFlight; t += Time::DeltaTime()) {
            // The target is measured again each frame, so the star still arrives if the layout
            // moves under it.
            const Vector2 to = at(target->GetRectTransform());
            // Halfway through, at 0.15 s, the star is halfway along a straight line to its place.
            star->SetAnchoredPosition(from + (to - from) * (t / kFlight));
            co_await Wait::NextFrame();
        }
        flying->GetGameObject()->SetActive(false);
    } else {
        // With a widget missing the step still takes its time and goes on, so the chain reaches
        // its end, where the blocker is released.
        co_await Wait::Seconds(kFlight);
    }
    // The result is used twice: as the number of stars to light and as the slot the next star
    // flies to. A value of 3 lights places 0 to 2 and aims at place 3.
    const int next = NextStarPlace(place);
    UpdateStarsImageAndText(next);
    PlayStarAnimation(next);
}

Routine MainPanel::PlayStarBlobAnimation() {
    // The profile already holds the new total here, so the stars just won pulse too.
    const int lit = GetUserCurrentStar();
    for (int i = 0; i < lit && static_cast<std::size_t>(i) < Stars.size(); ++i) {
        if (UI::Image* star = Stars[static_cast<std::size_t>(i)].Get()) {
            star->GetTransform()->SetLocalScale(Vector3(1.25f, 1.25f, 1));
            // The star stays enlarged for three frame ends before the next one takes its turn; the
            // pulse therefore runs along the row.
            co_await Wait::EndOfFrame();
            co_await Wait::EndOfFrame();
            co_await Wait::EndOfFrame();
            star->GetTransform()->SetLocalScale(Vector3::One());
        }
    }
    UI::Image* season = SeasonButtonImage.Get();
    // The button's own colour is kept so it can be put back after the short flash.
    const Color normal = season ? season->GetColor() : Color::White();
    if (season) season->SetColor(Color(1, 0.95f, 0.6f, 1));
    co_await Wait::EndOfFrame();
    if (season) season->SetColor(normal);
    UpdateRankText();
    co_await Wait::Seconds(0.5f);
    OnMissionStarAnimationFinished();
}

// The normal end of a claim, matching the block set in GetClaimObjectiveResponse. The list is
// asked for only now, so the rows stay put while stars are still flying from them.
void MainPanel::OnMissionStarAnimationFinished() {
    mStarAnimationRunning = false;
    mStarRoutines.clear();
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->DisableBlocker();
    lobby->UpdateTopBar();
    lobby->EngagePopupQueue();
    GetObjectivesRequest();
}

// A showing stops a running claim animation: the row shows the stars as they are and input comes back.
void MainPanel::StopStarAnimation() {
    for (const Coroutine& routine : mStarRoutines)
        if (routine.IsRunning()) StopCoroutine(routine);
    mStarRoutines.clear();
    // A stopped routine never reaches its own last lines, so flying stars are hidden and enlarged
    // ones reset here.
    for (const auto& star : MissionStarAnimators)
        if (UI::Image* image = star.Get()) image->GetGameObject()->SetActive(false);
    for (const auto& star : Stars)
        if (UI::Image* image = star.Get()) image->GetTransform()->SetLocalScale(Vector3::One());
    // The blocker is released only if the animation held it. A claim still waiting for its reply
    // has its own block, which the reply takes off.
    if (!mStarAnimationRunning) return;
    mStarAnimationRunning = false;
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->DisableBlocker();
}

void MainPanel::OnReplaceMissionButtonClicked() {
    if (mLobbyManager) mLobbyManager->GoToPanel(PanelType::ReplaceMissionPanel);
}

void MainPanel::OnUserMissionReplace() { GetObjectivesRequest(); }

// The host is joined as it stands, so it has to end with a slash of its own.
std::string MainPanel::GetMissionIconUrl(const std::string& missionName) const {
    const std::string host = mWeb ? mWeb->ContentHost : "";
    return host + "images/missionimages/poolmissionimages/" + missionName + ".png";
}

// Returns at once with the texture the row shows now, and puts the new one in when the download
// answers. A failed download, or a row destroyed or hidden meanwhile, leaves the picture as it is.
TexturePtr MainPanel::MissionImageType(const std::string& url, const Ref<UI::RawImage>& missionTypeImage) {
    UI::RawImage* image = missionTypeImage.Get();
    const TexturePtr shown = image ? image->GetTexture() : nullptr;
    if (!mWeb) return shown;
    mWeb->DownloadTexture(
        url, GetInstanceID(),
        [missionTypeImage](const TexturePtr& texture) {
            UI::RawImage* row = missionTypeImage.Get();
            if (!row || !texture || !row->GetGameObject()->ActiveInHierarchy()) return;
            row->SetEnabled(true);
            row->SetTexture(texture);
        },
        true, nullptr);
    return shown;
}

// Has to be given the same address as MissionImageType, since the address and this panel's
// instance id together name the download.
void MainPanel::UnloadMissionTexture(const std::string& url) {
    if (mWeb) mWeb->UnloadTexture(url, GetInstanceID());
}

void MainPanel::SetMailboxMarkerActivity(bool isActive) {
    if (GameObject* marker = MailboxMarker.Get()) marker->SetActive(isActive);
}

void MainPanel::SetChatMarkerActivity(bool isActive) {
    if (GameObject* marker = ChatMarker.Get()) marker->SetActive(isActive);
}

// The sign-in buttons show only while the player is signed in with neither service; one sign-in
// hides both. The Game Center button stays hidden in either case.
void MainPanel::UpdateLoginButtons() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    const bool social = SocialNetwork::Shared().IsLoggedIn();
    const bool games = web && web->GoogleConnection && web->GoogleConnection->IsAuthenticated();
    const bool shown = !social && !games;
    if (GameObject* b = GameCenterButtonContainer.Get()) b->SetActive(false);
    if (GameObject* b = FacebookButtonContainer.Get()) b->SetActive(shown);
    if (GameObject* b = GoogleButtonContainer.Get()) b->SetActive(shown);
}

namespace {

// Shared by the account buttons, so both play the click and check for offline mode in the same way
// before the lobby starts the account action.
void AccountButton(ILobbyPanelHost* host, QuendraService::LoginProvider provider) {
    auto* lobby = dynamic_cast<LobbyManager*>(host);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->AccountAction(provider);
}

} // namespace

void MainPanel::OnFacebookButtonClicked() { AccountButton(mLobbyManager, QuendraService::LoginProvider::Facebook); }

void MainPanel::OnGoogleButtonClicked() { AccountButton(mLobbyManager, QuendraService::LoginProvider::Google); }

} // namespace Quendra
