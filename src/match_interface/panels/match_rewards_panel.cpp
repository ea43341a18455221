/*
 * Draws the result of a match: reward rows, outcome texts and colours, scores, both players'
 * profiles and an optional video offer. Initialize binds the buttons once, and ShowPanel does the
 * drawing from the ResultData held by the parent panel, which must be stored beforehand.
 * ArrangeVideoButton decides on the offer and remembers its type in mLastVideoAdType; a click
 * plays that video, and the watched callback extends the text of the total. The rematch bubble is
 * tracked by mBubbleShown, shared by the request and hide methods.
 */
#include "match_interface/panels/match_rewards_panel.h"
#include "match_interface/tutorial_match_notices.h"

#include <cmath>
#include <sstream>
#include "frame/widgets/ui_animation.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/login_data.h"
#include "records/web/tournament_tier_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "records/web/video_ads_data.h"
#include "frame/localization/localization.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "frame/panels/show_hide_animation.h"
#include "match/v2_player_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/player_progress_information.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "records/web/bet.h"
#include "records/web/match_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
void Write(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Tint(const Ref<UI::Image>& image, Color colour) {
    if (UI::Image* i = image.Get()) i->SetColor(colour);
}
// An unset object is skipped, so scenes may leave out optional parts.
void Activate(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}
} // namespace

// Writes the texts but leaves the line switched off; UpdateRewards switches the lines on once all
// rows are written.
void MatchRewardDescription::UpdateTexts(const std::string& rewardKey, int rewardValue) {
    Write(DescriptionText, Localization::Localize(rewardKey));
    Write(AmountText, std::to_string(rewardValue));
    Activate(Line, false);
}

void MatchRewardDescription::Hide() {
    Write(DescriptionText, "");
    Write(AmountText, "");
    Activate(Line, false);
}

// The hub must already hold its MatchResultPanel, since otherwise the rematch button gets no
// callback. The video button starts hidden until ShowPanel has settled the offer.
void MatchRewardsPanel::Initialize(IngameUIManager* hub) {
    mHub = hub;
    mBubbleShown = false;
    Activate(RematchBuble, false);
    if (ProfileGeneralInformation* opponent = OpponentInformation.Get()) opponent->Initialize(hub);
    if (PlayerProgressInformation* progress = PlayerProgress.Get()) progress->Initialize(hub);
    if (MatchResultPanel* parent = hub ? hub->MatchResultPanel.Get() : nullptr)
        if (IngameButton* rematch = RematchButton.Get())
            rematch->Initialize(
                hub, [parent] { parent->OnRematchButtonClicked(); }, true);
    if (IngameButton* video = FreeVideoButtonObj.Get())
        video->Initialize(
            hub,
            [self = Ref<MatchRewardsPanel>(this)] {
                if (MatchRewardsPanel* panel = self.Get()) panel->OnFreeVideoClickedButton();
            },
            true);
    ShowVideoButton(false);
}

// Writes the rows first and shows them together afterwards. Rewards of 100 and 50 on four rows
// fill rows 0 and 1, hide rows 2 and 3 and give a total of 150.
void MatchRewardsPanel::UpdateRewards(const std::vector<std::pair<std::string, int>>& rewards) {
    long long total = 0;
    // The sum covers the whole list, not just the rows: with five rewards on four rows the fifth
    // is not drawn but still counts.
    for (const auto& reward : rewards) total += reward.second;
    std::vector<GameObject*> shown;
    for (std::size_t i = 0; i < RewardDescriptions.size(); ++i) {
        if (i < rewards.size()) {
            RewardDescriptions[i].UpdateTexts(rewards[i].first, rewards[i].second);
            shown.push_back(RewardDescriptions[i].Line.Get());
        } else {
            RewardDescriptions[i].Hide();
        }
    }
    TotalReward.UpdateTexts("ID_YourEarnings", static_cast<int>(total));
    // The total's line goes last, after the filled rows. Entries may be null where a row has no
    // line, hence the check in the loop below.
    shown.push_back(TotalReward.Line.Get());
    for (GameObject* line : shown)
        if (line) line->SetActive(true);
}

