/*
 * Runs the panel of a high-low ball game whose results come from the server: it posts the player's
 * choices and shows each reply. Packet data is stored and sorted first, and the bet column, the
 * current packet and the bar all refer to it by position. A begin, guess or renew request starts a
 * timed spin, and the ball is shown once both the timer and the reply have arrived, whichever is
 * last. A cash-out reply has no ball to wait for and is resolved at once. Resolving a reply
 * updates currency, bar, texts and buttons, while a failed request falls back to the state shown
 * last.
 */
#include "progression/hi_lo_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/widgets/ui_animation.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "records/web/begin_high_low_game_request.h"
#include "records/web/login_data.h"
#include "records/web/play_high_low_game_request.h"
#include "records/web/renew_high_low_game_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::HighLowGameState;
using QuendraService::HighLowPacketData;
using QuendraService::PriceType;
using QuendraService::VideoAdType;
namespace Routes = QuendraService::WebRoutes;

namespace {

// The names become part of localization keys, so index 1 gives "ID_BigJackpot". An index outside 0
// to 3 falls back to "Small", which keeps the key a known one.
const char* JackpotSizeName(int index) {
    switch (index) {
    case 0: return "Small";
    case 1: return "Big";
    case 2: return "Mega";
    case 3: return "Tiny";
    default: return "Small";
    }
}

// A step without item detail counts as 0 chips, so callers need no null check of their own.
std::int32_t StepChips(const QuendraService::HighLowPacketStepData& step) {
    return step.ItemDetailData ? step.ItemDetailData->ChipAmount : 0;
}

void SetActive(const Ref<KorvelButton>& button, bool active) {
    if (KorvelButton* b = button.Get()) b->GetGameObject()->SetActive(active);
}

} // namespace

// Integer division drops the remainder: 999 stays "999", 1000 becomes "1K" and 1999 is also "1K".
std::string HiLoPanel::FormatStepPrize(std::int32_t amount) {
    return amount >= 1000 ? std::to_string(amount / 1000) + "K" : std::to_string(amount);
}

// The step index counts from 0, so index + 1 is the number of completed steps. With an interval of
// 3, index 1 gives 2 and stays closed, while index 2 gives 3 and opens. No completed step means
// closed. The sum is made in 64 bits so the largest index can't overflow.
bool HiLoPanel::IsCashOutEnabled(std::optional<std::int32_t> lastCompletedStepIndex, int cashOutInterval) {
    return lastCompletedStepIndex && std::int64_t{*lastCompletedStepIndex} + 1 >= cashOutInterval;
}

// With last completed index 2, a victory marks image 3 and a defeat marks image 4, the step that
// was being tried. Without a completed step the result is 0 whatever the state, which SetProgress
// takes as a reset.
int HiLoPanel::MarkedImage(std::optional<std::int32_t> lastCompletedStepIndex, HighLowGameState state) {
    if (!lastCompletedStepIndex) return 0;
    const int progress = *lastCompletedStepIndex + 1;
    return state == HighLowGameState::Defeat ? progress + 1 : progress;
}

// The cast gives null when there is no host or the host is not a LobbyManager, so each caller has
// to test the result before using it.
LobbyManager* HiLoPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void HiLoPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    // These handlers hold a bare this, so the buttons must not fire after the panel is gone.
    // Buttons of the bet column get theirs in FillBetButtons, since they depend on the packet
    // shown.
    if (KorvelButton* b = HighButton.Get()) b->SetButtonProperties([this] { OnHighLowButtonsClicked(true); });
    if (KorvelButton* b = LowButton.Get()) b->SetButtonProperties([this] { OnHighLowButtonsClicked(false); });
    if (KorvelButton* b = CashOutButton.Get()) b->SetButtonProperties([this] { OnCashOutButtonClicked(); });
    if (KorvelButton* b = RenewBallButton.Get()) b->SetButtonProperties([this] { OnRenewBallButtonClicked(); });
    if (KorvelButton* b = GameEndButton.Get()) b->SetButtonProperties([this] { OnGameEndButtonClicked(); });
}

