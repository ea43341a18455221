/*
 * Runs the end-score negotiation as a set of panels shown and hidden around two numbers, mEndScore
 * and mOfferedScore. Initialize has to come first to collect the offer buttons, then
 * InitCaromMatchOffers pairs them with a table, since the later steps walk both lists by the same
 * index. An outgoing offer goes from OnScoreOfferItemClicked to UpdateNewEndScoreStatus, an
 * incoming one from OpenOpponenentOffered to AnswerOpenOffer, or through TurnPassed to
 * RejectOpenOffer. An agreed score ends in OpenMain, whose SetEndScore call prunes the offers and
 * hands the score to the match.
 */
#include "match_interface/panels/carom_match_panel.h"

#include <charconv>
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/overlay_controller.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "records/realtime/game_constants.h"

namespace Quendra {

namespace {
void Show(const Ref<GameObject>& view, bool shown) {
    if (GameObject* go = view.Get()) go->SetActive(shown);
}
void Write(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void ShowButton(const Ref<IngameButton>& button, bool shown) {
    if (IngameButton* b = button.Get()) b->GetGameObject()->SetActive(shown);
}
// The label of an offer button: the text on its first child.
UI::Text* OfferLabel(IngameButton& button) {
    // A button without children gives null, so callers have to check the label before they use it.
    Transform* t = button.GetTransform();
    Transform* first = t && t->ChildCount() > 0 ? t->GetChild(0) : nullptr;
    return first ? first->GetGameObject()->GetComponent<UI::Text>() : nullptr;
}
} // namespace

void CaromMatchPanel::Initialize(IngameUIManager* hub) {
    mHub = hub;
    IsVisible = false;
    mScoreOfferButtons.clear();
    if (GameObject* list = ScoreOfferPanel.Get()) {
        Transform* t = list->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            auto* button = t->GetChild(i)->GetGameObject()->GetComponent<IngameButton>();
            if (!button) continue;
            // The index counts buttons, not children: with a plain decoration as child 0, the
            // button at child 1 still gets index 0. It is captured by value and must match the
            // button's place in mScoreOfferButtons, so take it before the emplace_back.
            const int index = static_cast<int>(mScoreOfferButtons.size());
            button->Initialize(
                hub, [this, index] { OnScoreOfferItemClicked(index); }, true);
            mScoreOfferButtons.emplace_back(button);
        }
    }
    if (OverlayController* overlay = ScoreOverlay.Get())
        overlay->OnHide.Add(this, &CaromMatchPanel::OnScoreOfferClosed);
    if (OverlayController* overlay = MainOverlay.Get()) overlay->OnHide.Add(this, &CaromMatchPanel::OnMainPanelClosed);
    if (IngameButton* b = CaromPanelCloseButton.Get())
        b->Initialize(
            hub, [this] { HideCaromMatchSettings(); }, false);
    if (IngameButton* b = UpdateEndScoreButton.Get())
        b->Initialize(
            hub, [this] { OnUpdateEndScoreClicked(); }, true);
    if (IngameButton* b = AcceptButton.Get())
        b->Initialize(
            hub, [this] { OnOpponentOfferedAccepted(); }, true);
    if (IngameButton* b = RejectButton.Get())
        b->Initialize(
            hub, [this] { OnOpponentOfferedRejected(); }, true);
}

void CaromMatchPanel::InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet) {
    const bool ranked = bet == QuendraService::Bet::Ranked;
    const OfferTable& table = threeCushion ? (ranked ? ThreeCushioRankedMatchOffers : ThreeCushionCasualMatchOffers)
                                           : (ranked ? CaromRankedMatchOffers : CaromCasualMatchOffers);
    // A mismatch is only logged. The loop below stops at the shorter list, so 5 buttons and 6
    // offers leave the last offer out, and a surplus button keeps its old label and state.
    if (mScoreOfferButtons.size() != table.size())
        Logger::LogWarning("CaromMatchPanel: " + std::to_string(mScoreOfferButtons.size()) + " offer buttons for " +
                           std::to_string(table.size()) + " offers");
    mOffers.clear();
    for (std::size_t i = 0; i < mScoreOfferButtons.size() && i < table.size(); ++i) {
        mOffers.push_back(table[i]);
        if (IngameButton* b = mScoreOfferButtons[i].Get()) {
            // SetEndScore hides offers as the score rises and does not show them again, so a new
            // table has to switch its buttons back on here.
            b->GetGameObject()->SetActive(true);
            if (UI::Text* label = OfferLabel(*b)) label->SetText(std::to_string(table[i]));
        }
    }
    ShowButton(UpdateEndScoreButton, true);
    mEndScore = threeCushion ? QuendraNetwork::GameConstants::GetThreeCushionScoreLimit(bet)
                             : QuendraNetwork::GameConstants::GetCaromScoreLimit(bet);
}

