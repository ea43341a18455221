/*
 * Shows the tour's current step over the lobby or a match: its text, a helper hand, blockers and a
 * pressable copy of the element it talks about. Start connects the overlay to the manager, whose
 * visibility event loads and shows a step and whose advance event acts like the next button.
 * LoadStep starts DelayedCreation, which hides the real element and puts the copy in its place; a
 * click on the copy runs the element's own action and then moves on. ResetHighlightedObject undoes
 * all of this and has to run before the step changes or the overlay closes, or the element would
 * stay hidden.
 */
#include "modes/tutorial_panel.h"

#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include <memory>
#include "frame/panels/korvel_panel.h"
#include "frame/tools/other_extensions.h"
#include "lobby/lobby_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/tutorial_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "web/web_api_connection.h"

namespace Quendra {

using UI::RectTransform;
using UI::Text;

// Binds the overlay to a manager and brings it to the manager's present state. The lobby may be
// null, as it is over a match.
void TutorialPanel::Initialize(TutorialManager& manager, LobbyManager* lobby) {
    // Must come before the manager pointer is replaced, since the tokens belong to the manager
    // held until now. It also keeps a second call from leaving two handlers of each kind.
    Unsubscribe();
    mManager = &manager;
    mLobby = lobby;
    manager.BindOverlay(this);
    SetButtonsLocalization();
    const Ref<TutorialPanel> self(this);
    mVisibilityToken = manager.PopupVisibilityChanged.Add(self.Get(), [self](bool open) {
        if (TutorialPanel* p = self.Get()) {
            // Loading comes before showing. The copy is made only at the end of the frame, by
            // which time the overlay is open.
            if (open) p->LoadStep();
            p->Show(open);
        }
    });
    mAdvanceToken = manager.AdvanceRequested.Add(self.Get(), [self] {
        if (TutorialPanel* p = self.Get()) p->OnNextButtonClicked();
    });
    const bool match = static_cast<bool>(MatchInterface);
    if (manager.IsModuleActive()) {
        // In a match of a later module the step is loaded but Show(false) follows, which also
        // cancels the copy just requested.
        LoadStep();
        // The match overlay opens by itself only during the first module.
        Show(!match || manager.IsTutorialActive(1));
        // The lobby opens at this step after the ranked match, so the text depends on its result.
        if (!match && manager.IsAt(2, 5)) {
            if (manager.IsWonLastMatch) manager.WriteInformationModule2WinEnd();
            else manager.WriteInformationModule2LoseEnd();
        }
    } else Show(false);
}

// Over a match only the manager's match part and the overlay are set up. In the lobby the handlers
// that start modules when a page opens are added too.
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
        main->VisibilityChanged.AddStatic([](bool visible) {
            if (visible)
                TutorialManager::Instance().ControlAndStartTutorialModule(QuendraService::TutorialState::Module1);
        });
        // The page may already be open, in which case no visibility event would come to start the
        // first module.
        if (main->IsVisible) manager.ControlAndStartTutorialModule(QuendraService::TutorialState::Module1);
    }
    for (std::size_t i = 0; i < ModuleStarters.size(); ++i) {
        KorvelPanel* panel = ModuleStarters[i].Panel.Get();
        if (!panel) continue;
        const Ref<TutorialPanel> self(this);
        // The handler keeps the index and not a reference, and checks it against the list, so a
        // list changed later leaves it nothing stale to use.
        panel->VisibilityChanged.Add(self.Get(), [self, i](bool visible) {
            TutorialPanel* p = self.Get();
            if (!p || i >= p->ModuleStarters.size()) return;
            ModuleStarter& starter = p->ModuleStarters[i];
            TutorialManager& tutorial = TutorialManager::Instance();
            const int moduleId = TutorialManager::ModuleIdOf(starter.Flag);
            // The order matters: the start call has an effect, so it comes after the cheap
            // conditions and is skipped when one fails. The merge step is armed only if module 5
            // or 6 really started.
            if (visible && !(starter.FirstShowOnly && starter.Shown) && (!starter.When || starter.When()) &&
                tutorial.ControlAndStartTutorialModule(starter.Flag) && (moduleId == 5 || moduleId == 6))
                p->ArmMergeStep();
            // Set after the test above, so the first show still counts as the first. It is set
            // even when no module started, which uses up a starter limited to the first show.
            if (visible) starter.Shown = true;
            if (moduleId == 5 || moduleId == 6) tutorial.OneStepMergePanelPanelVisibility(moduleId, 1, visible);
        });
    }
}