// The two objects exclude each other: either the not-ranked text or the rewards and progress block
// is visible.
void MatchRewardsPanel::ArrangeUIForBot(bool isForBot) {
    Activate(NotRankedText, isForBot);
    Activate(RewardsAndProgress, !isForBot);
}

void MatchRewardsPanel::ShowPanel() {
    // Reset first, so that a return for lack of a result does not leave the previous match's win
    // standing.
    IsWon = false;
    GetGameObject()->SetActive(true);
    const MatchResultPanel* parent = mHub ? mHub->MatchResultPanel.Get() : nullptr;
    // Without a result the panel is active but its texts stay as they were.
    if (!parent || !parent->ResultData) return;
    const MatchResultPanelData& data = *parent->ResultData;
    UpdateRewards(data.Rewards);
    const V2MatchView* gm = mHub->GameManager.Get();
    const WebApiConnection* web = gm ? gm->Web() : nullptr;
    const bool hotseat = gm && gm->Is(V2MatchKind::Hotseat);
    // A computer opponent from the database is not counted as generated, so that match keeps its
    // rewards and progress. Without a web connection a computer opponent does count as generated.
    const bool generatedOpponent = gm && gm->Is(V2MatchKind::VersusAI) && !(web && web->IsAIOpponentFromDatabase);
    ArrangeUIForBot(generatedOpponent || hotseat);
    const auto match = gm ? gm->CurrentMatchData() : nullptr;
    // A ranked match offers no rematch; ShowOpponentRematchRequest refuses the bubble by the same
    // test.
    if (match && match->Bet == QuendraService::Bet::Ranked) HideRematchButton();

    IsWon = data.IsWon;
    TutorialMatchNotices::RewardsPanelOpened().Invoke(IsWon);
    // In a hotseat match the heading stays neutral, while the left and right outcome labels below
    // still name winner and loser.
    const char* key = hotseat ? "ID_MatchResult" : (IsWon ? "ID_YouWin" : "ID_YouLost");
    Write(HeaderText, Localization::ToUpper(Localization::Localize(key)));
    // This player is on the left. A win makes the left glow and the header light green and the
    // right glow red; a loss swaps all three.
    Tint(PPGlowLeft, IsWon ? Green : Red);
    Tint(PPGlowRight, IsWon ? Red : Green);
    Tint(HeaderLight, IsWon ? Green : Red);
    Write(LeftName, data.ThisPlayerName);
    Write(RightName, data.OtherPlayerName);
    Write(LeftOutcome, Localization::ToUpper(Localization::Localize(IsWon ? "ID_Win" : "ID_Lose")));
    Write(RightOutcome, Localization::ToUpper(Localization::Localize(IsWon ? "ID_Lose" : "ID_Win")));

    const bool tournament = match && match->MatchType == QuendraService::MatchType::Tournament;
    // A tournament match shows the outcome instead of the points: a win by 8 to 3 reads 1 and 0
    // there, and 8 and 3 elsewhere.
    Write(ThisPlayerScore, tournament ? (IsWon ? "1" : "0") : std::to_string(data.ThisPlayerScore));
    Write(OtherPlayerScore, tournament ? (IsWon ? "0" : "1") : std::to_string(data.OtherPlayerScore));
    // The opponent's profile at once; this player's bars once the panel has shown.
    const auto* players = gm ? gm->Players() : nullptr;
    if (ProfileGeneralInformation* opponent = OpponentInformation.Get(); opponent && players) {
        opponent->UpdateData(players->OtherPlayer());
        opponent->UpdateUI(players->OtherPlayer());
    }
    // The data is taken now, but the bars are drawn after the show animation's duration. By then
    // the panel, hub or match may be gone, so the callback fetches each again and checks it.
    if (PlayerProgressInformation* progress = PlayerProgress.Get(); progress && players) {
        progress->UpdateData(players->ThisPlayer());
        Invoke("PlayerProgress", ShowHideAnimation::ANIMATION_DURATION, [self = Ref<MatchRewardsPanel>(this)] {
            MatchRewardsPanel* panel = self.Get();
            const V2MatchView* match = panel && panel->mHub ? panel->mHub->GameManager.Get() : nullptr;
            PlayerProgressInformation* bars = panel ? panel->PlayerProgress.Get() : nullptr;
            if (bars && match && match->Players()) bars->UpdateUI(match->Players()->ThisPlayer());
        });
    }
    // Has to come after IsWon is set, because the kind of video offered depends on it.
    ArrangeVideoButton(hotseat, generatedOpponent);
    // Rounded down, so 1234.9 shows as 1234.
    Write(EloText,
          Localization::Format("{0}:{1}", {Localization::Localize("ID_Elo"),
                                           std::to_string(static_cast<long long>(std::floor(data.CurrentElo)))}));
    // Shows the gain of this match, not the level of experience: 1200 before and 1350 now gives
    // "+150".
    Write(XPText, Localization::Format("{0}:+{1}", {Localization::Localize("ID_XP_Caps"),
                                                    std::to_string(data.CurrentExperience - data.PreviousExperience)}));
}

