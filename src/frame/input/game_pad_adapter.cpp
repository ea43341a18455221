/*
 * Connects a panel's visibility or an item's selection to the input manager, which holds the
 * current adapter. Initialize picks the kind and empties the map, so actions have to be added
 * after it. Run then looks up the action for a button.
 */
#include "frame/input/game_pad_adapter.h"

#include "frame/input/korvel_input_manager.h"
#include "frame/panels/korvel_panel.h"
#include "platform/engine/game_object.h"

namespace Quendra {

GamePadAdapter::~GamePadAdapter() {
    // Only the current adapter resets the input, so destroying another one leaves the active
    // mapping alone.
    if (KorvelInputManager::CurrentGamePadAdapter() == this) KorvelInputManager::ResetInputActions();
}

void GamePadAdapter::Initialize(std::optional<AdapterType> type) {
    GamePadMappedActions.clear();
    KorvelPanel* panel = GetGameObject()->GetComponent<KorvelPanel>();
    mAdapterType = type ? *type : (panel ? AdapterType::Panel : AdapterType::Selectable);
    // Initialize may run again to rebuild the map; the flag keeps the panel from being subscribed
    // to twice.
    if (mAdapterType == AdapterType::Panel && mFirstInitialization && panel) {
        mFirstInitialization = false;
        mVisibilityToken = panel->VisibilityChanged.Add(this, [this](bool visible) { OnPanelVisibility(visible); });
    }
}

void GamePadAdapter::AddGamepadAction(GamePadActionType type, std::function<void()> action) {
    // Erased first because emplace keeps an existing entry. An empty action is not stored, so Run
    // never calls an empty function.
    GamePadMappedActions.erase(type);
    if (action) GamePadMappedActions.emplace(type, std::move(action));
}

void GamePadAdapter::RemoveGamepadAction(GamePadActionType type) { GamePadMappedActions.erase(type); }

void GamePadAdapter::ClearGamepadActions() { GamePadMappedActions.clear(); }

void GamePadAdapter::AddOnSelectAction(std::function<void()> action) { OnSelectAction = std::move(action); }

bool GamePadAdapter::Run(GamePadActionType type) {
    auto it = GamePadMappedActions.find(type);
    if (it == GamePadMappedActions.end()) return false;
    // A copy: the action may replace the map (a panel re-initialising its adapter).
    auto action = it->second;
    action();
    return true;
}

void GamePadAdapter::OnSelect(UI::BaseEventData&) {
    // An item without actions leaves the current adapter in place; panel adapters follow
    // visibility instead of selection.
    if (mAdapterType != AdapterType::Selectable || GamePadMappedActions.empty()) return;
    KorvelInputManager::SetGamePadAdapter(this);
    if (OnSelectAction) OnSelectAction();
}

void GamePadAdapter::OnDeselect(UI::BaseEventData&) {
    if (mAdapterType != AdapterType::Selectable || GamePadMappedActions.empty()) return;
    KorvelInputManager::ResetInputActions();
}

void GamePadAdapter::OnPanelVisibility(bool visible) {
    if (visible) KorvelInputManager::SetGamePadAdapter(this);
    else KorvelInputManager::ResetInputActions();
}

} // namespace Quendra
