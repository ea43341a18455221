#include "modes/tutorial_panel.h"

#include "frame/localization/localization.h"
#include <memory>
#include "frame/panels/korvel_panel.h"
#include "frame/tools/other_extensions.h"
#include "lobby/lobby_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/tutorial_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "web/web_api_connection.h"

namespace Quendra {

using UI::RectTransform;
using UI::Text;

void TutorialPanel::Initialize(TutorialManager& manager, LobbyManager* lobby) {
    Unsubscribe();
    mManager = &manager;
    mLobby = lobby;
    manager.BindOverlay(this);
    SetButtonsLocalization();
    const Ref<TutorialPanel> self(this);
    mVisibilityToken = manager.PopupVisibilityChanged.Add([self](bool open) {
        if (TutorialPanel* p = self.Get()) {
            if (open) p->LoadStep();
            p->Show(open);
        }
    });
    mAdvanceToken = manager.AdvanceRequested.Add([self] {
        if (TutorialPanel* p = self.Get()) p->OnNextButtonClicked();
    });
    const bool match = static_cast<bool>(MatchInterface);
    if (manager.IsModuleActive()) {
        LoadStep();
        // The match overlay opens by itself only during the first module.
        Show(!match || manager.IsTutorialActive(1));
        if (!match && manager.IsAt(2, 5)) {
            if (manager.IsWonLastMatch) manager.WriteInformationModule2WinEnd();
            else manager.WriteInformationModule2LoseEnd();
        }
    } else Show(false);
}

void TutorialPanel::Start() {
    TutorialManager& manager = TutorialManager::Instance();
    GameObject* webObject = GameObject::Find("WebConnection");
    WebApiConnection* web = webObject ? webObject->GetComponent<WebApiConnection>() : nullptr;
    if (MatchInterface) {
        manager.InitializeMatch(web);
        Initialize(manager, nullptr);
        return;
    }
    manager.Initialize(web, TutorialData);
    GameObject* lobbyObject = GameObject::Find("LobbyCanvas");
    Initialize(manager, lobbyObject ? lobbyObject->GetComponent<LobbyManager>() : nullptr);
    StartCoroutine(DelayedTriggerCheck());
    if (auto* main = dynamic_cast<KorvelPanel*>(MainPanel.Get())) {
        // The main panel lives in this scene, as the overlay does.
        main->VisibilityChanged.Add([](bool visible) {
            if (visible)
                TutorialManager::Instance().ControlAndStartTutorialModule(QuendraService::TutorialState::Module1);
        });
        if (main->IsVisible) manager.ControlAndStartTutorialModule(QuendraService::TutorialState::Module1);
    }
    for (std::size_t i = 0; i < ModuleStarters.size(); ++i) {
        KorvelPanel* panel = ModuleStarters[i].Panel.Get();
        if (!panel) continue;
        const Ref<TutorialPanel> self(this);
        panel->VisibilityChanged.Add([self, i](bool visible) {
            TutorialPanel* p = self.Get();
            if (!p || i >= p->ModuleStarters.size()) return;
            ModuleStarter& starter = p->ModuleStarters[i];
            TutorialManager& tutorial = TutorialManager::Instance();
            const int moduleId = TutorialManager::ModuleIdOf(starter.Flag);
            if (visible && !(starter.FirstShowOnly && starter.Shown) && (!starter.When || starter.When()) &&
                tutorial.ControlAndStartTutorialModule(starter.Flag) && (moduleId == 5 || moduleId == 6))
                p->ArmMergeStep();
            if (visible) starter.Shown = true;
            if (moduleId == 5 || moduleId == 6) tutorial.OneStepMergePanelPanelVisibility(moduleId, 1, visible);
        });
    }
}

void TutorialPanel::Unsubscribe() {
    // The manager outlives the scenes; a destroyed overlay leaves no handler behind.
    if (!mManager) return;
    if (mVisibilityToken) mManager->PopupVisibilityChanged.Remove(mVisibilityToken);
    if (mAdvanceToken) mManager->AdvanceRequested.Remove(mAdvanceToken);
    mVisibilityToken = mAdvanceToken = 0;
}

void TutorialPanel::SetButtonsLocalization() {
    if (Text* t = SkipCaption.Get()) t->SetText(OtherExtensions::UpperCase(Localization::Localize("ID_SkipTutorial")));
    if (Text* t = SkipAllCaption.Get())
        t->SetText(OtherExtensions::UpperCase(Localization::Localize("ID_SkipAllTutorial")));
    if (Text* t = NextCaption.Get()) t->SetText(Localization::Localize("ID_Next"));
}

void TutorialPanel::Show(bool open) {
    if (GameObject* o = Overlay.Get()) o->SetActive(open);
}

void TutorialPanel::SetInformationPosition(int position) {
    RectTransform* box = InformationBox ? InformationBox->GetComponent<RectTransform>() : nullptr;
    if (!box) return;
    if (position == static_cast<int>(TextPosition::Bottom)) box->SetAnchoredPosition({0, -399});
    else if (position == static_cast<int>(TextPosition::Middle)) box->SetAnchoredPosition({0, -67});
}

void TutorialPanel::LoadStep() {
    const TutorialStep* step = mManager ? mManager->CurrentTutorialStep() : nullptr;
    if (!step) return;
    if (RectTransform* hand = HelperHand.Get()) {
        if (!mManager->IsAt(3, 4)) {
            hand->SetAnchorMin({step->HelperHandAnchor.x, step->HelperHandAnchor.y});
            hand->SetAnchorMax({step->HelperHandAnchor.width, step->HelperHandAnchor.height});
            hand->SetAnchoredPosition({step->HelperHandPosition.X, step->HelperHandPosition.Y});
        }
        hand->SetLocalEulerAngles({0, 0, static_cast<float>(step->HelperHandRotation)});
    }
    const bool text = !step->InformationTextKey.empty();
    if (GameObject* box = InformationBox.Get()) box->SetActive(text);
    if (Text* t = InformationText.Get(); t && text) t->SetText(Localization::Localize(step->InformationTextKey));
    SetInformationPosition(static_cast<int>(step->InformationTextPosition));
    if (GameObject* b = Background.Get()) b->SetActive(!step->IsBackgroundClosed);
    if (GameObject* b = TopBlocker.Get()) b->SetActive(mManager->IsTopBlockerActive());
    if (GameObject* b = FullBlocker.Get()) b->SetActive(false);
    if (GameObject* b = NextButton.Get()) b->SetActive(step->IsNextButtonEnable);
    mManager->SendTutorialPlayerState();
    mManager->ControlIsTutorialFinished();
}

void TutorialPanel::OnNextButtonClicked() {
    if (!mManager) return;
    const bool advanced = mManager->NextStep();
    const bool onward = advanced || (!mManager->IsTutorialSkippedForNextModule() && mManager->IsNextModuleAvailable());
    if (onward && !mManager->IsTutorialActive(1, 5)) {
        if (mManager->IsAt(1, 4)) {
            if (mLobby) mLobby->OnTutorialPlayButtonClicked(mManager->TutorialGameType);
            return;
        }
        mManager->ShowHideTutorialPopup(true);
        return;
    }
    mManager->ShowHideTutorialPopup(false);
}

void TutorialPanel::WhenMainPanelShown(std::function<bool()> check) {
    auto* main = dynamic_cast<KorvelPanel*>(MainPanel.Get());
    if (!main) return;
    // The check stays on the main page's shows until it reports that it has acted.
    auto token = std::make_shared<EventToken>(0);
    const Ref<KorvelPanel> page(main);
    *token = main->VisibilityChanged.Add([page, token, check = std::move(check)](bool visible) {
        if (!visible || !check()) return;
        if (KorvelPanel* p = page.Get()) p->VisibilityChanged.Remove(*token);
    });
}

void TutorialPanel::ArmMergeStep() {
    // A guest's second step asks to link the account once the main page shows again.
    if (!mManager || !mManager->IsGuest()) return;
    WhenMainPanelShown([] {
        TutorialManager::Instance().AdvanceRequested.Invoke();
        return true;
    });
}

Routine TutorialPanel::DelayedTriggerCheck() {
    co_await Wait::FixedStep();
    TutorialManager* manager = mManager;
    if (!manager) co_return;
    if (manager->IsTutorialActive(2)) {
        // Back from the ranked match: the main page's next show leads on from the match result.
        const Ref<TutorialPanel> self(this);
        WhenMainPanelShown([self] {
            TutorialPanel* p = self.Get();
            if (!p || !p->mManager || !p->mManager->IsAt(2, 5)) return false;
            p->mManager->ShowHideTutorialPopup(true);
            p->OnNextButtonClicked();
            return true;
        });
    }
    if (manager->IsTutorialActive(5)) {
        ArmMergeStep();
        manager->ShowHideTutorialPopup(false);
    }
}

void TutorialPanel::OnNextPressed() {
    if (mManager && (mManager->IsAt(5, 1) || mManager->IsAt(6, 1))) {
        mManager->ShowHideTutorialPopup(false);
        return;
    }
    OnNextButtonClicked();
}

void TutorialPanel::OnSkipTutorial() {
    if (!mManager) return;
    const TutorialStep* step = mManager->CurrentTutorialStep();
    if (!step || step->ModuleId != 1 || mManager->IsAt(1, 5)) {
        mManager->SkipTutorial();
        mManager->ShowHideTutorialPopup(false);
        return;
    }
    TutorialManager::StartModule2 = true;
    mManager->SkipTutorial();
    mManager->Module1To2DirectStartOnSkip();
}

void TutorialPanel::OnSkipAllTutorial() {
    if (!mManager) return;
    mManager->SkipAllTutorials();
    mManager->ShowHideTutorialPopup(false);
}

void TutorialPanel::WriteInformationToText(const std::string& key, int position) {
    if (GameObject* o = Overlay.Get(); o && !o->ActiveSelf()) o->SetActive(true);
    SetInformationPosition(position);
    if (Text* t = InformationText.Get()) t->SetText(Localization::Localize(key));
    if (GameObject* box = InformationBox.Get()) box->SetActive(true);
}

void TutorialPanel::ShowBackground(bool shown) {
    if (GameObject* b = Background.Get()) b->SetActive(shown);
}

void TutorialPanel::PlaceHelperHand(Vector2 anchor, Vector2 position, float rotation) {
    RectTransform* hand = HelperHand.Get();
    if (!hand) return;
    hand->SetAnchors(anchor, anchor);
    hand->SetAnchoredPosition(position);
    hand->SetLocalEulerAngles({0, 0, rotation});
}

void TutorialPanel::OnSkipInMatch() {
    OnSkipTutorial();
    if (IngameUIManager* ui = MatchInterface.Get()) ui->DirectReturnToLobby();
}

void TutorialPanel::OnSkipAllInMatch() {
    OnSkipAllTutorial();
    if (IngameUIManager* ui = MatchInterface.Get()) ui->DirectReturnToLobby();
}

void TutorialPanel::ClearInformationText() {
    if (GameObject* box = InformationBox.Get()) box->SetActive(false);
    if (RectTransform* hand = HelperHand.Get()) hand->SetAnchoredPosition({0, -5000});
}

} // namespace Quendra
