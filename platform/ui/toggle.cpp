/*
 * Handles presses on buttons and toggles and keeps grouped toggles exclusive. Clicks and submits
 * meet in Press or InternalToggle, which ignore inactive or non-interactable controls. A toggle's
 * change then runs through Set, which asks the group to switch the others off before raising its
 * own event. Toggles register with their group while enabled.
 */
#include "platform/ui/toggle.h"

#include "platform/engine/object_remap.h"
#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace Quendra::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit(BaseEventData&) { Press(); }

// OnValueChanged is left out, so the original's listeners do not carry over to the copy. The
// copied references still name the original's group and graphic until RemapReferences runs.
Toggle::Toggle(const Toggle& o) : Selectable(o), mIsOn(o.mIsOn), mGroup(o.mGroup), mGraphic(o.mGraphic) {}

void Toggle::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(mGraphic);
    remap.Remap(mGroup);
}

void Toggle::SetCheckGraphic(Graphic* g) {
    mGraphic = g;
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.Get()) old->UnregisterToggle(this);
    mGroup = group;
    // A disabled toggle only stores the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (mIsOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = mGroup.Get()) g->RegisterToggle(this);
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = mGroup.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::ShowCheck() {
    if (Graphic* g = mGraphic.Get()) g->SetEnabled(mIsOn);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the current state again raises no event and does not disturb the group.
    if (mIsOn == on) return;
    ToggleGroup* group = mGroup.Get();
    // In a group that may not be empty, the last toggle on stays on.
    if (!on && group && group->IsActiveAndEnabled() && !group->AllowSwitchOff() && IsActiveAndEnabled()) {
        bool othersOn = false;
        // This toggle is still on at this point and so may be in the list itself; only a different
        // one permits switching off.
        for (Toggle* t : group->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    // Stored before any callback runs, so listeners of the toggles being switched off already see
    // this one on.
    mIsOn = on;
    if (on && group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) group->NotifyToggleOn(this, notify);
    ShowCheck();
    if (notify) OnValueChanged.Invoke(mIsOn);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!mIsOn);
}

void Toggle::OnPointerClick(PointerEventData&) { InternalToggle(); }

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::none_of(mToggles.begin(), mToggles.end(), [toggle](const Ref<Toggle>& r) { return r.Get() == toggle; }))
        mToggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references whose toggle no longer exists.
    std::erase_if(mToggles, [toggle](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Iterates over a copy because a callback may register or unregister toggles, which would
    // invalidate iterators into mToggles.
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(mToggles)) {
        Toggle* t = r.Get();
        if (!t || t == toggle || !t->mIsOn) continue;
        // Written directly instead of through Set, so the check graphic and the event have to be
        // handled here.
        t->mIsOn = false;
        t->ShowCheck();
        if (sendCallback) t->OnValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& r : mToggles)
        if (Toggle* t = r.Get(); t && t->mIsOn) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = mAllowSwitchOff;
    // Without this, Set would refuse to switch off the last toggle that is on. The group's own
    // setting is restored after the loop.
    mAllowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    mAllowSwitchOff = old;
}

} // namespace Quendra::UI
