/*
 * Fills the message box, shows it and runs what its buttons ask for. ShowMessageBox wraps each
 * button's action, keeps caption and wrapper at the same index of two lists, and hands the same
 * wrappers to the base panel, so Press runs what a real click runs. The close action is kept apart
 * and read when it is needed.
 */
#include "frame/loading/loading_message_box_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/loading/loading_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace Quendra {

void LoadingMessageBoxPanel::Initialize(LoadingManager* loadingManager, Quendra::PanelType panelType) {
    // The cast picks the base overload that takes the host interface; it needs the full
    // LoadingManager definition, and a null pointer stays null.
    MessageBoxPanel::Initialize(static_cast<ILoadingPanelHost*>(loadingManager), panelType);
}

bool LoadingMessageBoxPanel::IsOpen() const {
    const GameObject* go = GetGameObject();
    return go && go->ActiveSelf() && !IsMessageBoxClosed;
}

void LoadingMessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& description,
                                            const ButtonList& buttonData) {
    if (GameObject* line = ImageDescriptionLine.Get()) line->SetActive(false);
    ResetUI();
    GetGameObject()->SetActive(true);
    if (auto* group = GetGameObject()->GetComponent<UI::CanvasGroup>()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    IsMessageBoxClosed = false;
    if (UI::Text* t = Title.Get()) t->SetText(title);
    if (UI::Text* d = Description.Get()) d->SetText(description);
    mCaptions.clear();
    mActions.clear();
    // Closing just hides the box by default; the overload with a close action replaces this
    // afterwards, so it has to call this one first.
    mCloseAction = [this] { HidePanel(); };
    ButtonList wrapped;
    if (buttonData) {
        wrapped.emplace();
        for (const MessageBoxButtonData& button : *buttonData) {
            std::function<void()> own = button.ClickEvent;
            std::function<void()> action = [this, own] {
                // Hiding comes first so that an action which opens the box again leaves the new
                // box showing.
                HidePanel();
                if (own) own();
            };
            mCaptions.push_back(button.Name);
            mActions.push_back(action);
            wrapped->emplace_back(button.Name, button.Image, action, button.ColorType);
        }
    }
    // Without button data the wrapped list stays unset, which the base can tell from a list with
    // no buttons.
    SetButtons(wrapped);
    Focus();
}

void LoadingMessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& description,
                                            const ButtonList& buttonData, std::function<void()> closeButtonAction) {
    ShowMessageBox(title, description, buttonData);
    if (closeButtonAction)
        mCloseAction = [this, closeButtonAction] {
            HidePanel();
            closeButtonAction();
        };
    if (KorvelButton* close = CloseButton.Get()) {
        // Old listeners go first, or each showing would add another call per click. The new one
        // looks up mCloseAction at the click, so it follows later showings too.
        close->OnClick.Clear();
        close->OnClick.Add(this, [this] {
            const auto action = mCloseAction;
            if (action) action();
        });
    }
}

void LoadingMessageBoxPanel::HidePanel() {
    IsMessageBoxClosed = true;
    if (GameObject* go = GetGameObject()) go->SetActive(false);
}

bool LoadingMessageBoxPanel::Press(const std::string& caption) {
    for (std::size_t i = 0; i < mCaptions.size(); ++i)
        if (mCaptions[i] == caption) {
            // Runs a copy, because the action may show another box, and that clears mActions while
            // the call is still running.
            const auto action = mActions[i];
            action();
            return true;
        }
    return false;
}

bool LoadingMessageBoxPanel::PressClose() {
    if (!mCloseAction) return false;
    const auto action = mCloseAction;
    action();
    return true;
}

} // namespace Quendra
