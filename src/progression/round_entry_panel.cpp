/*
 * Shows the rounds of the player's current tournament tier and lets them play the current round,
 * pay to skip to the next, or leave the arena. Each showing passes through UpdateUI to
 * UpdateRounds, which turns the tier into models and the models into cells. Skipping and leaving
 * both post to the server and share mIsRequestPending, so one cannot start while the other is
 * running. Their replies change the stored progress, which the next drawing reads. Leaving also
 * needs its confirmation box to close, so a coroutine decides the outcome.
 */
#include "progression/round_entry_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "progression/tournament_entry_panel.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/quit_tier_request.h"
#include "records/web/skip_round_request.h"
#include "records/web/skip_round_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using Model::TournamentRoundData;
using Model::TournamentTierData;
using QuendraService::PriceType;
using S = BetStepItemStateType;

// Returns the first tier with this index, or null. The pointer leads into the caller's vector, so
// it is valid only while that vector stays unchanged.
const TournamentTierData* RoundEntryPanel::FindTier(const std::vector<TournamentTierData>& tiers, int tierIndex) {
    for (const TournamentTierData& tier : tiers)
        if (tier.TierIndex == tierIndex) return &tier;
    return nullptr;
}

// Orders the rounds and gives each a state by its distance from currentStep. With four rounds and
// currentStep 1 the states are completed, current, next and locked. With currentStep -1, meaning
// no current round, the first round is next and the others are locked.
std::vector<RoundEntryItemModel> RoundEntryPanel::LoadDataToAdapter(const TournamentTierData& tier, int currentStep) {
    // Works on a copy, so sorting leaves the login data alone; a tier without rounds gives an
    // empty list.
    std::vector<TournamentRoundData> rounds = tier.Rounds.value_or(std::vector<TournamentRoundData>{});
    std::stable_sort(rounds.begin(), rounds.end(), [](const TournamentRoundData& a, const TournamentRoundData& b) {
        return a.RoundIndex < b.RoundIndex;
    });
    std::vector<RoundEntryItemModel> models;
    for (int i = 0; i < static_cast<int>(rounds.size()); ++i) {
        S state = S::LockedStep;
        // Compares the position after sorting, not RoundIndex itself, so the two agree when the
        // indexes run from 0 without gaps.
        if (i < currentStep) state = S::CompletedStep;
        else if (i == currentStep) state = S::CurrentStep;
        else if (i == currentStep + 1) state = S::NextStep;
        models.push_back({state, rounds[static_cast<std::size_t>(i)]});
    }
    return models;
}

LobbyManager* RoundEntryPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void RoundEntryPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::HidePrevious;
    if (KorvelButton* quit = QuitTournamentButton.Get()) quit->SetButtonProperties([this] { QuitTournament(); });
}

// Draws the panel afresh on each showing, whatever the argument says. The header is built from the
// current tier of the selected game type, with tier 0 standing in when no tier is recorded.
void RoundEntryPanel::OnShown(bool) {
    KorvelPanel::OnShown(false);
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    // Leaving the rounds returns to the page before the tier list.
    lobby->PullAPanelFromStack(PanelType::TournamentEntry);
    PlayerData* player = ProgressionPopups::Player(*lobby);
    const auto* progress = player ? player->GetUserTournamentProgress(lobby->SelectedGameType) : nullptr;
    const int tier = progress && progress->CurrentTierIndex ? *progress->CurrentTierIndex : 0;
    mHeaderString =
        ProgressionPopups::Upper(TournamentEntryPanel::TierName(tier)) + " " + ProgressionPopups::UpperKey("ID_Arena");
    if (UI::Text* header = TextHeader.Get()) header->SetText(mHeaderString);
    UpdateUI();
}

void RoundEntryPanel::UpdateUI() {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    if (UI::Text* text = TextGameType.Get())
        text->SetText(ProgressionPopups::UpperKey("ID_" + std::string(EnumName(lobby->SelectedGameType))));
    if (UI::Text* text = TextQuitBtn.Get()) text->SetText(ProgressionPopups::UpperKey("ID_LeaveArena"));
    UpdateRounds();
    // Redrawing must not release the input block while a quit request is still running, so the
    // pending state is restored from the quit flag.
    OnRequestPending(mQuitTournamentRequestPending);
}

