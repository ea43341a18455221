/*
 * Runs the ranked search popup from entering the queue to starting the match. OnShown calls
 * StartSearch, which resets the view and queues the player; a reply then leads through
 * OnMatchResponse or StartCountDownAI into a countdown that hands the match to the lobby.
 * Cancelling goes through QuitGameRequest and closes the panel only when the lobby reports that
 * the queue was left. mIsRequestPending ties these paths together: while a countdown holds it,
 * showing the panel again starts no search and back input cancels nothing.
 */
#include "lobby/finding_opponent_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "records/web/division_data.h"
#include "records/web/item_data.h"
#include "records/web/player_state.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

std::string UpperLocalized(const char* key) { return Localization::Localize(key, GuiLocalizeCaseType::AllUpper); }

// The text is written even when the label is being hidden, so passing an empty string also clears
// what an earlier search left there.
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
    // StartTimer and PauseTimer refer to this callback by name, so the string has to stay the same
    // in all three places.
    RegisterInvokable("UpdateDuration", [this] { UpdateDuration(); });
}

void FindingOpponentPanel::OnShown(bool visibleAtBackground) {
    // The base class is told false whatever the caller passed.
    KorvelPanel::OnShown(false);
    (void)visibleAtBackground;
    auto* lobbyManager = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!mIsRequestPending) StartSearch();
    // Remembers whether the music was already off, so that RestoreMusic does not switch on
    // something this panel did not silence. Without a lobby the flag is also true, which makes
    // both the silencing and the restoring do nothing.
    mIsMusicOff = !lobbyManager || lobbyManager->IsBackgroundMusicOff();
    if (!mIsMusicOff) lobbyManager->LobbyBackgroundMusicSetSilence(true);
    // The tour's ranked step: nothing is pressed while the search runs into the match.
    if (lobbyManager && lobbyManager->Tour.IsActive(2, 4)) lobbyManager->Tour.Block(false, true);
}

// The queue is entered last, after the labels and the stored reply have been reset, so a new reply
// meets a fresh view and not the remains of the previous search.
void FindingOpponentPanel::StartSearch() {
    DisableInputs(false);
    LoadUserData();
    mMatchResponse.reset();
    Show(Timer, true, "0:00");
    Show(GameStartTimer, false, "");
    Show(SearchingOpponent, true, Localization::Localize("ID_SearchingOpponent"));
    if (UI::Text* h = Header.Get()) h->SetText(UpperLocalized("ID_FindingOpponent"));
    Show(WarningText, false, "");
    Show(OpponentText, false, "");
    if (KorvelButton* cancel = CancelFindingButton.Get()) cancel->GetGameObject()->SetActive(true);
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->EnterMatchfindingQueue();
}

// Leaves out KorvelPanel::HidePanel on purpose of the rule in the header; code that really has to
// close the panel calls the base version by its qualified name, as OnMatchFindingQueueLeft does.
void FindingOpponentPanel::HidePanel() { RestoreMusic(); }

void FindingOpponentPanel::OnHide() {
    KorvelPanel::OnHide();
    RestoreMusic();
}

void FindingOpponentPanel::RestoreMusic() {
    if (mIsMusicOff) return;
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->LobbyBackgroundMusicSetSilence(false);
}

void FindingOpponentPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    if (mWebConnection) mWebConnection->SendPlayerState(QuendraService::PlayerState::FindingMatch);
}

std::vector<QuendraService::UserItemData> FindingOpponentPanel::EquippedItems(const QuendraService::UserData& user) {
    using QuendraService::ItemClassType;
    std::vector<QuendraService::UserItemData> equipped;
    if (!user.UserItems) return equipped;
    // An item without ItemData gets the zero value of the enum, so the range check and the sort
    // need no null handling.
    const auto classOf = [](const QuendraService::UserItemData& item) {
        return static_cast<int>(item.ItemData ? item.ItemData->ItemClass : ItemClassType{});
    };
    for (const auto& item : *user.UserItems)
        if (item.Equipped && classOf(item) >= static_cast<int>(ItemClassType::CueStick) &&
            classOf(item) <= static_cast<int>(ItemClassType::Watch))
            equipped.push_back(item);
    // The stable sort keeps items of the same class in the order in which the account lists them.
    std::stable_sort(equipped.begin(), equipped.end(),
                     [&](const auto& a, const auto& b) { return classOf(a) < classOf(b); });
    return equipped;
}