void HiLoPanel::OnShownForFirstTime() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    QuendraService::HighLowData data;
    // Any missing link in this chain leaves data empty, which ends in an empty column and a logged
    // error instead of a null access. The data is copied, so the sorting in SetHighLowData doesn't
    // reorder the login data.
    if (player && player->LoginData && player->LoginData->MiniGamesData &&
        player->LoginData->MiniGamesData->HighLowData)
        data = *player->LoginData->MiniGamesData->HighLowData;
    SetHighLowData(std::move(data));
    // Comes after the data is set, because it needs the bar images laid out there to reset their
    // colours.
    ReturnToBetSelection();
}

void HiLoPanel::ShowPanel() {
    // The first showing builds the column with the game's data; every later one builds it again, as the
    // free packet follows the video's readiness.
    const bool shownBefore = FirstTimeShown;
    // The panel is shown before the column is built, as the shine starts only on objects that are
    // active in the hierarchy.
    KorvelPanel::ShowPanel();
    if (shownBefore) BuildBetColumn();
    if (mLobbyManager) mLobbyManager->SendAnalyticsEvent("HighLowGame", "Panel_Shown", "", 1);
}

void HiLoPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // Stops the shine of every bet button; the rebuild on the next showing starts it again where
    // it is due.
    SetFreeShineRotating(false);
}

// Replaces all packet data. The order matters: the sorting has to be done before BuildBetColumn,
// which stores positions in the packet list, and positions taken earlier would point at other
// packets afterwards.
void HiLoPanel::SetHighLowData(QuendraService::HighLowData data) {
    mHighLowData = std::move(data);
    LayOutJackpotSteps(mHighLowData.CashOutInterval);
    auto& packets = mHighLowData.HighLowPackets;
    std::stable_sort(packets.begin(), packets.end(),
                     [](const HighLowPacketData& a, const HighLowPacketData& b) { return a.Index < b.Index; });
    // Steps are matched to the bar's prize texts by position, and the last one is read as the top
    // prize, so they must be in Index order. Packets without a step list are skipped.
    for (HighLowPacketData& packet : packets)
        if (packet.HighLowPacketSteps)
            std::stable_sort(packet.HighLowPacketSteps->begin(), packet.HighLowPacketSteps->end(),
                             [](const auto& a, const auto& b) { return a.Index < b.Index; });
    BuildBetColumn();
}

// Collects positions in the packet list, not packet Index values. Entry prices of 50, 0 and 200
// give the column 1, 0, 2 while a video is ready, and 0, 2 when none is.
void HiLoPanel::BuildBetColumn() {
    const auto& packets = mHighLowData.HighLowPackets;
    LobbyManager* lobby = Lobby();
    VideoAdManager* videos = lobby ? VideoAdManager::Of(lobby->GetWebConnection()) : nullptr;
    const bool videoReady = videos && videos->IsVideoAdReady(VideoAdType::HighLowGame);
    std::vector<std::size_t> free;
    mBetColumn.clear();
    for (std::size_t i = 0; i < packets.size(); ++i) {
        // A price of zero or less marks a packet as free. Without a ready video it goes into
        // neither list and has no button.
        if (packets[i].EntryPrice > 0) mBetColumn.push_back(i);
        else if (videoReady) free.push_back(i);
    }
    // The free packet leads the column.
    mBetColumn.insert(mBetColumn.begin(), free.begin(), free.end());
    if (mBetColumn.empty()) Logger::LogError("Couldn't recieve any packet data!");
    FillBetButtons();
    // A game under way keeps its packet's bar; while bets are chosen no packet is, so the bar names none.
    GameObject* bets = BetButtonsContainer.Get();
    // A missing container is treated like a visible one, so the bar is cleared then too.
    if (!bets || bets->ActiveSelf()) ClearJackpot();
}