// Decides from its arguments alone. Offline, hotseat and friendly matches get no offer; otherwise
// a win offers to multiply the rewards and a loss to recover the tournament entry.
std::optional<MatchRewardsPanel::VideoOffer> MatchRewardsPanel::OfferedVideo(bool offline, bool hotseat,
                                                                             QuendraService::MatchType matchType,
                                                                             bool won) {
    if (offline || hotseat || matchType == QuendraService::MatchType::Friendly) return std::nullopt;
    if (won) return VideoOffer{QuendraService::VideoAdType::MultiplyMatchRewards, "ID_WatchToDouble"};
    return VideoOffer{QuendraService::VideoAdType::RecoverTournamentEntry, "ID_WatchToRecover"};
}

// The readiness question comes last, so it is asked only when there is an offer and the opponent
// is not generated. An empty function counts as not ready.
bool MatchRewardsPanel::ShowsVideoButton(const std::optional<VideoOffer>& offer, bool generatedOpponent,
                                         const std::function<bool(QuendraService::VideoAdType)>& isReady) {
    return offer && !generatedOpponent && isReady && isReady(offer->Type);
}

// Prefers the manager the connection refers to and otherwise searches the connection's own game
// object. The result can be null, so callers must check it.
VideoAdManager* MatchRewardsPanel::Videos() const {
    const V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    if (!web) return nullptr;
    if (VideoAdManager* videos = web->VideoAdManager.Get()) return videos;
    return web->GetGameObject()->GetComponent<VideoAdManager>();
}

// Button and shine are switched together, so the rotation does not go on behind a hidden button.
void MatchRewardsPanel::ShowVideoButton(bool shown) {
    if (IngameButton* video = FreeVideoButtonObj.Get()) video->GetGameObject()->SetActive(shown);
    if (UIAnimation* shine = VideoShineRotateAnimation.Get()) {
        if (shown) shine->StartRotateAnimation();
        else shine->StopRotateAnimation();
    }
}

void MatchRewardsPanel::ArrangeVideoButton(bool hotseat, bool generatedOpponent) {
    const V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
    const auto match = gm ? gm->CurrentMatchData() : nullptr;
    // Without match data the match counts as Normal, so a missing record does not by itself rule
    // out an offer.
    const auto offer = OfferedVideo(WebApiConnection::IsOfflineModeEnabled, hotseat,
                                    match ? match->MatchType : QuendraService::MatchType::Normal, IsWon);
    if (!offer) {
        ShowVideoButton(false);
        return;
    }
    // Stored even if the button then stays hidden; OnFreeVideoClickedButton reads it to know which
    // video to play.
    mLastVideoAdType = offer->Type;
    VideoAdManager* videos = Videos();
    const bool shown = ShowsVideoButton(offer, generatedOpponent, [videos](QuendraService::VideoAdType type) {
        return videos && videos->IsVideoAdReady(type);
    });
    if (shown) Write(FreeVideoButtonText, Localization::Localize(offer->LabelKey));
    ShowVideoButton(shown);
}

