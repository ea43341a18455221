/*
 * Builds the challenge editing form in code and wires it to its components. Attach looks up the
 * match's UI manager by object name, then creates one canvas that carries both the test client and
 * the editor panel. Small helpers stack labelled rows by index and return the control, which goes
 * straight into the panel's fields. Once fields and click handlers are set, a coroutine receives
 * the manager and the client to carry on the set-up, so Attach can return before the form is
 * ready.
 */
#include "content/match/challenge_editor_form.h"

#include "content/visuals/palette.h"
#include "content/visuals/ui_layout.h"
#include "frame/log/logger.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/challenge_tools/challenge_editor_panel.h"
#include "modes/challenge_tools/test_client_ingame.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;

namespace {

// Vertical step between rows; sizes subtract from it, so a step of 44 gives a 40 high row and a 36
// high control.
constexpr float kRow = 44;

Text* Caption(RectTransform* parent, const std::string& name, const std::string& text, Vector2 size, int fontSize) {
    Text* t = DefaultControls::CreateText(name, parent, text, size);
    t->SetFontSize(fontSize);
    t->SetColor(Color::White());
    t->SetAlignment(TextAnchor::MiddleLeft);
    return t;
}

// One labelled row: the label at the left, the control at the right; the row is the control's parent.
RectTransform* Row(RectTransform* body, const std::string& label, int index) {
    RectTransform* row = DefaultControls::CreateElement(label + "Row", body, {440, kRow - 4});
    // Rows hang from the body's top edge: index 0 sits at -60, index 10 at -60 - 440 = -500. Two
    // rows with the same index would overlap.
    UiLayout::Place(row, {0, 1}, {10, -60 - index * kRow});
    UiLayout::Place(Caption(row, "Label", label, {240, kRow - 4}, 20)->GetRectTransform(), {0, 0.5f}, {0, 0});
    return row;
}

// Anchors the field to the row's right edge; its 180 and the label's 240 fit the row's 440 with 20
// to spare.
InputField* Input(RectTransform* body, const std::string& label, int index) {
    InputField* field = DefaultControls::CreateInputField(label, Row(body, label, index), {180, kRow - 8});
    UiLayout::Place(UiLayout::RectOf(field), {1, 0.5f}, {0, 0});
    return field;
}

Dropdown* Choice(RectTransform* body, const std::string& label, int index, const std::vector<std::string>& options) {
    Dropdown* dropdown = DefaultControls::CreateDropdown(label, Row(body, label, index), {180, kRow - 8});
    UiLayout::Place(UiLayout::RectOf(dropdown), {1, 0.5f}, {0, 0});
    dropdown->AddOptions(options);
    return dropdown;
}

// Measures `at` from the parent's bottom left corner, so a button that needs another anchor must
// be placed again afterwards.
Button* Action(RectTransform* parent, const std::string& caption, Vector2 at, Vector2 size = {140, 44}) {
    Button* button = DefaultControls::CreateButton(caption + "Button", parent, caption, size);
    UiLayout::Place(UiLayout::RectOf(button), {0, 0}, at);
    return button;
}

} // namespace