// Rebuilds the cells from the stored progress. Without progress for the selected game type there
// is nothing to show, so the panel goes back.
void RoundEntryPanel::UpdateRounds() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    const auto* progress = player ? player->GetUserTournamentProgress(lobby->SelectedGameType) : nullptr;
    if (!progress) {
        if (lobby) lobby->Back();
        return;
    }
    // -1 stands for no current round, which makes the first round the next one.
    const int currentStep = progress->CurrentRoundIndex ? *progress->CurrentRoundIndex : -1;
    const int tierIndex = progress->CurrentTierIndex ? *progress->CurrentTierIndex : 0;
    const TournamentTierData* tier = nullptr;
    if (player->LoginData && player->LoginData->TournamentTierData)
        tier = FindTier(*player->LoginData->TournamentTierData, tierIndex);
    if (!tier)
        Logger::LogError("RoundEntryPanel: no tier " + std::to_string(tierIndex) +
                         " in the login data; no rounds shown");
    // A missing tier yields no models, so the loop below hides every cell and no old rounds remain
    // on screen.
    mModels = tier ? LoadDataToAdapter(*tier, currentStep) : std::vector<RoundEntryItemModel>{};
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (GameObject* root = Cells[i].Root.Get()) root->SetActive(i < mModels.size());
        // The last flag refers to the final round of the tier, not to the last cell. Rounds beyond
        // the number of cells are not drawn.
        if (i < mModels.size()) FillCell(Cells[i], mModels[i], i + 1 == mModels.size());
    }
    StartCoroutine(FocusOnPlayButton());
}

// Waits one frame, then highlights the object holding the current round's play button, provided
// the tour is at step (2, 3). If no round is current, focus stays 0 and the first cell is tried.
Routine RoundEntryPanel::FocusOnPlayButton() {
    co_await Wait::NextFrame();
    LobbyManager* lobby = Lobby();
    if (!lobby || !lobby->Tour.IsActive(2, 3)) co_return;
    // The list shows every round at once; the current round's cell is the one the list would scroll to.
    std::size_t focus = 0;
    for (std::size_t i = 0; i < mModels.size(); ++i)
        if (mModels[i].State == S::CurrentStep) {
            focus = i;
            break;
        }
    // Covers both an empty cell list and a current round that has no cell.
    if (focus >= Cells.size()) co_return;
    KorvelButton* play = Cells[focus].PlayButton.Get();
    if (!play || !play->GetGameObject()->ActiveSelf()) co_return;
    if (Transform* parent = play->GetTransform()->Parent()) ShowHighlightedTutorialObject(parent->GetGameObject());
}

void RoundEntryPanel::ShowHighlightedTutorialObject(GameObject* object) {
    if (LobbyManager* lobby = Lobby(); lobby && object)
        lobby->Tour.Highlight(object, QuendraService::TutorialState::Module2, 3, true);
}

void RoundEntryPanel::OnVisibilityChanged(bool visibility) {
    KorvelPanel::OnVisibilityChanged(visibility);
    // At this tour step the tour's popup appears and disappears together with the panel.
    if (LobbyManager* lobby = Lobby(); lobby && lobby->Tour.IsActive(2, 5)) lobby->Tour.ShowPopup(visibility);
}

// Fills one cell according to the round's state. The current and the next round share the same
// button: on the current round it starts a game, on the next one it buys the skip.
void RoundEntryPanel::FillCell(RoundCell& cell, const RoundEntryItemModel& model, bool last) {
    const TournamentRoundData& round = model.RankedItem;
    // RoundIndex counts from 0 while players see rounds from 1, so index 2 is shown as 3.
    if (UI::Text* header = cell.TextHeader.Get())
        header->SetText(
            Localization::Format(ProgressionPopups::UpperKey("ID_Round_X"), {std::to_string(round.RoundIndex + 1)}));
    if (UI::Text* reward = cell.TextRewardChipsAmount.Get())
        reward->SetText(std::to_string(round.RoundReward) + " " +
                        ProgressionPopups::CurrencyName(round.RoundRewardPriceType));
    const bool playable = model.State == S::CurrentStep || model.State == S::NextStep;
    if (GameObject* done = cell.DoneImage.Get()) done->SetActive(model.State == S::CompletedStep);
    if (GameObject* crown = cell.ImageCrown.Get()) crown->SetActive(last);
    if (KorvelButton* play = cell.PlayButton.Get()) {
        play->GetGameObject()->SetActive(playable);
        if (playable)
            play->SetButtonProperties([this, model] {
                if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
                if (model.State == S::NextStep) BetStepItem_SkipClicked(model.RankedItem);
                else StartGame();
            });
    }
    if (GameObject* skip = cell.SkipContainer.Get()) skip->SetActive(model.State == S::NextStep);
    if (UI::Text* price = cell.SkipRoundPrice.Get())
        price->SetText(Localization::Localize("ID_SkipRound") + ": " + std::to_string(round.SkipAmount) + " " +
                       ProgressionPopups::CurrencyName(round.SkipPriceType));
    if (UI::Text* play = cell.PlayBtnText.Get()) {
        // The play caption belongs to the current round alone; the next round's button shows the
        // skip container with its price.
        play->GetGameObject()->SetActive(model.State == S::CurrentStep);
        play->SetText(ProgressionPopups::UpperKey("ID_Play"));
    }
    if (UI::Text* description = cell.TextDescription.Get())
        description->SetText(ProgressionPopups::UpperKey(model.State == S::CompletedStep ? "ID_YouWonX" : "ID_Prize"));
}

