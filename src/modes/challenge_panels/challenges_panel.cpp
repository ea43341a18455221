/*
 * Shows the buttons of the challenge sets and leads from them to the steps, ticket info and
 * profile panels. Initialize reads the set data once, and each ShowPanel then compares the buttons
 * with it, hiding those without a set and refreshing the texts of the rest. The resume hint is
 * worked out from the player's progress on every show, so it follows new results. Showing and
 * hiding the panel also switches the ticket text in the top bar.
 */
#include "modes/challenge_panels/challenges_panel.h"

#include "frame/audio/sound_type.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "lobby/top_bar.h"
#include "modes/challenges/challenge_data_reader.h"
#include "modes/tutorial_manager.h"
#include "platform/engine/game_object.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ChallengeItemType;

namespace {

// Gives null when the host is absent or is not a LobbyManager, so every caller checks the result.
LobbyManager* AsLobby(ILobbyPanelHost* host) { return dynamic_cast<LobbyManager*>(host); }

// Returns a shared_ptr, so the user data stays alive while the caller works with it.
std::shared_ptr<QuendraService::UserData> UserOf(const WebApiConnection* web) {
    return web && web->PlayerData ? web->PlayerData->UserData : nullptr;
}

} // namespace

ChallengesPanel* ChallengesPanel::Of(ILobbyPanelHost* lobby) {
    LobbyManager* manager = AsLobby(lobby);
    return manager ? dynamic_cast<ChallengesPanel*>(manager->GetPanel(Quendra::PanelType::Challenges)) : nullptr;
}

void ChallengesPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ReadChallengeData();
}

void ChallengesPanel::ReadChallengeData() {
    // Downloaded data is used only online and when it isn't empty. In any other case the panel
    // falls back to DefaultChallengeData.
    const bool downloaded =
        !WebApiConnection::IsOfflineModeEnabled && mWebConnection && !mWebConnection->DownloadedChallengeData.empty();
    ChallengeData = UI::ChallengeDataReader::ReadChallengeData(
                        downloaded ? mWebConnection->DownloadedChallengeData : DefaultChallengeData, BallFits)
                        .ChallengeItems;
}

// The pointer leads into ChallengeData, so it must not be kept across another ReadChallengeData,
// which replaces the vector.
const UI::ChallengeItemData* ChallengesPanel::FindSet(int challengeIndex) const {
    for (const UI::ChallengeItemData& set : ChallengeData)
        if (set.ChallengeIndex == challengeIndex) return &set;
    return nullptr;
}

void ChallengesPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    SetChallengeButtons();
}

void ChallengesPanel::SetChallengeButtons() {
    // A button shows for every set the levels hold; the others stay hidden.
    for (const SetButton& button : SetButtons) {
        GameObject* container = button.Container.Get();
        const bool offered = FindSet(static_cast<int>(button.Set)) != nullptr;
        if (container) container->SetActive(offered);
        // A hidden button needs no texts or gamepad actions, so the rest is skipped.
        if (!offered) continue;
        SetToInfoAndTipBox(button);
        AddGamePadAdapterToButtons(button);
    }
}

void ChallengesPanel::AddGamePadAdapterToButtons(const SetButton& button) {
    KorvelButton* target = button.Button.Get();
    if (!target) return;
    // This runs on every show, so an adapter that is already on the button is used again rather
    // than adding a second one.
    GamePadAdapter* adapter = target->GetGameObject()->GetComponent<GamePadAdapter>();
    if (!adapter) adapter = target->GetGameObject()->AddComponent<GamePadAdapter>();
    adapter->Initialize();
    // The actions can fire long after this call, so they hold a Ref and do nothing once the panel
    // is gone.
    const Ref<ChallengesPanel> self(this);
    adapter->AddGamepadAction(GamePadActionType::Menu, [self] {
        if (ChallengesPanel* panel = self.Get()) panel->OnChallangesInfoButtonClick();
    });
    // The profile shortcut is offered only online.
    if (!WebApiConnection::IsOfflineModeEnabled)
        adapter->AddGamepadAction(GamePadActionType::L3, [self] {
            if (ChallengesPanel* panel = self.Get())
                if (LobbyManager* lobby = AsLobby(panel->mLobbyManager)) lobby->GoToPanel(Quendra::PanelType::Profile);
        });
}

