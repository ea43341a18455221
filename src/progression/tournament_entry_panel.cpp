/*
 * Lists the tiers of the lobby's selected game type and takes the player from a click on one of
 * them to a paid entry. Showing the panel refills the cells from the login data and the player's
 * progress, and each open cell gets a click handler holding its own copy of the tier. A click goes
 * straight to the entry or waits behind the duel warning, then the fee is checked against the
 * balance and the request is posted. The reply updates the wallet and the progress before the
 * rounds panel opens. A pending flag, raised and lowered together with the lobby's blocker, keeps
 * a second entry from starting meanwhile.
 */
#include "progression/tournament_entry_panel.h"

#include <algorithm>
#include <utility>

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
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/tournament_entry_request.h"
#include "records/web/tournament_entry_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using Model::TournamentTierData;
using QuendraService::PriceType;

// Returns copies, so the result does not depend on the login data staying in place. The position
// in this list is also the cell index, and LockText relies on it to find the tier before.
std::vector<TournamentTierData> TournamentEntryPanel::ListedTiers(const std::vector<TournamentTierData>& tiers,
                                                                  QuendraService::GameType gameType) {
    std::vector<TournamentTierData> listed;
    for (const TournamentTierData& tier : tiers)
        if (tier.IsEnabled && tier.GameType == gameType) listed.push_back(tier);
    // Stable, so tiers that share a ViewIndex keep the order in which the login data lists them.
    std::stable_sort(listed.begin(), listed.end(), [](const TournamentTierData& a, const TournamentTierData& b) {
        return a.ViewIndex < b.ViewIndex;
    });
    return listed;
}

std::string TournamentEntryPanel::TierName(int tierIndex) {
    return Localization::Localize("ID_TierName" + std::to_string(tierIndex));
}

// `position` must lie inside `listed`. The tier named is the one before it in the list, not
// TierIndex - 1, because disabled tiers are left out. Example: position 2, ViewIndex 2,
// LevelRequirement 10, with highestUnlocked 1 and userLevel 7: 1 < 2 names the tier at position 1,
// 7 < 10 adds the level, and the text has two lines.
std::string TournamentEntryPanel::LockText(const std::vector<TournamentTierData>& listed, std::size_t position,
                                           int highestUnlocked, int userLevel) {
    const TournamentTierData& tier = listed[position];
    if (tier.TierIndex < 1) return {};
    std::string text;
    // The first listed tier has no tier before it to name; only its level line can be written.
    if (IsLockedByTier(tier, highestUnlocked) && position > 0)
        text =
            Localization::Format(Localization::Localize("ID_UnlockTier"), {TierName(listed[position - 1].TierIndex)});
    if (IsLockedByLevel(tier, userLevel)) {
        // The break is added only after a tier line, so a lock by level alone does not start with
        // an empty line.
        if (!text.empty()) text += "\n";
        text +=
            Localization::Format(Localization::Localize("ID_UnlocksAtLevel"), {std::to_string(tier.LevelRequirement)});
    }
    return text;
}

// Null when the host is not a LobbyManager or none is set, so callers test the result before using
// it.
LobbyManager* TournamentEntryPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void TournamentEntryPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    // Set after the base call, so this value stands whatever the base Initialize does with
    // ShowOption.
    ShowOption = ShowPanelOption::HidePrevious;
}

void TournamentEntryPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    UpdateUI();
}

void TournamentEntryPanel::UpdateUI() {
    LobbyManager* lobby = Lobby();
    if (UI::Text* text = TextGameType.Get(); text && lobby)
        text->SetText(ProgressionPopups::UpperKey("ID_" + std::string(EnumName(lobby->SelectedGameType))));
}

// The cells are filled before the base class is told that the panel is shown. The base gets false
// whatever the caller passed.
void TournamentEntryPanel::OnShown(bool) {
    UpdateBets();
    KorvelPanel::OnShown(false);
}

