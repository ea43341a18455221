/*
 * Draws the season pass's reward track page by page and describes the reward that was tapped. A
 * fresh showing works out the page numbers, sorts the season's rewards into maps by rank and then
 * fills the texts and slots, in that order, since each step reads what the one before it set.
 * Turning a page only refills the slots from those maps. Rank and pass ownership are read from the
 * player's data whenever they are needed, so locks and ticks follow a purchase at the next refill.
 */
#include "progression/korvel_pass_reward_panel.h"

#include "platform/engine/scene_manager.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/korvel_pass_item_detail.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/season_data.h"
#include "records/web/season_rewards.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ItemDetailData;
using QuendraService::SeasonRewardData;

namespace {

// Text fields that are not assigned are skipped, so callers need no null checks of their own.
void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}

} // namespace

// Part days are cut off: 28 days and 6 hours into a 30-day season, 1 day and 18 hours remain and
// the result is 1. The last 24 hours give 0, and so does any time after the end, where the
// difference is negative.
int KorvelPassRewardPanel::GetSeasonDay(const QuendraService::SeasonData& season, const DateTime& utcNow) {
    const DateTime end = season.StartDate + TimeSpan{season.SeasonLengthAsDays * TimeSpan::TicksPerDay};
    const std::int64_t left = (end - utcNow).Ticks / TimeSpan::TicksPerDay;
    return static_cast<int>(std::max<std::int64_t>(0, left));
}

LobbyManager* KorvelPassRewardPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

KorvelPassRewards::Season KorvelPassRewardPanel::CurrentSeason() const {
    LobbyManager* lobby = Lobby();
    return ProgressionPopups::SeasonOf(lobby ? ProgressionPopups::Player(*lobby) : nullptr);
}

// Without a lobby or player the rank counts as 1, so the track still opens on a valid rank.
int KorvelPassRewardPanel::Rank() const {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    return player ? player->Rank() : 1;
}

bool KorvelPassRewardPanel::IsPlusPageShown() const {
    // Both conditions are needed: below the last table rank, the last page is an ordinary page of
    // ranks.
    return Rank() >= CurrentSeason().MaxSeasonLevel && mCurrentPage >= mPageCount;
}

void KorvelPassRewardPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    // The detail pane gets its lobby here, before any reward can be shown in it.
    if (KorvelPassItemDetail* detail = ItemDetail.Get()) detail->Initialize(Lobby());
}

void KorvelPassRewardPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    // Back from a popup that may have bought ranks, the shown reward's lock follows the rank.
    if (KorvelPassItemDetail* detail = ItemDetail.Get(); detail && mSelectedReward)
        detail->ShowLockReason(
            LockReason(*mSelectedReward,
                       KorvelPassRewards::MarksOf(*mSelectedReward, Rank(), CurrentSeason().IsKorvelPassPlayer)));
    // Coming back from the background keeps the page the player was on and only refills its slots,
    // so that locks and ticks match the current rank. The page numbers and reward maps are not
    // rebuilt.
    if (visibleAtBackground) {
        if (Rank() < CurrentSeason().MaxSeasonLevel && mCurrentPage <= mPageCount) UpdatePassItems();
        return;
    }
    const KorvelPassRewards::Season season = CurrentSeason();
    const int rank = Rank();
    mCurrentPage = KorvelPassRewards::GetPage(rank);
    // At least one page, even when the season has no levels.
    mPageCount = std::max(1, KorvelPassRewards::GetPage(season.MaxSeasonLevel));
    // From the last table rank on, an extra page lists the repeating rewards, and the track opens there.
    if (rank >= season.MaxSeasonLevel) mCurrentPage = mPageCount = mPageCount + 1;
    SetupRewardData();
    SetupUI();
}

void KorvelPassRewardPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // Forgetting the last item lets the same reward fill the pane again after reopening; otherwise
    // PassItemButtonClicked would take it for a repeated tap and leave the reset pane empty.
    mPreviousData.reset();
    mSelectedReward.reset();
    if (KorvelPassItemDetail* detail = ItemDetail.Get()) detail->ResetUI();
    // The detail scene is loaded apart from this panel, so it is unloaded here, and only if it is
    // actually loaded.
    if (SceneManager::GetSceneByName(KorvelPassItemDetail::CueDetailScene).IsLoaded())
        SceneManager::UnloadSceneAsync(KorvelPassItemDetail::CueDetailScene);
}