// A token of 0 means not subscribed, so calling this again does nothing.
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
    GuiLocalize::Bind(NextCaption.Get(), "ID_Next");
}

// Keeps the wish to be open apart from what is shown. Show(true) on a held overlay records the
// wish and shows nothing; Hold(false) later opens it.
void TutorialPanel::Show(bool open) {
    mOpen = open;
    const bool shown = open && !mHeld;
    // A closed overlay never keeps a lobby element hidden behind its copy.
    if (!shown) ResetHighlightedObject();
    // Over a match the hub opens and closes the overlay.
    if (IngameUIManager* ui = MatchInterface.Get()) ui->Practice.OpenTourPopup(shown);
    else if (GameObject* o = Overlay.Get()) o->SetActive(shown);
}

void TutorialPanel::Hold(bool held) {
    if (mHeld == held) return;
    mHeld = held;
    // LoadStep refuses to work while held, so the flag is cleared first and the step that was
    // passed over is loaded now.
    if (!held && mOpen) LoadStep();
    Show(mOpen);
}

// Other position values leave the box where it is.
void TutorialPanel::SetInformationPosition(int position) {
    RectTransform* box = InformationBox ? InformationBox->GetComponent<RectTransform>() : nullptr;
    if (!box) return;
    if (position == static_cast<int>(TextPosition::Bottom)) box->SetAnchoredPosition({0, -399});
    else if (position == static_cast<int>(TextPosition::Middle)) box->SetAnchoredPosition({0, -67});
}

