#pragma once
#include <optional>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "records/web/challenge_item_type.h"
#include "records/web/challenge_reward_response.h"
#include "web/response_result.h"

namespace Quendra {

class ChallangeStepsPanel;
class ChallengeProgressBar;
class ChallengeRewardsScrollItemAdapter;
class LobbyManager;

// The popup of the star milestones of the set open in the steps panel, with the reward of each and a bar
// of stars collected. The service grants the rewards when a step's result is uploaded; this only shows
// them. The milestones are asked for once per set in a row.
class ChallengeRewardsPanel : public KorvelPanel {
public:
    ChallengeRewardsPanel() = default;
    ChallengeRewardsPanel(const ChallengeRewardsPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText;
    Ref<ChallengeRewardsScrollItemAdapter> ScrollAdapter;
    Ref<ChallengeProgressBar> ProgressBar;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;

    void SendGetChallengeRewardsRequest();
    void GetChallengeRewardsResponse(const ResponseResult& reply);
    void OnCloseButtonClicked() override;

    // The milestones ascending by stars needed, equal counts in the reply's order.
    static void SortMilestones(QuendraService::ChallengeRewardResponse& response);
    std::optional<QuendraService::ChallengeItemType> CurrentChallengeType() const { return mCurrentChallengeType; }

private:
    LobbyManager* Lobby() const;

    Ref<ChallangeStepsPanel> mChallengeStepsPanel;
    std::optional<QuendraService::ChallengeItemType> mCurrentChallengeType;
};

} // namespace Quendra
