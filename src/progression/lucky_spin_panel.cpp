/*
 * Runs a prize spin: a light travels over the cells while the server draws, then eases onto the
 * drawn cell. A paid click or a watched video calls StartSpin and then PostSpin. mSpin is told of
 * both the timeout and the reply, and the landing starts from whichever of the two it answers with
 * true. Wallet changes wait in mPendingWallet until EndSpin, which runs on landing, on a failed
 * reply or when the page is hidden during a spin. Update moves the light from mLitCell,
 * mLandingFrom and mScrollTarget.
 */
#include "progression/lucky_spin_panel.h"

#include <algorithm>
#include <cmath>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/widgets/ui_animation.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/time.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "records/web/item_class_type.h"
#include "records/web/login_data.h"
#include "records/web/lucky_spin_data.h"
#include "records/web/lucky_spin_request.h"
#include "records/web/lucky_spin_response.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::LuckySpinPackData;
using QuendraService::PriceType;

// Returns the first pack of type NewPack, or nothing if there is none. The list is taken by value
// because the chosen pack's items are sorted in place.
std::optional<LuckySpinPackData> LuckySpinPanel::SelectPack(std::vector<LuckySpinPackData> packs) {
    for (LuckySpinPackData& pack : packs) {
        if (pack.PackType != QuendraService::LuckySpinPackType::NewPack) continue;
        // The position after sorting is the cell number: item i is shown in Cells[i], and the
        // drawn item is later found by that same position.
        std::stable_sort(pack.Items.begin(), pack.Items.end(),
                         [](const auto& a, const auto& b) { return a.SpinIndex < b.SpinIndex; });
        return pack;
    }
    return std::nullopt;
}

LobbyManager* LuckySpinPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void LuckySpinPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    if (KorvelButton* gold = GoldButton.Get()) gold->SetButtonProperties([this] { OnSpinButtonClicked(); });
    if (KorvelButton* chip = ChipButton.Get()) chip->SetButtonProperties([this] { OnSpinButtonClicked(); });
    if (GameObject* free = FreeSpinButton.Get())
        for (KorvelButton* button : free->GetComponentsInChildren<KorvelButton>(true))
            button->SetButtonProperties([this] { OnFreeSpinButtonClicked(); });
    if (KorvelButton* shine = VideoShineObject.Get()) shine->SetButtonProperties([this] { OnFreeSpinButtonClicked(); });
}

void LuckySpinPanel::OnShownForFirstTime() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    std::vector<LuckySpinPackData> packs;
    if (player && player->LoginData && player->LoginData->MiniGamesData &&
        player->LoginData->MiniGamesData->LuckySpinData)
        packs = player->LoginData->MiniGamesData->LuckySpinData->LuckySpinPacks;
    // A gap anywhere in the login data leaves the list empty; SetPack then gets no pack and hides
    // the cells and both price buttons.
    SetPack(SelectPack(std::move(packs)));
}

void LuckySpinPanel::SetPack(std::optional<LuckySpinPackData> pack) {
    mPack = std::move(pack);
    // At most one of the two is true, so a single price button shows at a time.
    const bool gold = mPack && mPack->PriceType == PriceType::Gold;
    const bool chip = mPack && mPack->PriceType == PriceType::Chip;
    const std::string caption =
        ProgressionPopups::UpperKey("ID_SpinAction") + " " + (mPack ? std::to_string(mPack->PriceAmount) : "");
    if (KorvelButton* button = GoldButton.Get()) {
        button->GetGameObject()->SetActive(gold);
        if (UI::Text* text = button->NameText())
            text->SetText(caption + " " + ProgressionPopups::CurrencyName(PriceType::Gold));
    }
    if (KorvelButton* button = ChipButton.Get()) {
        button->GetGameObject()->SetActive(chip);
        if (UI::Text* text = button->NameText())
            text->SetText(caption + " " + ProgressionPopups::CurrencyName(PriceType::Chip));
    }
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        // Cells past the end of the pack are hidden: with 12 cells and 10 items, cells 10 and 11
        // disappear.
        const bool shown = mPack && i < mPack->Items.size();
        if (UI::Image* background = Cells[i].Background.Get()) {
            background->GetGameObject()->SetActive(shown);
            background->SetColor(CellColor);
        }
        if (UI::Text* text = Cells[i].Text.Get(); text && shown && mPack->Items[i].ItemDetailData)
            text->SetText(ProgressionPopups::RewardText(*mPack->Items[i].ItemDetailData));
    }
}

void LuckySpinPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    RefreshFreeSpinButton();
    LobbyManager* lobby = Lobby();
    // Music that is already off is left alone, and mMusicSilenced records that the silence came
    // from here, so HidePanel lifts no other.
    if (lobby && !lobby->IsBackgroundMusicOff()) {
        lobby->LobbyBackgroundMusicSetSilence(true);
        mMusicSilenced = true;
    }
}

void LuckySpinPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // A spin left before it landed ends here: its prize is already in the wallet, and a landing or a late
    // reply must not pop up over the next page.
    CancelInvoke("OnScrollLoopTimeOut");
    CancelInvoke("ScrollToItem");
    mSpin.Clear();
    mScrollTarget.reset();
    // EndSpin applies the waiting wallet changes and releases the blocker. It clears mSpinning
    // itself and needs it still set to know that the blocker is held.
    if (mSpinning) EndSpin();
    if (UIAnimation* shine = VideoShineRotateAnimation.Get()) shine->StopRotateAnimation();
    if (LobbyManager* lobby = Lobby(); lobby && mMusicSilenced) lobby->LobbyBackgroundMusicSetSilence(false);
    mMusicSilenced = false;
}

void LuckySpinPanel::SetPriceButtonsInteractable(bool interactable) {
    if (KorvelButton* gold = GoldButton.Get()) gold->SetInteractable(interactable);
    if (KorvelButton* chip = ChipButton.Get()) chip->SetInteractable(interactable);
}

void LuckySpinPanel::SetFreeSpinButtonsInteractable(bool interactable) {
    if (GameObject* free = FreeSpinButton.Get())
        for (KorvelButton* button : free->GetComponentsInChildren<KorvelButton>(true))
            button->SetInteractable(interactable);
    if (KorvelButton* shine = VideoShineObject.Get()) shine->SetInteractable(interactable);
}

void LuckySpinPanel::RefreshFreeSpinButton() {
    LobbyManager* lobby = Lobby();
    VideoAdManager* videos = lobby ? VideoAdManager::Of(lobby->GetWebConnection()) : nullptr;
    // The free spin needs a pack to draw from, a video manager and a ready video; without any one
    // of them the button is hidden and the shine stops.
    const bool ready = mPack && videos && videos->IsVideoAdReady(QuendraService::VideoAdType::LuckySpin);
    if (GameObject* free = FreeSpinButton.Get()) free->SetActive(ready);
    if (UIAnimation* shine = VideoShineRotateAnimation.Get()) {
        if (ready && shine->GetGameObject()->ActiveInHierarchy()) shine->StartRotateAnimation();
        else shine->StopRotateAnimation();
    }
}

void LuckySpinPanel::OnFreeSpinButtonClicked() {
    LobbyManager* lobby = Lobby();
    VideoAdManager* videos = lobby ? VideoAdManager::Of(lobby->GetWebConnection()) : nullptr;
    if (!mPack || !videos) return;
    // Both kinds of button are locked before the video begins, so a second click cannot start
    // another spin meanwhile.
    SetPriceButtonsInteractable(false);
    SetFreeSpinButtonsInteractable(false);
    lobby->PlaySound(SoundType::ButtonClick, true);
    // The video pays for the spin: the request goes once it is watched, and the manager claims nothing.
    Ref<LuckySpinPanel> self(this);
    // The handler keeps a Ref instead of a bare pointer and tests it when called, as the panel may
    // be gone by the time the video ends.
    videos->ShowVideoAd(
        QuendraService::VideoAdType::LuckySpin,
        [self](QuendraService::VideoAdType watched) {
            // A handler left from a video that never played fires with the next one, of another screen.
            LuckySpinPanel* panel = self.Get();
            if (!panel || !panel->mPack || watched != QuendraService::VideoAdType::LuckySpin) return;
            panel->RefreshFreeSpinButton();
            panel->StartSpin();
            panel->PostSpin(true);
        },
        nullptr);
}

// The flag is true for a spin earned by a video and false for one paid from the balance.
void LuckySpinPanel::PostSpin(bool isAdsRequest) {
    LobbyManager* lobby = Lobby();
    if (!lobby || !lobby->GetWebConnection() || !mPack) return;
    Ref<LuckySpinPanel> self(this);
    lobby->GetWebConnection()->PostData(
        std::string(QuendraService::WebRoutes::LuckySpin),
        Json::Write(QuendraService::LuckySpinRequest(mPack->LuckySpinPackId, isAdsRequest)),
        [self](const ResponseResult& reply) {
            if (LuckySpinPanel* panel = self.Get()) panel->OnLuckySpinResponse(reply);
        });
}