void TournamentEntryPanel::UpdateBets() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    // Emptied first, so that without login data all cells are hidden instead of showing the tiers
    // of an earlier game type.
    mListed.clear();
    // Starting values for a player without progress in this game type or without user data: only
    // tiers with a ViewIndex of 0 or less pass the tier lock, and only those asking for level 1 or
    // less pass the level lock.
    int highest = 0;
    int level = 1;
    if (player && player->LoginData && player->LoginData->TournamentTierData)
        mListed = ListedTiers(*player->LoginData->TournamentTierData, lobby->SelectedGameType);
    if (player) {
        if (const auto* progress = player->GetUserTournamentProgress(lobby->SelectedGameType))
            highest = progress->MaxAchievedTierIndex;
        if (player->UserData) level = player->UserData->GetLevel();
    }
    // Cells are reused on each refill, so a root is switched on again as well as off. With 5 cells
    // and 3 listed tiers, cells 0 to 2 are filled and 3 and 4 hidden.
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        GameObject* root = Cells[i].Root.Get();
        if (root) root->SetActive(i < mListed.size());
        if (i < mListed.size()) FillCell(Cells[i], i, highest, level);
    }
    if (mListed.size() > Cells.size())
        Logger::LogWarning("TournamentEntryPanel: " + std::to_string(mListed.size() - Cells.size()) +
                           " tiers not shown");
    // An entry that went on to the rounds leaves the pending flag set; refilling the list lowers
    // it, so the play buttons work again.
    OnRequestPending(false);
    StartCoroutine(FocusOnFirstButton());
}

Routine TournamentEntryPanel::FocusOnFirstButton() {
    co_await Wait::NextFrame();
    LobbyManager* lobby = Lobby();
    // Looked up and tested after the wait, since the tour, the cells or the list may have changed
    // during that frame.
    if (!lobby || !lobby->Tour.IsActive(2, 2) || Cells.empty() || mListed.empty()) co_return;
    if (KorvelButton* play = Cells.front().PlayButton.Get()) ShowHighlightedTutorialObject(play->GetGameObject());
}

void TournamentEntryPanel::ShowHighlightedTutorialObject(GameObject* button) {
    LobbyManager* lobby = Lobby();
    if (!lobby || !button) return;
    // The listed tiers are the enabled ones of the game in ViewIndex order, so the first cell holds the tier
    // the tour enters: its copy's click enters it through the cell's own button.
    lobby->Tour.Highlight(button, QuendraService::TutorialState::Module2, 2, true);
}

void TournamentEntryPanel::OnVisibilityChanged(bool visibility) {
    KorvelPanel::OnVisibilityChanged(visibility);
    // The ranked step's result text stays with the tier list while the player is on it.
    if (LobbyManager* lobby = Lobby(); lobby && lobby->Tour.IsActive(2, 5)) lobby->Tour.ShowPopup(visibility);
}

// Reads mListed, so UpdateBets must have filled it and `position` must be below its size. Both
// locks have to be open for the play button to work; one closed lock is enough to show the lock
// container.
void TournamentEntryPanel::FillCell(TierCell& cell, std::size_t position, int highestUnlocked, int userLevel) {
    const TournamentTierData& tier = mListed[position];
    const bool locked = IsLockedByTier(tier, highestUnlocked) || IsLockedByLevel(tier, userLevel);
    if (GameObject* lock = cell.ContainerLock.Get()) lock->SetActive(locked);
    if (GameObject* unlock = cell.ContainerUnlock.Get()) unlock->SetActive(!locked);
    if (UI::Text* text = cell.TextLockedTier.Get(); text && locked && tier.TierIndex >= 1)
        text->SetText(LockText(mListed, position, highestUnlocked, userLevel));
    const bool gold = tier.EntryPriceType != PriceType::Chip;
    if (UI::Text* fee = cell.TextEntryFeeAmount.Get())
        fee->SetText(std::to_string(gold ? tier.EntryGoldFee : tier.EntryChipFee));
    if (UI::Text* currency = cell.TextEntryFeeCurrency.Get())
        currency->SetText(ProgressionPopups::CurrencyName(gold ? PriceType::Gold : PriceType::Chip));
    // Summed in 64 bits over all rounds of the tier: rewards of 100, 200 and 400 show as 700. A
    // tier without rounds shows 0.
    std::int64_t prize = 0;
    if (tier.Rounds)
        for (const auto& round : *tier.Rounds) prize += round.RoundReward;
    // The prize's currency follows the first round's; its word stands in for the icon.
    const PriceType prizeType =
        tier.Rounds && !tier.Rounds->empty() && tier.Rounds->front().RoundRewardPriceType == PriceType::Chip
            ? PriceType::Chip
            : PriceType::Gold;
    if (UI::Text* text = cell.TextChipsAmount.Get())
        text->SetText(std::to_string(prize) + " " + ProgressionPopups::CurrencyName(prizeType));
    if (UI::Text* header = cell.TextHeader.Get())
        header->SetText(ProgressionPopups::Upper(TierName(tier.TierIndex)) + " " +
                        ProgressionPopups::UpperKey("ID_Arena"));
    if (KorvelButton* play = cell.PlayButton.Get()) {
        play->SetInteractable(!locked);
        // The handler is replaced in both cases, because the cell may have held an open tier at
        // the last fill. The lambda copies the tier, so a later refill of mListed cannot leave it
        // with a dangling reference.
        if (locked) play->SetButtonProperties(nullptr);
        else play->SetButtonProperties([this, tier] { OnTournamentPlayButtonClicked(tier); });
    }
}

