/*
 * Turns the challenge manager's events into the messages, popups and statistics the player sees
 * during a challenge. An opened step leads to the welcome messages or the step popup, a failure to
 * a retry offer, and a success to stars and then, after the upload result, to the next step or the
 * final message. Button callbacks lead back to the manager or out to the lobby. The offers depend
 * on the ticket count, on whether the step was completed before, on offline mode and on a ready
 * video.
 */
#include "modes/ingame_challenge_panel.h"

#include <algorithm>
#include <cctype>
#include "frame/audio/sound_type.h"
#include "frame/localization/localization.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_game_stats_panel.h"
#include "modes/challenge_info_popup_panel.h"
#include "modes/challenge_message_box.h"
#include "modes/challenge_manager.h"
#include "modes/challenges/challenge_identifier.h"
#include "services/video_ad_manager.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

std::string L(std::string_view key) { return Localization::Localize(key); }

} // namespace

// Connects the manager, the popup and the message box to this panel. The manager must not be null,
// as its step and events are used without a test. Callbacks hold a Ref and test Get() each time,
// because they may run long after this call.
void IngameChallengePanel::Initialize(ChallengeManager* manager, IngameUIManager* hub) {
    mManager = Ref<ChallengeManager>(manager);
    mHub = Ref<IngameUIManager>(hub);
    if (GameObject* view = View.Get()) view->SetActive(true);
    const Ref<IngameChallengePanel> self(this);
    const Ref<ChallengeManager> managerRef(manager);
    ChallengeMessageBox* box = ChallengeMessage.Get();
    if (box) box->Initialize(hub);
    if (ChallengeInfoPopupPanel* popup = InfoPopup.Get()) {
        popup->Initialize(hub);
        popup->Manager = managerRef;
        popup->MessageBox = ChallengeMessage;
        popup->ChallengeStep = manager->ChallengeStep();
        if (box) box->InfoPopup = InfoPopup;
        popup->StartChallenge.Add(manager, [managerRef] {
            if (ChallengeManager* m = managerRef.Get()) m->PlayClicked();
        });
        popup->NextStep.Add(manager, [managerRef] {
            if (ChallengeManager* m = managerRef.Get()) m->StartCurrentStep();
        });
    }
    if (IngameButton* info = InfoButton.Get())
        info->Initialize(
            hub,
            [self] {
                IngameChallengePanel* p = self.Get();
                ChallengeInfoPopupPanel* popup = p ? p->InfoPopup.Get() : nullptr;
                // Only to read the step: not over a message, nor twice.
                if (!popup || popup->IsVisible || (p->ChallengeMessage && p->ChallengeMessage->IsShown())) return;
                // Read again at each click, since the manager may have moved to another step since
                // the popup was set up.
                if (const ChallengeManager* m = p->mManager.Get()) popup->ChallengeStep = m->ChallengeStep();
                popup->ShowInfo();
            },
            true);
    manager->StepOpened.Add(self.Get(), [self](int step) {
        if (auto* p = self.Get()) p->OnStepOpened(step);
    });
    manager->StepSucceeded.Add(self.Get(), [self](int stars) {
        if (auto* p = self.Get()) p->OnSucceeded(stars);
    });
    manager->StepFailed.Add(self.Get(), [self] {
        if (auto* p = self.Get()) p->ShowFailMessage();
    });
    manager->UploadFinished.Add(self.Get(), [self](bool accepted) {
        if (auto* p = self.Get()) p->OnUploadFinished(accepted);
    });
    manager->StatsChanged.Add(self.Get(), [self](int time, int shots, int score) {
        auto* p = self.Get();
        const ChallengeManager* m = p ? p->mManager.Get() : nullptr;
        // The rules decide which values are shown, so nothing is updated until the manager has a
        // judge for the step.
        if (!m || !m->Rules()) return;
        std::string text = L("ID_ChallengeTimeLeft") + " : " + std::to_string(time);
        if (m->Rules()->ShotLimitExists()) text += "   " + L("ID_ChallengeShotsLeft") + " : " + std::to_string(shots);
        // Snooker shows its score even at 0. Other games show it once it is above 0, so a carom
        // streak appears with the first point and eight-ball, whose rules report 0, has no score
        // text.
        if (m->Rules()->Step().ChallengeIndex == static_cast<int>(QuendraService::ChallengeItemType::Snooker) ||
            m->Rules()->CurrentScore() > 0)
            text += "   " + L("ID_Score") + " : " + std::to_string(score);
        p->mStats = text;
        if (UI::Text* label = p->StatsLabel.Get()) label->SetText(text);
        // The step's rules decide the block; a next step may differ from the last.
        p->ShowChallengeStats(!m->Rules()->ShotLimitExists());
        p->UpdateGameStatsTexts(time, shots, score);
    });
}