void KorvelPassRewardPanel::SetupRewardData() {
    const KorvelPassRewards::Season season = CurrentSeason();
    // Cleared before the check below, so a season without rewards leaves empty maps and not those
    // of an earlier showing.
    mFreePassItems.clear();
    mKorvelPassItems.clear();
    if (!season.Rewards) return;
    mFreePassItems = KorvelPassRewards::FreeRewardsByRank(*season.Rewards);
    mKorvelPassItems = KorvelPassRewards::PaidRewardsByRank(*season.Rewards);
}

void KorvelPassRewardPanel::SetupUI() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    const KorvelPassRewards::Season season = CurrentSeason();
    const int rank = Rank();
    SetText(GetTierText,
            Localization::Format(Localization::Localize("ID_GetTierXRewardsNow"), {std::to_string(rank + 1)}));
    SetText(TotalPageText, "/" + std::to_string(mPageCount));
    SetText(PageText, std::to_string(mCurrentPage));
    // Stays null if the player, the login data or the season is missing; the season number and the
    // days left then show as 0.
    const QuendraService::SeasonData* data =
        player && player->LoginData && player->LoginData->SeasonData ? &*player->LoginData->SeasonData : nullptr;
    SetText(PassAndSeasonText, ProgressionPopups::UpperKey("ID_KorvelPass") + " - " +
                                   ProgressionPopups::UpperKey("ID_Season") + " " +
                                   std::to_string(data ? data->SeasonIndex : 0));
    const int days = data ? GetSeasonDay(*data, DateTime::UtcNow()) : 0;
    SetText(SeasonDayText, std::to_string(days) + " " + Localization::Localize(ProgressionPopups::DayKey(days)));
    SetText(RankText, std::to_string(rank));
    SetText(NextRankText, std::to_string(rank + 1));
    // Players without the pass see the lock and the upgrade button, pass owners the button for
    // buying ranks; the two buttons never show together.
    SetActive(KorvelPassLockObject, !season.IsKorvelPassPlayer);
    SetActive(UpgradeNowObject, !season.IsKorvelPassPlayer);
    SetActive(PurchaseRankObject, season.IsKorvelPassPlayer);
    UpdateStarsPanel(player ? player->Star() : 0);
    // From the last table rank on, OnShown has already moved to the extra page, so the repeating
    // rewards are drawn in place of the rank rows.
    if (rank < season.MaxSeasonLevel) UpdatePassItems();
    else ShowPlusReward();
}

void KorvelPassRewardPanel::UpdateStarsPanel(int starCount) {
    SetText(StarCountText, std::to_string(starCount));
    // With a count of 3, the images at index 0, 1 and 2 become active and the rest inactive. A
    // count above the number of images lights all of them, while the text still shows the full
    // number.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (UI::Image* star = Stars[i].Get())
            star->SetSprite(static_cast<int>(i) < starCount ? ActiveStar : InActiveStar);
}