void LuckySpinPanel::OnSpinButtonClicked() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!mPack || !player || !player->UserData) return;
    lobby->PlaySound(SoundType::ButtonClick, true);
    // A price type other than Gold is handled as Chip.
    const PriceType currency = mPack->PriceType == PriceType::Gold ? PriceType::Gold : PriceType::Chip;
    const std::int64_t balance = ProgressionPopups::Balance(*player->UserData, currency);
    // Tested before anything is locked, so a shortage leaves the buttons usable. A balance of 300
    // against a price of 500 puts 300 and the missing 200 into the message; an exact balance is
    // enough.
    if (balance < mPack->PriceAmount) {
        ProgressionPopups::ShowShortage(
            *lobby, currency,
            Localization::Format(Localization::Localize("ID_YouNeedXMoreToPlayLuckySpin"),
                                 {std::to_string(balance), ProgressionPopups::CurrencyName(currency),
                                  std::to_string(mPack->PriceAmount - balance)}));
        return;
    }
    SetPriceButtonsInteractable(false);
    SetFreeSpinButtonsInteractable(false);
    // StartSpin comes before the request because it clears mLastRewardIndex and sets mSpinning;
    // run after a reply, it would wipe the result.
    StartSpin();
    PostSpin(false);
    lobby->SendNamedEvent("PLAY_LUCKY_SPIN");
}

void LuckySpinPanel::StartSpin() {
    if (LobbyManager* lobby = Lobby()) lobby->EnableBlocker();
    mSpinning = true;
    mSpin.Start();
    // Leftovers of the last spin would mislead this one: an old mLastRewardIndex could be landed
    // on at the timeout, and an old mScrollTarget would make Update ease out at once.
    mLastRewardIndex.reset();
    mScrollTarget.reset();
    mLastWonIndex.reset();
    // A value in mLitCell is what sets Update moving; the light starts on the first cell.
    mLitCell = 0;
    mLandingFrom = 0;
    mLightSeconds = 0;
    PaintCells();
    Invoke("OnScrollLoopTimeOut", MiniGameSpin::SPIN_SECONDS, [this] { OnScrollLoopTimeOut(); });
}

void LuckySpinPanel::OnScrollLoopTimeOut() {
    // OnTimeOut stands first so that mSpin hears of the timeout even while no cell is known.
    // Without a cell nothing happens here, and the reply can still start the landing.
    if (mSpin.OnTimeOut() && mLastRewardIndex) ScrollToWonCell();
}

void LuckySpinPanel::OnLuckySpinResponse(const ResponseResult& reply) {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    auto read = Json::Read<QuendraService::LuckySpinResponse>(reply.Data);
    // Both conditions are needed: a Success whose body cannot be read is treated as a failed
    // request.
    if (reply.Status == QuendraService::ResponseCode::Success && read.Ok()) {
        const QuendraService::LuckySpinResponse& spin = read.Value();
        // The wallet shows the prize when the light lands on it, not while the strip still spins.
        const std::int64_t chips = spin.FinalChips, gold = spin.FinalGold;
        // The amounts are captured by value because the call runs in EndSpin, possibly long after
        // the reply is gone.
        mPendingWallet.push_back([chips, gold](WebApiConnection& web) { web.UpdateUserCurrency(chips, gold); });
        mLastRewardIndex.reset();
        // Turns the item id of the reply into a cell position. Should an id occur twice in the
        // pack, the later position is kept.
        if (mPack)
            for (std::size_t i = 0; i < mPack->Items.size(); ++i)
                if (mPack->Items[i].LuckSpinItemId == spin.SpinItemId) mLastRewardIndex = static_cast<int>(i);
        if (!mLastRewardIndex) Logger::LogError("LuckySpinRequest: the drawn cell is not in the pack; no prize shown");
        // The currency update carries only chips and gold, so tickets and stars are queued as
        // changes of their own.
        if (mLastRewardIndex && mPack->Items[static_cast<std::size_t>(*mLastRewardIndex)].ItemDetailData && lobby &&
            player && player->UserData) {
            const QuendraService::ItemDetailData& prize =
                *mPack->Items[static_cast<std::size_t>(*mLastRewardIndex)].ItemDetailData;
            if (prize.ItemData && prize.ItemData->ItemClass == QuendraService::ItemClassType::Ticket &&
                prize.ItemData->ItemType)
                mPendingWallet.push_back([tickets = prize.ItemData->ItemType->ItemValue](WebApiConnection& web) {
                    web.AddRemoveUserTicket(tickets);
                });
            if (prize.StarAmount != 0) {
                // Missing season progress counts as 0 stars. With 40 stars and a prize of 5, the
                // queued total is 45.
                const int stars = player->UserData->UserSeasonProgressData
                                      ? player->UserData->UserSeasonProgressData->TotalStarsGained
                                      : 0;
                mPendingWallet.push_back(
                    [total = stars + prize.StarAmount](WebApiConnection& web) { web.UpdateUserStars(total); });
            }
        }
        // The drawn cell is landed on; the blocker and the price buttons wait for it.
        if (mLastRewardIndex && mSpinning) {
            // When OnReply answers false, the landing is left to OnScrollLoopTimeOut. Either way
            // the return skips EndSpin, which the landing calls itself.
            if (mSpin.OnReply()) ScrollToWonCell();
            return;
        }
    } else {
        Logger::Log("LuckySpinRequest returned " + std::string(EnumName(reply.Status)));
        Logger::Log("SpinRequestFailed", Constants::LogLevel::Debug_1);
    }
    // Reached after a failed request, a drawn cell that is not in the pack, or a reply that comes
    // once the page is hidden. In the last two cases the queued wallet changes are applied now,
    // without a landing.
    EndSpin();
}