// Pairs button b with column entry b. Buttons past the end of the column are hidden, and column
// entries past the last button are not shown. Handlers are set anew on each call, because a button
// can stand for another packet after the column changes.
void HiLoPanel::FillBetButtons() {
    const auto& packets = mHighLowData.HighLowPackets;
    for (std::size_t b = 0; b < BetButtons.size(); ++b) {
        HiLoBetButtons& button = BetButtons[b];
        const bool shown = b < mBetColumn.size();
        if (GameObject* root = button.Root.Get()) root->SetActive(shown);
        button.IsFreePlayButton = shown && packets[mBetColumn[b]].EntryPrice <= 0;
        if (!shown) continue;
        // The handlers below capture this position by value; b would be wrong there, since it
        // counts column places and not packets.
        const std::size_t position = mBetColumn[b];
        const HighLowPacketData& packet = packets[position];
        if (UI::Text* text = button.BetJackpotText.Get())
            text->SetText(ProgressionPopups::UpperKey(std::string("ID_") + JackpotSizeName(packet.Index) + "Jackpot"));
        const std::int32_t top = packet.HighLowPacketSteps && !packet.HighLowPacketSteps->empty()
                                     ? StepChips(packet.HighLowPacketSteps->back())
                                     : 0;
        if (UI::Text* text = button.PrizeText.Get())
            text->SetText(Localization::Localize("ID_Prize") + ": " + std::to_string(top));
        if (KorvelButton* play = button.BetPlayButton.Get()) {
            // Exactly one of the two play controls is made active, the priced one or the video
            // one.
            play->GetGameObject()->SetActive(!button.IsFreePlayButton);
            if (UI::Text* caption = play->NameText())
                caption->SetText(std::to_string(packet.EntryPrice) + " " +
                                 ProgressionPopups::CurrencyName(packet.EntryPriceType));
            play->SetButtonProperties([this, position] { StartGame(position); });
        }
        if (GameObject* free = button.FreeBetPlayButton.Get()) {
            free->SetActive(button.IsFreePlayButton);
            for (KorvelButton* play : free->GetComponentsInChildren<KorvelButton>(true))
                play->SetButtonProperties([this, position] { StartGame(position); });
        }
    }
    // Done after the loop, as it relies on the free flags and active states the loop has just set.
    SetFreeShineRotating(true);
}

void HiLoPanel::SetFreeShineRotating(bool rotating) {
    for (const HiLoBetButtons& button : BetButtons) {
        UIAnimation* shine = button.VideoShineRotateAnimation.Get();
        if (!shine) continue;
        // The shine turns only for a visible free button. In every other case it is stopped
        // explicitly, so a button that was free before doesn't keep turning after it is given to a
        // priced packet.
        if (rotating && button.IsFreePlayButton && shine->GetGameObject()->ActiveInHierarchy())
            shine->StartRotateAnimation();
        else shine->StopRotateAnimation();
    }
}

void HiLoPanel::SelectJackpot(std::size_t position) {
    if (position >= mHighLowData.HighLowPackets.size()) return;
    const HighLowPacketData& packet = mHighLowData.HighLowPackets[position];
    if (UI::Text* title = JackpotBarTitle.Get())
        title->SetText(ProgressionPopups::UpperKey(std::string("ID_") + JackpotSizeName(packet.Index) + "Jackpot"));
    for (std::size_t i = 0; i < JackpotStepPrizeTexts.size(); ++i) {
        UI::Text* text = JackpotStepPrizeTexts[i].Get();
        if (!text) continue;
        // Prize texts beyond the packet's steps are blanked, so no amount of a packet chosen
        // earlier remains.
        const bool has = packet.HighLowPacketSteps && i < packet.HighLowPacketSteps->size();
        text->SetText(has ? FormatStepPrize(StepChips((*packet.HighLowPacketSteps)[i])) : "");
    }
}

void HiLoPanel::ClearJackpot() {
    if (UI::Text* title = JackpotBarTitle.Get()) title->SetText("");
    // Each packet has its own amounts: until one is chosen the milestones only say there is a prize.
    for (const Ref<UI::Text>& prize : JackpotStepPrizeTexts)
        if (UI::Text* text = prize.Get()) text->SetText("?");
}

void HiLoPanel::Post(std::string_view route, const std::string& body) {
    LobbyManager* lobby = Lobby();
    if (!lobby || !lobby->GetWebConnection()) return;
    // The reply can arrive after the panel is destroyed, so the handler holds a Ref and tests it
    // then instead of capturing this.
    Ref<HiLoPanel> self(this);
    lobby->GetWebConnection()->PostData(std::string(route), body, [self](const ResponseResult& reply) {
        if (HiLoPanel* panel = self.Get()) panel->OnHighLowGameResponse(reply);
    });
}