// Paints from the user data already at hand and does not wait for the item request it sends.
// Without user data the tag, texts and bars keep their previous content.
void FindingOpponentPanel::LoadUserData() {
    // The owned items again, for the next search's bars and the match.
    if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->SendGetUserItemsRequest();
    const QuendraService::UserData* user =
        mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData.get() : nullptr;
    if (!user) return;
    const std::vector<QuendraService::UserItemData> equipped = EquippedItems(*user);
    if (LoadPlayerTag) LoadPlayerTag(*user);
    // Elo is cut, not rounded: 1499.9 shows as 1499.
    if (UI::Text* t = EloText.Get())
        t->SetText(Localization::Format("{0}: {1}", {Localization::Localize("ID_Elo"),
                                                     std::to_string(static_cast<long long>(std::trunc(user->Elo)))}));
    if (UI::Text* t = LevelText.Get()) t->SetText(std::to_string(user->GetLevel()));
    if (UI::Image* image = DivisionImage.Get(); image && DivisionEmblem) {
        image->SetSprite(DivisionEmblem(user->Elo, user->DivisionData ? &*user->DivisionData : nullptr));
        // The image is switched off when no emblem was found, so no empty picture is drawn.
        image->SetEnabled(image->GetSprite() != nullptr);
    }
    // Parents and cell lists are matched by index, and the same order of power, spin, helper and
    // time is passed to PaintStatBars; a change to one has to be made in all of them.
    const Ref<UI::RectTransform>* parents[] = {&ItemPowerStatsParentTransform, &ItemSpinStatsParentTransform,
                                               &ItemHelperStatsParentTransform, &ItemTimeStatsParentTransform};
    std::vector<Ref<UI::Image>>* cells[] = {&UserPowerStatBars, &UserSpinStatBars, &UserHelperStatBars,
                                            &UserTimeStatBars};
    for (std::size_t bar = 0; bar < 4; ++bar) {
        // Cells are collected anew for each search; without the clear, a second search would
        // append the same images again.
        cells[bar]->clear();
        if (UI::RectTransform* parent = parents[bar]->Get())
            for (int i = 0; i < parent->ChildCount(); ++i)
                if (auto* cell = parent->GetChild(i)->GetGameObject()->GetComponent<UI::Image>())
                    cells[bar]->push_back(Ref<UI::Image>(cell));
    }
    if (PaintStatBars)
        PaintStatBars(equipped, {UserPowerStatBars, UserSpinStatBars, UserHelperStatBars, UserTimeStatBars});
}

void FindingOpponentPanel::StartTimer() {
    mStartTime = static_cast<double>(Time::UnscaledTime());
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    // Cancelling first keeps a repeated start from leaving two tick series running.
    CancelInvoke("UpdateDuration");
    // The half-second offset keeps ticks away from the change of a second: readings near 0.5, 1.5
    // and 2.5 show 0:00, 0:01 and 0:02 even if a tick comes slightly late.
    InvokeRepeating("UpdateDuration", 0.5f, 1.0f);
}

void FindingOpponentPanel::PauseTimer() { CancelInvoke("UpdateDuration"); }