// The mode is set before the panel change so that it is already in place when the opponent search
// opens.
void RoundEntryPanel::StartGame() {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    lobby->CurrentGameMode = GameMode::Ranked;
    lobby->GoToPanel(PanelType::FindingOpponent);
}

// Pays to skip a round if the balance covers the price, equality included; otherwise it reports
// the shortage. A press during a running request is ignored.
void RoundEntryPanel::BetStepItem_SkipClicked(const TournamentRoundData& round) {
    if (mIsRequestPending) return;
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData) return;
    // Any currency other than gold is treated as chips, both for the balance and for the shortage
    // popup.
    const PriceType currency = round.SkipPriceType == PriceType::Gold ? PriceType::Gold : PriceType::Chip;
    const std::int64_t balance = ProgressionPopups::Balance(*player->UserData, currency);
    if (balance >= round.SkipAmount) {
        QuendraService::SkipRoundRequest request;
        request.GameType = lobby->SelectedGameType;
        Ref<RoundEntryPanel> self(this);
        // Pending before the post: a post that fails at once answers before it returns.
        OnRequestPending(true);
        lobby->GetWebConnection()->PostData(std::string(QuendraService::WebRoutes::TournamentSkipRound),
                                            Json::Write(request), [self](const ResponseResult& reply) {
                                                if (RoundEntryPanel* panel = self.Get())
                                                    panel->GetSkipRoundResponse(reply);
                                            });
        return;
    }
    const auto* progress = player->GetUserTournamentProgress(lobby->SelectedGameType);
    // Adds one to reach the next round and one more for counting from 1: with current index 1, the
    // message names round 3.
    const int roundNumber = progress && progress->CurrentRoundIndex ? *progress->CurrentRoundIndex + 2 : 2;
    // The message gives what the player has and what is lacking. A balance of 40 against a price
    // of 100 gives 40 and 60.
    ProgressionPopups::ShowShortage(
        *lobby, currency,
        Localization::Format(Localization::Localize("ID_YouNeedXMoreToSkipRound"),
                             {std::to_string(balance), ProgressionPopups::CurrencyName(currency),
                              std::to_string(round.SkipAmount - balance), std::to_string(roundNumber)}));
}

// Stores the new balances and progress, or reports the failure. A successful status is not enough:
// the body must be readable and contain the progress, otherwise it counts as an error.
void RoundEntryPanel::GetSkipRoundResponse(const ResponseResult& reply) {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    auto read = Json::Read<QuendraService::SkipRoundResponse>(reply.Data);
    if (reply.Status == QuendraService::ResponseCode::Success && read.Ok() && read.Value().UserProgress && player) {
        lobby->GetWebConnection()->UpdateUserCurrency(read.Value().FinalChips, read.Value().FinalGolds);
        // The progress has to be stored before UpdateRounds, which reads it back from the player.
        player->AddOrUpdateUserTournamentProgress(*read.Value().UserProgress);
        // A reply that arrives after the panel closed only keeps the progress; the next showing draws it.
        if (IsVisible) UpdateRounds();
    } else if (lobby) {
        Logger::LogError("response.Status = " + std::string(EnumName(reply.Status)) + " -- " + reply.Data);
        if (IsVisible) {
            if (MessageBoxPanel* box = lobby->MessageBoxPanel.Get()) box->ShowErrorMessageBox();
            lobby->PlaySound(SoundType::Info, true);
        }
    }
    // Reached on success and failure alike, so the quit button and the input block are released in
    // both cases.
    OnRequestPending(false);
}