ChallengeEditorPanel* ChallengeEditorForm::Attach(QuendraService::ChallengeItemType set,
                                                  const std::filesystem::path& dataFolder) {
    // Runs before anything is created, so a failed lookup returns null and leaves no half-built
    // canvas; callers have to handle that null.
    GameObject* hubObject = GameObject::Find("IngameUIManager");
    IngameUIManager* hub = hubObject ? hubObject->GetComponent<IngameUIManager>() : nullptr;
    if (!hub) {
        Logger::LogError(
            "ChallengeEditor.Initialize: ClientCanvas or IngameUIManager not found. Scene configuration is "
            "invalid. Destroying the challenge editor...");
        return nullptr;
    }
    Logger::Log("File Path: " + (dataFolder / "challengeData.txt").string(), Logger::LogLevel::Always);
    Canvas* canvas = DefaultControls::CreateCanvas("ChallengeEditorCanvas", 30);
    RectTransform* root = UiLayout::RectOf(canvas);

    auto* client = canvas->GetGameObject()->AddComponent<TestClientIngame>();
    client->ChallengeItemType = set;
    client->DataFolder = dataFolder;
    // The callback keeps the raw root pointer, so it may only run while the canvas exists. The 10
    // by 10 size is provisional: Stretch then fits the button to the canvas.
    client->EndButtonTemplate = [root](IngameUIManager*, const std::string& text, std::function<void()> onClick) {
        Button* end = DefaultControls::CreateButton("EndChallengeButton", root, text, {10, 10});
        UiLayout::RectOf(end)->Stretch();
        end->OnClick.Add(end, std::move(onClick));
        return end->GetGameObject();
    };

    Image* body = DefaultControls::CreateImage("ChallengeEditor", root, {460, 640});
    body->SetColor(Color(Palette::Panel.r, Palette::Panel.g, Palette::Panel.b, 0.9f));
    RectTransform* b = UiLayout::Place(body->GetRectTransform(), {0, 0.5f}, {20, 0});
    // The component lives on the canvas object, not on the body it refers to, so switching the
    // body off leaves the component and the toggle button active.
    auto* panel = canvas->GetGameObject()->AddComponent<ChallengeEditorPanel>();
    panel->EditorObject = Ref<GameObject>(body->GetGameObject());
    panel->ChallengeTypeText = Ref<Text>(Caption(b, "ChallengeType", "Challenge set: ", {440, 40}, 24));
    UiLayout::Place(panel->ChallengeTypeText->GetRectTransform(), {0, 1}, {10, -10});
    panel->ChallengeStepsDropdown = Ref<Dropdown>(Choice(b, "Step", 0, {}));
    // The order sets the option index in both and/or dropdowns: 0 is Or, 1 is And.
    const std::vector<std::string> andOr{"Or", "And"};
    panel->TimeLimitInput = Ref<InputField>(Input(b, "Time limit", 1));
    panel->MaxAttemptInput = Ref<InputField>(Input(b, "Max attempts", 2));
    panel->TargetScoreInput = Ref<InputField>(Input(b, "Target score", 3));
    panel->ScoreStreakInput = Ref<InputField>(Input(b, "Score streak", 4));
    panel->ThreeStarsTimeLeftInput = Ref<InputField>(Input(b, "3 stars: time left", 5));
    panel->ThreeStarsAttemptCountLeftInput = Ref<InputField>(Input(b, "3 stars: shots left", 6));
    panel->ThreeStarsAndOrDropdown = Ref<Dropdown>(Choice(b, "3 stars: and/or", 7, andOr));
    panel->TwoStarsTimeLeftInput = Ref<InputField>(Input(b, "2 stars: time left", 8));
    panel->TwoStarsAttemptCountLeftInput = Ref<InputField>(Input(b, "2 stars: shots left", 9));
    panel->TwoStarsAndOrDropdown = Ref<Dropdown>(Choice(b, "2 stars: and/or", 10, andOr));
    // Hidden rows still count for saving: every input starts at 0.
    for (const Ref<InputField>* input :
         {&panel->TimeLimitInput, &panel->MaxAttemptInput, &panel->TargetScoreInput, &panel->ScoreStreakInput,
          &panel->ThreeStarsTimeLeftInput, &panel->ThreeStarsAttemptCountLeftInput, &panel->TwoStarsTimeLeftInput,
          &panel->TwoStarsAttemptCountLeftInput})
        (*input)->SetText("0");
    Button* fetch = Action(b, "Fetch", {10, 14});
    Button* save = Action(b, "Save", {160, 14});
    Button* reset = Action(b, "Reset", {310, 14});
    panel->FetchButton = Ref<GameObject>(fetch->GetGameObject());
    fetch->OnClick.Add(panel, [panel] { panel->OnFetchButtonClicked(); });
    save->OnClick.Add(panel, [panel] { panel->OnSaveButtonClicked(); });
    reset->OnClick.Add(panel, [panel] { panel->ResetTable(); });
    // Action anchors it at the bottom left first; the next line moves it to mid height. It is a
    // child of the root, at x 490: the body's 20 + 460 plus a gap of 10.
    Button* toggle = Action(root, "<", {490, 0}, {44, 64});
    UiLayout::Place(UiLayout::RectOf(toggle), {0, 0.5f}, {490, 0});
    panel->ToggleVisibilityText = Ref<Text>(toggle->GetGameObject()->GetComponentInChildren<Text>());
    toggle->OnClick.Add(panel, [panel] { panel->OnToggleVisibilityClicked(); });
    // Comes last because the coroutine runs on the panel, whose references and handlers should be
    // in place by then.
    panel->StartCoroutine(panel->InitializeWhenReady(hub, client));
    return panel;
}

} // namespace Quendra