// Hides all three blocks before showing one, so a block from the previous step cannot stay on
// screen. Snooker has its own block whatever the limit; other games are split by whether shots are
// limited. The choice is kept in GameStats, so this has to run before UpdateGameStatsTexts for the
// numbers to reach the right block.
void IngameChallengePanel::ShowChallengeStats(bool noShotLimit) {
    const ChallengeManager* m = mManager.Get();
    const bool snooker =
        m && m->ChallengeGame() && m->ChallengeGame()->Step &&
        m->ChallengeGame()->Step->ChallengeIndex == static_cast<int>(QuendraService::ChallengeItemType::Snooker);
    for (const auto* block : {&GameStatsSnooker, &GameStatsWithShotLimit, &GameStatsNoShotLimit})
        if (ChallengeGameStatsPanel* b = block->Get()) b->GetGameObject()->SetActive(false);
    GameStats = snooker ? GameStatsSnooker : noShotLimit ? GameStatsNoShotLimit : GameStatsWithShotLimit;
    ChallengeGameStatsPanel* shown = GameStats.Get();
    if (!shown) return;
    if (snooker || !noShotLimit)
        if (UI::Text* title = shown->ShotsLeftTitleText.Get()) title->SetText(L("ID_ChallengeShotsLeft") + " : ");
    if (UI::Text* title = shown->TimeLeftTitleText.Get()) title->SetText(L("ID_ChallengeTimeLeft") + " : ");
    shown->GetGameObject()->SetActive(true);
}

// The step timer runs below zero while a late shot rolls; the block shows 0 for that time.
void IngameChallengePanel::UpdateGameStatsTexts(int timeLeft, int shotsLeft, int currentScore) {
    if (ChallengeGameStatsPanel* stats = GameStats.Get())
        stats->UpdateTexts(std::max(timeLeft, 0), shotsLeft, currentScore);
}

// Without a manager or match view the answer is 0, so the messages treat the player as having no
// tickets.
int IngameChallengePanel::Tickets() const {
    const ChallengeManager* m = mManager.Get();
    const V2MatchView* gm = m ? m->GameManager() : nullptr;
    return gm ? gm->ChallengeTokens() : 0;
}

bool IngameChallengePanel::IsCompleted(int stepIndex) const {
    const ChallengeManager* m = mManager.Get();
    return m && m->IsStepCompleted(stepIndex);
}

bool IngameChallengePanel::IsOffline() const { return WebApiConnection::IsOfflineModeEnabled; }

namespace {
// The video manager is a component on the web connection's game object. A missing link on the way
// gives null, which IsVideoReady reports as not ready.
VideoAdManager* Videos(const ChallengeManager* m) {
    const V2MatchView* gm = m ? m->GameManager() : nullptr;
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    return web ? web->GetGameObject()->GetComponent<VideoAdManager>() : nullptr;
}
} // namespace

bool IngameChallengePanel::IsVideoReady() const {
    VideoAdManager* videos = Videos(mManager.Get());
    return videos && videos->IsVideoAdReady(QuendraService::VideoAdType::ContinueChallenge);
}

// Tells a step chosen in the message box from one opened otherwise. In the first case the box is
// still up and has to hide first; in the second, step 0 gets the welcome messages and later steps
// go straight to the popup.
void IngameChallengePanel::OnStepOpened(int stepIndex) {
    ChallengeManager* m = mManager.Get();
    if (ChallengeInfoPopupPanel* popup = InfoPopup.Get(); popup && m) popup->ChallengeStep = m->ChallengeStep();
    if (mNextStepChosen) {
        // The popup of the new step opens once the box has hidden.
        mNextStepChosen = false;
        if (ChallengeMessageBox* box = ChallengeMessage.Get()) {
            // Set before Hide so that it is in place however soon the box finishes hiding.
            box->BeginNextSteOnHide = true;
            box->Hide();
        }
        return;
    }
    if (stepIndex == 0) ShowWelcomeMessage();
    else ShowInfo();
}

// First of two welcome messages. The button gets no action of its own; the second message hangs on
// the box having hidden, so the two do not overlap.
void IngameChallengePanel::ShowWelcomeMessage() {
    IngameUIManager* hub = mHub.Get();
    ChallengeMessageBox* box = ChallengeMessage.Get();
    if (!hub || !box) return;
    hub->PlaySound(SoundType::ChallengeWelcome, true);
    box->DeactivateStars();
    box->SetupInfoMessageBox(Localization::ToUpper(L("ID_Welcome")), L("ID_LetsImproveAndCleanTable"), nullptr,
                             ButtonType::Yellow, L("ID_ContinueNoQuestionMark"), true, false, true);
    // The ticket explanation follows once, when this box has hidden.
    const Ref<IngameChallengePanel> self(this);
    box->WhenHidden([self] {
        if (auto* p = self.Get()) p->ShowSecondWelcomeMessage();
    });
    SetCelebrityPicture(WELCOME_SPRITE);
}