void TutorialPanel::LoadStep() {
    const TutorialStep* step = mManager ? mManager->CurrentTutorialStep() : nullptr;
    // A held overlay makes no copy: it would hide its element under nothing; the release loads the step.
    if (!step || mHeld) return;
    // A step loaded again must not copy an element its last copy has hidden.
    ResetHighlightedObject();
    // The copy is made later in the frame; the handle is kept so that a reset can stop it before
    // it hides anything.
    if (GameObject* element = GetHighlightedObject())
        mCreation = StartCoroutine(DelayedCreation(Ref<GameObject>(element)));
    if (RectTransform* hand = HelperHand.Get()) {
        // At module 3, step 4 the hand is placed beside the copy by DelayedCreation, as its place
        // depends on where the copy lands. Only the rotation is set here.
        if (!mManager->IsAt(3, 4)) {
            // The anchor rectangle holds two corners, not a size: x and y are the minimum, width
            // and height the maximum. Four values of 0.5 anchor the hand to the centre point.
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
    EnableBlocker(mManager->IsTopBlockerActive(), false);
    if (GameObject* b = NextButton.Get()) b->SetActive(step->IsNextButtonEnable);
    mManager->SendTutorialPlayerState();
    mManager->ControlIsTutorialFinished();
}

// Moves the tour on and decides whether the overlay stays open. Showing the popup again leads back
// to LoadStep through the visibility event, so the new step is not loaded here.
void TutorialPanel::OnNextButtonClicked() {
    if (!mManager) return;
    ResetHighlightedObject();
    const TutorialStep* before = mManager->CurrentTutorialStep();
    // Copied out before NextStep, which changes the current step; 0 stands for no step.
    const int moduleBefore = before ? before->ModuleId : 0;
    const bool advanced = mManager->NextStep();
    // A module that ended with no following module due leaves its last step current: showing that step
    // again would dim whatever page the player went on to.
    const TutorialStep* now = mManager->CurrentTutorialStep();
    // NextStep can report no advance and still leave a step of another module current. That counts
    // as going on only if the module was not skipped and is available.
    const bool nextModule = now && now->ModuleId != moduleBefore;
    const bool onward =
        advanced || (nextModule && !mManager->IsTutorialSkippedForNextModule() && mManager->IsNextModuleAvailable());
    if (onward && !mManager->IsTutorialActive(1, 5)) {
        // This step's action is to start a match from the lobby, so the popup is left alone.
        if (mManager->IsAt(1, 4)) {
            if (mLobby) mLobby->OnTutorialPlayButtonClicked(mManager->TutorialGameType);
            return;
        }
        mManager->ShowHideTutorialPopup(true);
        return;
    }
    mManager->ShowHideTutorialPopup(false);
}

// Runs the check on each show of the main page until it returns true, then removes the handler.
// Without a main panel nothing is registered.
void TutorialPanel::WhenMainPanelShown(std::function<bool()> check) {
    auto* main = dynamic_cast<KorvelPanel*>(MainPanel.Get());
    if (!main) return;
    // The check stays on the main page's shows until it reports that it has acted.
    auto token = std::make_shared<EventToken>(0);
    const Ref<KorvelPanel> page(main);
    *token = main->VisibilityChanged.Add(main, [page, token, check = std::move(check)](bool visible) {
        if (!visible || !check()) return;
        if (KorvelPanel* p = page.Get()) p->VisibilityChanged.Remove(*token);
    });
}

void TutorialPanel::ArmMergeStep() {
    // A guest's second step asks to link the account once the main page shows again.
    if (!mManager || !mManager->IsGuest()) return;
    // Returns true even when no module is active, so the handler goes away after the first show.
    WhenMainPanelShown([] {
        // A module skipped meanwhile asks nothing.
        if (TutorialManager::Instance().IsModuleActive()) TutorialManager::Instance().AdvanceRequested.Invoke();
        return true;
    });
}

// Picks up modules that were under way when the lobby opened, after one fixed step.
Routine TutorialPanel::DelayedTriggerCheck() {
    co_await Wait::FixedStep();
    TutorialManager* manager = mManager;
    if (!manager) co_return;
    if (manager->IsTutorialActive(2)) {
        // Back from the ranked match: the main page's next show leads on from the match result.
        const Ref<TutorialPanel> self(this);
        WhenMainPanelShown([self] {
            TutorialPanel* p = self.Get();
            // Returning false keeps the check registered until the tour has reached this step.
            if (!p || !p->mManager || !p->mManager->IsAt(2, 5)) return false;
            p->mManager->ShowHideTutorialPopup(true);
            p->OnNextButtonClicked();
            return true;
        });
    }
    if (manager->IsTutorialActive(5)) {
        // Otherwise the merge step is armed only when a page starts the module, which does not
        // happen for a module already running.
        ArmMergeStep();
        manager->ShowHideTutorialPopup(false);
    }
}

// At the first step of modules 5 and 6 the button only closes the overlay and the step stays
// current. For a guest, the handler from ArmMergeStep advances it when the main page shows again.
void TutorialPanel::OnNextPressed() {
    if (mManager && (mManager->IsAt(5, 1) || mManager->IsAt(6, 1))) {
        mManager->ShowHideTutorialPopup(false);
        return;
    }
    OnNextButtonClicked();
}

// Before its last step, module 1 is skipped by way of the rookie pack. In other cases, including
// no current step, the popup is simply closed.
void TutorialPanel::OnSkipTutorial() {
    if (!mManager) return;
    ResetHighlightedObject();
    const TutorialStep* step = mManager->CurrentTutorialStep();
    if (!step || step->ModuleId != 1 || mManager->IsAt(1, 5)) {
        mManager->SkipTutorial();
        mManager->ShowHideTutorialPopup(false);
        return;
    }
    TutorialManager::StartModule2 = true;
    mManager->SkipTutorial();
    // In the lobby the rookie pack comes first; module 2 starts when it closes.
    mManager->ControlRookiePack();
}

void TutorialPanel::OnSkipAllTutorial() {
    if (!mManager) return;
    ResetHighlightedObject();
    mManager->SkipAllTutorials();
    mManager->ShowHideTutorialPopup(false);
    mManager->ControlRookiePack();
}

// Puts up a text that is not the step's own. It turns the overlay object on directly, so the
// recorded open wish is left unchanged.
void TutorialPanel::WriteInformationToText(const std::string& key, int position) {
    if (GameObject* o = Overlay.Get(); o && !o->ActiveSelf()) o->SetActive(true);
    SetInformationPosition(position);
    if (Text* t = InformationText.Get()) t->SetText(Localization::Localize(key));
    if (GameObject* box = InformationBox.Get()) box->SetActive(true);
}

void TutorialPanel::ShowBackground(bool shown) {
    if (GameObject* b = Background.Get()) b->SetActive(shown);
}

void TutorialPanel::EnableBlocker(bool top, bool full) {
    if (GameObject* b = TopBlocker.Get()) b->SetActive(top);
    if (GameObject* b = FullBlocker.Get()) b->SetActive(full);
}

// Both anchors get the same value, so the hand hangs on one point and the position is its offset
// from there.
void TutorialPanel::PlaceHelperHand(Vector2 anchor, Vector2 position, float rotation) {
    RectTransform* hand = HelperHand.Get();
    if (!hand) return;
    hand->SetAnchors(anchor, anchor);
    hand->SetAnchoredPosition(position);
    hand->SetLocalEulerAngles({0, 0, rotation});
}

// The skip is recorded before the match is left, so the lobby opens with the tour already updated.
void TutorialPanel::OnSkipInMatch() {
    OnSkipTutorial();
    if (IngameUIManager* ui = MatchInterface.Get()) ui->DirectReturnToLobby();
}

void TutorialPanel::OnSkipAllInMatch() {
    OnSkipAllTutorial();
    if (IngameUIManager* ui = MatchInterface.Get()) ui->DirectReturnToLobby();
}

// Leaving the match completes module 2, step 4. Advancing can open the popup again, so it is
// closed afterwards and the lobby shows the next step.
void TutorialPanel::OnMatchLeft() {
    if (!mManager || !mManager->IsTutorialActive(2, 4)) return;
    OnNextButtonClicked();
    mManager->ShowHideTutorialPopup(false);
}

void TutorialPanel::ClearInformationText() {
    if (GameObject* box = InformationBox.Get()) box->SetActive(false);
    // The hand is moved off the screen and not deactivated, because LoadStep sets its place but
    // does not activate it.
    if (RectTransform* hand = HelperHand.Get()) hand->SetAnchoredPosition({0, -5000});
}

// ---- highlighted copies

std::vector<Ref<GameObject>>* TutorialPanel::ModuleArray(int moduleId) {
    switch (moduleId) {
    case 2: return &Module2;
    case 3: return &Module3;
    case 4: return &Module4;
    case 5: return &Module5;
    case 6: return &Module6;
    default: return &Module1;
    }
}

// Stores the element to highlight for a step, replacing an earlier one. Steps count from 1 and
// slots from 0: step 3 on an empty list makes three slots and fills index 2, leaving two null
// ones.
void TutorialPanel::SetHighlightedObject(GameObject* object, QuendraService::TutorialState flag, int stepId) {
    const int moduleId = TutorialManager::ModuleIdOf(flag);
    // Module 0 has to be turned away here, because ModuleArray would answer it with the first
    // module's list.
    if (moduleId == 0 || stepId < 1) return;
    std::vector<Ref<GameObject>>& slots = *ModuleArray(moduleId);
    if (static_cast<int>(slots.size()) < stepId) slots.resize(static_cast<std::size_t>(stepId));
    slots[static_cast<std::size_t>(stepId - 1)] = Ref<GameObject>(object);
}

// Null means the step has nothing to highlight: no slot, an empty slot or an element that is gone.
// The cast only lets a const method use ModuleArray; nothing is changed.
GameObject* TutorialPanel::GetHighlightedObject() const {
    const TutorialStep* step = mManager ? mManager->CurrentTutorialStep() : nullptr;
    if (!step) return nullptr;
    const auto& slots = *const_cast<TutorialPanel*>(this)->ModuleArray(step->ModuleId);
    const int index = step->StepId - 1;
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<std::size_t>(index)].Get();
}

namespace {

// The first component of the kind on the object or above it.
template <class T>
T* NearestUp(GameObject* object) {
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
        if (T* found = t->GetGameObject()->GetComponent<T>()) return found;
    return nullptr;
}

// The child indices from `root` down to `node`.
std::vector<int> PathOf(const Transform* root, const Transform* node) {
    std::vector<int> path;
    // A node that is the second child of the root's first child gives 0, 1; the root itself gives
    // an empty path.
    for (const Transform* t = node; t && t != root; t = t->Parent()) path.insert(path.begin(), t->GetSiblingIndex());
    return path;
}

Transform* Follow(Transform* root, const std::vector<int>& path) {
    Transform* at = root;
    // Once an index has no child the result turns null and stays null for the rest of the path.
    for (int index : path) at = at && index < at->ChildCount() ? at->GetChild(index) : nullptr;
    return at;
}

} // namespace

// Replaces the step's element by a copy inside the holder. After the first wait it runs through
// without another, so a reset finds either nothing made yet or a complete copy to undo.
Routine TutorialPanel::DelayedCreation(Ref<GameObject> element) {
    co_await Wait::EndOfFrame();
    // Read after the wait, because the element or the holder may have gone during it.
    GameObject* source = element.Get();
    RectTransform* holder = HighlightedObject.Get();
    auto* sourceRect = source ? dynamic_cast<RectTransform*>(source->GetTransform()) : nullptr;
    if (!source || !holder || !sourceRect || !mManager) co_return;
    // A closed overlay would hide the element behind a copy nobody sees.
    if (GameObject* o = Overlay.Get(); o && !o->ActiveInHierarchy()) co_return;
    // The copy stands where the element stands on the screen.
    const Rect placed = sourceRect->CanvasRect();
    const Rect area = holder->CanvasRect();
    GameObject* copy = Object::Instantiate(*source, holder, false);
    // The element may itself be switched off, and its copy would start the same way.
    copy->SetActive(true);
    auto* copyRect = dynamic_cast<RectTransform*>(copy->GetTransform());
    const Vector2 pivot = sourceRect->Pivot();
    copyRect->SetAnchors({0, 0}, {0, 0});
    copyRect->SetPivot(pivot);
    const Vector2 scale = sourceRect->CanvasScale();
    copyRect->SetLocalScale({scale.x, scale.y, 1});
    // The size is divided by the scale because the scale is applied on top: an element 200 wide on
    // the canvas at scale 2 gets width 100 and shows as 200. A zero scale counts as 1 to avoid
    // dividing by zero.
    copyRect->SetSizeDelta({placed.width / (scale.x != 0 ? scale.x : 1), placed.height / (scale.y != 0 ? scale.y : 1)});
    // With both anchors in the holder's corner, the position is that of the pivot. An element at x
    // 300, 200 wide, with pivot 0.5 and a holder at x 0, lands at 400.
    copyRect->SetAnchoredPosition(
        {placed.x + pivot.x * placed.width - area.x, placed.y + pivot.y * placed.height - area.y});
    // Recorded before anything is hidden or disabled, as ResetHighlightedObject works from these
    // references.
    mCreatedObject = Ref<GameObject>(copy);
    mHighlightSource = element;

    if (mManager->IsAt(3, 4))
        if (RectTransform* hand = HelperHand.Get()) {
            // The hand points at the copy, its offset scaled to the screen's short side.
            const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
            // A screen of 1106 by 622 gives 1. At 1920 by 1080 the scale is 1080 / 622, about
            // 1.74, so the offset is about 134 and -48 pixels, then divided by the holder's scale
            // to get canvas units.
            const float s = height < width ? height / 622.0f : width / 1106.0f;
            const float perUnit = holder->ScaleFactor() > 0 ? holder->ScaleFactor() : 1.0f;
            hand->SetAnchors(copyRect->AnchorMax(), copyRect->AnchorMax());
            hand->SetAnchoredPosition(copyRect->AnchoredPosition() + Vector2{77.1f * s, -27.6f * s} / perUnit);
        }

    // The copy only shows: its own behaviours and scrolling are off, and the element's layout holds still.
    for (KorvelBehaviour* behaviour : copy->GetComponentsInChildren<KorvelBehaviour>(true))
        behaviour->SetEnabled(false);
    if (auto* scroll = copy->GetComponent<UI::ScrollRect>()) scroll->SetEnabled(false);
    // The copy's children keep the places the element's layout gave them: laid out again in the copy's
    // rectangle they would crowd together.
    for (UI::LayoutGroup* layout : copy->GetComponentsInChildren<UI::LayoutGroup>(true)) layout->SetEnabled(false);
    for (UI::ContentSizeFitter* fitter : copy->GetComponentsInChildren<UI::ContentSizeFitter>(true))
        fitter->SetEnabled(false);
    // Has to be off before the element is hidden, or its neighbours would close the gap. The
    // search begins at the element itself and goes up, and the one found is kept so that it can be
    // turned on again.
    if (auto* layout = NearestUp<UI::LayoutGroup>(source)) {
        layout->SetEnabled(false);
        mDisabledLayout = Ref<UI::LayoutGroup>(layout);
    }
    if (auto* fitter = NearestUp<UI::ContentSizeFitter>(source)) {
        fitter->SetEnabled(false);
        mDisabledFitter = Ref<UI::ContentSizeFitter>(fitter);
    }
    source->SetActive(false);

    // Each button of the copy stands for the element's button at the same place.
    const Ref<TutorialPanel> self(this);
    // The copy has the same child order as the element, so a path of child indices finds the
    // matching button. This runs before the second hand is added under the copy. A button without
    // a match gets a null reference, which the click handler accepts.
    for (UI::Button* button : copy->GetComponentsInChildren<UI::Button>(true)) {
        Transform* twin = Follow(source->GetTransform(), PathOf(copy->GetTransform(), button->GetTransform()));
        const Ref<UI::Button> original(twin ? twin->GetGameObject()->GetComponent<UI::Button>() : nullptr);
        button->OnClick.Add(self.Get(), [self, original] {
            if (TutorialPanel* p = self.Get()) p->OnHighlightedCopyClicked(original);
        });
    }

    RaiseInformationBoxOver(holder);

    if (mManager->IsAt(4, 2))
        if (RectTransform* hand = HelperHand.Get()) {
            // Two hands: the step's, and a second one 490 units to its right, on the copy.
            // The second hand lives on the copy, so it stands where the step's hand stands, 490 units on.
            const TutorialStep* step = mManager->CurrentTutorialStep();
            const Rect at = hand->CanvasRect();
            const Rect on = copyRect->CanvasRect();
            const Vector2 handPivot = hand->Pivot();
            const Vector2 copyScale = copyRect->CanvasScale();
            GameObject* second = Object::Instantiate(*hand->GetGameObject(), copyRect, false);
            auto* secondRect = dynamic_cast<RectTransform*>(second->GetTransform());
            secondRect->SetAnchors({0, 0}, {0, 0});
            secondRect->SetPivot(handPivot);
            const float sx = copyScale.x != 0 ? copyScale.x : 1, sy = copyScale.y != 0 ? copyScale.y : 1;
            // Turns a canvas position into the copy's own units. A hand at x 100, 40 wide, with
            // pivot 0.5 and a copy at x 200 gives 100 + 20 + 490 - 200 = 410, or 205 if the copy's
            // scale is 2.
            secondRect->SetAnchoredPosition(
                {(at.x + handPivot.x * at.width + 490.0f - on.x) / sx, (at.y + handPivot.y * at.height - on.y) / sy});
            secondRect->SetLocalEulerAngles({0, 0, static_cast<float>(step->HelperHandRotation)});
            mSecondHand = Ref<RectTransform>(secondRect);
        }
}

// Runs the element's own action first and then advances the tour, unless that action already did
// so.
void TutorialPanel::OnHighlightedCopyClicked(const Ref<UI::Button>& original) {
    if (!mManager) return;
    const TutorialStep* step = mManager->CurrentTutorialStep();
    if (!step) return;
    // Kept as numbers from before the click, since the action can change the current step.
    const int moduleId = step->ModuleId, stepId = step->StepId;
    // At these two steps a click on the copy only runs the element's action and does not advance
    // the tour.
    const bool advances = !mManager->IsAt(2, 6) && !mManager->IsAt(1, 5);
    if (UI::Button* button = original.Get()) button->OnClick.Invoke();
    // The element's own action may have moved the tour on (or ended it); then the copy adds nothing.
    const TutorialStep* now = mManager->CurrentTutorialStep();
    const bool moved = !now || now->ModuleId != moduleId || now->StepId != stepId;
    if (advances && !moved) OnNextButtonClicked();
}

GameObject* TutorialPanel::HighlightedCopy() const { return mCreatedObject.Get(); }

RectTransform* TutorialPanel::SecondHelperHand() const { return mSecondHand.Get(); }

// Lifts the text box over the copy if the box is below it under the same parent and the visible
// hand points outside the box.
void TutorialPanel::RaiseInformationBoxOver(RectTransform* holder) {
    GameObject* boxObject = InformationBox.Get();
    auto* box = boxObject ? dynamic_cast<RectTransform*>(boxObject->GetTransform()) : nullptr;
    const RectTransform* hand = HelperHand.Get();
    if (!box || !hand || !hand->GetGameObject()->ActiveSelf() || box->Parent() != holder->Parent() ||
        box->GetSiblingIndex() > holder->GetSiblingIndex())
        return;
    // The copy stands over the text box so that a low element stays pressable; where the step points
    // above the box, the box stands over the copy instead and its text stays readable.
    const Rect area = box->ScreenRect();
    const Vector2 at = hand->ScreenPosition();
    // The edges count as inside: a hand on the box's border leaves the copy on top.
    if (at.x >= area.x && at.x <= area.x + area.width && at.y >= area.y && at.y <= area.y + area.height) return;
    // Taking the holder's index moves the box above it: with the box at 2 and the holder at 3, the
    // two change places.
    box->SetSiblingIndex(holder->GetSiblingIndex());
    mInformationBoxRaised = true;
}

// Undoes what DelayedCreation did and may be called at any time: with nothing highlighted the
// references are empty and each part is skipped.
void TutorialPanel::ResetHighlightedObject() {
    // A creation still waiting for the end of the frame must not run after the reset, or it would
    // hide the element again.
    if (mCreation.IsRunning()) StopCoroutine(mCreation);
    mCreation = {};
    if (mInformationBoxRaised) {
        GameObject* boxObject = InformationBox.Get();
        RectTransform* holder = HighlightedObject.Get();
        // The same move in reverse: the box takes the holder's lower index, so the holder and its
        // copy come out on top again.
        if (boxObject && holder) boxObject->GetTransform()->SetSiblingIndex(holder->GetSiblingIndex());
        mInformationBoxRaised = false;
    }
    if (GameObject* source = mHighlightSource.Get()) source->SetActive(true);
    if (UI::LayoutGroup* layout = mDisabledLayout.Get()) layout->SetEnabled(true);
    if (UI::ContentSizeFitter* fitter = mDisabledFitter.Get()) fitter->SetEnabled(true);
    if (GameObject* copy = mCreatedObject.Get()) Object::Destroy(copy);
    mCreatedObject = mHighlightSource = {};
    mDisabledLayout = {};
    mDisabledFitter = {};
    // The second hand is a child of the copy and goes with it, so only the reference is cleared.
    mSecondHand = {};
}

} // namespace Quendra
