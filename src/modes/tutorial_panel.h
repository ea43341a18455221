#pragma once
#include "frame/core/korvel_behaviour.h"
#include <functional>
#include <string>
#include <vector>
#include "records/web/tutorial_state.h"
#include "platform/core/event.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

class GameObject;
class KorvelPanel;
class IngameUIManager;
class LobbyManager;
class TutorialManager;
namespace UI {
class Button;
class ContentSizeFitter;
class LayoutGroup;
class RectTransform;
class Text;
} // namespace UI

// The tutorial overlay: the current step's text, helper hand, dimming background, blockers and the
// next, skip and skip-all buttons. What it shows always follows the manager's current step. Main thread.
class TutorialPanel : public KorvelBehaviour {
public:
    // The lobby's overlay: resumes a running module.
    void Initialize(TutorialManager& manager, LobbyManager* lobby);
    void LoadStep();
    void OnNextButtonClicked();
    void OnSkipTutorial();
    void OnSkipAllTutorial();
    // The lobby overlay's next button: at (5, 1) and (6, 1) it only closes the overlay.
    void OnNextPressed();
    // Guests: the main page's next show advances modules 5 and 6 to their account-linking step.
    void ArmMergeStep();
    // Runs the check on every show of the main page until it returns true.
    void WhenMainPanelShown(std::function<bool()> check);
    void WriteInformationToText(const std::string& key, int position);
    void ClearInformationText();
    void ShowBackground(bool shown);
    void EnableBlocker(bool top, bool full);
    // While held the overlay stays hidden (a box above everything must stay usable); released, it comes back
    // with the current step if it was open.
    void Hold(bool held);
    // The helper hand at one anchor point (minimum and maximum alike), a position and a rotation in degrees.
    void PlaceHelperHand(Vector2 anchor, Vector2 position, float rotation);
    // The match overlay's skip buttons: the skip, then back to the lobby.
    void OnSkipInMatch();
    void OnSkipAllInMatch();
    // The match is left: the ranked step of the tour moves on to its result step, the overlay closed.
    void OnMatchLeft();
    void SetButtonsLocalization();

    // A lobby panel that starts a module when it shows (only its first show, when so marked), while the
    // condition holds.
    struct ModuleStarter {
        QuendraService::TutorialState Flag = QuendraService::TutorialState::Module1;
        Ref<KorvelPanel> Panel;
        bool FirstShowOnly = false;
        std::function<bool()> When;
        bool Shown = false;
    };

    // The lobby's panel that starts module 1 when it shows; the text the steps are read from.
    Ref<KorvelBehaviour> MainPanel;
    std::vector<ModuleStarter> ModuleStarters;
    // Set on the match overlay: the match interface it belongs to (the lobby's overlay has none).
    Ref<IngameUIManager> MatchInterface;
    std::string TutorialData;

    Ref<GameObject> Overlay;
    Ref<GameObject> Background;
    Ref<GameObject> InformationBox;
    Ref<UI::Text> InformationText;
    Ref<UI::RectTransform> HelperHand;
    Ref<GameObject> TopBlocker;
    Ref<GameObject> FullBlocker;
    Ref<GameObject> NextButton;
    Ref<UI::Text> NextCaption, SkipCaption, SkipAllCaption;

    // Where the copy of the element a step is about stands, above the dimming background.
    Ref<UI::RectTransform> HighlightedObject;
    // Per module, the element each step highlights, at index step id - 1 (empty: nothing).
    std::vector<Ref<GameObject>> Module1, Module2, Module3, Module4, Module5, Module6;
    // A panel registers the element of a module's step (any other flag: nothing).
    void SetHighlightedObject(GameObject* object, QuendraService::TutorialState flag, int stepId);
    // The current step's element, if it has one.
    GameObject* GetHighlightedObject() const;
    // The element shown again with its layout, the copy gone.
    void ResetHighlightedObject();
    GameObject* HighlightedCopy() const;
    UI::RectTransform* SecondHelperHand() const;

protected:
    // The lobby is up: the manager binds the account and reads the steps, the overlay resumes or starts.
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    std::vector<Ref<GameObject>>* ModuleArray(int moduleId);
    // After the end of the frame: the copy placed over the element, which hides.
    Routine DelayedCreation(Ref<GameObject> element);
    void RaiseInformationBoxOver(UI::RectTransform* holder);
    // The copy's button does what the element's does; the tour moves on unless that already moved it.
    void OnHighlightedCopyClicked(const Ref<UI::Button>& original);
    // One physics step after the lobby starts: a module that runs on from a match picks up its lobby cues.
    Routine DelayedTriggerCheck();
    void SetInformationPosition(int position);
    void Show(bool open);

    Ref<GameObject> mCreatedObject, mHighlightSource;
    Ref<UI::LayoutGroup> mDisabledLayout;
    Ref<UI::ContentSizeFitter> mDisabledFitter;
    Ref<UI::RectTransform> mSecondHand;
    // The step's text box was put over the copy (the step points elsewhere): it goes back under it after.
    bool mInformationBoxRaised = false;
    bool mOpen = false, mHeld = false;
    Coroutine mCreation;
    TutorialManager* mManager = nullptr;
    EventToken mVisibilityToken = 0, mAdvanceToken = 0;
    LobbyManager* mLobby = nullptr;
};

} // namespace Quendra
