#pragma once
#include "frame/panels/gui_panel.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class ChallengeManager;
class ChallengeMessageBox;
class GameObject;
class IngameButton;
class IngameUIManager;
namespace UI {
class ChallengeStepData;
class Text;
} // namespace UI

// The step's card in a challenge match: its number, goal, and the seconds and shots that must be left for
// one, two and three stars (with the snooker target). Opened to start a step, or from the challenge
// panel's information button only to read it. Main thread.
class ChallengeInfoPopupPanel : public GuiPanel {
public:
    ChallengeInfoPopupPanel() = default;
    ChallengeInfoPopupPanel(const ChallengeInfoPopupPanel& other) : GuiPanel(other) {}

    // Scene texts and rows (each may be absent).
    Ref<UI::Text> HeaderText, DescriptionText, StarsText, TimeText, ShotsText, TargetScoreDescriptionText;
    Ref<GameObject> ShotsContainer, TargetScoreContainer;
    Ref<UI::Text> OneStarSecondsText, TwoStarSecondsText, ThreeStarSecondsText;
    Ref<UI::Text> OneStarShotsText, TwoStarShotsText, ThreeStarShotsText;
    Ref<UI::Text> TargetScoreText;
    Ref<IngameButton> StartButton, CloseButton;

    // The step shown and the manager whose rules tell whether it has a shot limit (set by the match).
    const UI::ChallengeStepData* ChallengeStep = nullptr;
    Ref<ChallengeManager> Manager;
    // The box whose hide opens this popup for a next step.
    Ref<ChallengeMessageBox> MessageBox;

    // The start of the first step; the start of a next step.
    Event<> StartChallenge;
    Event<> NextStep;

    // Binds the start and close buttons.
    void Initialize(IIngamePanelHost* ingameUIManager) override;
    void ShowPanel() override;
    void ShowPanel(bool isInputAffected) override;
    void HidePanel() override;
    // The close button when shown, else the start button.
    void BackInput() override;

    // From the information button: close shown, start hidden.
    void ShowInfo();
    // From the message box once it hid: start shown, raising NextStep from now on.
    void BeginNextStep();
    void OnClickStart();
    void OnClickNextStep();
    void FillInfo();

    bool IsStartButtonShown() const;
    bool IsCloseButtonShown() const;

private:
    IngameUIManager* Hub() const;
    Routine InputOffAfterTwoFrames();
    bool mStartsNextStep = false;
    Coroutine mInputOff;
};

} // namespace Quendra
