#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include "frame/core/korvel_behaviour.h"
#include "modes/challenges/challenge_data.h"
#include "platform/engine/ref.h"
#include "records/web/challenge_item_type.h"

namespace Quendra {

class IngameUIManager;
class SettingsManager;
class V2MatchView;

// The developer harness of a match scene: registered with the game manager, it takes keyboard shortcuts
// for the cue and the picture quality, loads a step straight from the authoring tool's file and ends a
// challenge with a full-screen button that goes back to the first scene. Made only by a developer set-up
// (the --challenge-editor and --developer switches); the player's game never makes one.
class TestClientIngame : public KorvelBehaviour {
public:
    // The first shortcut pressed this frame, in this order.
    enum class Shortcut { WanderCam, DisableCue, ToggleUI, FullScreen, FreeCam, Quality0, Quality1, Quality2 };

    TestClientIngame() = default;
    TestClientIngame(const TestClientIngame& other) : KorvelBehaviour(other) {}

    // The set the harness works on and the folder of the authoring file (scene values).
    QuendraService::ChallengeItemType ChallengeItemType = QuendraService::ChallengeItemType::Zuhmel;
    std::filesystem::path DataFolder;
    // The end-of-challenge button, made under the interface hub; it reports its first text.
    std::function<GameObject*(IngameUIManager* hub, const std::string& text, std::function<void()> onClick)>
        EndButtonTemplate;
    std::shared_ptr<UI::ChallengeGameData> CurrentChallengeGameData;
    bool ChallengeEditorActive = false;
    bool UIEnabled = true;

    static std::optional<Shortcut> ReadShortcut();
    void Act(Shortcut shortcut);
    // The set at list position `challengeType` of the file and its step `challengeStepIndex` (from 1); false
    // when the file lacks them.
    bool InitTestClientChallengeData(int challengeType, int challengeStepIndex);
    void EndChallenge(bool success);
    void DisableCue();
    // The room tour on, or off with the match's state machine restarted.
    void ToggleWanderCam();
    // The developer's free camera in place of the match camera, or back.
    void ToggleTestClientFreeCam();
    void ToggleUI();
    void ApplyVideoSetting(int videoSetting);
    V2MatchView* GameManager() const;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<V2MatchView> mGameManager;
    Ref<IngameUIManager> mIngameUIManager;
    Ref<GameObject> mEndChallengeButton;
};

} // namespace Quendra
