#pragma once
#include <map>

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace Quendra {

// Turns SDL events into Input events: keyboard, mouse (touch-synthesised mouse events skipped), fingers,
// and game controllers, which it opens as they are plugged in. Create after SDL_Init with
// SDL_INIT_GAMECONTROLLER. Main thread only.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Queues the event's input meaning; false when it is not an input event.
    bool HandleEvent(const SDL_Event& event);
    // Open controllers.
    int ControllerCount() const { return static_cast<int>(mControllers.size()); }

private:
    std::map<int, SDL_GameController*> mControllers; // by joystick instance id
};

} // namespace Quendra
