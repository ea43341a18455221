#include "modes/ingame_challenge_panel.h"

#include <algorithm>
#include <cctype>
#include "frame/audio/sound_type.h"
#include "frame/localization/localization.h"
#include "match/v2_korvel_game_manager.h"
#include "platform/engine/game_object.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_game_stats_panel.h"
#include "modes/challenge_manager.h"
#include "modes/challenges/challenge_identifier.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
std::string L(std::string_view key) { return Localization::Localize(key); }
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

} // namespace

void IngameChallengePanel::Initialize(ChallengeManager* manager, IngameUIManager* hub) {
    mManager = Ref<ChallengeManager>(manager);
    mHub = Ref<IngameUIManager>(hub);
    if (GameObject* view = View.Get()) view->SetActive(true);
    const Ref<IngameChallengePanel> self(this);
    manager->StepOpened.Add([self](int step) {
        if (auto* p = self.Get()) p->OnStepOpened(step);
    });
    manager->StepSucceeded.Add([self](int stars) {
        if (auto* p = self.Get()) p->OnSucceeded(stars);
    });
    manager->StepFailed.Add([self] {
        if (auto* p = self.Get()) p->ShowFailMessage();
    });
    manager->UploadFinished.Add([self](bool accepted) {
        if (auto* p = self.Get()) p->OnUploadFinished(accepted);
    });
    manager->StatsChanged.Add([self](int time, int shots, int score) {
        auto* p = self.Get();
        const ChallengeManager* m = p ? p->mManager.Get() : nullptr;
        if (!m || !m->Rules()) return;
        std::string text = L("ID_ChallengeTimeLeft") + " : " + std::to_string(time);
        if (m->Rules()->ShotLimitExists()) text += "   " + L("ID_ChallengeShotsLeft") + " : " + std::to_string(shots);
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

void IngameChallengePanel::UpdateGameStatsTexts(int timeLeft, int shotsLeft, int currentScore) {
    if (ChallengeGameStatsPanel* stats = GameStats.Get())
        stats->UpdateTexts(std::max(timeLeft, 0), shotsLeft, currentScore);
}

int IngameChallengePanel::Tickets() const {
    const ChallengeManager* m = mManager.Get();
    const V2KorvelGameManager* gm = m ? m->GameManager() : nullptr;
    return gm ? gm->ChallengeTokens() : 0;
}

bool IngameChallengePanel::IsCompleted(int stepIndex) const {
    const ChallengeManager* m = mManager.Get();
    return m && m->IsStepCompleted(stepIndex);
}

bool IngameChallengePanel::IsOffline() const { return WebApiConnection::IsOfflineModeEnabled; }

void IngameChallengePanel::OnStepOpened(int stepIndex) {
    if (stepIndex == 0) ShowWelcomeMessage();
    else ShowInfo(false);
}

void IngameChallengePanel::ShowWelcomeMessage() {
    IngameUIManager* hub = mHub.Get();
    if (!hub || !hub->MessageBox) return;
    hub->PlaySound(SoundType::ChallengeWelcome, true);
    const Ref<IngameChallengePanel> self(this);
    hub->MessageBox->SetupInfoMessageBox(
        Upper(L("ID_Welcome")), L("ID_LetsImproveAndCleanTable"),
        [self] {
            if (auto* p = self.Get()) p->ShowSecondWelcomeMessage();
        },
        ButtonType::Yellow, L("ID_ContinueNoQuestionMark"), true, true, false);
}

void IngameChallengePanel::ShowSecondWelcomeMessage() {
    IngameUIManager* hub = mHub.Get();
    if (!hub || !hub->MessageBox) return;
    const Ref<IngameChallengePanel> self(this);
    hub->MessageBox->SetupInfoMessageBox(
        Upper(L("ID_Welcome")), Localization::Format(L("ID_ChallengeTokenDescription"), {std::to_string(Tickets())}),
        [self] {
            if (auto* p = self.Get()) p->ShowInfo(false);
        },
        ButtonType::Yellow, L("ID_Play"), true, true, false);
}

std::string IngameChallengePanel::InfoText() const {
    const ChallengeManager* m = mManager.Get();
    const UI::ChallengeStepData* step = m ? m->ChallengeStep() : nullptr;
    if (!step || !m->Rules()) return {};
    const bool shots = m->Rules()->ShotLimitExists();
    std::string text = L(shots ? "ID_ChallengeWithShotLimit" : "ID_ChallengeNoShotLimit");
    if (const auto* snooker = dynamic_cast<const UI::SnookerChallengeStepData*>(step))
        text = L("ID_SnookerChallengeDescription") + " " + L("ID_SnookerChallengeTargetScore") + " " +
               std::to_string(snooker->TargetScore);
    // One star for any win; two and three need time (and shots) left.
    auto stars = [&](int count, const UI::ChallengeScoreRequirement& r) {
        std::string out = std::to_string(count) + " " + L("ID_Stars") + ": " + L("ID_Time") + " " +
                          (step->TimeLimit > 0 ? Number(r.LeftoverTime) : "0");
        if (shots) out += ", " + L("ID_Shots") + " " + std::to_string(r.LeftoverAttemptCount);
        return out;
    };
    return text + "\n" + stars(2, step->TwoStarsRequirement) + "\n" + stars(3, step->ThreeStarsRequirement);
}

void IngameChallengePanel::ShowInfo(bool next) {
    IngameUIManager* hub = mHub.Get();
    const ChallengeManager* m = mManager.Get();
    const UI::ChallengeStepData* step = m ? m->ChallengeStep() : nullptr;
    if (!hub || !hub->MessageBox || !step) return;
    const Ref<ChallengeManager> manager(mManager);
    hub->MessageBox->SetupInfoMessageBox(
        Upper(Localization::Format(L("ID_StepNumber"), {std::to_string(step->StepIndex + 1)})), InfoText(),
        [manager, next] {
            if (ChallengeManager* mm = manager.Get()) next ? mm->StartCurrentStep() : mm->PlayClicked();
        },
        ButtonType::Yellow, L("ID_Play"), true, false, false);
}

void IngameChallengePanel::SetLobbyReason(bool failed) {
    const ChallengeManager* m = mManager.Get();
    const V2KorvelGameManager* gm = m ? m->GameManager() : nullptr;
    if (WebApiConnection* web = gm ? gm->WebConnection.Get() : nullptr) {
        web->LobbyInitState = failed ? NewLobbyInitState::ChallengeFailed : NewLobbyInitState::Challenge;
        if (m->ChallengeGame()) web->LobbyInitStateChallengeType = m->ChallengeGame()->TheChallengeItemType;
    }
}

void IngameChallengePanel::ReturnToLobby() {
    const ChallengeManager* m = mManager.Get();
    if (m && m->ChallengeGame() && m->ChallengeGame()->Step)
        ChallengeIdentifier(m->ChallengeGame()->Step->ChallengeIndex, m->ChallengeGame()->LastPlayedStepIndex).Store();
    if (IngameUIManager* hub = mHub.Get()) hub->DirectReturnToLobby();
}

void IngameChallengePanel::ShowFailMessage() {
    IngameUIManager* hub = mHub.Get();
    const ChallengeManager* m = mManager.Get();
    if (!hub || !hub->MessageBox || !m || !m->ChallengeGame()) return;
    hub->SetEnableMouseAim(false);
    const int step = m->ChallengeGame()->LastPlayedStepIndex;
    const bool completed = IsCompleted(step);
    const std::string text = L("ID_ChallengeFailDescription");
    const Ref<IngameChallengePanel> self(this);
    const Ref<ChallengeManager> manager(mManager);
    auto back = [self] {
        if (auto* p = self.Get()) p->ReturnToLobby();
    };
    if (completed || Tickets() > 0) {
        // A ticket is spent on the retry unless the step was completed before.
        const std::string retry = L("ID_TryAgain") + (completed ? std::string() : " (1 " + L("ID_Ticket") + ")");
        hub->MessageBox->SetupConfirmMessageBox(
            false, Upper(L("ID_Fail")), text,
            [manager] {
                if (ChallengeManager* mm = manager.Get()) mm->StartCurrentStep();
            },
            back, ButtonType::Yellow, ButtonType::Blue, retry, L("ID_ReturnToLobby"), true, false);
    } else if (IsOffline()) {
        SetLobbyReason(false);
        hub->MessageBox->SetupInfoMessageBox(Upper(L("ID_Fail")), text + " " + L("ID_GoOnlineToBuyTickets"), back,
                                             ButtonType::Yellow, "", true, false, false);
    } else {
        SetLobbyReason(true);
        hub->MessageBox->SetupInfoMessageBox(Upper(L("ID_Fail")), text + "\n" + L("ID_TryAgainNeedsMoreToken"), back,
                                             ButtonType::Blue, "", true, false, false);
    }
}

void IngameChallengePanel::OnSucceeded(int stars) { mLastStars = stars; }

void IngameChallengePanel::OnUploadFinished(bool accepted) {
    // A refused upload leaves the player on the success screen; the exit still leads back.
    if (!accepted) return;
    const ChallengeManager* m = mManager.Get();
    if (!m || !m->ChallengeGame()) return;
    if (m->ChallengeGame()->HasNextStep()) ShowNextStepMessage();
    else ShowChallengeCompletedMessage();
}

void IngameChallengePanel::ShowNextStepMessage() {
    IngameUIManager* hub = mHub.Get();
    const ChallengeManager* m = mManager.Get();
    if (!hub || !hub->MessageBox || !m || !m->ChallengeStep()) return;
    hub->SetEnableMouseAim(false);
    const int step = m->ChallengeStep()->StepIndex;
    const std::string stars = std::to_string(std::clamp(mLastStars, 0, 3)) + " " + L("ID_Stars");
    const std::string text =
        stars + "\n" +
        Localization::Format(L("ID_ChallengeStepCompletedDescriptionNoReward"), {std::to_string(step + 1)});
    const bool nextCompleted = IsCompleted(step + 1);
    const Ref<IngameChallengePanel> self(this);
    const Ref<ChallengeManager> manager(mManager);
    auto back = [self] {
        if (auto* p = self.Get()) p->ReturnToLobby();
    };
    if (nextCompleted || Tickets() > 0) {
        hub->MessageBox->SetupConfirmMessageBox(
            false, Upper(L("ID_Success")), text,
            [self, manager] {
                ChallengeManager* mm = manager.Get();
                if (!mm) return;
                mm->NextStep();
                if (auto* p = self.Get()) p->ShowInfo(true);
            },
            [manager] {
                // The step just completed is played again for free.
                if (ChallengeManager* mm = manager.Get()) mm->StartCurrentStep();
            },
            ButtonType::Yellow, ButtonType::Blue,
            L("ID_NextStep") + (nextCompleted ? std::string() : " (1 " + L("ID_Ticket") + ")"), L("ID_Retry"), true,
            false);
    } else if (IsOffline()) {
        hub->MessageBox->SetupInfoMessageBox(Upper(L("ID_Success")), text + " " + L("ID_GoOnlineToBuyTickets"), back,
                                             ButtonType::Yellow, "", true, false, false);
    } else {
        SetLobbyReason(true);
        hub->MessageBox->SetupInfoMessageBox(Upper(L("ID_Success")), text + "\n" + L("ID_NextStepNeedsMoreTokens"),
                                             back, ButtonType::Blue, "", true, false, false);
    }
}

void IngameChallengePanel::ShowChallengeCompletedMessage() {
    IngameUIManager* hub = mHub.Get();
    const ChallengeManager* m = mManager.Get();
    if (!hub || !hub->MessageBox || !m || !m->ChallengeGame()) return;
    const Ref<IngameChallengePanel> self(this);
    hub->MessageBox->SetupInfoMessageBox(
        Upper(L("ID_Success")),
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
}

} // namespace Quendra