void TournamentEntryPanel::OnTournamentPlayButtonClicked(const TournamentTierData& tier) {
    // Kept before anything else, because the duel warning's callback carries no tier and takes it
    // from here. A click on another tier overwrites it.
    mTierData = tier;
    LobbyManager* lobby = Lobby();
    const std::string target = lobby && lobby->PendingDuelTargetId ? lobby->PendingDuelTargetId() : std::string();
    // A non-empty target is possible only with a lobby, so testing it first is what allows lobby
    // to be used without a null check from here on.
    if (target.empty() || !lobby->OpenDuelWarning) {
        if (IPanelHost* host = Host()) host->PlaySound(SoundType::MenuClick, true);
        OnTournamentEntryPanel(tier);
        return;
    }
    lobby->PlaySound(SoundType::Duel, true);
    lobby->OpenDuelWarning(target, [self = Ref<TournamentEntryPanel>(this)] {
        if (TournamentEntryPanel* panel = self.Get()) panel->OnTournamentPlayButtonClicked();
    });
}

void TournamentEntryPanel::OnTournamentPlayButtonClicked() {
    if (!mTierData) return;
    // Taking the tier out empties mTierData, so a second call from the same warning finds nothing
    // and does not enter twice.
    const TournamentTierData tier = *std::exchange(mTierData, std::nullopt);
    OnTournamentEntryPanel(tier);
}

