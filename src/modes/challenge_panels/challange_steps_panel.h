#pragma once
#include <string>
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "records/web/challenge_item_type.h"
#include "records/web/user_data.h"
#include "web/response_result.h"

namespace Quendra {

class ChallengeScrollItemAdapter;
class GamePadAdapter;
class LobbyManager;

// The lobby page of one challenge set: title, description, progress slider, stars collected out of the
// stars possible, and the step list. Starting a step costs one ticket unless the step has a score; a
// player without tickets is offered tickets (online) or told to go online (offline). It also buys a
// ticket pack with gold.
class ChallangeStepsPanel : public KorvelPanel {
public:
    static constexpr int STEP_MAX_STARS = 3;
    static constexpr const char* CHALLENGE_X_TITLE = "ID_Challenge{0}_Title";
    static constexpr const char* CHALLENGE_X_TITLE_SHORT = "ID_Challenge{0}_Title_Short";
    static constexpr const char* CHALLENGE_X_DESCRIPTION = "ID_Challenge{0}_Description";

    ChallangeStepsPanel() = default;
    ChallangeStepsPanel(const ChallangeStepsPanel& other) : KorvelPanel(other) {}

    QuendraService::ChallengeItemType ChallengeItemType = QuendraService::ChallengeItemType::Zuhmel;
    int ChallengeIndex = 1;
    Ref<UI::Text> HeaderText;
    Ref<UI::Text> FooterText;
    Ref<UI::Text> StarCounter;
    Ref<UI::Slider> ProgressSlider;
    Ref<UI::CanvasGroup> ChallengeRewardsContainer;
    Ref<ChallengeScrollItemAdapter> ScrollAdapter;
    // Per set: picture 0 for the step cells and the upper left corner, picture 1 for the upper right.
    std::vector<SpritePtr> ZuhmelChallengeIcons, QuorlinChallengeIcons, KorvelChallengeIcons, SnookerChallengeIcons,
        CaromChallengeicons, CushionChallengeIcons;
    SpritePtr LockIcon;
    // Index 0 an empty star, index 1 a full star.
    std::vector<SpritePtr> StarSprites;
    Ref<UI::Image> ChallengeImageOnUpLeftCorner, ChallengeImageOnUpRightCorner;
    // The list position of the current step, set by the step list.
    int LastPlayedIndex = 0;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    void OnShownForFirstTime() override;

    // A click on an unlocked step of the list.
    void EnterGameLogic(int stepIndex, bool isPlayed);
    // The step named by the stored identifier, after tickets were bought.
    void SetChallengeParameters(int challengeIndex, int stepIndex);
    void EnterChallenge();
    void NoTicketsLeft();
    // Run by the step list once built.
    void SetSliderAndUI();
    int GetCollectedStarCount(QuendraService::ChallengeItemType type) const;
    int GetMaxStarCount(QuendraService::ChallengeItemType type) const;
    // LastPlayedIndex over the last list position, raised to 0.05 (a single step counts as full).
    static float SliderValue(int lastPlayedIndex, int stepCount);

    void SendBuyTicketRequest();
    void OnTicketBought(const ResponseResult& reply);
    void OnRewardsButtonClicked();
    void OnInfoButtonClicked();
    void PlayChallengeClickedSound();

    int StepIndex() const { return mStepIndex; }
    bool IsPlayed() const { return mIsPlayed; }

private:
    LobbyManager* Lobby() const;
    QuendraService::UserData* User() const;
    void CreateChallengeList();
    int StepCount() const;

    std::vector<SpritePtr> mChallengeIcon;
    int mStarCounter = 0;
    int mStepIndex = 0;
    bool mIsPlayed = false;
};

} // namespace Quendra
