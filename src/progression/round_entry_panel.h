#pragma once
#include <string>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "platform/engine/routine.h"
#include "records/web/tournament_tier_data.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
struct ResponseResult;
namespace UI {
class Text;
}

// A round's place in the player's tier.
enum class BetStepItemStateType : int {
    CurrentStep = 0,
    NextStep = 1,
    CompletedStep = 2,
    LockedStep = 3,
    BetStepItemStateTypeMax = 4
};

struct RoundEntryItemModel {
    BetStepItemStateType State = BetStepItemStateType::LockedStep;
    Model::TournamentRoundData RankedItem;
};

// The rounds of the player's current tier: play the current one (a ranked search), pay to skip to the next
// ("Tournament/SkipRound"), or leave the tier ("Tournament/QuitTier"). The server moves the player on; this
// shows the progress it sends. Main thread.
class RoundEntryPanel : public KorvelPanel {
public:
    struct RoundCell {
        Ref<GameObject> Root;
        Ref<UI::Text> TextHeader;
        Ref<UI::Text> TextRewardChipsAmount;
        Ref<UI::Text> TextDescription;
        Ref<GameObject> DoneImage;
        Ref<GameObject> ImageCrown;
        Ref<KorvelButton> PlayButton;
        Ref<UI::Text> PlayBtnText;
        Ref<GameObject> SkipContainer;
        Ref<UI::Text> SkipRoundPrice;
    };

    RoundEntryPanel() = default;
    RoundEntryPanel(const RoundEntryPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TextHeader;
    Ref<UI::Text> TextGameType;
    Ref<UI::Text> TextQuitBtn;
    Ref<KorvelButton> QuitTournamentButton;
    std::vector<RoundCell> Cells;

    // The first tier of the list with that TierIndex (whatever its game type), or nullptr.
    static const Model::TournamentTierData* FindTier(const std::vector<Model::TournamentTierData>& tiers,
                                                     int tierIndex);
    // The tier's rounds in RoundIndex order with their states; currentStep -1 means no round is open.
    static std::vector<RoundEntryItemModel> LoadDataToAdapter(const Model::TournamentTierData& tier, int currentStep);

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShown(bool visibleAtBackground) override;
    void OnVisibilityChanged(bool visibility) override;
    void UpdateUI();
    void UpdateRounds();
    void StartGame();
    void BetStepItem_SkipClicked(const Model::TournamentRoundData& round);
    void GetSkipRoundResponse(const ResponseResult& reply);
    void QuitTournament();
    void OnQuitTierResolved();
    void GetQuitTournamentResponse(const ResponseResult& reply);
    void OnRequestPending(bool pending);
    bool IsRequestPending() const { return mIsRequestPending; }
    bool IsQuitRequestPending() const { return mQuitTournamentRequestPending; }
    const std::vector<RoundEntryItemModel>& Models() const { return mModels; }
    // The tour's round step points at this object (the cell around the current round's play button).
    void ShowHighlightedTutorialObject(GameObject* object);

private:
    LobbyManager* Lobby() const;
    void FillCell(RoundCell& cell, const RoundEntryItemModel& model, bool last);
    Routine CheckIfMessageBoxClosed();
    // One frame after the rounds are filled: the tour's round step gets the current round's cell.
    Routine FocusOnPlayButton();

    std::vector<RoundEntryItemModel> mModels;
    bool mIsRequestPending = false;
    bool mQuitTournamentRequestPending = false;
    bool mQuitTournamentSuccess = false;
    std::string mHeaderString;
};

} // namespace Quendra