// A null reward hides the whole slot, which is how unused slots and the page of repeating rewards
// are cleared. The lock and tick are worked out again on each call from the current rank and pass.
void KorvelPassRewardPanel::FillSlot(PassItem& slot, const SeasonRewardData* reward) {
    SetActive(slot.Root, reward != nullptr);
    if (!reward || !reward->RewardedItem) return;
    const ItemDetailData& item = *reward->RewardedItem;
    // Chips win over gold: with 0 chips and 50 gold the amount is 50 and the slot names gold.
    // Below 1 the reward is not a currency, so the badge is hidden and the reward's own text is
    // used.
    const std::int32_t amount = item.ChipAmount >= 1 ? item.ChipAmount : item.GoldAmount;
    // A currency's amount stands on its badge; the slot names the currency only.
    SetText(slot.ItemText, amount >= 1 ? Localization::Localize(item.ChipAmount >= 1 ? "ID_Chips" : "ID_Gold")
                                       : ProgressionPopups::RewardText(item));
    if (UI::Text* badge = slot.CurrencyText.Get()) {
        badge->GetGameObject()->SetActive(amount >= 1);
        badge->SetText(std::to_string(amount));
    }
    const KorvelPassRewards::SlotMarks marks =
        KorvelPassRewards::MarksOf(*reward, Rank(), CurrentSeason().IsKorvelPassPlayer);
    SetActive(slot.LockObject, marks.Locked);
    SetActive(slot.TickObject, marks.Ticked);
    // The callback keeps copies of the item and the reward, because `reward` points into maps that
    // SetupRewardData clears. Each refill sets it anew, so the button always belongs to the reward
    // now in the slot.
    if (KorvelButton* button = slot.Button.Get())
        button->SetButtonProperties([this, item, chosen = *reward] {
            // The pane is filled before the lock reason is shown. A second tap on the same reward
            // skips the filling but still updates the lock reason.
            PassItemButtonClicked(item);
            mSelectedReward = chosen;
            // The lock as it stands at the press, not as it stood when the page was filled.
            if (KorvelPassItemDetail* detail = ItemDetail.Get())
                detail->ShowLockReason(
                    LockReason(chosen, KorvelPassRewards::MarksOf(chosen, Rank(), CurrentSeason().IsKorvelPassPlayer)));
        });
}

std::string KorvelPassRewardPanel::LockReason(const SeasonRewardData& reward,
                                              KorvelPassRewards::SlotMarks marks) const {
    if (!marks.Locked) return {};
    // The pass is checked before the rank: for a paid reward at rank 12, a player at rank 3
    // without the pass is told about the pass, and a pass owner at rank 3 about rank 12.
    if (reward.IsKorvelPassReward && !CurrentSeason().IsKorvelPassPlayer)
        return Localization::Localize("ID_PassRewardForPassOwners");
    return Localization::Format(Localization::Localize("ID_PassRewardAtRank"), {std::to_string(reward.RequiredRank)});
}

void KorvelPassRewardPanel::UpdatePassItems() {
    // The page of repeating rewards may have been showing before, so it is hidden before the rank
    // rows are filled.
    SetActive(KorvelPassPlusObject, false);
    bool highlighted = false;
    for (std::size_t i = 0; i < PassItems.size(); ++i) {
        KorvelPassRewardItem& row = PassItems[i];
        // With 5 ranks a page, page 1 starts at 5 * 1 - 4 + 0 = 1 and page 3 covers 11 to 15.
        // PassItems is expected to hold one row per rank of a page; more rows would run into the
        // next page's ranks.
        const int rank =
            KorvelPassRewards::PAGE_SIZE * mCurrentPage - (KorvelPassRewards::PAGE_SIZE - 1) + static_cast<int>(i);
        // ShowPlusReward switches the rank numbers off, so they are switched on again here.
        if (UI::Text* text = row.RankText.Get()) {
            text->GetGameObject()->SetActive(true);
            text->SetText(std::to_string(rank));
        }
        const auto free = mFreePassItems.find(rank);
        // A rank without a free reward passes null, which hides the slot.
        FillSlot(row.FreePassItem, free == mFreePassItems.end() ? nullptr : &free->second);
        // The tour's reward step points at the first free reward from the player's rank on.
        if (LobbyManager* lobby = Lobby(); lobby && !highlighted && rank >= Rank() && free != mFreePassItems.end()) {
            lobby->Tour.Highlight(row.FreePassItem.Root.Get(), QuendraService::TutorialState::Module3, 4,
                                  lobby->Tour.IsActive(3, 4));
            // Ends the search, so at most one slot is highlighted in each fill.
            highlighted = true;
        }
        const auto paid = mKorvelPassItems.find(rank);
        for (std::size_t k = 0; k < row.KorvelPassItems.size(); ++k) {
            // With two paid rewards and three slots, the third slot gets null and is hidden; a
            // rank without paid rewards hides all of its slots.
            const bool has = paid != mKorvelPassItems.end() && k < paid->second.size();
            FillSlot(row.KorvelPassItems[k], has ? &paid->second[k] : nullptr);
        }
    }
}