void CaromMatchPanel::OpenCaromMatchSettings(int endScore) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    IsVisible = true;
    if (mHub) mHub->SetEnableMouseAim(false);
    if (OverlayController* overlay = MainOverlay.Get()) overlay->Show();
    ShowButton(CaromPanelCloseButton, true);
    // Only the first opening resets to the main panel. Later ones leave the inner panels as they
    // were, so an offer still waiting for its answer is on screen again when the player comes
    // back.
    if (mFirstTime) {
        OpenMain(endScore);
        mFirstTime = false;
    }
    SetEndScore(endScore);
    Write(MainPanelEndScore, std::to_string(mEndScore));
    Write(MatchEndScorePanelText, std::to_string(mEndScore));
}

void CaromMatchPanel::OpenMain(int score) {
    Show(MainPanel, true);
    Show(MatchEndScorePanel, false);
    if (OverlayController* overlay = ScoreOverlay.Get()) overlay->Hide();
    Show(OpponentOfferedNewScorePanel, false);
    Show(NewEndScoreOfferedPanel, false);
    SetEndScore(score);
    Write(MainPanelEndScore, std::to_string(score));
}

// Takes the new score and hides the offers that no longer raise it. With the carom table and a
// score of 40, the buttons for 20 and 40 go and 60 to 140 stay. An offer equal to the score counts
// as not higher.
void CaromMatchPanel::SetEndScore(int score) {
    mEndScore = score;
    bool anyAbove = false;
    for (std::size_t i = 0; i < mScoreOfferButtons.size() && i < mOffers.size(); ++i) {
        if (mOffers[i] > score) {
            anyAbove = true;
            continue;
        }
        if (IngameButton* b = mScoreOfferButtons[i].Get()) b->GetGameObject()->SetActive(false);
    }
    // At the top of the table, 140 for carom, nothing higher is left to offer, so the button that
    // opens the list goes too. An empty mOffers has the same effect.
    if (!anyAbove) ShowButton(UpdateEndScoreButton, false);
    V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
    // The match is told only when its game type is pocketless and its players exist; otherwise the
    // score changes in this panel alone.
    if (gm && gm->PocketlessGameType() && gm->Players()) gm->Players()->SetMatchScore(score);
}

void CaromMatchPanel::OnUpdateEndScoreClicked() {
    if (mHub) mHub->PlaySound(SoundType::ButtonClick, true);
    Show(ScoreOfferPanel, true);
    // Dims the main panel behind the list; OnScoreOfferClosed sets it back to full.
    if (UI::CanvasGroup* group = MainPanelCanvasGroup.Get()) group->SetAlpha(0.5f);
    if (OverlayController* overlay = ScoreOverlay.Get()) overlay->Show();
}

void CaromMatchPanel::OnScoreOfferClosed() {
    // A tap beside the list closes it.
    Show(ScoreOfferPanel, false);
    if (UI::CanvasGroup* group = MainPanelCanvasGroup.Get()) group->SetAlpha(1.0f);
}

void CaromMatchPanel::OnScoreOfferItemClicked(int index) {
    if (index < 0 || index >= static_cast<int>(mScoreOfferButtons.size())) return;
    if (mHub) mHub->PlaySound(SoundType::ButtonClick, true);
    Show(ScoreOfferPanel, false);
    if (OverlayController* overlay = ScoreOverlay.Get()) overlay->Hide();
    // The offer is what the button says.
    int offered = index < static_cast<int>(mOffers.size()) ? mOffers[static_cast<std::size_t>(index)] : 0;
    if (IngameButton* b = mScoreOfferButtons[static_cast<std::size_t>(index)].Get())
        if (const UI::Text* label = OfferLabel(*b)) {
            const std::string& text = label->GetText();
            // On text that does not start with a number from_chars leaves offered untouched, so
            // the table's value stands. A label of 60 gives 60 whatever the table holds at that
            // index.
            std::from_chars(text.data(), text.data() + text.size(), offered);
        }
    Show(MainPanel, false);
    Show(MatchEndScorePanel, true);
    Show(OpponentOfferedNewScorePanel, false);
    Show(NewEndScoreOfferedPanel, true);
    Write(NewEndScoreOfferedScoreText, std::to_string(offered));
    // The current end score stays in force and on view until the offer is accepted; only
    // mOfferedScore changes below.
    Write(MatchEndScorePanelText, std::to_string(mEndScore));
    Write(NewEndScoreOfferedStatusText, Localization::Localize("ID_WaitingForOpponentResponse"));
    // Stored before the offer goes out, because OpenAcceptedMain takes the agreed score from here
    // and the answer itself carries only yes or no.
    mOfferedScore = offered;
    V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
    // The partner of a hot-seat match sits at the same screen: the offer stands at once.
    if (gm && gm->Is(V2MatchKind::Hotseat)) mHub->GetMatchScoreOfferResponse(true);
    else if (gm) gm->Commands().SendMatchScoreOffer(offered);
}

