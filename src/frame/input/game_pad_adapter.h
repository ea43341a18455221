#pragma once
#include <functional>
#include <map>
#include <optional>

#include "frame/core/korvel_behaviour.h"
#include "frame/input/game_pad_action_type.h"
#include "platform/core/event.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_select_handler.h"

namespace Quendra {

// A panel's or an item's map from gamepad buttons to actions. A panel adapter is current while its
// panel is visible; a selectable adapter while its item is selected. One adapter is current at a time.
class GamePadAdapter : public KorvelBehaviour, public UI::ISelectHandler, public UI::IDeselectHandler {
public:
    enum class AdapterType : int { Selectable = 0, Panel = 1 };

    GamePadAdapter() = default;
    GamePadAdapter(const GamePadAdapter& other) : KorvelBehaviour(other) {}
    ~GamePadAdapter() override;

    std::map<GamePadActionType, std::function<void()>> GamePadMappedActions;
    std::function<void()> OnSelectAction;

    // Starts a new, empty map. Without a type: Panel when a KorvelPanel is on the object, else Selectable.
    void Initialize(std::optional<AdapterType> type = std::nullopt);
    AdapterType GetAdapterType() const { return mAdapterType; }
    // Replaces the action of that button; an empty action only removes it.
    void AddGamepadAction(GamePadActionType type, std::function<void()> action);
    void RemoveGamepadAction(GamePadActionType type);
    void ClearGamepadActions();
    void AddOnSelectAction(std::function<void()> action);
    // Runs the mapped action of the button; false when there is none.
    bool Run(GamePadActionType type);

    void OnSelect(UI::BaseEventData& eventData) override;
    void OnDeselect(UI::BaseEventData& eventData) override;

private:
    void OnPanelVisibility(bool visible);
    AdapterType mAdapterType = AdapterType::Selectable;
    bool mFirstInitialization = true;
    EventToken mVisibilityToken = 0;
};

} // namespace Quendra