// Hides the button before the video is requested, so a second click cannot start another one. It
// stays hidden if no manager is found.
void MatchRewardsPanel::OnFreeVideoClickedButton() {
    ShowVideoButton(false);
    VideoAdManager* videos = Videos();
    if (!videos) return;
    videos->ShowVideoAd(
        mLastVideoAdType,
        [self = Ref<MatchRewardsPanel>(this)](QuendraService::VideoAdType type) {
            if (MatchRewardsPanel* panel = self.Get()) panel->VideoAdManager_VideoAdWatched(type);
        },
        nullptr);
}

// Changes only the text of the total to show the bonus; no balance is touched here. Without an
// entry for this type, or without the total's label, the text stays as it is.
void MatchRewardsPanel::VideoAdManager_VideoAdWatched(QuendraService::VideoAdType type) {
    ShowVideoButton(false);
    const V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    PlayerData* player = web ? web->PlayerData.get() : nullptr;
    const QuendraService::VideoAdData* ad = nullptr;
    if (player && player->GameData && player->GameData->VideoAdsData)
        for (const auto& entry : player->GameData->VideoAdsData->VideoAds)
            if (entry.Type == type) {
                // The first entry of the type wins; later ones with the same type are ignored.
                ad = &entry;
                break;
            }
    UI::Text* total = TotalReward.AmountText.Get();
    if (!ad || !total) return;
    if (type == QuendraService::VideoAdType::MultiplyMatchRewards) {
        // Appends the factor without working out the product: a total of "150" and a value of 2
        // reads "150 x 2".
        total->SetText(total->GetText() + " x " + std::to_string(static_cast<int>(ad->Value)));
    } else if (type == QuendraService::VideoAdType::RecoverTournamentEntry) {
        // The match view needs no check at this point: an entry can only have been found through
        // the player data, which was reached through it.
        const auto* progress = player->GetUserTournamentProgress(gm->TheGameType());
        if (!progress || !progress->CurrentTierIndex || !player->LoginData || !player->LoginData->TournamentTierData)
            return;
        // The tier must be enabled, belong to this game type and have the player's current index.
        // If none fits, the total is left unchanged.
        for (const auto& tier : *player->LoginData->TournamentTierData)
            if (tier.IsEnabled && tier.GameType == gm->TheGameType() && tier.TierIndex == *progress->CurrentTierIndex) {
                // The shortest plain form of the real number.
                std::ostringstream amount;
                // The value is a share of the entry fee: 0.5 of a fee of 250 adds " + 125" to the
                // text.
                amount << static_cast<double>(ad->Value) * tier.EntryChipFee;
                total->SetText(total->GetText() + " + " + amount.str());
                return;
            }
    }
}

// May come while the result is on show; the flag records that the bubble is up so that
// HideRematchButton knows to take it down.
void MatchRewardsPanel::ShowOpponentRematchRequest() {
    const V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
    const auto match = gm ? gm->CurrentMatchData() : nullptr;
    if (match && match->Bet == QuendraService::Bet::Ranked) return;
    Activate(RematchBuble, true);
    mBubbleShown = true;
}

// Called for ranked matches by ShowPanel and after a rematch click by the parent panel. Calling it
// twice is harmless, since the bubble is touched only while the flag is set.
void MatchRewardsPanel::HideRematchButton() {
    if (IngameButton* rematch = RematchButton.Get()) rematch->GetGameObject()->SetActive(false);
    if (mBubbleShown) Activate(RematchBuble, false);
    mBubbleShown = false;
}

} // namespace Quendra
