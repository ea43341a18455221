#pragma once
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/i_pointer_click_handler.h"
#include "platform/ui/i_submit_handler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle_group.h"

namespace Quendra::UI {

class Graphic;
class ToggleGroup;

// An on/off switch with a check graphic shown while on; OnValueChanged fires on every change made by
// the player or by SetIsOn (SetIsOnWithoutNotify changes it silently).
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    Event<bool> OnValueChanged;

    bool IsOn() const { return mIsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return mGroup.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return mGraphic.Get(); }
    void SetCheckGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();
    void InternalToggle();

    bool mIsOn = false;
    Ref<ToggleGroup> mGroup;
    Ref<Graphic> mGraphic;
};

} // namespace Quendra::UI