void LuckySpinPanel::EndSpin() {
    LobbyManager* lobby = Lobby();
    if (WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr)
        for (const auto& apply : mPendingWallet) apply(*web);
    // Emptied so that a later EndSpin cannot apply the same changes twice.
    mPendingWallet.clear();
    // Pairs with EnableBlocker in StartSpin. A late reply arrives with mSpinning already false and
    // so does not release the blocker a second time.
    if (lobby && mSpinning) lobby->DisableBlocker();
    mSpinning = false;
    SetPriceButtonsInteractable(true);
    // With no lit cell Update stands still, and PaintCells shows the won cell, which it does not
    // do while the light runs.
    mLitCell.reset();
    PaintCells();
}

void LuckySpinPanel::PaintCells() {
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        const bool lit = mLitCell && static_cast<std::size_t>(*mLitCell) == i;
        const bool won = !mLitCell && mLastWonIndex && static_cast<std::size_t>(*mLastWonIndex) == i;
        if (UI::Image* background = Cells[i].Background.Get())
            background->SetColor(won ? WonCellColor : lit ? LitCellColor : CellColor);
    }
}

// The running light: a cell at a time while the strip spins, then easing out onto the drawn cell over
// the landing, at least one round more.
void LuckySpinPanel::Update() {
    // The smaller of the two sizes keeps the light off hidden cells, and a count of zero leaves
    // before the remainders below.
    const int count = mPack ? static_cast<int>(std::min(mPack->Items.size(), Cells.size())) : 0;
    if (!mLitCell || count == 0) return;
    mLightSeconds += Time::DeltaTime();
    int at = 0;
    if (mScrollTarget) {
        const float t = std::min(1.0f, mLightSeconds / MiniGameSpin::SCROLL_SECONDS);
        // The inner remainder can be negative, so count is added and the remainder taken again;
        // the last count is the extra round. With 12 cells, from 9 to 2: -7 becomes 5, plus 12
        // makes 17 steps, and 9 + 17 = 26 falls on cell 2.
        const int steps = ((*mScrollTarget - mLandingFrom) % count + count) % count + count;
        // The light starts fast and slows down: at half the time three quarters of the way is
        // done, 13 of 17 steps. At t = 1 the full count is reached, so it ends exactly on the
        // target.
        at = mLandingFrom + static_cast<int>(std::lround(steps * (1 - (1 - t) * (1 - t))));
    } else {
        // The position follows elapsed time, not frames, so the speed does not depend on the frame
        // rate; a slow frame may skip cells.
        at = static_cast<int>(mLightSeconds / LIGHT_STEP_SECONDS);
    }
    // Colours are written again only when the light has reached another cell.
    if (at % count == *mLitCell) return;
    mLitCell = at % count;
    PaintCells();
}

void LuckySpinPanel::ScrollToWonCell() {
    // Read without a test: both callers make sure that a cell is known.
    const int index = *mLastRewardIndex;
    mScrollTarget = index;
    // The landing goes on from the cell lit now, so the light does not jump, and its clock
    // restarts because Update measures the easing from zero.
    mLandingFrom = mLitCell.value_or(0);
    mLightSeconds = 0;
    // Uses the same duration as the easing in Update, so the prize appears as the light arrives.
    Invoke("ScrollToItem", MiniGameSpin::SCROLL_SECONDS, [this, index] { OnLuckySpinItemWon(index); });
}

void LuckySpinPanel::OnLuckySpinItemWon(int index) {
    // Set before EndSpin, whose repaint gives this cell the won colour.
    mLastWonIndex = index;
    EndSpin();
    // The video spin is offered again only once a spin has landed.
    SetFreeSpinButtonsInteractable(true);
    LobbyManager* lobby = Lobby();
    // The spin is already closed at this point, so returning here skips only the inventory mark,
    // the sound and the prize popup.
    if (!lobby || !mPack || static_cast<std::size_t>(index) >= mPack->Items.size()) return;
    lobby->IsInventoryDirty = true;
    lobby->PlaySound(SoundType::Win, true);
    if (const auto& prize = mPack->Items[static_cast<std::size_t>(index)].ItemDetailData)
        ProgressionPopups::ShowRewards(*lobby, {*prize}, true);
}

} // namespace Quendra