// Gives the one-based number of the step after the furthest one won, or nothing when there is no
// such step.
std::optional<int> ChallengesPanel::ResumeStepNumber(const QuendraService::UserData& user,
                                                     const std::vector<UI::ChallengeItemData>& sets,
                                                     ChallengeItemType set) {
    const QuendraService::ChallengeProgress* last = nullptr;
    if (user.ChallengeProgress)
        for (const auto& progress : *user.ChallengeProgress)
            if (progress.ChallengeItemType == set && progress.StepScore != 0 &&
                (!last || progress.ChallengeStep > last->ChallengeStep))
                last = &progress;
    if (!last) return std::nullopt;
    // One is added for the next step and one because ChallengeStep starts at zero. A last win at 3
    // gives 5. In a set of 10, a win at 9 gives 11, which is past the end, so no hint appears.
    const int resume = last->ChallengeStep + 2;
    // Stays 0 when the set isn't found or has no steps, and the range check below then rejects any
    // number.
    int count = 0;
    for (const UI::ChallengeItemData& item : sets)
        if (item.ChallengeIndex == static_cast<int>(set)) {
            count = item.Steps ? static_cast<int>(item.Steps->size()) : 0;
            break;
        }
    if (resume < 1 || resume > count) return std::nullopt;
    return resume;
}

void ChallengesPanel::SetToInfoAndTipBox(const SetButton& button) {
    const auto user = UserOf(mWebConnection);
    const std::optional<int> resume = user ? ResumeStepNumber(*user, ChallengeData, button.Set) : std::nullopt;
    // The hint is switched both ways, since an earlier show may have left it on. Its texts are
    // written only when there is a step to resume.
    if (GameObject* hint = button.ResumeContainer.Get()) hint->SetActive(resume.has_value());
    if (resume) {
        if (UI::Text* text = button.ResumeText.Get())
            text->SetText(Localization::Format("{0}:", {Localization::Localize("ID_Resume")}));
        if (UI::Text* text = button.InfoText.Get())
            text->SetText(Localization::Format(Localization::Localize("ID_StepNumber"), {std::to_string(*resume)}));
    }
    if (UI::Text* tip = button.TipText.Get())
        tip->SetText(Localization::Localize(
            Localization::Format("ID_Challenge{0}_Description", {std::to_string(static_cast<int>(button.Set))})));
}

void ChallengesPanel::OnChallengeSetButton(ChallengeItemType set) {
    LobbyManager* lobby = AsLobby(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToChallangeStepsPanel(set);
}

void ChallengesPanel::OnChallangesInfoButtonClick() {
    if (LobbyManager* lobby = AsLobby(mLobbyManager)) lobby->GoToPanel(Quendra::PanelType::ChallangesTicketInfo);
}

void ChallengesPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    // The ticket text belongs to this panel's time on screen: it is turned on here and off again
    // in OnHide.
    if (LobbyManager* lobby = AsLobby(mLobbyManager))
        if (TopBar* bar = lobby->TopBar.Get()) bar->ShowHideTicketText(true);
}

void ChallengesPanel::OnHide() {
    KorvelPanel::OnHide();
    LobbyManager* lobby = AsLobby(mLobbyManager);
    TopBar* bar = lobby ? lobby->TopBar.Get() : nullptr;
    if (!bar) return;
    bar->ShowHideTicketText(false);
    // The top bar refreshes its data on leaving, but only online.
    if (!WebApiConnection::IsOfflineModeEnabled) bar->UpdateData();
}

void ChallengesPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    // Placed here and not in OnShown, so that later visits don't start the tutorial module again.
    TutorialManager::Instance().ControlAndStartTutorialModule(QuendraService::TutorialState::Module5);
}

} // namespace Quendra
