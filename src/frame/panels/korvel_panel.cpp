/*
 * Carries the state and events shared by lobby-style panels, whichever of three kinds of
 * controller owns them. An Initialize form records the owner and looks up the animation manager,
 * which ShowPanel and HidePanel then use to start the animations. Those two calls do not touch
 * IsActive: OnShown and OnHide set it, and OnVisibilityChanged does the same for IsVisible.
 * Services common to all owners go through Host, while going back and reporting objectives need a
 * lobby owner.
 */
#include "frame/panels/korvel_panel.h"

#include "frame/log/logger.h"
#include "frame/panels/i_ingame_panel_host.h"
#include "frame/panels/i_loading_panel_host.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/panel_animation_manager.h"
#include "platform/ui/base_event_data.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"

namespace Quendra {

// Only configuration is copied. Owners, flags, the animation manager and the last highlighted
// button start at their defaults, so a copy needs its own Initialize before it can be shown.
KorvelPanel::KorvelPanel(const KorvelPanel& o)
    : KorvelBehaviour(o),
      PanelType(o.PanelType),
      ShowOption(o.ShowOption),
      DefaultHighlightedButton(o.DefaultHighlightedButton),
      CloseButtonObject(o.CloseButtonObject) {}

// The Initialize forms pass one owner and null for the others, so the order of these tests does
// not matter. The result is null before initialisation.
IPanelHost* KorvelPanel::Host() const {
    if (mLobbyManager) return mLobbyManager;
    if (mInGameUIManager) return mInGameUIManager;
    return mLoadingManager;
}

void KorvelPanel::TakeOwner(ILoadingPanelHost* loading, ILobbyPanelHost* lobby, IIngamePanelHost* ingame) {
    FirstTimeShown = false;
    // A derived panel that wants another option must set it after the base Initialize, or it is
    // overwritten here.
    ShowOption = ShowPanelOption::HidePrevious;
    mLoadingManager = loading;
    mLobbyManager = lobby;
    mInGameUIManager = ingame;
    if (IPanelHost* host = Host()) mWebConnection = host->GetWebConnection();
    Init();
}

void KorvelPanel::Initialize(ILoadingPanelHost* loadingManager, Quendra::PanelType panelType) {
    PanelType = panelType;
    TakeOwner(loadingManager, nullptr, nullptr);
}

void KorvelPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    PanelType = panelType;
    TakeOwner(nullptr, lobbyManager, nullptr);
}

void KorvelPanel::Initialize(IIngamePanelHost* inGameUIManger) { TakeOwner(nullptr, nullptr, inGameUIManger); }

void KorvelPanel::Init() { AnimationManager = GetComponent<PanelAnimationManager>(); }

void KorvelPanel::ShowPanel() {
    if (!gameObject()->ActiveInHierarchy()) {
        // Made transparent before activation so the panel does not flash at full opacity before
        // its animation takes over.
        if (UI::CanvasGroup* group = canvasGroup()) group->SetAlpha(0.0f);
        gameObject()->SetActive(true);
    }
    if (!FirstTimeShown) {
        FirstTimeShown = true;
        OnShownForFirstTime();
    }
    if (IPanelHost* host = Host()) host->SendAnalyticsEvent("Screen", PanelTypeName(PanelType), "", 1);
    if (AnimationManager) AnimationManager->PlayShowAnimation();
    else Logger::LogError(Name() + ": no PanelAnimationManager; the panel cannot show");
}

void KorvelPanel::HidePanel() {
    if (AnimationManager) AnimationManager->PlayHideAnimation();
    else Logger::LogError(Name() + ": no PanelAnimationManager; the panel cannot hide");
}

void KorvelPanel::Focus() { HighlightButton(); }

void KorvelPanel::HighlightButton() {
    UI::Selectable* defaultButton = DefaultHighlightedButton.Get();
    Logger::Log(Name() + " DefaultHighlightedButton: " +
                    (defaultButton ? defaultButton->Name() + std::to_string(defaultButton->GetInstanceID())
                                   : std::string("NULL")),
                Logger::LogLevel::Debug_2);
    if (PanelType != Quendra::PanelType::DuelChooseGameMode) return;
    UI::EventSystem* events = UI::EventSystem::Current();
    UI::BaseEventData data(events);
    // The last highlighted control wins over the default one; OnHide clears it, so a reopened
    // panel starts from the default.
    if (UI::Selectable* last = LastHighlightedButton.Get()) {
        // Clearing the selection first lets the control count as newly selected even if it was
        // already the current one.
        if (events) events->SetSelectedGameObject(nullptr);
        last->Select();
        last->OnSelect(data);
        return;
    }
    if (defaultButton) {
        if (events) events->SetSelectedGameObject(nullptr);
        defaultButton->Select();
        defaultButton->OnSelect(data);
    }
}

void KorvelPanel::OnShown(bool) {
    Focus();
    IsActive = true;
}

void KorvelPanel::OnShown(ObjectiveType objectiveType, bool) {
    Focus();
    IsActive = true;
    if (mLobbyManager) mLobbyManager->HandleObjectiveProgress(objectiveType);
}

void KorvelPanel::OnHide() {
    LastHighlightedButton = nullptr;
    // Set before the event, so listeners already see the panel as inactive.
    IsActive = false;
    OnHideEvent.Invoke();
}

void KorvelPanel::OnVisibilityChanged(bool visibility) {
    IsVisible = visibility;
    Logger::Log(Name() + " IsVisible = " + (visibility ? "True" : "False"), Logger::LogLevel::Debug_2);
    VisibilityChanged.Invoke(visibility);
}

void KorvelPanel::OnCloseButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

} // namespace Quendra
