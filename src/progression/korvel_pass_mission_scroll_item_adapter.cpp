/*
 * Puts a list of missions into a fixed set of rows and keeps the countdowns of claimed ones
 * running. ShowItems stores the data and pointers to the main panel and the lobby, fills the rows
 * through FillRow and restarts a half-second timer that calls UpdateCountdowns. The button
 * handlers made in FillRow work later from those stored pointers, so both objects must outlive the
 * handlers and the timer. For a pass mission of a player without the pass, the handlers call
 * ShowPassRequired instead of claiming or replacing.
 */
#include "progression/korvel_pass_mission_scroll_item_adapter.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/main_panel.h"
#include "platform/engine/game_object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "progression/replace_mission_panel.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::KorvelPassType;
using QuendraService::ObjectiveState;
using QuendraService::PlayerObjectiveData;

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}

// A hidden button also loses its click handler, so a row that is filled again does not keep the
// action of the mission it showed before.
void SetButton(const Ref<KorvelButton>& button, bool shown, std::function<void()> click) {
    KorvelButton* b = button.Get();
    if (!b) return;
    b->GetGameObject()->SetActive(shown);
    b->SetInteractable(shown);
    b->SetButtonProperties(shown ? std::move(click) : nullptr);
}

} // namespace

std::string KorvelPassMissionScrollItemAdapter::GetTimerString(TimeSpan remaining) {
    const std::int64_t seconds = remaining.Ticks / TimeSpan::TicksPerSecond;
    // Whole days are cut off by the remainder: 90061 seconds are 25 h 1 min 1 s and give 1, 1 and
    // 1.
    std::int64_t h = (seconds / 3600) % 24, m = (seconds / 60) % 60, s = seconds % 60;
    // A negative span gives negative parts, for example -61 seconds gives minute -1 and second -1,
    // so all three are set to zero together.
    if (h < 0 || m < 0 || s < 0 || remaining.Ticks < 0) h = m = s = 0;
    return Localization::Format(Localization::Localize("ID_Abr_HourMinuteSecond"),
                                {std::to_string(h), std::to_string(m), std::to_string(s)});
}

// Before today's replacement the answer is true for any mission. After it, only a pass mission of
// a player without the pass still gives true; an owner gets false for both kinds.
bool KorvelPassMissionScrollItemAdapter::ShowsReplace(const PlayerObjectiveData& mission, bool replacedToday,
                                                      bool passOwner) {
    return !(replacedToday && (passOwner || mission.KorvelPassObjectiveType != KorvelPassType::KorvelPass));
}

// Missing player, user or season data counts as not owning the pass, so a pass mission then asks
// for it.
bool KorvelPassMissionScrollItemAdapter::NeedsPass(const PlayerObjectiveData& mission) const {
    PlayerData* player = mLobbyManager ? ProgressionPopups::Player(*mLobbyManager) : nullptr;
    const bool owner = player && player->UserData && player->UserData->UserSeasonProgressData &&
                       player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
    return mission.KorvelPassObjectiveType == KorvelPassType::KorvelPass && !owner;
}

void KorvelPassMissionScrollItemAdapter::ShowPassRequired() {
    MessageBoxPanel* box = mLobbyManager ? mLobbyManager->MessageBoxPanel.Get() : nullptr;
    if (!box) return;
    LobbyManager* lobby = mLobbyManager;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        Localization::Localize("ID_KorvelPassOfferTitle"), nullptr,
        [lobby] {
            // Leaves the message box first, so that the offer panel is opened from the page
            // beneath it.
            lobby->Back();
            lobby->GoToPanel(PanelType::KorvelPassOfferPanel);
        },
        ButtonType::Yellow);
    buttons.emplace_back(
        Localization::Localize("ID_Cancel"), nullptr, [lobby] { lobby->Back(); }, ButtonType::Blue);
    box->ShowMessageBox(ProgressionPopups::UpperKey("ID_KorvelPassRequired"),
                        Localization::Localize("ID_NeedToPurchaseKorvelPass"), buttons);
}

