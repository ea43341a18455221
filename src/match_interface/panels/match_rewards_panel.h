#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"
#include "records/web/match_type.h"
#include "records/web/video_ad_type.h"

namespace Quendra {

namespace UI {
class Image;
class Text;
} // namespace UI
class GameObject;
class IngameButton;
class IngameUIManager;
class PlayerProgressInformation;
class ProfileGeneralInformation;
class UIAnimation;
class VideoAdManager;

// One line of the rewards list: its text and its amount.
struct MatchRewardDescription {
    Ref<UI::Text> DescriptionText, AmountText;
    Ref<GameObject> Line;
    void UpdateTexts(const std::string& rewardKey, int rewardValue);
    void Hide();
};

// The visible body of the match result: who won, both players, the series score, the rewards with their
// total, the Elo and XP gains, and the rematch button. It reads the parent's result data. Main thread.
class MatchRewardsPanel : public KorvelBehaviour {
public:
    std::vector<MatchRewardDescription> RewardDescriptions;
    MatchRewardDescription TotalReward;
    Ref<UI::Text> HeaderText, LeftName, RightName, LeftOutcome, RightOutcome;
    Ref<UI::Image> HeaderLight, PPGlowLeft, PPGlowRight;
    Ref<UI::Text> ThisPlayerScore, OtherPlayerScore, EloText, XPText;
    Ref<GameObject> RewardsAndProgress, NotRankedText;
    Ref<IngameButton> RematchButton;
    Ref<GameObject> RematchBuble;
    // The rewarded-video offer (double the rewards, or recover the entry fee) and the shine behind it.
    Ref<IngameButton> FreeVideoButtonObj;
    Ref<UI::Text> FreeVideoButtonText;
    Ref<UIAnimation> VideoShineRotateAnimation;
    // The opponent's profile and this player's progress (may be absent).
    Ref<ProfileGeneralInformation> OpponentInformation;
    Ref<PlayerProgressInformation> PlayerProgress;
    Color Green{0.20f, 0.68f, 0.36f, 1}, Red{0.80f, 0.22f, 0.20f, 1};

    void Initialize(IngameUIManager* hub);
    void ShowPanel();
    void UpdateRewards(const std::vector<std::pair<std::string, int>>& rewards);
    // A generated computer opponent or a hot-seat match: the not-ranked text instead of the rewards.
    void ArrangeUIForBot(bool isForBot);
    void ShowOpponentRematchRequest();
    void HideRematchButton();
    bool IsWon = false;

    // What the match offers a video for, with the label key; none for an offline, hot-seat or friend match.
    struct VideoOffer {
        QuendraService::VideoAdType Type;
        const char* LabelKey;
    };
    static std::optional<VideoOffer> OfferedVideo(bool offline, bool hotseat, QuendraService::MatchType matchType,
                                                  bool won);
    // Whether the offer's button shows: not against a generated computer player, and only with a video ready.
    static bool ShowsVideoButton(const std::optional<VideoOffer>& offer, bool generatedOpponent,
                                 const std::function<bool(QuendraService::VideoAdType)>& isReady);
    void OnFreeVideoClickedButton();
    void VideoAdManager_VideoAdWatched(QuendraService::VideoAdType type);
    QuendraService::VideoAdType LastVideoAdType() const { return mLastVideoAdType; }

private:
    void ArrangeVideoButton(bool hotseat, bool generatedOpponent);
    void ShowVideoButton(bool shown);
    VideoAdManager* Videos() const;

    IngameUIManager* mHub = nullptr;
    bool mBubbleShown = false;
    QuendraService::VideoAdType mLastVideoAdType = QuendraService::VideoAdType::MultiplyMatchRewards;
};

} // namespace Quendra