void HiLoPanel::StartGame(std::size_t position) {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    // A player is found only through a lobby, so lobby is not null past this check.
    if (!player || !player->UserData || position >= mHighLowData.HighLowPackets.size()) return;
    mCurrentPacket = position;
    // The bar shows the chosen packet before anything is paid, and it keeps showing it when the
    // balance turns out too low.
    SelectJackpot(position);
    lobby->PlaySound(SoundType::ButtonClick, true);
    const HighLowPacketData& packet = mHighLowData.HighLowPackets[position];
    if (KorvelButton* renew = RenewBallButton.Get())
        if (UI::Text* caption = renew->NameText())
            caption->SetText(Localization::Localize("ID_Renew") + " " + std::to_string(packet.RenewPrice) + " " +
                             ProgressionPopups::CurrencyName(packet.RenewPriceType));
    if (packet.EntryPrice <= 0) {
        // The free packet is paid by a video; the manager claims nothing for it.
        VideoAdManager* videos = VideoAdManager::Of(lobby->GetWebConnection());
        // Without a video manager no game begins, and the bet column stays as it is.
        if (!videos) return;
        Ref<HiLoPanel> self(this);
        videos->ShowVideoAd(
            VideoAdType::HighLowGame,
            [self, position](VideoAdType watched) {
                // A handler left from a video that never played fires with the next one, of another screen.
                if (HiLoPanel* panel = self.Get(); panel && watched == VideoAdType::HighLowGame)
                    panel->BeginFreeGame(position);
            },
            nullptr);
        return;
    }
    // Any entry currency other than gold is treated as chips.
    const PriceType currency = packet.EntryPriceType == PriceType::Gold ? PriceType::Gold : PriceType::Chip;
    const std::int64_t balance = ProgressionPopups::Balance(*player->UserData, currency);
    // Stops before anything is posted. With a balance of 320 and an entry of 500 the message
    // reports 320 and the missing 180.
    if (balance < packet.EntryPrice) {
        ProgressionPopups::ShowShortage(
            *lobby, currency,
            Localization::Format(Localization::Localize("ID_YouNeedXMoreToPlayHilo"),
                                 {std::to_string(balance), ProgressionPopups::CurrencyName(currency),
                                  std::to_string(packet.EntryPrice - balance)}));
        return;
    }
    PostBegin(position, false);
    lobby->SendNamedEvent("PLAY_HILO");
}

// Needs a position inside the packet list; both callers check it first.
void HiLoPanel::PostBegin(std::size_t position, bool isAdsRequest) {
    // Set again here because another packet may have been picked between the start of a video and
    // its end.
    mCurrentPacket = position;
    QuendraService::BeginHighLowGameRequest request;
    // The request carries the packet's own Index, while the panel itself works with its position
    // in the sorted list.
    request.PacketIndex = mHighLowData.HighLowPackets[position].Index;
    request.IsAdsRequest = isAdsRequest;
    // The screen changes before the post: a post that fails at once restores it.
    Spin();
    Post(Routes::BeginHighLowGame, Json::Write(request));
}

void HiLoPanel::BeginFreeGame(std::size_t position) {
    // The packet data may have been replaced while the video ran, so the position is checked
    // again.
    if (position >= mHighLowData.HighLowPackets.size()) return;
    PostBegin(position, true);
    // The free packet's button goes with its use, until the column is built again on the next showing.
    std::erase(mBetColumn, position);
    FillBetButtons();
}

// Shared start of begin, guess and renew. The blocker turned on here is lifted when the result is
// resolved or the request fails.
void HiLoPanel::Spin() {
    if (LobbyManager* lobby = Lobby()) lobby->EnableBlocker();
    if (GameObject* bets = BetButtonsContainer.Get()) bets->SetActive(false);
    // The old reply has to go before the timer starts, or the timeout would take it for the answer
    // to this spin.
    mLastHighLowGameResponse.reset();
    mSpin.Start();
    if (UI::Text* text = PlayDescriptionText.Get()) text->SetText(Localization::Localize("ID_Spinning"));
    // RestoreAfterFailedRequest cancels this timer by the same name, so the two strings must
    // match.
    Invoke("OnScrollLoopTimeOut", MiniGameSpin::SPIN_SECONDS, [this] { OnScrollLoopTimeOut(); });
}

void HiLoPanel::OnHighLowButtonsClicked(bool high) {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    QuendraService::PlayHighLowGameRequest request;
    request.Guess = high ? QuendraService::HighLowGuessType::High : QuendraService::HighLowGuessType::Low;
    // The ball on show becomes the last ball before the next one is drawn; 0 stands for no ball
    // yet and leaves the text blank.
    if (UI::Text* last = LastBallText.Get()) last->SetText(mCurrentBall > 0 ? std::to_string(mCurrentBall) : "");
    Spin();
    ShowPlayControls(false, false, false, false, false);
    Post(Routes::PlayHighLowGame, Json::Write(request));
}