void KorvelPassMissionScrollItemAdapter::ShowItems(const std::vector<PlayerObjectiveData>& data, MainPanel& mainPanel,
                                                   LobbyManager& lobbyManager) {
    // The data and both pointers are stored before any row is filled, because FillRow uses the
    // pointers without a null check.
    mData = data;
    mMainPanel = &mainPanel;
    mLobbyManager = &lobbyManager;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // Rows past the end of the data are hidden and not filled: with 2 missions and 3 rows, the
        // third goes off.
        SetActive(Rows[i].Root, i < mData.size());
        if (i < mData.size()) FillRow(Rows[i], mData[i]);
    }
    // The size test also keeps the unsigned subtraction from wrapping. With 5 missions and 3 rows
    // it reports 2.
    if (mData.size() > Rows.size())
        Logger::LogWarning("Missions: " + std::to_string(mData.size() - Rows.size()) + " not shown");
    // Cancelled before it is started again, so repeated calls do not stack up timers.
    CancelInvoke("MissionCountdown");
    InvokeRepeating("MissionCountdown", 0.5f, 0.5f, [this] { UpdateCountdowns(); });
    // Called once directly, so the countdown does not wait half a second for the first tick.
    UpdateCountdowns();
}

void KorvelPassMissionScrollItemAdapter::FillRow(MissionItem& row, const PlayerObjectiveData& mission) {
    if (UI::Text* text = row.RewardDescription.Get()) text->SetText(Localization::Localize(mission.Description));
    if (UI::Text* text = row.RewardAmount.Get()) text->SetText(std::to_string(mission.RewardValue));
    if (UI::Text* text = row.MissionProgress.Get())
        text->SetText(std::to_string(mission.Progress) + "/" + std::to_string(mission.ProgressGoal));
    if (UI::RawImage* picture = row.MissionTypeImage.Get(); picture && !mission.ImageName.empty()) {
        const std::string url = mMainPanel->GetMissionIconUrl(mission.ImageName);
        // A claimed row lets its picture go; a row that shows another mission later loads that one's.
        if (mission.State == ObjectiveState::Claimed) {
            mMainPanel->UnloadMissionTexture(url);
            picture->SetTexture(nullptr);
            picture->SetEnabled(false);
        } else {
            mMainPanel->MissionImageType(url, row.MissionTypeImage);
        }
    }
    if (mission.State == ObjectiveState::Replaced) return;
    const bool claimed = mission.State == ObjectiveState::Claimed;
    SetActive(row.Claimed, claimed);
    SetActive(row.OnProgress, mission.State == ObjectiveState::InProgress);
    SetActive(row.RewardContainer, !claimed);
    // The handler holds a copy of the mission, since mData may be replaced before the press.
    // Whether the pass is needed is asked at the press, so a pass gained after the row was filled
    // counts.
    SetButton(row.ClaimButton, mission.State == ObjectiveState::Completed, [this, mission, claim = row.ClaimButton] {
        mLobbyManager->PlaySound(SoundType::ButtonClick, true);
        if (NeedsPass(mission)) ShowPassRequired();
        else mMainPanel->ClaimObjective(mission, claim.Get() ? claim.Get()->GetTransform() : nullptr);
    });
    PlayerData* player = ProgressionPopups::Player(*mLobbyManager);
    const bool owner = player && player->UserData && player->UserData->UserSeasonProgressData &&
                       player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
    // Without player data the mission counts as not replaced today, so an in-progress row offers
    // the button.
    const bool replace = mission.State == ObjectiveState::InProgress &&
                         ShowsReplace(mission, player && player->IsMissionReplaced(), owner);
    SetButton(row.ReplaceButton, replace, [this, mission] {
        mLobbyManager->PlaySound(SoundType::ButtonClick, true);
        if (NeedsPass(mission)) {
            ShowPassRequired();
            return;
        }
        mMainPanel->OnReplaceMissionButtonClicked();
        // The cast gives null when the panel is absent or of another type, and the mission id is
        // then not passed on.
        if (auto* panel = dynamic_cast<ReplaceMissionPanel*>(mLobbyManager->GetPanel(PanelType::ReplaceMissionPanel)))
            panel->GetReplaceMissionId(mission.Id, Localization::Localize(mission.Description));
    });
}

// Claimed rows count down to the next mission while the main panel is shown.
void KorvelPassMissionScrollItemAdapter::UpdateCountdowns() {
    // The main panel is null until the first ShowItems call. While the panel is not visible, rows
    // are still switched on or off, but their text is not rebuilt.
    const bool visible = mMainPanel && mMainPanel->IsVisible;
    for (std::size_t i = 0; i < Rows.size() && i < mData.size(); ++i) {
        UI::Text* text = Rows[i].ResetTime.Get();
        if (!text) continue;
        const bool claimed = mData[i].State == ObjectiveState::Claimed;
        text->GetGameObject()->SetActive(claimed);
        if (claimed && visible)
            text->SetText(ProgressionPopups::UpperKey("ID_NextMission") + "\n" +
                          GetTimerString(mData[i].ExpireDate - DateTime::UtcNow()));
    }
}

} // namespace Quendra
