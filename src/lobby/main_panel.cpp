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
#include "platform/json/json.h"
#include "platform/services/social_network.h"
#include "platform/ui/image.h"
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
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        if (KorvelButton* button = TabButtons[i].Get())
            button->SetButtonProperties([this, i] { ButtonPressed(static_cast<int>(i), true); });
    SetSelectedIndexObjects(0);
}

void MainMissionsTabManager::SetSelectedIndexObjects(int index) {
    for (std::size_t i = 0; i < TabButtons.size(); ++i)
        if (KorvelButton* button = TabButtons[i].Get())
            if (auto* image = button->GetGameObject()->GetComponent<UI::Image>())
                image->SetColor(static_cast<int>(i) == index ? ActiveColor : InactiveColor);
}

void MainMissionsTabManager::ButtonPressed(int index, bool playSound) {
    if (playSound && mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    SetSelectedIndexObjects(index);
    OnButtonPressed.Invoke(index);
}

std::vector<PlayerObjectiveData> MainPanel::SortMissions(const std::vector<PlayerObjectiveData>& missions,
                                                         KorvelPassType kind) {
    std::vector<PlayerObjectiveData> rows;
    for (const auto& mission : missions)
        if (mission.KorvelPassObjectiveType == kind && mission.State != ObjectiveState::Claimed)
            rows.push_back(mission);
    std::stable_sort(rows.begin(), rows.end(), [](const PlayerObjectiveData& a, const PlayerObjectiveData& b) {
        const bool aProgress = a.State == ObjectiveState::InProgress, bProgress = b.State == ObjectiveState::InProgress;
        if (aProgress != bProgress) return !aProgress;
        return a.Difficulty < b.Difficulty;
    });
    for (const auto& mission : missions)
        if (mission.KorvelPassObjectiveType == kind && mission.State == ObjectiveState::Claimed) {
            rows.push_back(mission);
            break;
        }
    return rows;
}

void MainPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    if (MainMissionsTabManager* tabs = TabManager.Get()) {
        tabs->Initialize(lobbyManager);
        tabs->OnButtonPressed.Add(this, &MainPanel::TabManager_OnButtonPressed);
    }
    mWeb = lobbyManager ? lobbyManager->GetWebConnection() : nullptr;
    if (mWeb) mWeb->UserMissionReplace.Add(this, &MainPanel::OnUserMissionReplace);
}

// The web connection outlives the lobby scene.
void MainPanel::OnDestroy() {
    if (mWeb) mWeb->UserMissionReplace.RemoveAllOf(this);
}

void MainPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
    ReadyForVideoReward();
    UpdateRankText();
    UpdateLoginButtons();
    // The missions of the pass the player owns come first.
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    const PlayerData* player = web ? web->PlayerData.get() : nullptr;
    const bool owner = player && player->UserData && player->UserData->UserSeasonProgressData &&
                       player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
    if (MainMissionsTabManager* tabs = TabManager.Get(); tabs && player && !WebApiConnection::IsOfflineModeEnabled)
        tabs->ButtonPressed(owner ? 1 : 0, false);
    if (mShownBefore)
        if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) {
            lobby->CheckAlertsLobby();
            lobby->EngagePopupQueue();
        }
    mShownBefore = true;
}

void MainPanel::ReadyForVideoReward() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    VideoAdManager* videos = VideoAdManager::Of(web);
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

std::string MainPanel::CountdownText(TimeSpan left) {
    const std::int64_t seconds = std::max<std::int64_t>(0, left.Ticks / TimeSpan::TicksPerSecond);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((seconds / 60) % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

Routine MainPanel::VideoRewardCountdown_Routine() {
    if (!mVideoAdWatchTime || *mVideoAdWatchTime <= DateTime::UtcNow()) {
        if (GameObject* countdown = VideoCountdownContainer.Get()) countdown->SetActive(false);
        co_await Wait::RealSeconds(1.0f);
        co_return;
    }
    while (mVideoAdWatchTime && *mVideoAdWatchTime > DateTime::UtcNow()) {
        if (GameObject* countdown = VideoCountdownContainer.Get())
            if (auto* text = countdown->GetComponentInChildren<UI::Text>(true))
                text->SetText(Localization::Format(Localization::Localize("ID_FreeChipsIn"),
                                                   {CountdownText(*mVideoAdWatchTime - DateTime::UtcNow())}));
        co_await Wait::RealSeconds(1.0f);
    }
    // The cool-down is over: the button takes the countdown's place now, not only at the page's next showing.
    if (mVideoAdWatchTime) ReadyForVideoReward();
}

void MainPanel::OnVideoRewardButtonClicked() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    VideoAdManager* videos = VideoAdManager::Of(web);
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    if (GameObject* button = VideoRewardButton.Get())
        if (auto* b = button->GetComponentInChildren<KorvelButton>(true)) b->SetInteractable(false);
    if (!videos) return;
    Ref<MainPanel> self(this);
    videos->ShowVideoAd(
        QuendraService::VideoAdType::Lobby,
        [self](QuendraService::VideoAdType) {
            if (MainPanel* p = self.Get()) p->ReadyForVideoReward();
        },
        [self](QuendraService::VideoAdType type) {
            if (MainPanel* p = self.Get()) p->VideoAdManager_GetVideoAdRewardResponseArrived(type);
        });
}

void MainPanel::VideoAdManager_GetVideoAdRewardResponseArrived(QuendraService::VideoAdType type) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    VideoAdManager* videos = VideoAdManager::Of(web);
    if (!lobby || !videos) return;
    QuendraService::ItemDetailData line;
    line.ChipAmount = videos->GetVideoAdRewardAmount(type);
    lobby->ShowRewards({line}, false, std::nullopt, nullptr);
}