void HiLoPanel::OnCashOutButtonClicked() {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    ShowPlayControls(false, false, false, false, false);
    mLastHighLowGameResponse.reset();
    // Starts the wait without Spin, so no timer is set. The reply therefore finds no timeout, and
    // OnHighLowGameResponse resolves it directly.
    mSpin.Start();
    Post(Routes::CashOutHighLowGame, "\"cashout\"");
}

void HiLoPanel::OnRenewBallButtonClicked() {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData || !mCurrentPacket) return;
    lobby->PlaySound(SoundType::ButtonClick, true);
    const HighLowPacketData& packet = mHighLowData.HighLowPackets[*mCurrentPacket];
    const PriceType currency = packet.RenewPriceType == PriceType::Gold ? PriceType::Gold : PriceType::Chip;
    // Checked before Spin and ShowPlayControls, so a player who can't pay keeps the buttons of the
    // running game.
    if (ProgressionPopups::Balance(*player->UserData, currency) < packet.RenewPrice) {
        ProgressionPopups::ShowShortage(*lobby, currency,
                                        Localization::Format(Localization::Localize("ID_NeedCurrencyForHiloRenew"),
                                                             {ProgressionPopups::CurrencyName(currency)}));
        return;
    }
    QuendraService::RenewHighLowGameRequest request;
    request.PacketIndex = packet.Index;
    Spin();
    ShowPlayControls(false, false, false, false, false);
    Post(Routes::RenewHighLowGame, Json::Write(request));
}

// Leaves mShownState at the last result. After a defeat that doesn't count as playing, so a failed
// begin later leads back to the bet column.
void HiLoPanel::OnGameEndButtonClicked() {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLastHighLowGameResponse.reset();
    mSpin.Clear();
    ReturnToBetSelection();
}

void HiLoPanel::OnScrollLoopTimeOut() {
    // When the reply is still missing nothing happens here, and OnHighLowGameResponse starts the
    // scroll as soon as it arrives.
    if (mSpin.OnTimeOut() && mLastHighLowGameResponse) ScrollToBall();
}

void HiLoPanel::OnHighLowGameResponse(const ResponseResult& reply) {
    auto read = Json::Read<QuendraService::HighLowGameResponse>(reply.Data);
    // A reply that can't be read is handled like a refused one, so the panel doesn't wait for a
    // ball that never comes.
    if (reply.Status != QuendraService::ResponseCode::Success || !read.Ok()) {
        if (LobbyManager* lobby = Lobby()) lobby->DisableBlocker();
        Logger::LogError("SpinRequestFailed");
        RestoreAfterFailedRequest();
        return;
    }
    // Stored before the spin is told of the reply, because both the scroll and the resolve step
    // read it from this member.
    mLastHighLowGameResponse = read.Value();
    const bool timedOut = mSpin.OnReply();
    if (timedOut) ScrollToBall();
    else if (mLastHighLowGameResponse->GameState == HighLowGameState::CashedOut) OnHighLowGameResolved();
}

void HiLoPanel::ScrollToBall() {
    Invoke("ScrollToBall", MiniGameSpin::SCROLL_SECONDS, [this] {
        // The reply may have been dropped during the scroll delay. The ball then keeps its old
        // value, and OnHighLowGameResolved returns without doing anything.
        if (mLastHighLowGameResponse) mCurrentBall = mLastHighLowGameResponse->BallId;
        if (UI::Text* ball = CurrentBallText.Get()) ball->SetText(std::to_string(mCurrentBall));
        OnHighLowGameResolved();
    });
}