void KorvelPassRewardPanel::ShowPlusReward() {
    // The rows are emptied first, so no rank rewards remain beside the repeating ones.
    for (KorvelPassRewardItem& row : PassItems) {
        if (UI::Text* text = row.RankText.Get()) text->GetGameObject()->SetActive(false);
        FillSlot(row.FreePassItem, nullptr);
        for (PassItem& slot : row.KorvelPassItems) FillSlot(slot, nullptr);
    }
    SetActive(KorvelPassPlusObject, true);
    const KorvelPassRewards::Season season = CurrentSeason();
    if (!season.Rewards) return;
    const QuendraService::SeasonRewards& rewards = *season.Rewards;
    // Puts the interval into the upper-case heading and the reward on the line below it; a reward
    // that is not set leaves that second line empty.
    auto title = [](const char* key, int interval, const std::string& what) {
        return Localization::Format(ProgressionPopups::UpperKey(key), {std::to_string(interval)}) + "\n" + what;
    };
    SetText(FreePassRewardText,
            title("ID_GetRewardEveryXRank", rewards.PlusFreePassInterval,
                  rewards.PlusFreePassReward ? ProgressionPopups::RewardText(*rewards.PlusFreePassReward) : ""));
    SetText(FreePassTrophyText,
            title("ID_GetTrophyEveryXRank", rewards.PlusTrophyInterval,
                  rewards.PlusTrophyReward ? Localization::Localize(rewards.PlusTrophyReward->Description) : ""));
    SetText(KorvelPassRewardText,
            title("ID_GetRewardEveryXRank", rewards.PlusKorvelPassInterval,
                  rewards.PlusKorvelPassReward ? ProgressionPopups::RewardText(*rewards.PlusKorvelPassReward) : ""));
}

void KorvelPassRewardPanel::OnNextPageButtonClicked() {
    if (mCurrentPage >= mPageCount) return;
    ++mCurrentPage;
    SetText(PageText, std::to_string(mCurrentPage));
    // Only the last page can hold the repeating rewards, and only for a player at or past the last
    // table rank; any other page shows ranks.
    if (mCurrentPage >= mPageCount && Rank() >= CurrentSeason().MaxSeasonLevel) ShowPlusReward();
    else UpdatePassItems();
}

void KorvelPassRewardPanel::OnPreviosPageButtonClicked() {
    if (mCurrentPage <= 1) return;
    --mCurrentPage;
    SetText(PageText, std::to_string(mCurrentPage));
    // No check for the extra page is needed: after a step back the current page is below the last
    // one, so it always shows ranks.
    UpdatePassItems();
}

void KorvelPassRewardPanel::OnUpgradeNowButtonClicked() {
    if (!mLobbyManager) return;
    // The event needs the full lobby, while the navigation below needs only the host interface;
    // with another kind of host the event is skipped and the panel still opens.
    if (LobbyManager* lobby = Lobby()) lobby->SendNamedEvent("CLICKED_KORVEL_PASS_PURCHASE");
    mLobbyManager->GoToPanel(PanelType::KorvelPassOfferPanel);
}

void KorvelPassRewardPanel::OnPurchaseRankButtonClicked() {
    if (mLobbyManager) mLobbyManager->GoToPanel(PanelType::KorvelPassPurchaseRankAndRewardPanel);
}

void KorvelPassRewardPanel::OnAboutButtonClicked() {
    if (mLobbyManager) mLobbyManager->GoToPanel(PanelType::KorvelPassAboutPanel);
}

void KorvelPassRewardPanel::PassItemButtonClicked(const ItemDetailData& data) {
    // Two items count as the same when their JSON text is equal, so a repeated tap does not fill
    // the pane again.
    if (mPreviousData && Json::Write(*mPreviousData) == Json::Write(data)) return;
    mPreviousData = data;
    if (KorvelPassItemDetail* detail = ItemDetail.Get()) detail->FillInfo(data);
}

} // namespace Quendra