// Formats the challenge index into the given name and takes the first sprite with exactly that
// name. Without a step or a match the sprite is cleared and the image hidden, so the picture of an
// earlier message does not remain.
void IngameChallengePanel::SetCelebrityPicture(std::string_view spriteName) {
    UI::Image* image = CelebrityImage.Get();
    if (!image) return;
    const ChallengeManager* m = mManager.Get();
    SpritePtr found;
    if (m && m->ChallengeGame() && m->ChallengeGame()->Step) {
        const std::string name =
            Localization::Format(std::string(spriteName), {std::to_string(m->ChallengeGame()->Step->ChallengeIndex)});
        for (const SpritePtr& sprite : CelebritySprites)
            if (sprite && sprite->Name == name) {
                found = sprite;
                break;
            }
    }
    image->SetSprite(found);
    image->GetGameObject()->SetActive(found != nullptr);
}

// Names the current ticket count, and its button leads on to the step popup.
void IngameChallengePanel::ShowSecondWelcomeMessage() {
    ChallengeMessageBox* box = ChallengeMessage.Get();
    if (!box) return;
    const Ref<IngameChallengePanel> self(this);
    box->SetupInfoMessageBox(
        Localization::ToUpper(L("ID_Welcome")),
        Localization::Format(L("ID_ChallengeTokenDescription"), {std::to_string(Tickets())}),
        [self] {
            if (auto* p = self.Get()) p->ShowInfo();
        },
        ButtonType::Yellow, L("ID_Play"), true, false, true);
}

// Opens the popup as the way into a step: the start button is shown and the close button hidden.
// The info button uses the popup's own ShowInfo instead, for reading only.
void IngameChallengePanel::ShowInfo() {
    const ChallengeManager* m = mManager.Get();
    ChallengeInfoPopupPanel* popup = InfoPopup.Get();
    if (!popup || !m || !m->ChallengeStep()) return;
    popup->ChallengeStep = m->ChallengeStep();
    if (IngameButton* close = popup->CloseButton.Get()) close->GetGameObject()->SetActive(false);
    if (IngameButton* start = popup->StartButton.Get()) start->GetGameObject()->SetActive(true);
    popup->ShowPanel();
}

// Leaves a note on the web connection for the lobby: which state to open in and for which
// challenge. It must be set before the match is left. The manager needs no second test inside,
// since the connection was reached through it.
void IngameChallengePanel::SetLobbyReason(bool failed) {
    const ChallengeManager* m = mManager.Get();
    const V2MatchView* gm = m ? m->GameManager() : nullptr;
    if (WebApiConnection* web = gm ? gm->Web() : nullptr) {
        web->LobbyInitState = failed ? NewLobbyInitState::ChallengeFailed : NewLobbyInitState::Challenge;
        if (m->ChallengeGame()) web->LobbyInitStateChallengeType = m->ChallengeGame()->TheChallengeItemType;
    }
}

void IngameChallengePanel::ReturnToLobby() {
    const ChallengeManager* m = mManager.Get();
    // The step last played is stored before leaving. Without a running challenge there is nothing
    // to store, but the player still gets back to the lobby.
    if (m && m->ChallengeGame() && m->ChallengeGame()->Step)
        ChallengeIdentifier(m->ChallengeGame()->Step->ChallengeIndex, m->ChallengeGame()->LastPlayedStepIndex).Store();
    if (IngameUIManager* hub = mHub.Get()) hub->DirectReturnToLobby();
}

// Shared by the retry after a failure, the retry after a success and the one earned by a video.
// The panel only reads the ticket count and deducts nothing here.
void IngameChallengePanel::OnRetryStepApproved() {
    if (ChallengeMessageBox* box = ChallengeMessage.Get()) box->DeactivateStars();
    if (ChallengeManager* m = mManager.Get()) m->StartCurrentStep();
    if (ChallengeMessageBox* box = ChallengeMessage.Get()) box->Hide();
}

void IngameChallengePanel::OnRetryWithoutTicket() { OnRetryStepApproved(); }