void HiLoPanel::LayOutJackpotSteps(int cashOutInterval) {
    // An interval of 3 gives 2 step images below each milestone; an interval of 1 or less gives
    // none. steps + 1 is thus at least 1, which keeps the division below valid.
    const int steps = std::max(1, cashOutInterval) - 1;
    mBarImages.clear();
    for (const auto& milestone : JackpotStepImages) {
        UI::Image* image = milestone.Get();
        if (!image) continue;
        UI::RectTransform* box = image->GetRectTransform();
        // Step images from an earlier layout are reused, so calling this again with new data
        // doesn't pile up children. Surplus ones are destroyed and cut from the list, so they are
        // not laid out below.
        std::vector<GameObject*> existing;
        for (int c = 0; c < box->ChildCount(); ++c)
            if (GameObject* child = box->GetChild(c)->GetGameObject(); child->Name() == "Image_Step")
                existing.push_back(child);
        for (std::size_t extra = static_cast<std::size_t>(steps); extra < existing.size(); ++extra)
            GameObject::Destroy(existing[extra]);
        existing.resize(std::min(existing.size(), static_cast<std::size_t>(steps)));
        // The box fills from the bottom in equal parts: the steps below, the milestone's own colour on top.
        const float part = box->GetRect().height / static_cast<float>(steps + 1);
        for (int k = 0; k < steps; ++k) {
            GameObject* step = k < static_cast<int>(existing.size()) ? existing[static_cast<std::size_t>(k)] : nullptr;
            if (!step) {
                step = GameObject::Create("Image_Step");
                step->AddComponent<UI::RectTransform>()->SetParent(box, false);
                step->AddComponent<UI::Image>()->SetRaycastTarget(false);
            }
            auto* rt = step->GetComponent<UI::RectTransform>();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 0});
            rt->SetPivot({0.5f, 0});
            rt->SetSizeDelta({0, part - 2});
            rt->SetAnchoredPosition({0, part * static_cast<float>(k)});
            auto* mark = step->GetComponent<UI::Image>();
            mark->SetColor(StepIdle);
            mBarImages.emplace_back(mark);
        }
        image->SetColor(StepIdle);
        // Added after its steps, so the list runs bottom up. With an interval of 3 and no
        // milestone missing, the milestones are images 3, 6, 9 and so on, in line with the numbers
        // from MarkedImage.
        mBarImages.emplace_back(image);
    }
}

// Colours one image per call and leaves the others, so the filled bar builds up over successive
// results. Only 0 clears it, and success is ignored then.
void HiLoPanel::SetProgress(int image, bool success) {
    if (image == 0) {
        for (const auto& step : mBarImages)
            if (UI::Image* i = step.Get()) i->SetColor(StepIdle);
        return;
    }
    // A number past the top of the bar is ignored, as with a defeat that would mark the image
    // after the last one.
    if (image > static_cast<int>(mBarImages.size())) return;
    if (UI::Image* i = mBarImages[static_cast<std::size_t>(image - 1)].Get())
        i->SetColor(success ? StepAchieved : StepFailed);
}

void HiLoPanel::SetTexts(const char* mainKey, const char* playKey) {
    if (UI::Text* text = MainDescriptionText.Get()) text->SetText(Localization::Localize(mainKey));
    if (UI::Text* text = PlayDescriptionText.Get()) text->SetText(Localization::Localize(playKey));
}

void HiLoPanel::ShowPlayControls(bool high, bool low, bool cashOut, bool renew, bool gameEnd) {
    SetActive(HighButton, high);
    SetActive(LowButton, low);
    SetActive(CashOutButton, cashOut);
    SetActive(RenewBallButton, renew);
    SetActive(GameEndButton, gameEnd);
}

