#pragma once
#include <functional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/color_block.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_move_handler.h"
#include "platform/ui/i_pointer_down_handler.h"
#include "platform/ui/i_pointer_enter_handler.h"
#include "platform/ui/i_pointer_exit_handler.h"
#include "platform/ui/i_pointer_up_handler.h"
#include "platform/ui/i_select_handler.h"
#include "platform/ui/navigation.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite_state.h"

namespace Quendra::UI {

class Graphic;
class Image;

// Base of the controls that take presses and the selection: interactable switch (also switched off
// by canvas groups above), a visual transition per state on its target graphic, and navigation.
// Pointer and selection handlers are virtual so derived controls can override them.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool v);
    // Interactable and not switched off by a canvas group.
    bool IsInteractable() const;
    Transition GetTransition() const { return mTransition; }
    void SetTransition(Transition t) { mTransition = t; }
    Graphic* TargetGraphic() const { return mTargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { mTargetGraphic = g; }
    // The target graphic as an Image, or nullptr.
    Image* GetImage() const;
    const ColorBlock& Colors() const { return mColors; }
    void SetColors(const ColorBlock& c) { mColors = c; }
    const SpriteState& GetSpriteState() const { return mSpriteState; }
    void SetSpriteState(const SpriteState& s) { mSpriteState = s; }
    const Navigation& GetNavigation() const { return mNavigation; }
    void SetNavigation(const Navigation& n) { mNavigation = n; }
    SelectionState CurrentSelectionState() const;

    // Makes this the event system's selected object.
    virtual void Select();
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // Every enabled selectable, in enabling order.
    static const std::vector<Selectable*>& AllSelectables();
    // Which selectables the nearest-in-direction search may land on (all when empty): a screen keeps
    // the arrows on what it shows. Explicit links are not filtered. Returns the old filter.
    using NavigationFilter = std::function<bool(const Selectable&)>;
    static NavigationFilter SetNavigationFilter(NavigationFilter filter);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyTransition(); }
    // A copied control shows its states on its own graphic and leads to the copied neighbours.
    void RemapReferences(const ObjectRemap& remap) override;
    // Shows the current state on the target graphic.
    void ApplyTransition();
    bool IsPressed() const { return mPointerDown && mPointerInside; }
    bool mHasSelection = false;

private:
    Selectable* FindSelectable(Vector2 direction) const;
    Selectable* Navigate(const Ref<Selectable>& link, Vector2 direction, bool horizontalAxis) const;

    bool mInteractable = true;
    Transition mTransition = Transition::ColorTint;
    Ref<Graphic> mTargetGraphic;
    ColorBlock mColors;
    SpriteState mSpriteState;
    Navigation mNavigation;
    bool mPointerDown = false;
    bool mPointerInside = false;
};

} // namespace Quendra::UI