void IngameChallengePanel::OnNextStepClicked() {
    if (ChallengeMessageBox* box = ChallengeMessage.Get()) box->DeactivateStars();
    ChallengeManager* m = mManager.Get();
    if (!m) return;
    // Marks the coming StepOpened as the player's choice in the box. OnStepOpened clears the mark
    // when it uses it; clearing it again after NextStep covers the case where no step opened, so a
    // later one is not mistaken for this choice.
    mNextStepChosen = true;
    m->NextStep();
    mNextStepChosen = false;
}

// Once the video is done, the player continues as if a ticket had been there: to the next step
// after a success, to a retry after a failure.
void IngameChallengePanel::ShowVideoAdForTicket(bool isTriggeredFromSuccess) {
    VideoAdManager* videos = Videos(mManager.Get());
    if (!videos) return;
    const Ref<IngameChallengePanel> self(this);
    videos->ShowVideoAd(
        QuendraService::VideoAdType::ContinueChallenge,
        [self, isTriggeredFromSuccess](QuendraService::VideoAdType) {
            IngameChallengePanel* p = self.Get();
            if (!p) return;
            if (isTriggeredFromSuccess) p->OnNextStepClicked();
            else p->OnRetryStepApproved();
        },
        nullptr);
}

void IngameChallengePanel::ShowFailMessage() {
    IngameUIManager* hub = mHub.Get();
    ChallengeMessageBox* box = ChallengeMessage.Get();
    const ChallengeManager* m = mManager.Get();
    if (!hub || !box || !m || !m->ChallengeGame()) return;
    hub->SetEnableMouseAim(false);
    box->DeactivateStars();
    const int step = m->ChallengeGame()->LastPlayedStepIndex;
    // A step completed before can be retried even with 0 tickets, and its button then carries no
    // ticket mark.
    const bool completed = IsCompleted(step);
    const std::string title = Localization::ToUpper(L("ID_Fail"));
    const std::string text = L("ID_ChallengeFailDescription");
    const Ref<IngameChallengePanel> self(this);
    if (completed || Tickets() > 0) {
        // The mark on the button says a ticket will be spent on the retry; leaving costs nothing.
        box->SetupTicketOkMessageBox(
            title, text,
            [self] {
                if (auto* p = self.Get()) p->OnRetryStepApproved();
            },
            [self] {
                if (auto* p = self.Get()) p->ReturnToLobby();
            },
            L("ID_TryAgain"), L("ID_ReturnToLobby"), !completed, true, true);
    } else {
        ShowOutOfTicketsMessage(title, text, false);
    }
    SetCelebrityPicture(FAIL_SPRITE);
}

void IngameChallengePanel::OnSucceeded(int stars) {
    // Kept before the offline return below, because OnUploadFinished needs the stars when offline.
    mLastStars = stars;
    // Online the stars come first and the message follows the service's answer; offline the message
    // is set up at once and the stars come over it.
    ChallengeMessageBox* box = ChallengeMessage.Get();
    if (!box || IsOffline()) return;
    if (IngameUIManager* hub = mHub.Get()) hub->SetEnableMouseAim(false);
    box->SetupInfoMessageBox(Localization::ToUpper(L("ID_Success")), "", nullptr, ButtonType::Yellow, "", false, false,
                             false);
    box->UpdateMessageBox(Localization::ToUpper(L("ID_Success")), "");
    box->ActivateStars(stars);
}

// Ends a successful step once the result of the upload is known. A refused upload only offers the
// way to the lobby; an accepted one leads to the next step or, after the last, to the final
// message.
void IngameChallengePanel::OnUploadFinished(bool accepted) {
    ChallengeMessageBox* box = ChallengeMessage.Get();
    const ChallengeManager* m = mManager.Get();
    if (!box || !m || !m->ChallengeGame()) return;
    if (!accepted) {
        // The step is not recorded; the box keeps its stars but must not hold the player in the match.
        const Ref<IngameChallengePanel> self(this);
        box->UpdateMessageBox(
            Localization::ToUpper(L("ID_Success")), "",
            [self] {
                if (auto* p = self.Get()) p->ReturnToLobby();
            },
            L("ID_ReturnToLobby"));
        return;
    }
    const bool next = m->ChallengeGame()->HasNextStep();
    if (next) ShowNextStepMessage();
    else ShowChallengeCompletedMessage();
    // Comes after the message is set up, so the stars lie over it. The final message clears the
    // stars and gets none.
    if (next && IsOffline()) box->ActivateStars(mLastStars);
}

