/*
 * Shows the reward milestones of the set that the steps panel currently holds. Showing the panel
 * sends a request if the set differs from the last one asked for; the reply is parsed, sorted by
 * stars, handed to the scroll list and then summed up in the progress bar. The steps panel
 * supplies both the set and the star totals, so without it nothing is requested. The panel also
 * switches the top bar's ticket text on while shown and decides on hiding whether to switch it
 * off.
 */
#include "modes/challenge_panels/challenge_rewards_panel.h"

#include <algorithm>
#include <cctype>
#include "frame/audio/sound_type.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "lobby/top_bar.h"
#include "modes/challenge_panels/challange_steps_panel.h"
#include "modes/challenge_panels/challenge_progress_bar.h"
#include "modes/challenge_panels/challenge_rewards_scroll_item_adapter.h"
#include "platform/json/json.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

// Null when the host is missing or is not a LobbyManager, so callers test the result or pass it on
// to code that does.
LobbyManager* ChallengeRewardsPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void ChallengeRewardsPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    if (LobbyManager* lobby = Lobby())
        mChallengeStepsPanel = Ref<ChallangeStepsPanel>(
            dynamic_cast<ChallangeStepsPanel*>(lobby->GetPanel(Quendra::PanelType::ChallangeSteps)));
    if (UI::Text* title = TitleText.Get())
        title->SetText(Localization::Localize("ID_ChallengeRewardsTitle", GuiLocalizeCaseType::AllUpper));
}

void ChallengeRewardsPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    SendGetChallengeRewardsRequest();
}

void ChallengeRewardsPanel::SendGetChallengeRewardsRequest() {
    const ChallangeStepsPanel* steps = mChallengeStepsPanel.Get();
    if (!steps || !mWebConnection) return;
    const QuendraService::ChallengeItemType set = steps->ChallengeItemType;
    // The optional starts empty and so differs from any set, which lets the first request through.
    // Reopening the popup for the same set stops here and keeps the list already built.
    if (mCurrentChallengeType == set) return;
    mCurrentChallengeType = set;
    // The reply can arrive after the panel is gone, so the callback holds a Ref and looks the
    // panel up again instead of capturing this.
    const Ref<ChallengeRewardsPanel> self(this);
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::GetChallengeRewardData),
                             std::to_string(static_cast<int>(set)), [self](const ResponseResult& reply) {
                                 if (ChallengeRewardsPanel* panel = self.Get())
                                     panel->GetChallengeRewardsResponse(reply);
                             });
}

// The list marks the last entry as the final reward, so this must run before the items are shown:
// 30, 10, 20 becomes 10, 20, 30, and 30 is final.
void ChallengeRewardsPanel::SortMilestones(QuendraService::ChallengeRewardResponse& response) {
    if (!response.ChallengeRewardData) return;
    std::stable_sort(response.ChallengeRewardData->begin(), response.ChallengeRewardData->end(),
                     [](const auto& a, const auto& b) { return a.RequiredStarCount < b.RequiredStarCount; });
}

void ChallengeRewardsPanel::GetChallengeRewardsResponse(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) return;
    auto read = Json::Read<QuendraService::ChallengeRewardResponse>(reply.Data);
    if (!read.Ok()) {
        Logger::LogError("ChallengeRewardsPanel: reward reply unreadable: " + read.Error());
        return;
    }
    QuendraService::ChallengeRewardResponse response = std::move(read.Value());
    SortMilestones(response);
    if (ChallengeRewardsScrollItemAdapter* list = ScrollAdapter.Get()) list->ShowItems(Lobby(), this, response);
    const ChallangeStepsPanel* steps = mChallengeStepsPanel.Get();
    ChallengeProgressBar* bar = ProgressBar.Get();
    // The list is already filled here, so a missing bar or steps panel costs only the bar.
    if (!steps || !bar) return;
    std::vector<int> milestones;
    if (response.ChallengeRewardData)
        for (const auto& milestone : *response.ChallengeRewardData) milestones.push_back(milestone.RequiredStarCount);
    // The bar's totals come from the steps panel, while the list's claimed marks use the star
    // count in the reply.
    const QuendraService::ChallengeItemType set = steps->ChallengeItemType;
    bar->UpdateBar(steps->GetCollectedStarCount(set), milestones, steps->GetMaxStarCount(set));
}

void ChallengeRewardsPanel::OnCloseButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

void ChallengeRewardsPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    if (LobbyManager* lobby = Lobby())
        if (TopBar* bar = lobby->TopBar.Get()) bar->ShowHideTicketText(true);
}

// The ticket text is switched off only when the steps panel is missing or not visible.
void ChallengeRewardsPanel::OnHide() {
    KorvelPanel::OnHide();
    // The steps panel under the popup keeps its counter.
    const ChallangeStepsPanel* steps = mChallengeStepsPanel.Get();
    if (steps && steps->IsVisible) return;
    if (LobbyManager* lobby = Lobby())
        if (TopBar* bar = lobby->TopBar.Get()) bar->ShowHideTicketText(false);
}

} // namespace Quendra