void TournamentEntryPanel::OnTournamentEntryPanel(const TournamentTierData& tier) {
    if (mIsRequestPending) return;
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData) return;
    const PriceType currency = tier.EntryPriceType == PriceType::Gold ? PriceType::Gold : PriceType::Chip;
    const std::int64_t balance = ProgressionPopups::Balance(*player->UserData, currency);
    const std::int64_t fee = currency == PriceType::Gold ? tier.EntryGoldFee : tier.EntryChipFee;
    // The tier of a run still open (its round left without a result) is paid for: the entry takes the run
    // up free, so the wallet is not asked for its fee again.
    const auto* progress = player->GetUserTournamentProgress(tier.GameType);
    const bool paid = progress && progress->CurrentRoundIndex &&
                      progress->CurrentTierIndex == static_cast<std::uint8_t>(tier.TierIndex);
    // A balance equal to the fee is enough. With a fee of 500 and a balance of 320, the message
    // gets 320, the currency's name, the missing 180 and the tier's name, in that order.
    if (!paid && balance < fee) {
        const std::string message =
            Localization::Format(Localization::Localize("ID_YouNeedXMoreToEnter"),
                                 {std::to_string(balance), ProgressionPopups::CurrencyName(currency),
                                  std::to_string(fee - balance), TierName(tier.TierIndex)});
        if (currency == PriceType::Chip)
            lobby->SendAnalyticsEvent("RankedBetSystem", "RankedBetEntryNotEnoughGold",
                                      "Tier " + std::to_string(tier.TierIndex + 1), 1);
        ProgressionPopups::ShowShortage(*lobby, currency, message);
        lobby->SendAnalyticsEvent("RankedBetSystem",
                                  "Tier " + std::to_string(static_cast<std::uint8_t>(tier.TierIndex)),
                                  "RankedBetEntryApproved", 1);
        return;
    }
    lobby->SendAnalyticsEvent("RankedBetSystem", "RankedBetEntryChipApproved",
                              "Tier " + std::to_string(tier.TierIndex + 1), 1);
    QuendraService::TournamentEntryRequest request;
    request.GameType = tier.GameType;
    request.TierIndex = static_cast<std::uint8_t>(tier.TierIndex);
    // The reply can arrive after the panel is gone, so the callback goes through this Ref and
    // drops the reply when it yields no panel.
    Ref<TournamentEntryPanel> self(this);
    // Pending before the post: a post that fails at once answers before it returns.
    OnRequestPending(true);
    if (WebApiConnection* web = lobby->GetWebConnection())
        web->PostData(std::string(QuendraService::WebRoutes::TournamentEntry), Json::Write(request),
                      [self](const ResponseResult& reply) {
                          if (TournamentEntryPanel* panel = self.Get()) panel->OnTournamentEntryResponse(reply);
                      });
}

void TournamentEntryPanel::OnTournamentEntryResponse(const ResponseResult& reply) {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!lobby || !player || !player->UserData) return;
    auto read = Json::Read<QuendraService::TournamentEntryResponse>(reply.Data);
    // The order of the tests matters: the value may be looked at only after read.Ok(). A success
    // status with an unreadable body or without progress is handled as a failed entry, and it is
    // the one failure that is logged.
    if (reply.Status != QuendraService::ResponseCode::Success || !read.Ok() || !read.Value().UserProgress) {
        if (reply.Status == QuendraService::ResponseCode::Success)
            Logger::LogError("Tournament/Entry reply unreadable: " + read.Error());
        lobby->SendAnalyticsEvent("RankedBetSystem", "RankedBetEntryFailed", std::string(EnumName(reply.Status)), 1);
        // A player who has already left the list gets no message box; the pending state is lifted
        // quietly.
        if (!IsVisible) {
            OnRequestPending(false);
            return;
        }
        if (MessageBoxPanel* box = lobby->MessageBoxPanel.Get()) box->ShowErrorMessageBox();
        lobby->PlaySound(SoundType::Info, true);
        return;
    }
    const QuendraService::TournamentEntryResponse& entry = read.Value();
    WebApiConnection* web = lobby->GetWebConnection();
    // Takes the new balances, not the amounts spent: 1000 chips with 250 spent passes 750. A spent
    // amount missing from the reply counts as 0 and leaves that balance as it is.
    web->UpdateUserCurrency(player->UserData->Chips - entry.SpentChips.value_or(0),
                            player->UserData->Gold - entry.SpentGolds.value_or(0));
    // Stored before the panel change below, so the rounds panel opens on the progress of this
    // entry and not on the one before it.
    player->AddOrUpdateUserTournamentProgress(*entry.UserProgress);
    // A reply after the player left the tiers keeps the entry; the next ranked play opens its rounds.
    if (IsVisible) lobby->GoToPanel(PanelType::RoundEntry);
    else OnRequestPending(false);
    const auto& tier = entry.UserProgress->CurrentTierIndex;
    lobby->SendAnalyticsEvent("RankedBetSystem", "RankedBetSelected", tier ? std::to_string(*tier) : std::string(), 1);
}

// The one place that changes the flag, so flag and blocker move together. The flag is set even
// without a lobby.
void TournamentEntryPanel::OnRequestPending(bool pending) {
    mIsRequestPending = pending;
    if (LobbyManager* lobby = Lobby()) {
        if (pending) lobby->EnableBlocker();
        else lobby->DisableBlocker();
    }
}

} // namespace Quendra
