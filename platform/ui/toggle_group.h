#pragma once
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra::UI {

class Toggle;

// Makes its toggles exclusive: switching one on switches the others off. With `AllowSwitchOff`
// false the last one on cannot be switched off by the player.
class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), mAllowSwitchOff(other.mAllowSwitchOff) {}

    bool AllowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool v) { mAllowSwitchOff = v; }
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Called by a toggle that was switched on: the others go off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Ref<Toggle>> mToggles;
    bool mAllowSwitchOff = false;
};

} // namespace Quendra::UI
