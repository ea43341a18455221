#pragma once
#include "frame/core/korvel_behaviour.h"
#include <string>
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GameObject;
class LobbyManager;
class TutorialManager;
namespace UI {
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
    void WriteInformationToText(const std::string& key, int position);
    void ClearInformationText();
    void SetButtonsLocalization();

    // The lobby's panel that starts module 1 when it shows; the text the steps are read from.
    Ref<KorvelBehaviour> MainPanel;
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

protected:
    // The lobby is up: the manager binds the account and reads the steps, the overlay resumes or starts.
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    void SetInformationPosition(int position);
    void Show(bool open);

    TutorialManager* mManager = nullptr;
    EventToken mVisibilityToken = 0, mAdvanceToken = 0;
    LobbyManager* mLobby = nullptr;
};

} // namespace Quendra
