#include "frame/widgets/button_tab_manager.h"

#include "frame/input/game_pad_adapter.h"
#include "frame/input/korvel_button.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "frame/tools/gui_extensions.h"

namespace Quendra {

namespace {
void ShowGroup(GameObject* container, bool shown) {
    if (!container) return;
    UI::GuiExtensions::SetCanvasGroupActivity(container->GetComponent<UI::CanvasGroup>(), shown, 0.0f);
    container->SetActive(shown);
}
} // namespace

ButtonTabManager::~ButtonTabManager() {
    for (auto& button : Buttons)
        if (KorvelButton* b = button.Get()) b->OnClick.Clear();
}

void ButtonTabManager::Initialize(ILobbyPanelHost* lobbyManager) {
    mPLobbyManager = lobbyManager;
    Buttons.clear();
    TabContainers.clear();
    const Transform* buttons = ButtonsContainerObj.Get();
    const Transform* tabs = TabContainerObj.Get();
    const int count = buttons ? buttons->ChildCount() : 0;
    for (int i = 0; i < count; ++i) {
        if (tabs && i < tabs->ChildCount()) TabContainers.emplace_back(tabs->GetChild(i)->GetGameObject());
        auto* button = buttons->GetChild(i)->GetGameObject()->GetComponent<KorvelButton>();
        if (!button) continue;
        button->OnClick.Clear();
        button->OnClick.Add(this, [this, i] { ButtonPressed(i, true); });
        // The bar steps with the shoulder buttons; the d-pad never lands on a tab.
        UI::Navigation none;
        none.mode = UI::Navigation::Mode::None;
        button->SetNavigation(none);
        Buttons.emplace_back(button);
    }
    if (auto* adapter = GetGameObject()->GetComponent<GamePadAdapter>()) {
        mGamePadAdapter = Ref<GamePadAdapter>(adapter);
        adapter->Initialize(GamePadAdapter::AdapterType::Selectable);
        adapter->AddGamepadAction(GamePadActionType::L1, [this] { OpenLeftTab(); });
        adapter->AddGamepadAction(GamePadActionType::R1, [this] { OpenRightTab(); });
    }
}

void ButtonTabManager::SetSelectedIndex(int index) {
    SelectedIndex = index;
    const bool withContainers = TabContainers.size() == Buttons.size();
    for (size_t i = 0; i < Buttons.size(); ++i) {
        KorvelButton* button = Buttons[i].Get();
        if (!button) continue;
        const bool selected = static_cast<int>(i) == index;
        // The selected tab takes no taps.
        button->SetInteractable(!selected);
        if (auto* text = button->GetGameObject()->GetComponentInChildren<UI::Text>(true))
            text->SetColor(selected ? SelectedTextColor : UnselectedTextColor);
        if (withContainers) ShowGroup(TabContainers[i].Get(), selected);
    }
}

void ButtonTabManager::ButtonPressed(int id, bool playSound) {
    if (playSound && mPLobbyManager) mPLobbyManager->PlaySound(SoundType::MenuClick, true);
    SetSelectedIndex(id);
    OnButtonPressed.Invoke(id);
}

void ButtonTabManager::OpenLeftTab() {
    const int n = static_cast<int>(Buttons.size());
    if (n == 0) return;
    ButtonPressed((SelectedIndex - 1 + n) % n, true);
}

void ButtonTabManager::OpenRightTab() {
    const int n = static_cast<int>(Buttons.size());
    if (n == 0) return;
    ButtonPressed((SelectedIndex + 1) % n, true);
}

void ButtonTabManager::SetSelectedIndexWithButton(int index) {
    if (index < 0 || index >= static_cast<int>(Buttons.size())) return;
    if (KorvelButton* button = Buttons[index].Get()) button->OnClick.Invoke();
}

} // namespace Quendra