void MainPanel::UpdateRankText() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    if (UI::Text* text = RankText.Get(); text && web && web->PlayerData)
        text->SetText(std::to_string(web->PlayerData->Rank()));
}

void MainPanel::OnPlayButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->GoToPlayPanel(static_cast<int>(PlayPanel::PlayPanelType::Ranked));
}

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
    if (WebApiConnection::IsOfflineModeEnabled) {
        if (lobby) lobby->ShowOfflineMessageBox();
        return;
    }
    mActiveMissionContainerIndex = index;
    UpdateMissionContainers();
    UpdateMissions(index);
}

void MainPanel::UpdateMissionContainers() {
    for (std::size_t i = 0; i < MissionContainers.size(); ++i)
        if (GameObject* container = MissionContainers[i].Get())
            container->SetActive(static_cast<int>(i) == mActiveMissionContainerIndex);
}

void MainPanel::UpdateMissions(int) { GetObjectivesRequest(); }

void MainPanel::GetObjectivesRequest() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    if (!web) return;
    if (GameObject* blocker = MissionsBlocker.Get()) blocker->SetActive(true);
    Ref<MainPanel> self(this);
    web->PostData(std::string(QuendraService::WebRoutes::GetPlayerObjectives), "null",
                  [self](const ResponseResult& reply) {
                      if (MainPanel* panel = self.Get()) panel->GetObjectivesResponse(reply);
                  });
}

void MainPanel::GetObjectivesResponse(const ResponseResult& reply) {
    if (GameObject* blocker = MissionsBlocker.Get()) blocker->SetActive(false);
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    auto read = Json::Read<QuendraService::GetPlayerObjectivesResponse>(reply.Data);
    if (reply.Status != QuendraService::ResponseCode::Success || !IsVisible || !read.Ok() || !web || !web->PlayerData ||
        !web->PlayerData->UserData) {
        Logger::Log("GetObjectivesResponse:: status  = " + std::string(EnumName(reply.Status)));
        return;
    }
    const std::vector<PlayerObjectiveData> missions =
        read.Value().Objectives.value_or(std::vector<PlayerObjectiveData>{});
    web->PlayerData->UserData->UserObjectiveList = missions;
    if (missions.empty()) {
        Logger::Log("No Objectives");
        return;
    }
    const KorvelPassType kind =
        mActiveMissionContainerIndex == 0 ? KorvelPassType::FreePass : KorvelPassType::KorvelPass;
    mMissionsData = SortMissions(missions, kind);
    UpdateSliders(missions);
    if (ShowMissionItems) ShowMissionItems(mActiveMissionContainerIndex, mMissionsData);
}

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

void MainPanel::ClaimObjective(const PlayerObjectiveData& mission) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby || !lobby->GetWebConnection()) return;
    lobby->EnableBlocker();
    QuendraService::ClaimObjectiveRewardRequest request;
    request.UserObjectiveId = mission.Id;
    Ref<MainPanel> self(this);
    lobby->GetWebConnection()->PostData(std::string(QuendraService::WebRoutes::ClaimObjectiveReward),
                                        Json::Write(request), [self](const ResponseResult& reply) {
                                            if (MainPanel* panel = self.Get()) panel->GetClaimObjectiveResponse(reply);
                                        });
}

// The claimed stars are shown at once (the flying-star animation is not built); then the top bar, the
// queued popups and a fresh list follow.
void MainPanel::GetClaimObjectiveResponse(const ResponseResult& reply) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->DisableBlocker();
    auto read = Json::Read<QuendraService::ClaimObjectiveRewardResponse>(reply.Data);
    if (reply.Status != QuendraService::ResponseCode::Success || !read.Ok()) {
        Logger::Log("ObjectivesPanel::GetClaimObjectiveResponse => Request response status is " +
                    std::string(EnumName(reply.Status)));
        return;
    }
    lobby->GetWebConnection()->UpdateUserStars(read.Value().FinalStars);
    UpdateRankText();
    if (Quendra::TopBar* bar = lobby->TopBar.Get()) bar->UpdateUI();
    lobby->EngagePopupQueue();
    GetObjectivesRequest();
}

void MainPanel::OnReplaceMissionButtonClicked() {
    if (mLobbyManager) mLobbyManager->GoToPanel(PanelType::ReplaceMissionPanel);
}

void MainPanel::OnUserMissionReplace() { GetObjectivesRequest(); }

void MainPanel::SetMailboxMarkerActivity(bool isActive) {
    if (GameObject* marker = MailboxMarker.Get()) marker->SetActive(isActive);
}

void MainPanel::SetChatMarkerActivity(bool isActive) {
    if (GameObject* marker = ChatMarker.Get()) marker->SetActive(isActive);
}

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
