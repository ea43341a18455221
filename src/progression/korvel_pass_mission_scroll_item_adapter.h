#pragma once
#include <string>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/json/date_time.h"
#include "platform/json/time_span.h"
#include "records/web/player_objective_data.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
class MainPanel;
namespace UI {
class RawImage;
class Text;
} // namespace UI

// One mission row: its texts, and the claim or replace button or the countdown to the next mission.
struct MissionItem {
    Ref<GameObject> Root;
    Ref<KorvelButton> ClaimButton;
    Ref<KorvelButton> ReplaceButton;
    Ref<UI::Text> RewardAmount, RewardDescription, MissionProgress, ResetTime;
    Ref<GameObject> Claimed, OnProgress, RewardContainer;
    // The picture of the mission's kind, from the content host.
    Ref<UI::RawImage> MissionTypeImage;
};

// The list of one pass's missions on the main panel. The server counts, expires and grants every mission;
// the rows only show them and offer the claim and the once-a-day replacement. Main thread.
class KorvelPassMissionScrollItemAdapter : public KorvelBehaviour {
public:
    KorvelPassMissionScrollItemAdapter() = default;
    KorvelPassMissionScrollItemAdapter(const KorvelPassMissionScrollItemAdapter& other) : KorvelBehaviour(other) {}

    std::vector<MissionItem> Rows;

    // The countdown text: hours (below a day), minutes and seconds; 0, 0, 0 once the time has passed.
    static std::string GetTimerString(TimeSpan remaining);
    // Whether an in-progress mission offers its replacement: not after today's replacement, except that a
    // player without the pass always sees it on pass missions (pressing it asks for the pass).
    static bool ShowsReplace(const QuendraService::PlayerObjectiveData& mission, bool replacedToday, bool passOwner);

    void ShowItems(const std::vector<QuendraService::PlayerObjectiveData>& data, MainPanel& mainPanel,
                   LobbyManager& lobbyManager);

private:
    void FillRow(MissionItem& row, const QuendraService::PlayerObjectiveData& mission);
    void UpdateCountdowns();
    bool NeedsPass(const QuendraService::PlayerObjectiveData& mission) const;
    void ShowPassRequired();

    std::vector<QuendraService::PlayerObjectiveData> mData;
    MainPanel* mMainPanel = nullptr;
    LobbyManager* mLobbyManager = nullptr;
};

} // namespace Quendra
