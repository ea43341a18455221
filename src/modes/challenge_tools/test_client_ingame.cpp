/*
 * Drives a running match from the keyboard for development. Start finds the game manager,
 * registers this object with its commands and keeps the interface hub; Update turns at most one
 * key press per frame into an action through ReadShortcut and Act. The actions on the match or the
 * interface look up their target on each use and do nothing if it is missing. Loading a step and
 * ending a challenge are separate entry points that do not pass through the shortcuts.
 */
#include "modes/challenge_tools/test_client_ingame.h"

#include <fstream>
#include <sstream>
#include "frame/log/logger.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_aim_helper.h"
#include "match/v2_camera_manager.h"
#include "match/v2_state_manager.h"
#include "match/v2_cue.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/match_gamepad_control.h"
#include "modes/challenges/challenge_data_reader.h"
#include "modes/challenges/challenge_editor.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "table/cross_platform_input.h"

namespace Quendra {

void TestClientIngame::Start() {
    GameObject* gmObject = GameObject::Find("V2KorvelGameManager");
    V2MatchView* gm = gmObject ? gmObject->GetComponent<V2MatchView>() : nullptr;
    // Without a game manager the harness stays unregistered, and later actions on the match find
    // an empty Ref.
    if (!gm) {
        Logger::LogError("TestClientIngame: no game manager in the scene");
        return;
    }
    mGameManager = Ref<V2MatchView>(gm);
    gm->Commands().SetDeveloperHarness(this);
    if (GameObject* hub = GameObject::Find("IngameUIManager")) mIngameUIManager = hub->GetComponent<IngameUIManager>();
    ChallengeEditorActive = false;
    UIEnabled = true;
}

V2MatchView* TestClientIngame::GameManager() const { return mGameManager.Get(); }

std::optional<TestClientIngame::Shortcut> TestClientIngame::ReadShortcut() {
    const struct {
        KeyCode First, Second;
        Shortcut Action;
    } keys[] = {{KeyCode::Alpha0, KeyCode::Keypad0, Shortcut::WanderCam},
                {KeyCode::Alpha7, KeyCode::Keypad7, Shortcut::DisableCue},
                {KeyCode::Alpha8, KeyCode::Keypad8, Shortcut::ToggleUI},
                {KeyCode::Alpha9, KeyCode::Keypad9, Shortcut::FullScreen},
                {KeyCode::LeftAlt, KeyCode::LeftAlt, Shortcut::FreeCam},
                {KeyCode::Z, KeyCode::Z, Shortcut::Quality0},
                {KeyCode::X, KeyCode::X, Shortcut::Quality1},
                {KeyCode::C, KeyCode::C, Shortcut::Quality2}};
    // The table order decides when several keys go down in one frame: 7 and Z together give
    // DisableCue, and Z is dropped. Keys without a keypad twin are entered twice.
    for (const auto& key : keys)
        if (Input::GetKeyDown(key.First) || Input::GetKeyDown(key.Second)) return key.Action;
    return std::nullopt;
}

void TestClientIngame::Update() {
    // Digits are shortcuts too, so without this test typing a 7 into a field would toggle the cue.
    if (ChallengeEditorActive || MatchGamepadControl::Typing()) return;
    if (const auto shortcut = ReadShortcut()) Act(*shortcut);
}

void TestClientIngame::Act(Shortcut shortcut) {
    switch (shortcut) {
    case Shortcut::DisableCue: DisableCue(); break;
    case Shortcut::ToggleUI: ToggleUI(); break;
    case Shortcut::Quality0: ApplyVideoSetting(0); break;
    case Shortcut::Quality1: ApplyVideoSetting(1); break;
    case Shortcut::Quality2: ApplyVideoSetting(2); break;
    case Shortcut::WanderCam: ToggleWanderCam(); break;
    case Shortcut::FullScreen: Screen::SetFullScreen(!Screen::FullScreen()); break;
    case Shortcut::FreeCam: ToggleTestClientFreeCam(); break;
    }
}

void TestClientIngame::ToggleWanderCam() {
    V2MatchView* gm = mGameManager.Get();
    V2CameraManager* cameras = gm ? gm->Cameras() : nullptr;
    if (!cameras) return;
    // The match may have moved the manager on while the tour kept the view; the running tour is what counts.
    if (cameras->ManagerState() == V2CamManagerState::Wander || cameras->IsWandering()) {
        cameras->StopWandering();
        // gm is not null here, since cameras came from it.
        if (gm->States()) gm->States()->StartState(0);
        return;
    }
    cameras->SwitchState(V2CamManagerState::Wander);
    if (IngameUIManager* hub = mIngameUIManager.Get()) hub->SetHitPanelInteraction(true, false);
}

void TestClientIngame::ToggleTestClientFreeCam() {
    V2MatchView* gm = mGameManager.Get();
    if (V2CameraManager* cameras = gm ? gm->Cameras() : nullptr) cameras->ToggleTestClientFreeCam();
}

void TestClientIngame::DisableCue() {
    V2MatchView* gm = mGameManager.Get();
    V2Cue* cue = gm ? gm->CueStick() : nullptr;
    if (!cue) return;
    if (V2AimHelper* aim = cue->AimHelper()) {
        // The aim flag and the cue object flip separately, each from its own state, so they match
        // only while nothing else changes one of them.
        aim->IsRenderEnabled = !aim->IsRenderEnabled;
        aim->DisableRenderers();
    }
    cue->GetGameObject()->SetActive(!cue->GetGameObject()->ActiveSelf());
}

void TestClientIngame::ToggleUI() {
    IngameUIManager* hub = mIngameUIManager.Get();
    if (!hub) return;
    for (UI::CanvasGroup* group : {hub->StateTopBar.Get(), hub->StateCanvas.Get()})
        if (group) {
            // UIEnabled still holds the old state here and flips after the loop, so both groups
            // get the same value. Raycasts are switched with the alpha because a transparent group
            // would otherwise still catch clicks.
            group->SetAlpha(UIEnabled ? 0.0f : 1.0f);
            group->SetBlocksRaycasts(!UIEnabled);
        }
    UIEnabled = !UIEnabled;
}

void TestClientIngame::ApplyVideoSetting(int videoSetting) {
    V2MatchView* gm = mGameManager.Get();
    if (SettingsManager* settings = gm ? gm->Settings() : nullptr) settings->ApplyVideoSettings(videoSetting);
}

// Reads the file on each call, so a step just saved in the editor can be loaded. The position
// counts the sets the reader kept: if it refused the first set in the file, 0 means the second. On
// failure CurrentChallengeGameData keeps its former value.
bool TestClientIngame::InitTestClientChallengeData(int challengeType, int challengeStepIndex) {
    const UI::ChallengeEditor file(DataFolder);
    const UI::ChallengeData data = UI::ChallengeDataReader::ReadChallengeData(file.ReadChallengeDataFile());
    // Step 3 for the caller is index 2; step 0 becomes -1 and fails the range check below.
    const int step = challengeStepIndex - 1;
    if (challengeType < 0 || challengeType >= static_cast<int>(data.ChallengeItems.size())) {
        Logger::LogError("TestClientIngame: the authoring file has no set at " + std::to_string(challengeType));
        return false;
    }
    const UI::ChallengeItemData& set = data.ChallengeItems[static_cast<size_t>(challengeType)];
    if (!set.Steps || step < 0 || step >= static_cast<int>(set.Steps->size())) {
        Logger::LogError("TestClientIngame: the set has no step " + std::to_string(challengeStepIndex));
        return false;
    }
    // The step list is copied, but its entries are shared pointers, so the steps outlive the local
    // document. The item type comes from the set's own ChallengeIndex, not from its list position.
    CurrentChallengeGameData = std::make_shared<UI::ChallengeGameData>(
        *set.Steps, step, static_cast<QuendraService::ChallengeItemType>(set.ChallengeIndex));
    return true;
}

void TestClientIngame::EndChallenge(bool success) {
    // Input is disabled even without a hub; the button needs both the hub and the template.
    CrossPlatformInput::DisableInput();
    IngameUIManager* hub = mIngameUIManager.Get();
    if (hub) hub->SetEnableMouseAim(false);
    if (!EndButtonTemplate || !hub) return;
    const std::string text = success ? "CHALLENGE SUCCESS\n\nCLICK HERE" : "CHALLENGE FAILURE\n\nCLICK HERE";
    mEndChallengeButton = Ref<GameObject>(EndButtonTemplate(hub, text, [] { SceneManager::LoadScene(0); }));
}

} // namespace Quendra
