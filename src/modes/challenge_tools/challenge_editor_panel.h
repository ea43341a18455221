#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "frame/core/custom_vector3.h"
#include "frame/core/korvel_behaviour.h"
#include "modes/challenges/challenge_editor.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace Quendra {

class IngameUIManager;
class TestClientIngame;
class V2Ball;

// The level designer's form on a real table: pick a step of the test client's set (or a new one), fetch
// it onto the table, move the balls, enter the limits and star requirements, and save; every save
// rewrites the authoring file in the format the game reads and reads it back.
class ChallengeEditorPanel : public KorvelBehaviour {
public:
    ChallengeEditorPanel() = default;
    ChallengeEditorPanel(const ChallengeEditorPanel& other) : KorvelBehaviour(other) {}

    // The form's controls (scene values); each input sits in a row object, its parent.
    Ref<UI::Dropdown> ChallengeStepsDropdown;
    Ref<UI::InputField> TimeLimitInput, MaxAttemptInput, TargetScoreInput, ScoreStreakInput;
    Ref<UI::InputField> ThreeStarsTimeLeftInput, ThreeStarsAttemptCountLeftInput;
    Ref<UI::InputField> TwoStarsTimeLeftInput, TwoStarsAttemptCountLeftInput;
    Ref<UI::Dropdown> ThreeStarsAndOrDropdown, TwoStarsAndOrDropdown;
    Ref<GameObject> FetchButton;
    Ref<UI::Text> ChallengeTypeText;
    Ref<GameObject> EditorObject;
    Ref<UI::Text> ToggleVisibilityText;

    std::map<int, CustomVector3> RawBallPositions;
    std::map<int, CustomVector3> BallPositions;

    // Takes the table's balls and the harness's set, reads the file and shows its first step (or a new one).
    void Initialize(IngameUIManager* ingameUIManager, TestClientIngame* testClient);
    // The same once the match has laid out its table.
    Routine InitializeWhenReady(IngameUIManager* ingameUIManager, TestClientIngame* testClient);
    void UpdateChallengeStepsDropdown();
    void SetFetchButtonInteraction(int stepValue);
    void OnFetchButtonClicked();
    // False (with the centre message) when an input is not a whole number of at least 0.
    bool OnSaveButtonClicked();
    bool IsSetupValidToSave() const;
    void ResetTable();
    void OnToggleVisibilityClicked();
    // Every ball on the table by id, where it is now.
    std::map<int, CustomVector3> GetActiveBallPositions() const;

    const UI::ChallengeEditor* Editor() const { return mEditor.get(); }

private:
    const UI::ChallengeItemData* Set() const;
    void DeactivateBalls();
    void SetBallPositions();
    void HideUnusedRows();

    std::unique_ptr<UI::ChallengeEditor> mEditor;
    std::vector<Ref<V2Ball>> mBalls;
    Ref<IngameUIManager> mIngameUIManager;
    Ref<TestClientIngame> mTestClient;
};

} // namespace Quendra
