/*
 * Fills and shows the card of a challenge step and turns its buttons into events. ShowInfo and
 * BeginNextStep choose the visible button and then go through ShowPanel, which writes the texts
 * from ChallengeStep and switches gameplay input off two frames later; HidePanel switches it on
 * again. ChallengeStep must be set before the card is shown, or the texts stay as they were.
 */
#include "modes/challenge_info_popup_panel.h"

#include "frame/localization/localization.h"
#include "frame/tools/other_extensions.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_manager.h"
#include "modes/challenge_message_box.h"
#include "modes/challenges/challenge_step_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/ui/text.h"
#include "table/cross_platform_input.h"
#include "records/web/challenge_item_type.h"

namespace Quendra {

namespace {

std::string L(std::string_view key) { return Localization::Localize(key); }
std::string Upper(std::string_view key) { return OtherExtensions::UpperCase(L(key)); }

// The float as a person writes it: 12, 7.5.
std::string Number(float value) {
    std::string text = std::to_string(value);
    // std::to_string writes six decimals, so the trailing zeros go first and then a bare point:
    // 7.500000 becomes 7.5, and 10.000000 becomes "10." and then 10. The point stops the erasing,
    // so the zero of 10 survives.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void Set(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}

void SetShown(const Ref<IngameButton>& button, bool shown) {
    if (IngameButton* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

} // namespace

IngameUIManager* ChallengeInfoPopupPanel::Hub() const { return dynamic_cast<IngameUIManager*>(mIngameUIManager); }

void ChallengeInfoPopupPanel::Initialize(IIngamePanelHost* ingameUIManager) {
    GuiPanel::Initialize(ingameUIManager);
    mStartsNextStep = false;
    IngameUIManager* hub = Hub();
    // The handlers look the panel up through this Ref at the click, so a click without a panel
    // does nothing. mStartsNextStep is read then too, which lets one binding serve both the first
    // step and the later ones.
    const Ref<ChallengeInfoPopupPanel> self(this);
    if (IngameButton* start = StartButton.Get())
        start->Initialize(
            hub,
            [self] {
                if (auto* p = self.Get()) p->mStartsNextStep ? p->OnClickNextStep() : p->OnClickStart();
            },
            true);
    if (IngameButton* close = CloseButton.Get())
        close->Initialize(
            hub,
            [self] {
                if (auto* p = self.Get()) p->HidePanel();
            },
            true);
}

void ChallengeInfoPopupPanel::ShowPanel() { ShowPanel(true); }

void ChallengeInfoPopupPanel::ShowPanel(bool isInputAffected) {
    GuiPanel::ShowPanel(isInputAffected);
    FillInfo();
    // Showing again during the wait starts the two frames over, so a single switch-off is pending
    // at a time.
    if (mInputOff.IsRunning()) StopCoroutine(mInputOff);
    mInputOff = StartCoroutine(InputOffAfterTwoFrames());
}

Routine ChallengeInfoPopupPanel::InputOffAfterTwoFrames() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    // A panel that is no longer visible must not switch input off, because HidePanel, which
    // switches it on again, may already have run.
    if (!IsVisible) co_return;
    CrossPlatformInput::SetGameplayInput(false);
    if (IngameUIManager* hub = Hub()) hub->SetEnableMouseAim(false);
}

void ChallengeInfoPopupPanel::HidePanel() {
    // A card closed within the two frames still has its switch-off pending; it is stopped here so
    // that it cannot follow the switch-on below.
    if (mInputOff.IsRunning()) StopCoroutine(mInputOff);
    mInputOff = {};
    GuiPanel::HidePanel();
    CrossPlatformInput::SetGameplayInput(true);
    if (IngameUIManager* hub = Hub()) hub->SetEnableMouseAim(true);
}

void ChallengeInfoPopupPanel::BackInput() {
    if (IsCloseButtonShown()) HidePanel();
    else if (mStartsNextStep) OnClickNextStep();
    else OnClickStart();
}

void ChallengeInfoPopupPanel::ShowInfo() {
    SetShown(CloseButton, true);
    SetShown(StartButton, false);
    ShowPanel();
}

void ChallengeInfoPopupPanel::BeginNextStep() {
    if (ChallengeMessageBox* box = MessageBox.Get()) box->BeginNextSteOnHide = false;
    SetShown(CloseButton, false);
    SetShown(StartButton, true);
    // From the first next step on, the start button begins the next step.
    mStartsNextStep = true;
    ShowPanel();
}

void ChallengeInfoPopupPanel::OnClickStart() {
    // The event goes out before the panel hides, so listeners run while the card is up, and input
    // and mouse aim come back last.
    StartChallenge.Invoke();
    HidePanel();
}

void ChallengeInfoPopupPanel::OnClickNextStep() {
    NextStep.Invoke();
    HidePanel();
}

bool ChallengeInfoPopupPanel::IsStartButtonShown() const {
    const IngameButton* b = StartButton.Get();
    return b && b->GetGameObject()->ActiveSelf();
}

bool ChallengeInfoPopupPanel::IsCloseButtonShown() const {
    const IngameButton* b = CloseButton.Get();
    return b && b->GetGameObject()->ActiveSelf();
}

// Writes the general texts first and lets the special cases overwrite them: the description starts
// as the one without a shot limit, changes if the rules have one, and changes again for carom,
// three-cushion and snooker steps. The order of these blocks therefore decides which text wins.
void ChallengeInfoPopupPanel::FillInfo() {
    const UI::ChallengeStepData* step = ChallengeStep;
    if (!step) return;
    // StepIndex counts from 0, so index 4 is shown as step 5.
    Set(HeaderText,
        OtherExtensions::UpperCase(Localization::Format(L("ID_StepNumber"), {std::to_string(step->StepIndex + 1)})));
    Set(DescriptionText, L("ID_ChallengeNoShotLimit"));
    Set(StarsText, Upper("ID_Stars"));
    Set(TimeText, Upper("ID_Time"));
    Set(ShotsText, Upper("ID_Shots"));
    const ChallengeManager* manager = Manager.Get();
    // The limit is asked of the manager's current rules; with no manager or no rules the step
    // counts as unlimited and the shots row is hidden.
    const bool shotLimit = manager && manager->Rules() && manager->Rules()->ShotLimitExists();
    if (GameObject* row = ShotsContainer.Get()) row->SetActive(shotLimit);
    if (shotLimit) {
        Set(DescriptionText, L("ID_ChallengeWithShotLimit"));
        Set(OneStarShotsText, "0");
        Set(TwoStarShotsText, std::to_string(step->TwoStarsRequirement.LeftoverAttemptCount));
        Set(ThreeStarShotsText, std::to_string(step->ThreeStarsRequirement.LeftoverAttemptCount));
    }
    if (step->TimeLimit > 0) {
        Set(OneStarSecondsText, "0");
        Set(TwoStarSecondsText, Number(step->TwoStarsRequirement.LeftoverTime));
        Set(ThreeStarSecondsText, Number(step->ThreeStarsRequirement.LeftoverTime));
    }
    // A pocketless table has no balls to pocket: its goal is a point on every shot.
    if (step->ChallengeIndex == static_cast<int>(QuendraService::ChallengeItemType::Carom))
        Set(DescriptionText, L("ID_CaromChallengeDescription"));
    if (step->ChallengeIndex == static_cast<int>(QuendraService::ChallengeItemType::ThreeCushion))
        Set(DescriptionText, L("ID_ThreeCushionChallengeDescription"));
    const bool snooker = step->ChallengeIndex == static_cast<int>(QuendraService::ChallengeItemType::Snooker);
    if (GameObject* row = TargetScoreContainer.Get()) row->SetActive(snooker);
    if (snooker) {
        Set(TargetScoreDescriptionText, L("ID_SnookerChallengeTargetScore"));
        const auto* snookerStep = dynamic_cast<const UI::SnookerChallengeStepData*>(step);
        // A snooker step whose data is not a SnookerChallengeStepData shows a target of 0.
        Set(TargetScoreText, std::to_string(snookerStep ? snookerStep->TargetScore : 0));
        Set(DescriptionText, L("ID_SnookerChallengeDescription"));
    }
}

} // namespace Quendra
