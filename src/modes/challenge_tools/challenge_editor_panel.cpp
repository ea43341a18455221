/*
 * Links the step form to the authoring file in both directions. A fetch copies a stored step into
 * the inputs and BallPositions, then places the balls from that map; a save reads the inputs and
 * the balls' current positions into a StepForm for mEditor. After a save the file is loaded again
 * and the dropdown rebuilt from it. Initialize must run first, since it creates mEditor, collects
 * mBalls and records the layout a new step starts from.
 */
#include "modes/challenge_tools/challenge_editor_panel.h"

#include <charconv>
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "modes/challenge_tools/test_client_ingame.h"
#include "modes/challenges/challenge_data_reader.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/physics/rigidbody.h"
#include "table/v2_ball.h"

namespace Quendra {

using UI::ChallengeStepKind;

namespace {

// A whole number of at least 0, or none.
std::optional<int> WholeNumber(const Ref<UI::InputField>& input) {
    const UI::InputField* field = input.Get();
    if (!field) return std::nullopt;
    const std::string& text = field->GetText();
    int value = -1;
    // The whole text must be consumed: "12" gives 12, while "12a", "2.5" and an empty text give
    // none. "-3" parses and is then turned away by its sign, and a number too large for int fails
    // through ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

void Put(const Ref<UI::InputField>& input, const std::string& text) {
    if (UI::InputField* field = input.Get()) field->SetText(text);
}

// to_string writes six decimals, so trailing zeros go first and then a bare point: 7.5 passes from
// "7.500000" to "7.5", and 30 from "30." to "30". The point stops the zero search, which keeps the
// 0 of 30.
std::string Decimal(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Switches the parent object, so whatever else sits in the row goes with the input.
void ShowRow(const Ref<UI::InputField>& input, bool shown) {
    if (UI::InputField* field = input.Get())
        if (Transform* row = field->GetTransform()->Parent()) row->GetGameObject()->SetActive(shown);
}

// Option 1 is And; another option, or no dropdown, is Or. The fetch selects an option by the
// enum's number, so the two orders have to agree.
UI::ChallengeScoreRequirementTypeEnum AndOr(const Ref<UI::Dropdown>& dropdown) {
    return dropdown && dropdown->Value() == 1 ? UI::ChallengeScoreRequirementTypeEnum::And
                                              : UI::ChallengeScoreRequirementTypeEnum::Or;
}

} // namespace

void ChallengeEditorPanel::Initialize(IngameUIManager* ingameUIManager, TestClientIngame* testClient) {
    mIngameUIManager = Ref<IngameUIManager>(ingameUIManager);
    mTestClient = Ref<TestClientIngame>(testClient);
    mEditor = std::make_unique<UI::ChallengeEditor>(testClient->DataFolder);
    mEditor->LoadChallengeData();
    mBalls.clear();
    if (V2MatchView* gm = testClient->GameManager())
        for (const auto& ball : gm->Balls())
            if (ball) mBalls.emplace_back(ball->GetComponent<V2Ball>());
    if (UI::Text* caption = ChallengeTypeText.Get())
        caption->SetText(caption->GetText() + std::string(EnumName(testClient->ChallengeItemType)));
    // Recorded before the first fetch moves a ball, because ResetTable brings this layout back for
    // a new step.
    RawBallPositions = GetActiveBallPositions();
    if (UI::Dropdown* steps = ChallengeStepsDropdown.Get()) {
        const Ref<ChallengeEditorPanel> self(this);
        steps->OnValueChanged.Add(self.Get(), [self](int value) {
            if (ChallengeEditorPanel* panel = self.Get()) panel->SetFetchButtonInteraction(value);
        });
    }
    // The options must exist before the branch below, as both ways read the dropdown. With no
    // steps the list holds just "New Step(1)", so value 0 is already the new step.
    UpdateChallengeStepsDropdown();
    const UI::ChallengeItemData* set = Set();
    if (set && set->Steps && !set->Steps->empty()) OnFetchButtonClicked();
    else SetFetchButtonInteraction(0);
    HideUnusedRows();
}

// Polls once a frame, since Initialize copies the balls and their positions and would record an
// empty or unfinished table if it ran earlier. The pointers are held as Refs across the waits and
// tested again before use.
Routine ChallengeEditorPanel::InitializeWhenReady(IngameUIManager* ingameUIManager, TestClientIngame* testClient) {
    const Ref<IngameUIManager> hub(ingameUIManager);
    const Ref<TestClientIngame> client(testClient);
    for (;;) {
        const V2MatchView* gm = client ? client->GameManager() : nullptr;
        if (gm && gm->IsStarted() && !gm->Balls().empty()) break;
        co_await Wait::NextFrame();
    }
    if (hub && client) Initialize(hub.Get(), client.Get());
}

// Null before Initialize, without the test client, or when the file has no such set. Ask again
// after LoadChallengeData instead of keeping the pointer.
const UI::ChallengeItemData* ChallengeEditorPanel::Set() const {
    const TestClientIngame* client = mTestClient.Get();
    return mEditor && client ? mEditor->Data().FindSet(static_cast<int>(client->ChallengeItemType)) : nullptr;
}

// Snooker shows attempts and target score, Pocketless the streak, the rest the attempts. A hidden
// input is still checked by the save.
void ChallengeEditorPanel::HideUnusedRows() {
    const TestClientIngame* client = mTestClient.Get();
    const ChallengeStepKind kind =
        UI::ChallengeDataReader::StepKindOfSet(client ? static_cast<int>(client->ChallengeItemType) : 0);
    ShowRow(MaxAttemptInput, kind != ChallengeStepKind::Pocketless);
    ShowRow(TargetScoreInput, kind == ChallengeStepKind::Snooker);
    ShowRow(ScoreStreakInput, kind == ChallengeStepKind::Pocketless);
}

// Three stored steps give "Step 1" to "Step 3" and "New Step(4)" at value 3, so the value is the
// zero-based step index and the last option is one past the end.
void ChallengeEditorPanel::UpdateChallengeStepsDropdown() {
    UI::Dropdown* dropdown = ChallengeStepsDropdown.Get();
    if (!dropdown) return;
    const UI::ChallengeItemData* set = Set();
    const int count = set && set->Steps ? static_cast<int>(set->Steps->size()) : 0;
    // Read before the options are cleared. After a new fourth step is saved, value 3 stays 3 and
    // now names "Step 4".
    const int chosen = dropdown->Value();
    dropdown->ClearOptions();
    std::vector<std::string> options;
    for (int k = 1; k <= count; ++k) options.push_back("Step " + std::to_string(k));
    options.push_back("New Step(" + std::to_string(count + 1) + ")");
    dropdown->AddOptions(options);
    // Set without notifying, so the rebuild does not run SetFetchButtonInteraction, which could
    // reset the table.
    dropdown->SetValueWithoutNotify(std::min(chosen, count));
}

// Choosing a stored step just shows the fetch button; the balls stay put until it is pressed.
// Choosing the new step resets the table at once.
void ChallengeEditorPanel::SetFetchButtonInteraction(int stepValue) {
    const UI::Dropdown* dropdown = ChallengeStepsDropdown.Get();
    const bool newStep = !dropdown || stepValue >= static_cast<int>(dropdown->Options().size()) - 1;
    if (GameObject* fetch = FetchButton.Get()) fetch->SetActive(!newStep);
    if (newStep) ResetTable();
}

void ChallengeEditorPanel::OnFetchButtonClicked() {
    const UI::ChallengeItemData* set = Set();
    const int index = ChallengeStepsDropdown ? ChallengeStepsDropdown->Value() : 0;
    // The new-step option has an index equal to the step count and ends here, leaving form and
    // table alone.
    if (!set || !set->Steps || index < 0 || index >= static_cast<int>(set->Steps->size())) return;
    const UI::ChallengeStepData& step = *(*set->Steps)[static_cast<size_t>(index)];
    if (const auto* snooker = dynamic_cast<const UI::SnookerChallengeStepData*>(&step)) {
        Put(MaxAttemptInput, std::to_string(snooker->MaximumAttempts));
        Put(TargetScoreInput, std::to_string(snooker->TargetScore));
    } else if (const auto* pocketless = dynamic_cast<const UI::PocketlessChallengeStepData*>(&step)) {
        Put(ScoreStreakInput, std::to_string(pocketless->TargetScoreStreak));
    } else if (const auto* eightBall = dynamic_cast<const UI::EightBallChallengeStepData*>(&step)) {
        Put(MaxAttemptInput, std::to_string(eightBall->MaximumAttempts));
    }
    Put(TimeLimitInput, Decimal(step.TimeLimit));
    Put(ThreeStarsTimeLeftInput, Decimal(step.ThreeStarsRequirement.LeftoverTime));
    Put(ThreeStarsAttemptCountLeftInput, std::to_string(step.ThreeStarsRequirement.LeftoverAttemptCount));
    Put(TwoStarsTimeLeftInput, Decimal(step.TwoStarsRequirement.LeftoverTime));
    Put(TwoStarsAttemptCountLeftInput, std::to_string(step.TwoStarsRequirement.LeftoverAttemptCount));
    if (UI::Dropdown* d = ThreeStarsAndOrDropdown.Get())
        d->SetValue(static_cast<int>(step.ThreeStarsRequirement.ChallengeScoreRequirementType));
    if (UI::Dropdown* d = TwoStarsAndOrDropdown.Get())
        d->SetValue(static_cast<int>(step.TwoStarsRequirement.ChallengeScoreRequirementType));
    // The map must be replaced first, since both calls below read it: balls it lacks leave the
    // table, the others go to their stored place.
    BallPositions = step.BallPositions;
    DeactivateBalls();
    SetBallPositions();
}

void ChallengeEditorPanel::ResetTable() {
    BallPositions = RawBallPositions;
    DeactivateBalls();
    SetBallPositions();
}

void ChallengeEditorPanel::DeactivateBalls() {
    for (const auto& ref : mBalls)
        if (V2Ball* ball = ref.Get(); ball && !BallPositions.count(ball->ID)) ball->MakeInactive(BallState::Out);
}

void ChallengeEditorPanel::SetBallPositions() {
    for (const auto& ref : mBalls) {
        V2Ball* ball = ref.Get();
        if (!ball) continue;
        const auto at = BallPositions.find(ball->ID);
        if (at == BallPositions.end()) continue;
        ball->RestartAt(at->second.ToVector3());
    }
}

// Reads the rigid bodies, not BallPositions, so balls moved since the fetch are saved where they
// lie.
std::map<int, CustomVector3> ChallengeEditorPanel::GetActiveBallPositions() const {
    std::map<int, CustomVector3> positions;
    for (const auto& ref : mBalls)
        if (const V2Ball* ball = ref.Get(); ball && ball->State() == BallState::OnTable)
            if (const Rigidbody* body = ball->GetGameObject()->GetComponent<Rigidbody>())
                positions[ball->ID] = CustomVector3::FromVector3(body->Position());
    return positions;
}

// Checks the hidden rows as well, because the save dereferences all eight results without testing
// them.
bool ChallengeEditorPanel::IsSetupValidToSave() const {
    for (const Ref<UI::InputField>* input :
         {&MaxAttemptInput, &TimeLimitInput, &TargetScoreInput, &ScoreStreakInput, &ThreeStarsTimeLeftInput,
          &ThreeStarsAttemptCountLeftInput, &TwoStarsTimeLeftInput, &TwoStarsAttemptCountLeftInput})
        if (!WholeNumber(*input)) return false;
    return true;
}

bool ChallengeEditorPanel::OnSaveButtonClicked() {
    const TestClientIngame* client = mTestClient.Get();
    if (!mEditor || !client) return false;
    if (!IsSetupValidToSave()) {
        if (IngameUIManager* hub = mIngameUIManager.Get())
            if (V2CenterMessage* centre = hub->CenterMessage.Get())
                centre->ShowMessage("Invalid Input", "You must enter non-negative integer in all input fields.", 5);
        return false;
    }
    UI::ChallengeEditor::StepForm form;
    form.StepIndex = ChallengeStepsDropdown ? ChallengeStepsDropdown->Value() : 0;
    form.TimeLimit = static_cast<float>(*WholeNumber(TimeLimitInput));
    form.MaximumAttempts = *WholeNumber(MaxAttemptInput);
    form.TargetScore = *WholeNumber(TargetScoreInput);
    form.TargetScoreStreak = *WholeNumber(ScoreStreakInput);
    form.ThreeStars = {static_cast<float>(*WholeNumber(ThreeStarsTimeLeftInput)),
                       *WholeNumber(ThreeStarsAttemptCountLeftInput), AndOr(ThreeStarsAndOrDropdown)};
    form.TwoStars = {static_cast<float>(*WholeNumber(TwoStarsTimeLeftInput)),
                     *WholeNumber(TwoStarsAttemptCountLeftInput), AndOr(TwoStarsAndOrDropdown)};
    form.Balls = GetActiveBallPositions();
    const bool saved = mEditor->SaveStep(client->ChallengeItemType, form);
    // Reloaded whether or not the save worked, so the dropdown counts the steps read from the
    // file.
    mEditor->LoadChallengeData();
    UpdateChallengeStepsDropdown();
    // The rebuild above raised no change event, so the button is updated by hand. A new step saved
    // at 3 now sits among five options, so the button appears and the table is not reset.
    SetFetchButtonInteraction(ChallengeStepsDropdown ? ChallengeStepsDropdown->Value() : 0);
    return saved;
}

void ChallengeEditorPanel::OnToggleVisibilityClicked() {
    GameObject* body = EditorObject.Get();
    if (!body) return;
    body->SetActive(!body->ActiveSelf());
    if (UI::Text* caption = ToggleVisibilityText.Get()) caption->SetText(body->ActiveSelf() ? "<" : ">");
}

} // namespace Quendra