void IngameChallengePanel::ShowNextStepMessage() {
    IngameUIManager* hub = mHub.Get();
    ChallengeMessageBox* box = ChallengeMessage.Get();
    const ChallengeManager* m = mManager.Get();
    if (!hub || !box || !m || !m->ChallengeStep()) return;
    hub->SetEnableMouseAim(false);
    // The manager still stands on the finished step here, and indices start at 0. With index 2 the
    // text says step 3, while IsCompleted(3) below asks about the fourth step: the same sum serves
    // as a number to show and as the next index.
    const int step = m->ChallengeStep()->StepIndex;
    const std::string title = Localization::ToUpper(L("ID_Success"));
    const std::string text =
        Localization::Format(L("ID_ChallengeStepCompletedDescriptionNoReward"), {std::to_string(step + 1)});
    const bool nextCompleted = IsCompleted(step + 1);
    const Ref<IngameChallengePanel> self(this);
    if (nextCompleted || Tickets() > 0) {
        box->SetupTicketOkMessageBox(
            title, text,
            [self] {
                if (auto* p = self.Get()) p->OnNextStepClicked();
            },
            [self] {
                if (auto* p = self.Get()) p->OnRetryWithoutTicket();
            },
            L("ID_NextStep"), L("ID_Retry"), !nextCompleted, false, false);
    } else {
        ShowOutOfTicketsMessage(title, text, true);
    }
    SetCelebrityPicture(SUCCESS_SPRITE);
}

// Chooses among three ways on without a ticket. Offline comes first, with a hint to go online;
// online without a ready video, the only way is back to the lobby; with a video, the player may
// watch it or leave. The flag picks the wording and what the video leads to.
void IngameChallengePanel::ShowOutOfTicketsMessage(const std::string& title, const std::string& text,
                                                   bool isTriggeredFromSuccess) {
    ChallengeMessageBox* box = ChallengeMessage.Get();
    if (!box) return;
    const Ref<IngameChallengePanel> self(this);
    auto back = [self] {
        if (auto* p = self.Get()) p->ReturnToLobby();
    };
    if (IsOffline()) {
        // Leaving is the only choice in this box, so the reason can be set now, ahead of the
        // click.
        SetLobbyReason(false);
        box->SetupInfoMessageBox(title, text + " " + L("ID_GoOnlineToBuyTickets"), back, ButtonType::Yellow, "", true,
                                 true, false);
        return;
    }
    const std::string more =
        text + "\n" + L(isTriggeredFromSuccess ? "ID_NextStepNeedsMoreTokens" : "ID_TryAgainNeedsMoreToken");
    if (!IsVideoReady()) {
        SetLobbyReason(true);
        box->SetupInfoMessageBox(title, more, back, ButtonType::Blue, "", true, true, false);
        return;
    }
    // A rewarded video stands in for the ticket; leaving instead runs the no-tickets flow in the lobby.
    box->SetupAdConfirmMessageBox(
        false, title, more + " " + L(isTriggeredFromSuccess ? "ID_WatchVideoNextStep" : "ID_WatchVideoTryAgain"),
        [self] {
            if (auto* p = self.Get()) {
                // Set only on leaving, because a player who watches the video stays in the match.
                // It has to come before the return, which starts the way to the lobby.
                p->SetLobbyReason(true);
                p->ReturnToLobby();
            }
        },
        [self, isTriggeredFromSuccess] {
            if (auto* p = self.Get()) p->ShowVideoAdForTicket(isTriggeredFromSuccess);
        },
        L("ID_ReturnToLobby"), isTriggeredFromSuccess ? L("ID_NextStep") : Localization::ToUpper(L("ID_TryAgain")),
        false, !isTriggeredFromSuccess);
}

// Shown when no step is left. Its button sets the plain challenge reason and leaves through the
// hub directly, so unlike ReturnToLobby it stores no last played step.
void IngameChallengePanel::ShowChallengeCompletedMessage() {
    ChallengeMessageBox* box = ChallengeMessage.Get();
    const ChallengeManager* m = mManager.Get();
    if (!box || !m || !m->ChallengeGame()) return;
    const Ref<IngameChallengePanel> self(this);
    box->DeactivateStars();
    box->SetupInfoMessageBox(
        Localization::ToUpper(L("ID_Success")),
        Localization::Format(L("ID_XChallengeCompleted"), {EnumName(m->ChallengeGame()->TheChallengeItemType)}),
        [self] {
            auto* p = self.Get();
            if (!p) return;
            if (IngameUIManager* h = p->mHub.Get()) {
                h->PlaySound(SoundType::ButtonClick, true);
                p->SetLobbyReason(false);
                h->DirectReturnToLobby();
            }
        },
        ButtonType::Yellow, L("ID_ContinueNoQuestionMark"), true, false, false);
    SetCelebrityPicture(SUCCESS_SPRITE);
}

} // namespace Quendra