// Opens the confirmation box and sends nothing itself; the request follows from the Leave button.
void RoundEntryPanel::QuitTournament() {
    if (mIsRequestPending) return;
    LobbyManager* lobby = Lobby();
    MessageBoxPanel* box = lobby ? lobby->MessageBoxPanel.Get() : nullptr;
    if (!box) return;
    lobby->PlaySound(SoundType::ButtonClick, true);
    // Clears the result of an earlier attempt, so the coroutine cannot mistake it for this one's.
    mQuitTournamentSuccess = false;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        Localization::Localize("ID_Leave"), nullptr, [this] { OnQuitTierResolved(); }, ButtonType::Blue);
    buttons.emplace_back(
        Localization::Localize("ID_Cancel"), nullptr, [lobby] { lobby->Back(); }, ButtonType::Yellow);
    box->ShowMessageBox(ProgressionPopups::UpperKey("ID_LeaveArena") + "?",
                        Localization::Format(Localization::Localize("ID_LeaveArenaMessagebox"), {"1"}), buttons);
    lobby->PlaySound(SoundType::Info, true);
}

// Sends the confirmed quit. The pending flags are set before the coroutine starts and before the
// post, so the coroutine has something to wait for and a reply that comes at once can clear them.
// Back closes the confirmation box, not this panel.
void RoundEntryPanel::OnQuitTierResolved() {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    // A separate flag from mIsRequestPending, because UpdateUI uses it to restore the pending
    // state on a redraw.
    mQuitTournamentRequestPending = true;
    OnRequestPending(true);
    lobby->Back();
    StartCoroutine(CheckIfMessageBoxClosed());
    QuendraService::QuitTierRequest request;
    request.GameType = lobby->SelectedGameType;
    Ref<RoundEntryPanel> self(this);
    lobby->GetWebConnection()->PostData(std::string(QuendraService::WebRoutes::TournamentQuitTier),
                                        Json::Write(request), [self](const ResponseResult& reply) {
                                            if (RoundEntryPanel* panel = self.Get())
                                                panel->GetQuitTournamentResponse(reply);
                                        });
    lobby->SendAnalyticsEvent("RankendBetSystem", "Round1Forfeited", "Tier 1", 1);
}

// Records the result and drops the stored progress on success. It does not leave the panel;
// CheckIfMessageBoxClosed does so once the box is closed as well.
void RoundEntryPanel::GetQuitTournamentResponse(const ResponseResult& reply) {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (reply.Status == QuendraService::ResponseCode::Success) {
        if (player) player->RemoveUserTournamentProgress(lobby->SelectedGameType);
        mQuitTournamentSuccess = true;
    } else {
        Logger::LogError("Quit Tournament Request is Failed by " + std::string(EnumName(reply.Status)));
        mQuitTournamentSuccess = false;
    }
    mQuitTournamentRequestPending = false;
    OnRequestPending(false);
}

// The quit outcome waits for both the confirmation box to close and the reply to arrive, in either order.
Routine RoundEntryPanel::CheckIfMessageBoxClosed() {
    LobbyManager* lobby = Lobby();
    MessageBoxPanel* box = lobby ? lobby->MessageBoxPanel.Get() : nullptr;
    // Also waits for a running show or hide animation, so that the navigation or error box below
    // starts after it. Without a box that condition is skipped.
    while ((box && !box->IsMessageBoxClosed) || mIsRequestPending || (lobby && lobby->IsShowHideAnimationActive()))
        co_await Wait::NextFrame();
    if (!lobby) co_return;
    // mQuitTournamentSuccess is final here, because the loop ends only after the reply has cleared
    // the pending flag.
    if (mQuitTournamentSuccess) lobby->Back();
    else if (box) box->ShowErrorMessageBox();
}

// Keeps three things in step: the flag that skip and quit check, the quit button and the lobby's
// input blocker. Changing the flag directly would leave the other two behind.
void RoundEntryPanel::OnRequestPending(bool pending) {
    mIsRequestPending = pending;
    if (KorvelButton* quit = QuitTournamentButton.Get()) quit->SetInteractable(!pending);
    if (LobbyManager* lobby = Lobby()) {
        if (pending) lobby->EnableBlocker();
        else lobby->DisableBlocker();
    }
}

} // namespace Quendra