// Shows the stored reply. It needs both a reply and a chosen packet, and does nothing without
// them.
void HiLoPanel::OnHighLowGameResolved() {
    if (!mLastHighLowGameResponse || !mCurrentPacket) return;
    // Works on a copy, so the values hold even if the member is reset by something called below.
    const QuendraService::HighLowGameResponse reply = *mLastHighLowGameResponse;
    LobbyManager* lobby = Lobby();
    if (lobby) {
        lobby->DisableBlocker();
        lobby->GetWebConnection()->UpdateUserCurrency(reply.FinalChips, reply.FinalGold);
    }
    mSpin.Clear();
    // Kept for RestoreAfterFailedRequest, which decides from it whether a game is still under way.
    mShownState = reply.GameState;
    const HighLowPacketData& packet = mHighLowData.HighLowPackets[*mCurrentPacket];
    const auto* step = mHighLowData.GetReachedRewardStep(packet, reply.LastCompletedStepIndex);
    // Stays 0 while no reward step is reached.
    const std::int32_t milestonePrize = step ? StepChips(*step) : 0;
    const int marked = MarkedImage(reply.LastCompletedStepIndex, reply.GameState);
    SetProgress(marked, reply.GameState != HighLowGameState::Defeat);
    if (GameObject* play = PlayButtonsContainer.Get()) play->SetActive(true);
    switch (reply.GameState) {
    case HighLowGameState::Start:
    case HighLowGameState::StartAgain:
        ShowPlayControls(true, true, true, true, false);
        SetTexts("ID_GuessNextNumber", "ID_Guess");
        break;
    case HighLowGameState::Victory:
        ShowPlayControls(true, true, true, false, false);
        if (lobby) lobby->PlaySound(SoundType::Win, true);
        SetTexts("ID_GuessNextNumber", "ID_Correct");
        break;
    case HighLowGameState::Defeat:
        ShowPlayControls(false, false, false, false, true);
        if (lobby) lobby->PlaySound(SoundType::Lose, true);
        SetTexts("ID_PlaceHigherBets", "ID_OhNo");
        break;
    case HighLowGameState::Jackpot:
    case HighLowGameState::CashedOut: {
        QuendraService::ItemDetailData prize;
        prize.ChipAmount = milestonePrize;
        // Both endings pay the reached milestone's chips. Returning to the bets afterwards also
        // clears the mark that SetProgress made above.
        if (lobby) ProgressionPopups::ShowRewards(*lobby, {prize}, true);
        ReturnToBetSelection();
        break;
    }
    default: break;
    }
    const bool cashOut = IsCashOutEnabled(reply.LastCompletedStepIndex, mHighLowData.CashOutInterval);
    // Whether the button is visible and whether it can be pressed are separate: it is already
    // shown at the start of a game but stays disabled, without an amount, until the first
    // milestone.
    if (KorvelButton* button = CashOutButton.Get()) button->SetInteractable(cashOut);
    if (UI::Text* text = CashOutText.Get())
        text->SetText(Localization::Localize("ID_CashOut") + " " + (cashOut ? std::to_string(milestonePrize) : ""));
    if (lobby) {
        // Jackpot and cash-out share "_Victory" with a correct guess. The number after "Packet" is
        // the reached reward step's Index, or 0 for none, so step 2 on a correct guess gives
        // "Packet2_Victory"; the packet's Index is sent as the next argument.
        const char* suffix =
            reply.GameState == HighLowGameState::Defeat                                                     ? "_Defeat"
            : reply.GameState == HighLowGameState::Start || reply.GameState == HighLowGameState::StartAgain ? "_Guess"
            : reply.GameState == HighLowGameState::SpinAgain                                                ? ""
                                                             : "_Victory";
        lobby->SendAnalyticsEvent("HighLowGame", "Packet" + std::to_string(step ? step->Index : 0) + suffix,
                                  std::to_string(packet.Index), 1);
    }
}

// A refused or lost request leaves the game where it was shown last: its guesses again while one is under
// way (the service still holds it), else the bet column.
void HiLoPanel::RestoreAfterFailedRequest() {
    // Without this the timer of the failed spin could run out during the next one and end it
    // early.
    CancelInvoke("OnScrollLoopTimeOut");
    mSpin.Clear();
    mLastHighLowGameResponse.reset();
    // Before the first result mShownState is empty and equals none of these, so a failed first
    // begin returns to the bet column.
    const bool playing = mShownState == HighLowGameState::Start || mShownState == HighLowGameState::StartAgain ||
                         mShownState == HighLowGameState::Victory;
    if (!playing) {
        ReturnToBetSelection();
        return;
    }
    if (GameObject* play = PlayButtonsContainer.Get()) play->SetActive(true);
    // Renewing is offered again only if the last result offered it, which a victory doesn't.
    // Whether cash-out can be pressed is left as that result set it.
    ShowPlayControls(true, true, true, mShownState != HighLowGameState::Victory, false);
    SetTexts("ID_GuessNextNumber", "ID_Guess");
}

void HiLoPanel::ReturnToBetSelection() {
    if (GameObject* play = PlayButtonsContainer.Get()) play->SetActive(false);
    if (GameObject* bets = BetButtonsContainer.Get()) bets->SetActive(true);
    // The bet column starts a new game: no number of the last one stays over it.
    if (UI::Text* last = LastBallText.Get()) last->SetText("");
    // Clears the text only; mCurrentBall keeps its value until the next reply's ball is shown.
    if (UI::Text* current = CurrentBallText.Get()) current->SetText("");
    SetTexts("ID_PlaceHigherBets", "ID_ChooseJackpot");
    SetProgress(0, true);
    ClearJackpot();
}

} // namespace Quendra