// Negative input counts as zero. 125 gives 2:05, and 3725 gives 62:05.
std::string FindingOpponentPanel::FormatDuration(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// Computes the time from mStartTime on each tick instead of counting ticks, so late or dropped
// ticks cause no drift.
void FindingOpponentPanel::UpdateDuration() {
    if (UI::Text* t = Timer.Get())
        t->SetText(FormatDuration(static_cast<long long>(static_cast<double>(Time::UnscaledTime()) - mStartTime)));
}

void FindingOpponentPanel::OnMatchResponse(const QuendraService::MatchResponse& reply) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (reply.Status != QuendraService::ResponseCode::Success) {
        PauseTimer();
        // The subscription of a pending cancel is dropped, so a later queue event cannot hide the
        // panel after this failure has already sent the lobby back.
        if (lobby) lobby->OnMatchfindingQueueLeft.Remove(this, &FindingOpponentPanel::OnMatchFindingQueueLeft);
        DisableInputs(false);
        if (mLobbyManager) mLobbyManager->Back();
        return;
    }
    // A message box lying over the search is closed first, so the countdown is not covered by it.
    if (lobby && lobby->CurrentPanel() && lobby->CurrentPanel()->PanelType == PanelType::MessageBox) lobby->Back();
    // Stored before the coroutine starts, because CountDown passes it to MatchAction at the end.
    mMatchResponse = reply;
    ShowCountdownLook(reply);
    if (UI::Text* h = Header.Get()) h->SetText(UpperLocalized("ID_OpponentFound"));
    StartCoroutine(CountDown());
}

// Shared by both countdowns. Without opponent data the opponent label stays hidden, as StartSearch
// left it; an empty display name falls back to Name.
void FindingOpponentPanel::ShowCountdownLook(const QuendraService::MatchResponse& reply) {
    PauseTimer();
    if (const auto& opponent = reply.Opponent) {
        const std::string name = opponent->DisplayName.empty() ? opponent->Name : opponent->DisplayName;
        Show(OpponentText, true,
             name + "\n" + Localization::Localize("ID_Level") + " " + std::to_string(opponent->GetLevel()) + "   " +
                 Localization::Format("{0}: {1}", {Localization::Localize("ID_Elo"),
                                                   std::to_string(static_cast<long long>(std::trunc(opponent->Elo)))}));
    }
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

// With a start value of 5 the label shows 5, 4, 3, 2, 1, 0 over five one-second waits, and the
// match begins as soon as 0 has been set. DisableInputs(true) comes first, so back input cannot
// leave the queue during the count.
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

// Takes the reply by value because the coroutine goes on after StartCountDownAI has returned, when
// the caller's reference may be gone. Input is blocked before the three-second wait, so the player
// cannot cancel once the computer match is settled.
Routine FindingOpponentPanel::CountDownAI(QuendraService::MatchResponse reply) {
    DisableInputs(true);
    co_await Wait::RealSeconds(3.0f);
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::GetReady, true);
    ShowCountdownLook(reply);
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
    // Subscribing comes before the exit request, so the event is not missed even if it is raised
    // during that call. The panel stays open until then.
    lobby->OnMatchfindingQueueLeft.Add(this, &FindingOpponentPanel::OnMatchFindingQueueLeft);
    lobby->ExitMatchfindingQueue();
}

// Reports the input as handled even when nothing is cancelled, so the caller gets true during a
// countdown as well.
bool FindingOpponentPanel::OnBackInput() {
    const KorvelButton* cancel = CancelFindingButton.Get();
    if (!mIsRequestPending && cancel && cancel->GetGameObject()->ActiveInHierarchy() && cancel->IsInteractable())
        QuitGameRequest();
    return true;
}

// Unsubscribes first so that a later queue exit does not close a new search, then releases the
// input and closes through the base class, since this class's own HidePanel only restores the
// music.
void FindingOpponentPanel::OnMatchFindingQueueLeft() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (lobby) lobby->OnMatchfindingQueueLeft.Remove(this, &FindingOpponentPanel::OnMatchFindingQueueLeft);
    DisableInputs(false);
    KorvelPanel::HidePanel();
}

// The flag is set even without a lobby, so the checks in OnShown and OnBackInput still hold; the
// lobby's blocker merely follows it.
void FindingOpponentPanel::DisableInputs(bool pending) {
    mIsRequestPending = pending;
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    if (pending) lobby->EnableBlocker();
    else lobby->DisableBlocker();
}

} // namespace Quendra
