#pragma once

namespace Quendra {

class IngameUIManager;

// The HUD's two sound switches, owned by the interface hub: one shows while sound is on, the other while
// it is muted; either press plays the click, toggles the in-match mute and swaps them. Main thread only.
class IngameSoundButtons {
public:
    explicit IngameSoundButtons(IngameUIManager& hub) : mHub(hub) {}
    IngameSoundButtons(const IngameSoundButtons&) = delete;
    IngameSoundButtons& operator=(const IngameSoundButtons&) = delete;

    // Wires both presses and shows the switch of the stored effects setting.
    void Initialize();
    void Toggle();
    // Shows the sound-off button while muted, else the sound-on button.
    void Check();

private:
    IngameUIManager& mHub;
};

} // namespace Quendra
