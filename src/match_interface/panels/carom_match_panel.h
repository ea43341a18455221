#pragma once
#include <array>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "records/web/bet.h"

namespace Quendra {

namespace UI {
class CanvasGroup;
class Text;
} // namespace UI
class GameObject;
class IngameButton;
class IngameUIManager;
class OverlayController;

// The carom and three-cushion end score: the score the match is played to (10 at the start), the
// player's offer of a higher one from a fixed table and the opponent's answer, and the opponent's offer
// to accept or reject (an unanswered one is rejected on the third score update). Main thread.
class CaromMatchPanel : public KorvelBehaviour {
public:
    using OfferTable = std::array<int, 6>;
    static constexpr OfferTable CaromCasualMatchOffers{20, 40, 60, 80, 100, 140};
    static constexpr OfferTable CaromRankedMatchOffers{20, 40, 60, 80, 100, 140};
    static constexpr OfferTable ThreeCushionCasualMatchOffers{15, 20, 25, 30, 40, 50};
    static constexpr OfferTable ThreeCushioRankedMatchOffers{20, 25, 30, 40, 50, 60};

    // The views (scene; each may be absent).
    Ref<GameObject> MainPanel, MatchEndScorePanel, NewEndScoreOfferedPanel, OpponentOfferedNewScorePanel,
        OpponentNewEndScoreOfferedPanel, ScoreOfferPanel;
    Ref<UI::Text> MainPanelEndScore, MatchEndScorePanelText, NewEndScoreOfferedScoreText, NewEndScoreOfferedStatusText,
        OpponentOfferedText, OpponentOfferedScore, CurrentMatchEndScore;
    Ref<UI::CanvasGroup> MainPanelCanvasGroup;
    Ref<OverlayController> ScoreOverlay, MainOverlay;
    Ref<IngameButton> UpdateEndScoreButton, CaromPanelCloseButton, AcceptButton, RejectButton;

    bool IsVisible = false;

    // Binds the buttons: every child of ScoreOfferPanel that is a button is one offer, in child order.
    void Initialize(IngameUIManager* hub);
    // The offer table of the game and bet goes onto the offer buttons; the end score starts at 10.
    void InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet);
    void OpenCaromMatchSettings(int endScore);
    void HideCaromMatchSettings();
    // After every score update of the match (turn changes and points alike).
    void TurnPassed();
    void OpenOpponenentOffered(int offeredScore);
    void UpdateOfferExpire(bool active);
    // The answer to this player's offer.
    void OpenAcceptedMain();
    void UpdateNewEndScoreStatus(bool accepted);

    void OnUpdateEndScoreClicked();
    void OnScoreOfferItemClicked(int index);
    void OnOpponentOfferedAccepted();
    void OnOpponentOfferedRejected();
    void OnScoreOfferClosed();
    void OnMainPanelClosed();

    int EndScore() const { return mEndScore; }
    int OfferedScore() const { return mOfferedScore; }
    bool ActiveOffer() const { return mActiveOffer; }
    // The score each offer button names, in button order.
    const std::vector<int>& Offers() const { return mOffers; }
    const std::vector<Ref<IngameButton>>& OfferButtons() const { return mScoreOfferButtons; }

private:
    void OpenMain(int score);
    void SetEndScore(int score);
    void RejectOpenOffer();
    void AnswerOpenOffer(bool accepted);

    IngameUIManager* mHub = nullptr;
    std::vector<Ref<IngameButton>> mScoreOfferButtons;
    std::vector<int> mOffers;
    int mEndScore = 10;
    int mOfferedScore = 0;
    bool mFirstTime = true;
    int mTurnCount = 0;
    bool mActiveOffer = false;
};

} // namespace Quendra
