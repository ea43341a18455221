#include "lobby/finding_opponent_panel.h"

#include <algorithm>
#include <cctype>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

std::string UpperLocalized(const char* key) { return Localization::Localize(key, GuiLocalizeCaseType::AllUpper); }

void Show(const Ref<UI::Text>& text, bool shown, const std::string& value) {
    if (UI::Text* t = text.Get()) {
        t->SetText(value);
        t->GetGameObject()->SetActive(shown);
    }
}

void ShowObject(const Ref<UI::Text>& text, bool shown) {
    if (UI::Text* t = text.Get()) t->GetGameObject()->SetActive(shown);
}

} // namespace

void FindingOpponentPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::Popup;
    RegisterInvokable("UpdateDuration", [this] { UpdateDuration(); });
}

void FindingOpponentPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(false);
    (void)visibleAtBackground;
    auto* lobbyManager = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!mIsRequestPending) StartSearch();
    mIsMusicOff = !lobbyManager || lobbyManager->IsBackgroundMusicOff();
    if (!mIsMusicOff) lobbyManager->LobbyBackgroundMusicSetSilence(true);
    // The tour's ranked step: nothing is pressed while the search runs into the match.
    if (lobbyManager && lobbyManager->Tour.IsActive(2, 4)) lobbyManager->Tour.Block(false, true);
}

void FindingOpponentPanel::StartSearch() {
    DisableInputs(false);
    LoadUserData();
    mMatchResponse.reset();
    Show(Timer, true, "0:00");
    Show(GameStartTimer, false, "");
    Show(SearchingOpponent, true, Localization::Localize("ID_SearchingOpponent"));
    if (UI::Text* h = Header.Get()) h->SetText(UpperLocalized("ID_FindingOpponent"));
    Show(WarningText, false, "");
    if (KorvelButton* cancel = CancelFindingButton.Get()) cancel->GetGameObject()->SetActive(true);
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->EnterMatchfindingQueue();
}

void FindingOpponentPanel::HidePanel() { RestoreMusic(); }

void FindingOpponentPanel::OnHide() {
    KorvelPanel::OnHide();
    RestoreMusic();
}

void FindingOpponentPanel::RestoreMusic() {
    if (mIsMusicOff) return;
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->LobbyBackgroundMusicSetSilence(false);
}

void FindingOpponentPanel::LoadUserData() {
    const QuendraService::UserData* user =
        mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData.get() : nullptr;
    if (!user) return;
    if (UI::Text* t = NameText.Get()) t->SetText(user->DisplayName.empty() ? user->Name : user->DisplayName);
    if (UI::Text* t = LevelText.Get()) t->SetText(std::to_string(user->GetLevel()));
    if (UI::Text* t = EloText.Get())
        t->SetText(Localization::Format(
            "{0}: {1}", {Localization::Localize("ID_Elo"), std::to_string(static_cast<long long>(user->Elo))}));
}

void FindingOpponentPanel::StartTimer() {
    mStartTime = static_cast<double>(Time::UnscaledTime());
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    CancelInvoke("UpdateDuration");
    InvokeRepeating("UpdateDuration", 0.5f, 1.0f);
}

void FindingOpponentPanel::PauseTimer() { CancelInvoke("UpdateDuration"); }

std::string FindingOpponentPanel::FormatDuration(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void FindingOpponentPanel::UpdateDuration() {
    if (UI::Text* t = Timer.Get())
        t->SetText(FormatDuration(static_cast<long long>(static_cast<double>(Time::UnscaledTime()) - mStartTime)));
}

void FindingOpponentPanel::OnMatchResponse(const QuendraService::MatchResponse& reply) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (reply.Status != QuendraService::ResponseCode::Success) {
        PauseTimer();
        if (lobby) lobby->OnMatchfindingQueueLeft.Remove(this, &FindingOpponentPanel::OnMatchFindingQueueLeft);
        DisableInputs(false);
        if (mLobbyManager) mLobbyManager->Back();
        return;
    }
    if (lobby && lobby->CurrentPanel() && lobby->CurrentPanel()->PanelType == PanelType::MessageBox) lobby->Back();
    mMatchResponse = reply;
    ShowCountdownLook();
    if (UI::Text* h = Header.Get()) h->SetText(UpperLocalized("ID_OpponentFound"));
    StartCoroutine(CountDown());
}

void FindingOpponentPanel::ShowCountdownLook() {
    PauseTimer();
    if (KorvelButton* cancel = CancelFindingButton.Get()) cancel->GetGameObject()->SetActive(false);
    ShowObject(SearchingOpponent, false);
    ShowObject(Timer, false);
    ShowObject(GameStartTimer, true);
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->EnableBlocker();
}

void FindingOpponentPanel::SetGameStartTimer(int counter) {
    Show(GameStartTimer, true,
         Localization::Format(Localization::Localize("ID_GameStartsIn"), {std::to_string(counter)}));
}

Routine FindingOpponentPanel::CountDown() {
    DisableInputs(true);
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::GetReady, true);
    int counter = CountDownStartValue;
    SetGameStartTimer(counter);
    Show(WarningText, true, Localization::Localize("ID_FindingOpponentWarning"));
    while (counter > 0) {
        co_await Wait::Seconds(1.0f);
        SetGameStartTimer(--counter);
    }
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager); lobby && mMatchResponse)
        lobby->MatchAction(*mMatchResponse);
}

void FindingOpponentPanel::StartCountDownAI(const QuendraService::MatchResponse& reply) {
    StartCoroutine(CountDownAI(reply));
}

Routine FindingOpponentPanel::CountDownAI(QuendraService::MatchResponse reply) {
    DisableInputs(true);
    co_await Wait::RealSeconds(3.0f);
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::GetReady, true);
    ShowCountdownLook();
    if (UI::Text* h = Header.Get()) h->SetText(UpperLocalized("ID_OpponentFound"));
    int counter = CountDownStartValue;
    SetGameStartTimer(counter);
    while (counter > 0 && IsVisible) {
        co_await Wait::Seconds(1.0f);
        SetGameStartTimer(--counter);
    }
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->EnterVersusAI(reply, true, false);
}

void FindingOpponentPanel::QuitGameRequest() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    // A second press before the server's answer subscribes once.
    lobby->OnMatchfindingQueueLeft.Remove(this, &FindingOpponentPanel::OnMatchFindingQueueLeft);
    lobby->OnMatchfindingQueueLeft.Add(this, &FindingOpponentPanel::OnMatchFindingQueueLeft);
    lobby->ExitMatchfindingQueue();
}

bool FindingOpponentPanel::OnBackInput() {
    const KorvelButton* cancel = CancelFindingButton.Get();
    if (!mIsRequestPending && cancel && cancel->GetGameObject()->ActiveInHierarchy() && cancel->IsInteractable())
        QuitGameRequest();
    return true;
}

void FindingOpponentPanel::OnMatchFindingQueueLeft() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (lobby) lobby->OnMatchfindingQueueLeft.Remove(this, &FindingOpponentPanel::OnMatchFindingQueueLeft);
    DisableInputs(false);
    KorvelPanel::HidePanel();
}

void FindingOpponentPanel::DisableInputs(bool pending) {
    mIsRequestPending = pending;
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    if (pending) lobby->EnableBlocker();
    else lobby->DisableBlocker();
}

} // namespace Quendra
