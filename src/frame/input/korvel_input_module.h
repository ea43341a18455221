#pragma once
#include "platform/engine/ref.h"
#include "platform/ui/standalone_input_module.h"

namespace Quendra {

class GameObject;
class IPanelHost;

// The interface's input module with a hover sound: when the pointer comes onto a usable button, toggle or
// slider other than the one it was last over, the screen's controller plays the mouse-over sound.
class KorvelInputModule : public UI::StandaloneInputModule {
public:
    // Tag of the controls that hover without a sound.
    static constexpr const char* NoPointerEnterSoundTag = "NoPointerEnterSound";

    // Gives the event system on `events` this module in place of the standard one (switched off at once;
    // its removal waits for the frame's end).
    static KorvelInputModule* InstallOn(GameObject& events);

    void OnPointerMove(GameObject* pointerOver) override;
    // The instance id of the control last hovered; -1 for none.
    int LastOveredButton() const { return mLastOveredButton; }

protected:
    void Awake() override;

private:
    // The screen's controller: the lobby's, else the match's interface hub, else the start-up screen's.
    // Looked for again until one is found (the lobby builds its controller after its event system).
    IPanelHost* Host();
    // The control the pointer is over (or whose part it is over) when it can be used; none otherwise.
    static const Behaviour* UsableControl(GameObject* over);

    int mLastOveredButton = -1;
    Ref<Behaviour> mHostBehaviour;
    IPanelHost* mHost = nullptr;
    bool mInMatch = false;
};

} // namespace Quendra