void CaromMatchPanel::OpenAcceptedMain() { OpenMain(mOfferedScore); }

// A rejection changes just the status line: mEndScore was not touched by the offer, so there is
// nothing to roll back.
void CaromMatchPanel::UpdateNewEndScoreStatus(bool accepted) {
    if (accepted) return OpenAcceptedMain();
    Write(NewEndScoreOfferedStatusText, Localization::Localize("ID_OpponentRejectedOffer"));
}

// Opens or closes the window for answering an incoming offer. The count restarts either way, so
// each new offer gets its full number of updates.
void CaromMatchPanel::UpdateOfferExpire(bool active) {
    mTurnCount = 0;
    mActiveOffer = active;
}

void CaromMatchPanel::OpenOpponenentOffered(int offeredScore) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    IsVisible = true;
    if (mHub) mHub->SetEnableMouseAim(false);
    if (OverlayController* overlay = MainOverlay.Get()) overlay->Show();
    ShowButton(CaromPanelCloseButton, true);
    // The offer view set up below must survive a later OpenCaromMatchSettings, which would
    // otherwise go through OpenMain and replace it.
    mFirstTime = false;
    Show(MainPanel, false);
    Show(MatchEndScorePanel, false);
    Write(MatchEndScorePanelText, std::to_string(mEndScore));
    if (OverlayController* overlay = ScoreOverlay.Get()) overlay->Hide();
    Show(NewEndScoreOfferedPanel, false);
    Show(OpponentNewEndScoreOfferedPanel, false);
    Show(OpponentOfferedNewScorePanel, true);
    Write(OpponentOfferedText, Localization::Localize("ID_OpponentOfferedNewScore"));
    Write(OpponentOfferedScore, std::to_string(offeredScore));
    Write(CurrentMatchEndScore,
          Localization::Format("{0} : {1}", {Localization::Localize("ID_MatchEndScore"), std::to_string(mEndScore)}));
    // Shares the field with this player's own offers, so an incoming offer overwrites the score of
    // one still waiting.
    mOfferedScore = offeredScore;
    UpdateOfferExpire(true);
}

void CaromMatchPanel::OnOpponentOfferedAccepted() { AnswerOpenOffer(true); }

void CaromMatchPanel::OnOpponentOfferedRejected() { AnswerOpenOffer(false); }

void CaromMatchPanel::AnswerOpenOffer(bool accepted) {
    // Once an offer is answered or has expired, another tap on either button sends nothing.
    if (!mActiveOffer) return;
    if (mHub) mHub->PlaySound(SoundType::ButtonClick, true);
    if (V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr)
        gm->Commands().SendMatchScoreOfferResponse(accepted);
    // With an end score of 20 and an offer of 60, accepting opens the main panel at 60 and
    // rejecting opens it again at 20.
    OpenMain(accepted ? mOfferedScore : mEndScore);
    UpdateOfferExpire(false);
}

void CaromMatchPanel::TurnPassed() {
    if (!mActiveOffer) return;
    // The count is raised before the test: updates one and two give 1 and 2 and pass, the third
    // gives 3 and rejects.
    if (++mTurnCount > 2) RejectOpenOffer();
}

void CaromMatchPanel::RejectOpenOffer() {
    if (V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr) gm->Commands().SendMatchScoreOfferResponse(false);
    UpdateOfferExpire(false);
    // The expired offer's view is not replaced here. Setting the flag makes the next
    // OpenCaromMatchSettings go through OpenMain, which hides it.
    mFirstTime = true;
}

void CaromMatchPanel::HideCaromMatchSettings() {
    IsVisible = false;
    if (mHub) mHub->SetEnableMouseAim(true);
    if (OverlayController* overlay = MainOverlay.Get()) overlay->Hide();
    ShowButton(CaromPanelCloseButton, false);
}

// Runs from the main overlay's OnHide, so mouse aim comes back however the overlay was hidden, not
// just through the close button.
void CaromMatchPanel::OnMainPanelClosed() {
    IsVisible = false;
    if (mHub) mHub->SetEnableMouseAim(true);
}

} // namespace Quendra
